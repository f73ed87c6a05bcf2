#pragma once

// How the page's module meets its JavaScript: the functions it imports from a module of
// ploxen.js, and the functions it exports to it under a name. Built natively, for the
// linters, both are plain declarations.
#if defined(__wasm__)
#define PLOXEN_IMPORT(module, name) __attribute__((import_module(module), import_name(name)))
#define PLOXEN_EXPORT(name) extern "C" __attribute__((export_name(name)))
#else
#define PLOXEN_IMPORT(module, name)
#define PLOXEN_EXPORT(name) extern "C"
#endif
