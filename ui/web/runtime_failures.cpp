// What the page's module does when the C++ runtime fails: it traps, and the browser
// reports the trap. The runtime's own ways of failing print a message to standard error
// first, which would bring printf and the WASI file calls (a third of the module) into a
// page that has no standard error to print to.
#include <cstdlib>
#include <new>

// Replacing libc++abi's allocation functions, whose failure prints.
void* operator new(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        __builtin_trap();
    }
    return block;
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }

// libc++'s failed checks (a string too long, say) call its verbose abort, which prints;
// the link redirects those calls here (wasm-ld --wrap, see CMakeLists.txt), so no
// declaration is added to the library's namespace.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the linker's --wrap gives
extern "C" [[noreturn]] void __wrap__ZNSt3__222__libcpp_verbose_abortEPKcz(const char* /*format*/, ...) {
    __builtin_trap();
}
