/*
 * Counts the modal boxes that are open; held actions run once the count falls to zero.
 */
#include "platform/web/modality.h"

#include <utility>

namespace ploxen::platform {

void Modality::Closed() {
    if (open_ > 0) {
        --open_;
    }
    if (open_ > 0) {
        return;
    }
    std::vector<std::function<void()>> actions;
    // Swapped out before running, so an action that opens a box holds new actions in a fresh list.
    actions.swap(held_);
    for (const std::function<void()>& action : actions) {
        action();
    }
}

void Modality::WhenNoneOpen(std::function<void()> action) {
    if (IsOpen()) {
        held_.push_back(std::move(action));
        return;
    }
    action();
}

}  // namespace ploxen::platform
