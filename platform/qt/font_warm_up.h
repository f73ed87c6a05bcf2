#pragma once

#include <thread>

namespace ploxen::platform {

// Reading the system's font configuration is the largest single cost of showing a window
// with text on Linux (several milliseconds of parsing). Started before the toolkit, it
// runs on a second thread while the toolkit loads its plugins and connects to the
// display, and the toolkit then finds it done. Does nothing where there is no fontconfig.
class FontConfigurationWarmUp {
public:
    FontConfigurationWarmUp();
    FontConfigurationWarmUp(const FontConfigurationWarmUp&) = delete;
    FontConfigurationWarmUp& operator=(const FontConfigurationWarmUp&) = delete;
    ~FontConfigurationWarmUp();

    // Waits until the configuration is read. Call it before the toolkit first needs a
    // font: asked while this thread still reads, fontconfig reads a second configuration
    // beside it and throws one away, which costs the time saved and leaves the heap
    // some 100 KiB larger. Calling it again does nothing.
    void Finish();

private:
    std::thread thread_;
};

}  // namespace ploxen::platform
