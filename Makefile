# Shortcuts over CMake. `make test` configures, builds and runs every test.
BUILD ?= build
JOBS ?= 4

.PHONY: all build test demo demo-reset clean

all: build

build:
	cmake -S . -B $(BUILD) && cmake --build $(BUILD) -j$(JOBS)

test:
	cmake -S . -B $(BUILD) && cmake --build $(BUILD) -j$(JOBS) && ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

demo: build
	BUILD=$(abspath $(BUILD)) sh tools/demo.sh

demo-reset: build
	BUILD=$(abspath $(BUILD)) sh tools/demo.sh --reset

clean:
	rm -rf $(BUILD)
