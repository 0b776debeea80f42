# Shortcuts over CMake. `make test` configures, builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build test clean

all: build

build:
	cmake -S . -B $(BUILD) && cmake --build $(BUILD) -j$(JOBS)

test:
	cmake -S . -B $(BUILD) && cmake --build $(BUILD) -j$(JOBS) && ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

clean:
	rm -rf $(BUILD)
