#include "platform/font_warm_up.h"

#if PLOXEN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ploxen::platform {

FontConfigurationWarmUp::FontConfigurationWarmUp() {
#if PLOXEN_HAVE_FONTCONFIG
#ifdef __GLIBC__
    // What fontconfig builds here stays for the whole run; without this it would sit in
    // a malloc arena of the thread's own, resident beside the main heap.
    mallopt(M_ARENA_MAX, 1);
#endif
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
