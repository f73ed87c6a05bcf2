#pragma once

#include <windows.h>

#include <string_view>

// oleacc's, declared in <oleacc.h>; accessible_annotations.cpp defines its GUIDs.
struct IAccPropServices;

namespace ploxen::platform {

enum class AnnotatedText { Name, Description, Value };

// What a screen reader reads of a control's client object instead of what Windows works
// out by itself (Microsoft Active Accessibility's dynamic annotation, for OBJID_CLIENT
// and CHILDID_SELF). Each call stands alone: one that fails leaves the others, and the
// control, as they were.
class AccessibleAnnotations {
public:
    AccessibleAnnotations() = default;
    AccessibleAnnotations(const AccessibleAnnotations&) = delete;
    AccessibleAnnotations& operator=(const AccessibleAnnotations&) = delete;
    virtual ~AccessibleAnnotations() = default;

    // False when the system did not take it: Wine, for one, annotates nothing.
    virtual bool SetText(HWND control, AnnotatedText property, std::string_view text) = 0;
    // One of the ROLE_SYSTEM_ values.
    virtual bool SetRole(HWND control, LONG role) = 0;
    // Drops what was set for the control; called before the control is destroyed.
    virtual void Clear(HWND control) = 0;
};

// Through oleacc's IAccPropServices. COM and oleacc are loaded, from the system folder,
// by the first call, and COM is initialised on that thread for as long as this lives:
// the window thread, which must outlive its windows' annotations.
class OleaccAnnotations final : public AccessibleAnnotations {
public:
    OleaccAnnotations() = default;
    // Through services that the caller already has, held until this ends; COM is then
    // the caller's to initialise, and nothing is loaded.
    explicit OleaccAnnotations(IAccPropServices& services);
    OleaccAnnotations(const OleaccAnnotations&) = delete;
    OleaccAnnotations& operator=(const OleaccAnnotations&) = delete;
    ~OleaccAnnotations() override;

    bool SetText(HWND control, AnnotatedText property, std::string_view text) override;
    bool SetRole(HWND control, LONG role) override;
    void Clear(HWND control) override;

private:
    // Null when COM or oleacc cannot be had.
    IAccPropServices* Services();

    bool loaded_ = false;
    IAccPropServices* services_ = nullptr;
    void(WINAPI* uninitialise_)() = nullptr;
};

}  // namespace ploxen::platform
