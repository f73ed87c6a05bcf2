#pragma once

#include <functional>
#include <vector>

namespace ploxen::platform {

// Whether a modal box or window of the page is open, and what waits for the last one to
// close. A page cannot wait inside a call as a desktop's modal loop does: a command that
// shows a message goes on at once, so the selection and focus it asks for afterwards are
// held here and carried out once the user has closed the message.
class Modality {
public:
    void Opened() { ++open_; }
    // Carries out what was held once none is left open.
    void Closed();
    [[nodiscard]] bool IsOpen() const { return open_ > 0; }

    // Runs the action now, or once no modal box or window is open any more.
    void WhenNoneOpen(std::function<void()> action);

private:
    int open_ = 0;
    std::vector<std::function<void()>> held_;
};

}  // namespace ploxen::platform
