# Brodelia: the two everyday commands are `make run` and `make test`.
# Each installs the Debian packages it needs (only the missing ones) and builds in build/.

BUILD      ?= build
JOBS       ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

.PHONY: deps configure build run test bench

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_EXTRA) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Starts the program in the current directory, where its data files live.
run: build
	./$(BUILD)/brodelia

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

bench: build
	./$(BUILD)/bench/brodelia_bench
