#include "platform/win32/accessible_annotations.h"

// The GUIDs of oleacc.h are defined here, so that Ploxen.exe need not import oleacc.
#include <initguid.h>
#include <oleacc.h>

#include <array>

#include "platform/win32/system_function.h"
#include "platform/win32/wide_text.h"

namespace ploxen::platform {

namespace {

using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
using CoCreateInstanceFunction = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
using CoUninitializeFunction = void(WINAPI*)();

const MSAAPROPID& PropertyOf(AnnotatedText property) {
    switch (property) {
        case AnnotatedText::Name: return PROPID_ACC_NAME;
        case AnnotatedText::Description: return PROPID_ACC_DESCRIPTION;
        case AnnotatedText::Value: return PROPID_ACC_VALUE;
    }
    return PROPID_ACC_NAME;
}

}  // namespace

OleaccAnnotations::OleaccAnnotations(IAccPropServices& services)
    : loaded_(true), services_(&services) {
    services_->AddRef();
}

OleaccAnnotations::~OleaccAnnotations() {
    if (services_ != nullptr) {
        services_->Release();
    }
    if (uninitialise_ != nullptr) {
        uninitialise_();
    }
}

IAccPropServices* OleaccAnnotations::Services() {
    if (loaded_) {
        return services_;
    }
    loaded_ = true;
    // ole32 brings oleaut32, rpcrt4 and more into the process, and a start without a
    // screen reader never needs them.
    const auto initialise =
        LoadSystemFunction<CoInitializeExFunction>(L"ole32.dll", "CoInitializeEx");
    const auto create =
        LoadSystemFunction<CoCreateInstanceFunction>(L"ole32.dll", "CoCreateInstance");
    const auto uninitialise =
        LoadSystemFunction<CoUninitializeFunction>(L"ole32.dll", "CoUninitialize");
    if (initialise == nullptr || create == nullptr || uninitialise == nullptr) {
        return nullptr;
    }
    const HRESULT com = initialise(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(com)) {
        uninitialise_ = uninitialise;  // each success, S_FALSE too, is balanced at the end
    } else if (com != RPC_E_CHANGED_MODE) {
        return nullptr;  // RPC_E_CHANGED_MODE: COM is up already, in the other model
    }
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&services_)))) {
        services_ = nullptr;
    }
    return services_;
}

bool OleaccAnnotations::SetText(HWND control, AnnotatedText property, std::string_view text) {
    IAccPropServices* services = Services();
    return services != nullptr && SUCCEEDED(services->SetHwndPropStr(
                                      control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                      PropertyOf(property), ToWide(text).c_str()));
}

bool OleaccAnnotations::SetRole(HWND control, LONG role) {
    IAccPropServices* services = Services();
    VARIANT value{};
    value.vt = VT_I4;
    value.lVal = role;
    return services != nullptr &&
           SUCCEEDED(services->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                           PROPID_ACC_ROLE, value));
}

void OleaccAnnotations::Clear(HWND control) {
    // Only a call that set something made the services; there is nothing to clear without.
    if (services_ == nullptr) {
        return;
    }
    const std::array properties{PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_VALUE,
                                PROPID_ACC_ROLE};
    services_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                              properties.data(), static_cast<int>(properties.size()));
}

}  // namespace ploxen::platform
