# The two commands of the README, and the benchmarks.
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
JOBS ?= $(shell nproc)

.PHONY: run test bench deps build clean

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLOXEN_WERROR=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@echo "The main window is not built yet: the conversion core and its tests are."

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DPLOXEN_BUILD_TESTS=OFF -DPLOXEN_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	$(BENCH_DIR)/bench/core_bench

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR)
