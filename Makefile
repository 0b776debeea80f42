# Shortcuts over CMake. `make test` configures, builds and runs every test with g++ and again
# with clang++ (warnings as errors in both), then checks the Debian packages.
BUILD ?= build
JOBS ?= 4
STRICT = -DVRD_WARNINGS_AS_ERRORS=ON

.PHONY: all packages build test demo demo-reset clean

all: build

# What a fresh Debian machine lacks is installed first (nothing happens when all is there).
packages:
	bash tools/install_packages.sh

build: packages
	cmake -S . -B $(BUILD) && cmake --build $(BUILD) -j$(JOBS)

test: packages
	cmake -S . -B $(BUILD) $(STRICT) && cmake --build $(BUILD) -j$(JOBS)
	cmake -S . -B $(BUILD)-clang $(STRICT) -DCMAKE_CXX_COMPILER=clang++ && cmake --build $(BUILD)-clang -j$(JOBS)
	@# The two test runs side by side (most of their time is the waits of the tmux runs); the
	@# clang run's report follows the g++ one.
	@ctest --test-dir $(BUILD)-clang --output-on-failure -j$(JOBS) >$(BUILD)-clang/ctest.log 2>&1 & clang=$$!; \
	  ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS); gcc=$$?; \
	  wait $$clang; clang=$$?; \
	  echo "---- clang++ build:"; cat $(BUILD)-clang/ctest.log; \
	  [ $$gcc = 0 ] && [ $$clang = 0 ]
	sh tools/check_package.sh $(BUILD)

demo: build
	BUILD=$(abspath $(BUILD)) sh tools/demo.sh

demo-reset: build
	BUILD=$(abspath $(BUILD)) sh tools/demo.sh --reset

clean:
	rm -rf $(BUILD) $(BUILD)-clang
