// The floor of the page's start-up: a module from the same toolchain that does nothing,
// for the same page to load instead of ploxen.wasm.
