# The two commands of the project: `make run` and `make test`.
BUILD_DIR ?= build
GENERATOR ?= Ninja
JOBS ?= $(shell nproc)

export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
export CCACHE_SLOPPINESS := time_macros,include_file_mtime,include_file_ctime

.PHONY: deps configure build run test screens bench clean

deps:
	./scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G $(GENERATOR)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/TERCIO_2010

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The window tests only: every window rendered offscreen into $(BUILD_DIR)/screens/<window>.png.
screens: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) -L gui
	@echo "Pictures in $(BUILD_DIR)/screens"

# Benchmark programs of bench/, each against a raw baseline measured in the same run.
bench: build
	@set -e; for b in $$(find $(BUILD_DIR)/bench -maxdepth 2 -type f -perm -u+x -name 'bench_*' | sort); do \
	  echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD_DIR)
