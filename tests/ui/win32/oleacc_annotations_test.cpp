// OleaccAnnotations over property services that note each call: which property of which
// object each text and the role go to, and what it clears. Wine refuses every annotation,
// so a text handed to the wrong property reads the same there as a right one; only the
// calls themselves show it.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/win32/accessible_annotations.h"

namespace ploxen::testing {
namespace {

using platform::AnnotatedText;

// The properties that a screen reader reads, by the name a failure shows.
const struct {
    const MSAAPROPID* property;
    const char* name;
} kPropertyNames[] = {
    {&PROPID_ACC_NAME, "name"},
    {&PROPID_ACC_DESCRIPTION, "description"},
    {&PROPID_ACC_VALUE, "value"},
    {&PROPID_ACC_ROLE, "role"},
    {&PROPID_ACC_HELP, "help"},
    {&PROPID_ACC_KEYBOARDSHORTCUT, "keyboard shortcut"},
    {&PROPID_ACC_DEFAULTACTION, "default action"},
    {&PROPID_ACC_STATE, "state"},
};

std::string NameOf(const MSAAPROPID& property) {
    for (const auto& known : kPropertyNames) {
        if (IsEqualGUID(*known.property, property) != 0) {
            return known.name;
        }
    }
    return "another property";
}

// The method, the window, idObject, idChild, the properties (sorted) and the value: a
// string as it came, a VT_I4 as its number.
using Call = std::tuple<std::string, HWND, DWORD, DWORD, std::vector<std::string>, std::wstring>;

// IAccPropServices that notes each call and answers it as the test chooses: as Windows
// does (S_OK) or as Wine does (E_NOTIMPL).
class RecordingPropertyServices final : public IAccPropServices {
public:
    HRESULT WINAPI QueryInterface(REFIID asked, void** object) override {
        if (IsEqualIID(asked, IID_IUnknown) != 0 || IsEqualIID(asked, IID_IAccPropServices) != 0) {
            *object = this;
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return static_cast<ULONG>(++references); }
    ULONG WINAPI Release() override { return static_cast<ULONG>(--references); }

    HRESULT WINAPI SetHwndProp(HWND hwnd, DWORD idObject, DWORD idChild, MSAAPROPID idProp,
                               VARIANT var) override {
        calls.emplace_back("SetHwndProp", hwnd, idObject, idChild,
                           std::vector<std::string>{NameOf(idProp)},
                           var.vt == VT_I4 ? std::to_wstring(var.lVal) : L"not a VT_I4");
        return answer;
    }
    HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD idObject, DWORD idChild, MSAAPROPID idProp,
                                  LPCWSTR str) override {
        calls.emplace_back("SetHwndPropStr", hwnd, idObject, idChild,
                           std::vector<std::string>{NameOf(idProp)}, str);
        return answer;
    }
    HRESULT WINAPI ClearHwndProps(HWND hwnd, DWORD idObject, DWORD idChild,
                                  const MSAAPROPID* paProps, int cProps) override {
        std::vector<std::string> cleared;
        for (int i = 0; i < cProps; ++i) {
            cleared.push_back(NameOf(paProps[i]));
        }
        std::sort(cleared.begin(), cleared.end());
        calls.emplace_back("ClearHwndProps", hwnd, idObject, idChild, cleared, std::wstring());
        return answer;
    }

    // Annotations by identity string, server or menu: none of these is for a control's
    // text, so each call counts as one to the wrong place.
    HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override {
        return Unexpected("SetPropValue");
    }
    HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                 AnnoScope) override {
        return Unexpected("SetPropServer");
    }
    HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override {
        return Unexpected("ClearProps");
    }
    HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                     AnnoScope) override {
        return Unexpected("SetHwndPropServer");
    }
    HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
        return Unexpected("ComposeHwndIdentityString");
    }
    HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
        return Unexpected("DecomposeHwndIdentityString");
    }
    HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override {
        return Unexpected("SetHmenuProp");
    }
    HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override {
        return Unexpected("SetHmenuPropStr");
    }
    HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                      AnnoScope) override {
        return Unexpected("SetHmenuPropServer");
    }
    HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override {
        return Unexpected("ClearHmenuProps");
    }
    HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override {
        return Unexpected("ComposeHmenuIdentityString");
    }
    HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
        return Unexpected("DecomposeHmenuIdentityString");
    }

    std::vector<Call> calls;
    HRESULT answer = S_OK;
    long references = 0;

private:
    HRESULT Unexpected(const char* method) {
        calls.emplace_back(method, nullptr, 0, 0, std::vector<std::string>{}, std::wstring());
        return E_NOTIMPL;
    }
};

// A control of its own for each annotation, so that one given to the wrong window shows.
struct Control {
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    ~Control() { DestroyWindow(handle); }

    HWND handle =
        CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
};

constexpr auto kClient = static_cast<DWORD>(OBJID_CLIENT);
constexpr auto kSelf = static_cast<DWORD>(CHILDID_SELF);

// Each text and the role go to their own property of the control's client object, the
// texts in UTF-16; Clear takes back all four; a refusal reads as false; the services are
// released at the end.
TEST(Win32OleaccAnnotations, EachTextAndTheRoleGoToTheirOwnPropertyOfTheClientObject) {
    for (const HRESULT answer : {S_OK, E_NOTIMPL}) {
        SCOPED_TRACE(answer == S_OK ? "the system takes them" : "the system refuses them");
        const bool taken = answer == S_OK;
        Control input;
        Control result;
        Control icon;
        ASSERT_NE(input.handle, nullptr);
        RecordingPropertyServices services;
        services.answer = answer;
        {
            platform::OleaccAnnotations annotations(services);
            EXPECT_EQ(annotations.SetText(input.handle, AnnotatedText::Name, "Input value"), taken);
            EXPECT_EQ(annotations.SetText(input.handle, AnnotatedText::Description,
                                          "Température en °C → µm²"),
                      taken);
            EXPECT_EQ(annotations.SetText(result.handle, AnnotatedText::Value, "1.5e-3"), taken);
            EXPECT_EQ(annotations.SetRole(icon.handle, ROLE_SYSTEM_GRAPHIC), taken);
            annotations.Clear(result.handle);

            const std::vector<std::string> all{"description", "name", "role", "value"};
            // clang-format off
            const std::vector<Call> expected{
                {"SetHwndPropStr", input.handle, kClient, kSelf, {"name"}, L"Input value"},
                {"SetHwndPropStr", input.handle, kClient, kSelf, {"description"},
                 L"Temp\u00e9rature en \u00b0C \u2192 \u00b5m\u00b2"},
                {"SetHwndPropStr", result.handle, kClient, kSelf, {"value"}, L"1.5e-3"},
                {"SetHwndProp", icon.handle, kClient, kSelf, {"role"},
                 std::to_wstring(ROLE_SYSTEM_GRAPHIC)},
                {"ClearHwndProps", result.handle, kClient, kSelf, all, std::wstring()},
            };
            // clang-format on
            EXPECT_EQ(services.calls, expected);
        }
        EXPECT_EQ(services.references, 0) << "the annotations kept the services";
    }
}

}  // namespace
}  // namespace ploxen::testing
