#pragma once

#include <windows.h>

namespace ploxen::platform {

// A function of a system DLL that only some runs need (shell32 to open the home page,
// ole32 for a screen reader), loaded from the system folder only, when first asked for:
// a start that never needs it pays nothing for the DLL and the dozen it brings along.
// Null when it cannot be had.
template <typename Function>
Function LoadSystemFunction(const wchar_t* dll, const char* name) {
    HMODULE module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) {
        return nullptr;
    }
    // GetProcAddress's type says nothing of the function's own; the name fixes it.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace ploxen::platform
