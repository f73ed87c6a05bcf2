#include "platform/font_warm_up.h"

#if PLOXEN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace ploxen::platform {

FontConfigurationWarmUp::FontConfigurationWarmUp() {
#if PLOXEN_HAVE_FONTCONFIG
    // fontconfig initialises once per process and guards that itself, so the toolkit's
    // own call either waits for this one or finds the configuration loaded.
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontConfigurationWarmUp::~FontConfigurationWarmUp() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace ploxen::platform
