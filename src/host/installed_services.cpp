/*
 * Installs its own copy of the services on construction and clears the installation on
 * destruction, unless the prefs or remote installed by then differ.
 */
#include "host/installed_services.h"

namespace host {

InstalledServices::InstalledServices(const platform::Services& services) : services_(services) {
    platform::InstallServices(services_);
}

InstalledServices::~InstalledServices() {
    const platform::Services& current = platform::CurrentServices();
    if (current.prefs == services_.prefs && current.remote == services_.remote) {
        platform::InstallServices({});
    }
}

}  // namespace host
