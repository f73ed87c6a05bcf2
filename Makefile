# The two commands of the README, and the benchmarks.
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
JOBS ?= $(shell nproc)

.PHONY: run test test-sanitize test-display test-wayland lint fuzz bench deps configure build package clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOXEN_WERROR=ON

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/ui/qt/ploxen

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The Debian package of the program, written into $(BUILD_DIR): debhelper's own release
# build from a copy of the sources in $(BUILD_DIR)/debian-src, so it needs no `build`.
package: deps
	bash scripts/build-deb.sh $(BUILD_DIR) $(JOBS)

# The Windows program and its tests, cross-built with MinGW-w64 into $(WINDOWS_DIR); the
# tests run under Wine, on a private prefix, display and wine server (scripts/wine).
WINDOWS_DIR ?= build-windows
WINDOWS_PACKAGES = g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine64 xvfb nsis
.PHONY: windows test-windows package-windows
windows:
	bash scripts/install-deps.sh $(WINDOWS_PACKAGES)
	cmake -S . -B $(WINDOWS_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
		-DCMAKE_BUILD_TYPE=Release -DPLOXEN_WERROR=ON
	cmake --build $(WINDOWS_DIR) -j $(JOBS)

test-windows: windows
	bash scripts/install-deps.sh xdotool xclip openbox wmctrl
	bash scripts/wine/session.sh $(WINDOWS_DIR) \
		ctest --test-dir $(WINDOWS_DIR) --output-on-failure -j $(JOBS)

# The installer, $(WINDOWS_DIR)/Ploxen-<version>-setup.exe, made with NSIS; `windows` builds
# it too, since its test installs it.
package-windows: windows
	cmake --build $(WINDOWS_DIR) --target package-windows

# The browser version: the site in $(WEB_DIR)/site, built with clang-19 for wasm32-wasi;
# any static file server can host that folder as it is. Node runs the build's own
# programs (the page generator) and the tests; npm brings the tests' puppeteer-core,
# selenium-webdriver and axe-core, which drive Debian's Chromium, Firefox ESR and WebKitGTK.
WEB_DIR ?= build-web
WEB_PACKAGES = cmake clang-19 lld-19 llvm wasi-libc libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 \
	libclang-rt-19-dev-wasm32 binaryen librsvg2-bin
WEB_CONFIGURE = cmake -S . -B $(WEB_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake \
	-DCMAKE_BUILD_TYPE=MinSizeRel -DPLOXEN_WERROR=ON
.PHONY: web serve-web test-web node
node:
	command -v node >/dev/null && command -v npm >/dev/null || bash scripts/install-deps.sh nodejs npm

web: node
	bash scripts/install-deps.sh $(WEB_PACKAGES)
	$(WEB_CONFIGURE)
	cmake --build $(WEB_DIR) -j $(JOBS)

# Serves the site on http://127.0.0.1:8080/ as a static host should: gzip, media types and
# revalidated caching (scripts/web/site_server.mjs).
serve-web: web
	node scripts/web/serve.mjs $(WEB_DIR)/site 8080

# The web build's tests: the native driver of the desktop build against the wasm one,
# then the page's scenarios in each of WEB_ENGINES (Chromium and Firefox headless,
# WebKitGTK's MiniBrowser on a virtual X display). `make test-web WEB_ENGINES=firefox`
# runs one engine's alone. The run ends with what each engine left out, and why, and any
# scenario that hung and was run again.
WEB_ENGINES ?= chromium firefox webkit
WEB_TEST_PACKAGES = chromium firefox-esr webkit2gtk-driver xvfb xauth openbox x11-utils xclip xdotool imagemagick
test-web: web configure
	bash scripts/install-deps.sh $(WEB_TEST_PACKAGES)
	npm ci --no-fund --no-audit
	cmake --build $(BUILD_DIR) -j $(JOBS) --target differential_driver
	$(WEB_CONFIGURE) -DPLOXEN_NATIVE_DIFFERENTIAL_DRIVER=$(CURDIR)/$(BUILD_DIR)/tests/web/differential/differential_driver \
		-DPLOXEN_WEB_ENGINES="$(WEB_ENGINES)"
	rm -f $(WEB_DIR)/browser-report.tsv
	ctest --test-dir $(WEB_DIR) --output-on-failure; status=$$?; \
		if [ -f $(WEB_DIR)/browser-report.tsv ]; then sort -u $(WEB_DIR)/browser-report.tsv; fi; exit $$status

# Every download of the current commit, with SHA256SUMS, in $(DIST_DIR): the Debian package,
# Ploxen.exe, its installer, the web site's zip and the sources, built once each, without
# tests, from a clean export of the commit (scripts/release/release.sh). test-reproducible
# builds the release from two clones and from the first one's sources tarball, in other
# folders, times, time zones, umasks and locales, and compares them byte for byte.
DIST_DIR ?= dist
RELEASE_PACKAGES = g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nsis
.PHONY: release test-reproducible
release: node
	bash scripts/install-deps.sh $(RELEASE_PACKAGES) $(WEB_PACKAGES)
	bash scripts/release/release.sh $(DIST_DIR) $(JOBS)

test-reproducible: node
	bash scripts/install-deps.sh $(RELEASE_PACKAGES) $(WEB_PACKAGES) faketime locales diffoscope-minimal
	bash scripts/release/test-reproducible.sh $(JOBS)

# Everything, windows included, with AddressSanitizer and UndefinedBehaviorSanitizer;
# any report, and any leak in our own code, fails the run. "undefined" leaves out
# float-cast-overflow: a floating value cast to an integer type too small for it (an
# infinity to a pixel count, say). A double too large for a float is not among them: both
# compilers let it round to an infinity, as IEEE 754 defines, so RoundToSingle and its
# tests guard that case.
SANITIZE_DIR ?= build-sanitize
SANITIZE_FLAGS = -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all \
	-fno-omit-frame-pointer
test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DPLOXEN_WERROR=ON \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# The built program on a virtual display, driven from outside the process.
test-display: build
	bash scripts/install-deps.sh xvfb xauth openbox wmctrl xdotool xclip imagemagick
	XDG_RUNTIME_DIR=$$(mktemp -d) xvfb-run -a -s "-screen 0 1024x768x24" \
		bash tests/display/real_display_test.sh $(BUILD_DIR)/ui/qt/ploxen $(BUILD_DIR)/display-test

# The program on a headless Wayland compositor (weston): the window driven on a real
# Wayland connection, and the built program started there.
test-wayland: build
	bash scripts/install-deps.sh weston qt6-wayland
	bash tests/wayland/run_wayland_test.sh $(BUILD_DIR)

# clang-tidy and cppcheck over our own sources; any finding fails.
lint: build
	bash scripts/lint.sh $(BUILD_DIR)

# The conversion request's fuzz target for FUZZ_SECONDS (default 60), from the seed corpus.
FUZZ_SECONDS ?= 60
fuzz:
	bash scripts/fuzz.sh $(FUZZ_SECONDS)

# The conversion request against its floor; then start-up time and memory of the program
# under Xvfb, next to the same window with nothing behind it (the floor it should stay
# within BENCH_TARGET of) and an empty Qt window, interleaved in one run; then the same for
# Ploxen.exe under Wine on its own prefix and display, measured from outside the programs;
# then the web page's size, and its start-up against the same page with an empty module
# in each of WEB_ENGINES (WebKitGTK on a virtual X display), on a desktop's screen and on
# a phone's.
BENCH_RUNS ?= 20
BENCH_TARGET ?= 1.05
BENCH_WIN_DIR ?= build-bench-windows
BENCH_WEB_DIR ?= build-bench-web
bench: node
	bash scripts/install-deps.sh libx11-dev xvfb xauth
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DPLOXEN_BUILD_TESTS=OFF -DPLOXEN_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	$(BENCH_DIR)/bench/core_bench
	XDG_RUNTIME_DIR=$$(mktemp -d) xvfb-run -a -s "-screen 0 1024x768x24" \
		$(BENCH_DIR)/bench/startup/startup_bench --runs $(BENCH_RUNS) --target $(BENCH_TARGET) \
		$(BENCH_DIR)/ui/qt/ploxen --floor $(BENCH_DIR)/bench/startup/same_window \
		--baseline $(BENCH_DIR)/bench/startup/empty_window
	bash scripts/install-deps.sh $(WINDOWS_PACKAGES)
	cmake -S . -B $(BENCH_WIN_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
		-DCMAKE_BUILD_TYPE=Release -DPLOXEN_BUILD_TESTS=OFF -DPLOXEN_BUILD_BENCH=ON
	cmake --build $(BENCH_WIN_DIR) -j $(JOBS) --target ploxen same_window empty_window startup_bench
	bash scripts/wine/session.sh $(BENCH_WIN_DIR) scripts/wine/run.sh \
		$(BENCH_WIN_DIR)/bench/startup/win32/startup_bench.exe --runs $(BENCH_RUNS) \
		--target $(BENCH_TARGET) $(BENCH_WIN_DIR)/ui/win32/Ploxen.exe \
		--floor $(BENCH_WIN_DIR)/bench/startup/win32/same_window.exe \
		--baseline $(BENCH_WIN_DIR)/bench/startup/win32/empty_window.exe
	bash scripts/install-deps.sh $(WEB_PACKAGES) $(WEB_TEST_PACKAGES)
	npm ci --no-fund --no-audit
	cmake -S . -B $(BENCH_WEB_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake \
		-DCMAKE_BUILD_TYPE=MinSizeRel -DPLOXEN_BUILD_TESTS=OFF -DPLOXEN_BUILD_BENCH=ON
	cmake --build $(BENCH_WEB_DIR) -j $(JOBS)
	tests/web/browser/on_x_desktop.sh node bench/web/page_bench.mjs $(BENCH_WEB_DIR)/site \
		$(BENCH_WEB_DIR)/floor-site --runs $(BENCH_RUNS) --engines "$(WEB_ENGINES)"

# Lighthouse's audit of the site in $(WEB_DIR)/site, served as make serve-web serves it, on
# a phone and on a desktop, in Debian's Chromium: Performance at least 98, Accessibility,
# Best Practices and SEO 100. The reports are kept in $(WEB_DIR)/lighthouse/.
.PHONY: audit-web
audit-web: web
	bash scripts/install-deps.sh chromium
	npm ci --no-fund --no-audit
	node bench/web/lighthouse_audit.mjs $(WEB_DIR)/site

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(BENCH_WIN_DIR) $(WEB_DIR) $(BENCH_WEB_DIR) build-release build-reproducible
