/*
 * Keeps one installed set of service pointers for the process and gives its preferences store to
 * engine::PlayerPrefs.
 */
#include "platform/services.h"

namespace platform {
namespace {

Services current;

}  // namespace

void InstallServices(const Services& services) {
    current = services;
    engine::PlayerPrefs::Install(services.prefs);
}

const Services& CurrentServices() {
    return current;
}

}  // namespace platform
