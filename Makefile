# The two commands of the project: `make run` and `make test`.
BUILD_DIR ?= build
GENERATOR ?= Ninja
JOBS ?= $(shell nproc)

export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
export CCACHE_SLOPPINESS := time_macros,include_file_mtime,include_file_ctime

.PHONY: deps configure build run test shuffle screens bench sanitize clean

deps:
	./scripts/install-deps.sh

# The default build is optimised (-O2 -g, assertions kept); `make BUILD_TYPE=Debug test` builds
# for debugging, in the same folder unless BUILD_DIR is set too.
BUILD_TYPE ?= Optimised

# Every build folder asks for the code model of CMake's file API before its first configure: the
# layer check, one of its tests, reads it.
ask_codemodel = mkdir -p $(1)/.cmake/api/v1/query && touch $(1)/.cmake/api/v1/query/codemodel-v2

$(BUILD_DIR)/build.ninja:
	$(call ask_codemodel,$(BUILD_DIR))
	cmake -S . -B $(BUILD_DIR) -G $(GENERATOR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

configure: deps $(BUILD_DIR)/build.ninja
	@if ! grep -q "^CMAKE_BUILD_TYPE:STRING=$(BUILD_TYPE)$$" $(BUILD_DIR)/CMakeCache.txt; then \
	  cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE); fi

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/TERCIO_2010

# Among the tests, the layer check: no library includes a header of a library above it or beside
# it, none stands on a higher folder or on a library that stands on it (scripts/check_layers.py).
test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Every test program again, twice, its tests in an order of their own each time: a test that leans
# on another's leftovers (a timer, a window, a setting) fails here. One seed is fixed, the other
# new at every run, so that new orders are tried; each is printed, and
# `make shuffle SHUFFLE_SEEDS=<seed>` runs a failing order again.
# GoogleTest takes seeds from 1 to 99999 (0 would be the clock's).
SHUFFLE_SEEDS ?= 1 $(shell echo $$(( $$(od -An -N2 -tu2 /dev/urandom) % 99999 + 1 )))
shuffle: build
	@set -e; for s in $(SHUFFLE_SEEDS); do echo "== test order seed $$s (make shuffle SHUFFLE_SEEDS=$$s runs it again)"; \
	  GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$$s ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) \
	  || { echo "== the order of seed $$s failed: make shuffle SHUFFLE_SEEDS=$$s"; exit 1; }; done

# The window tests only: every window rendered offscreen into $(BUILD_DIR)/screens/<window>.png.
screens: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -L gui
	@echo "Pictures in $(BUILD_DIR)/screens"

# Benchmark programs of bench/, each against a raw baseline measured in the same run. They are
# not part of the default target: this builds them, in the optimised build.
bench: build
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@set -e; for b in $$(find $(BUILD_DIR)/bench -maxdepth 2 -type f -perm -u+x -name 'bench_*' | sort); do \
	  echo "== $$b"; $$b; done

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of its
# own; the first finding stops the test that made it. The runtime is told not to track the blocks
# of thread-local storage that __tls_get_addr hands out: it guesses a block's bounds from a header
# that older C libraries put before it and can read the allocator's own header there instead, the
# likeliest cause of the leak check's rare crash at exit on a made-up range ("Tracer caught signal
# 11"). The blocks are still reached through the thread's own table of them. A test program whose
# only failure is that crash, after its tests passed, runs once more on its own
# (scripts/sanitize_tests.py).
SANITIZE_DIR ?= build-sanitize
SANITIZE_ENV := ASAN_OPTIONS=halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0

$(SANITIZE_DIR)/build.ninja:
	$(call ask_codemodel,$(SANITIZE_DIR))
	cmake -S . -B $(SANITIZE_DIR) -G $(GENERATOR) -DKV_SANITIZE=ON

sanitize: deps $(SANITIZE_DIR)/build.ninja
	$(SANITIZE_ENV) cmake --build $(SANITIZE_DIR) -j $(JOBS)
	$(SANITIZE_ENV) python3 scripts/sanitize_tests.py $(SANITIZE_DIR) $(JOBS)

# The whole tree, tests included, built with clang in a folder of its own: code that one of the
# two Debian compilers refuses fails here. Unoptimised and without debug information, since only
# the compilation is checked: the tests run in the gcc builds.
CLANG_DIR ?= build-clang
CLANG_FLAGS := -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	-DCMAKE_C_FLAGS_DEBUG=-O0 -DCMAKE_CXX_FLAGS_DEBUG=-O0

$(CLANG_DIR)/build.ninja:
	$(call ask_codemodel,$(CLANG_DIR))
	cmake -S . -B $(CLANG_DIR) -G $(GENERATOR) $(CLANG_FLAGS)

.PHONY: clang
clang: deps $(CLANG_DIR)/build.ninja
	cmake --build $(CLANG_DIR) -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(CLANG_DIR)
