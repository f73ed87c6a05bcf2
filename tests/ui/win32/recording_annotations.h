#pragma once

#include <windows.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/win32/accessible_annotations.h"

namespace ploxen::testing {

// Annotations that note what the windows asked for and answer as the test chooses: as
// Windows does (taken), or as Wine does (refused).
class RecordingAnnotations final : public platform::AccessibleAnnotations {
public:
    // The control's id, the property ("name", "description", "value", "role") and the text.
    using Said = std::tuple<int, std::string, std::string>;

    bool SetText(HWND control, platform::AnnotatedText property, std::string_view text) override {
        static constexpr const char* kProperties[] = {"name", "description", "value"};
        said.emplace_back(GetDlgCtrlID(control), kProperties[static_cast<int>(property)],
                          std::string(text));
        return taken;
    }
    bool SetRole(HWND control, LONG role) override {
        said.emplace_back(GetDlgCtrlID(control), "role", std::to_string(role));
        return taken;
    }
    void Clear(HWND control) override { cleared.push_back(control); }

    std::vector<Said> said;
    std::vector<HWND> cleared;
    bool taken = true;
};

}  // namespace ploxen::testing
