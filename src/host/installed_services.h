#pragma once

#include "platform/services.h"

namespace host {

// Makes a set of back ends the running game's for as long as it lives. What the pointers lead
// to must outlive it.
class InstalledServices {
public:
    explicit InstalledServices(const platform::Services& services);
    // Uninstalls them, so that nothing reads a store that is gone; a later installation made
    // by someone else stays.
    ~InstalledServices();
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;

private:
    platform::Services services_;
};

}  // namespace host
