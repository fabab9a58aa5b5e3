/*
 * Copies the options that choose the back ends, field by field, into the host's settings; it opens
 * and checks nothing, so a bad path or time zone passes through as it is.
 */
#include "sim/service_settings.h"

namespace sim {

host::ServiceSettings ServiceSettingsOf(const Options& options) {
    host::ServiceSettings settings;
    settings.variant = options.variant;
    settings.remoteFile = options.remoteFile;
    settings.saveFile = options.saveFile;
    settings.prefsFile = options.prefsFile;
    settings.language = options.language;
    settings.importFile = options.importFile;
    settings.eventsFile = options.eventsFile;
    settings.ads = options.ads;
    settings.clock = options.clock;
    settings.tz = options.tz;
    settings.isReviewFailing = options.isReviewFailing;
    return settings;
}

}  // namespace sim
