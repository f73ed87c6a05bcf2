#include "platform/qt/font_warm_up.h"

#if PLOXEN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ploxen::platform {

namespace {

std::thread StartReadingFontConfiguration() {
#if PLOXEN_HAVE_FONTCONFIG
#ifdef __GLIBC__
    // What fontconfig builds here stays for the whole run; without this it would sit in
    // a malloc arena of the thread's own, resident beside the main heap.
    mallopt(M_ARENA_MAX, 1);
#endif
    // fontconfig keeps one configuration per process: the toolkit's own FcInit finds it
    // loaded. (Should it come while this one still runs, it loads one too and fontconfig
    // keeps whichever finishes first: Finish() is there to keep that from happening.)
    return std::thread([] { FcInit(); });
#else
    return {};
#endif
}

}  // namespace

FontConfigurationWarmUp::FontConfigurationWarmUp() : thread_(StartReadingFontConfiguration()) {}

FontConfigurationWarmUp::~FontConfigurationWarmUp() {
    Finish();
}

void FontConfigurationWarmUp::Finish() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace ploxen::platform
