#include "ui/qt/platform_start_watch.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ploxen {

namespace {

constexpr const char* kNoDisplayLine =
    "ploxen: cannot open a display: set DISPLAY for X11 or WAYLAND_DISPLAY for Wayland "
    "(or QT_QPA_PLATFORM)\n";

// How Qt's display plugins say that they could not reach their display server. The
// lines that follow (the plugin could not be loaded, no plugin could be initialised,
// the plugins available) are the same for every cause, so these tell the causes apart.
struct ConnectionFailure {
    std::string_view category;  // empty: any
    std::string_view text;
};

// clang-format off
constexpr std::array kConnectionFailures{
    ConnectionFailure{.category = "qt.qpa.xcb", .text = "could not connect to display"},
    ConnectionFailure{.category = {},           .text = "Failed to create wl_display"},
};
// clang-format on

// A message held back, with copies of its context's strings: a context's pointers are
// only sure to live as long as the call that passes them.
class HeldMessage {
public:
    HeldMessage(QtMsgType type, const QMessageLogContext& context, QString text)
        : type_(type),
          file_(Copy(context.file)),
          line_(context.line),
          function_(Copy(context.function)),
          category_(Copy(context.category)),
          text_(std::move(text)) {}

    void HandTo(QtMessageHandler handler) const {
        const QMessageLogContext context(Pointer(file_), line_, Pointer(function_),
                                         Pointer(category_));
        handler(type_, context, text_);
    }

    [[nodiscard]] bool ReportsConnectionFailure() const {
        return std::ranges::any_of(kConnectionFailures, [this](const ConnectionFailure& failure) {
            const bool categoryFits = failure.category.empty() || category_ == failure.category;
            return categoryFits &&
                   text_.contains(QLatin1String(failure.text.data(),
                                                static_cast<qsizetype>(failure.text.size())));
        });
    }

private:
    // Qt tells a missing string (no category: the default one) from an empty one.
    static std::optional<std::string> Copy(const char* text) {
        return text == nullptr ? std::nullopt : std::optional<std::string>(text);
    }
    static const char* Pointer(const std::optional<std::string>& copy) {
        return copy ? copy->c_str() : nullptr;
    }

    QtMsgType type_;
    std::optional<std::string> file_;
    int line_;
    std::optional<std::string> function_;
    std::optional<std::string> category_;
    QString text_;
};

struct Watch {
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

Watch& TheWatch() {
    static Watch watch;
    return watch;
}

// With the watch's mutex held: Qt's messages go back to the previous handler, the held
// ones first.
QtMessageHandler StopHolding(Watch& watch) {
    qInstallMessageHandler(watch.previous);
    for (const HeldMessage& message : watch.held) {
        message.HandTo(watch.previous);
    }
    watch.held.clear();
    return watch.previous;
}

void HoldDuringStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    Watch& watch = TheWatch();
    std::unique_lock lock(watch.mutex);
    if (type != QtFatalMsg) {
        watch.held.emplace_back(type, context, text);
        return;
    }
    if (std::ranges::any_of(watch.held, &HeldMessage::ReportsConnectionFailure)) {
        // Nothing held goes out: it would only say the same at greater length. _Exit, for
        // the font warm-up thread may still be running and nothing needs cleaning up.
        std::fputs(kNoDisplayLine, stderr);
        std::_Exit(1);
    }
    const QtMessageHandler previous = StopHolding(watch);
    lock.unlock();
    previous(type, context, text);  // and Qt ends the program, as it always did
}

}  // namespace

PlatformStartWatch::PlatformStartWatch() {
    Watch& watch = TheWatch();
    const std::lock_guard lock(watch.mutex);
    watch.previous = qInstallMessageHandler(HoldDuringStart);
}

PlatformStartWatch::~PlatformStartWatch() {
    Passed();
}

void PlatformStartWatch::Passed() {
    if (!watching_) {
        return;
    }
    watching_ = false;
    Watch& watch = TheWatch();
    const std::lock_guard lock(watch.mutex);
    StopHolding(watch);
}

}  // namespace ploxen
