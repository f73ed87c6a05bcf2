#pragma once

namespace ploxen {

// Without a display to connect to, Qt prints three lines about its platform plugin and
// aborts, which leaves a core dump and does not say what to do. Alive while QApplication
// is constructed, this holds Qt's messages back: when the start fails because no display
// could be reached, it prints one line naming the variables to set and ends the program
// with status 1; otherwise Passed() hands every held message on as Qt would have printed
// it. Any other fatal message goes on to Qt as before. One at a time.
class PlatformStartWatch {
public:
    PlatformStartWatch();
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;
    ~PlatformStartWatch();

    // QApplication is up: the held messages go out, and Qt's messages flow as before.
    void Passed();

private:
    bool watching_ = true;
};

}  // namespace ploxen
