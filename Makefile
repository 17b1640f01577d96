# Brodelia: the two everyday commands are `make run` and `make test`.
# Each installs the Debian packages it needs (only the missing ones) and builds in build/.

BUILD      ?= build
JOBS       ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

.PHONY: deps configure build run test bench race screenshots format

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

# Puts every C++ file of the tree in the committed .clang-format, with clang-format 14.
format: deps
	@tools/check-format.sh --fix

# The start race alone, on an X server of its own (Xvfb on RACE_DISPLAY with openbox):
# the program on 1000 recipes against the minimal Qt window and, where Debian's
# anymeal is installed, that peer on an empty database.
RACE_DISPLAY ?= :97

race: build
	@tools/install-deps.sh xvfb openbox x11-utils
	@tools/race.sh $(RACE_DISPLAY) ./$(BUILD)/bench/brodelia_bench --benchmark_filter=StartRace

# Renders the main window, the help window, the calculator, the About window, the exit confirmation
# and the write-error box to PNG files under $(BUILD)/screenshots, on the offscreen platform;
# the same on a dark desktop theme under dark/ and at scale factor 2 under scale2/.
screenshots: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/brodelia_screenshots $(BUILD)/screenshots
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/brodelia_screenshots --dark $(BUILD)/screenshots/dark
	QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 ./$(BUILD)/brodelia_screenshots $(BUILD)/screenshots/scale2

# Builds the Debian package $(BUILD)/brodelia_VERSION_ARCH.deb with CPack, for
# `apt-get install ./$(BUILD)/brodelia_VERSION_ARCH.deb`.
package: build
	@cd $(BUILD) && cpack -G DEB

# Installs the program, its help file, the desktop entry, the icons, the manual
# pages and the AppStream entry under PREFIX (the program and its help file in
# PREFIX/lib/brodelia, PREFIX/bin/brodelia a link to it).
PREFIX ?= $(HOME)/.local

install: build
	@cmake --install $(BUILD) --prefix "$(PREFIX)"

# Runs every fuzzer in turn, each for FUZZ_SECONDS, with clang's libFuzzer and AddressSanitizer,
# built in FUZZ_BUILD from the Qt Core libraries only: the database reader DecodeDatabase (findings go to
# tests/fuzz/found/) and the JSON, CSV, MealMaster and web page importers (tests/fuzz/<format>-found/).
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 600

fuzz:
	@tools/install-deps.sh clang libclang-rt-14-dev
	@cmake -S fuzz -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ > /dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@fuzz/run.sh $(FUZZ_BUILD)/load_database_fuzzer $(FUZZ_SECONDS)
	@for format in json csv mealmaster html; do \
	    fuzz/run.sh $(FUZZ_BUILD)/$${format}_import_fuzzer $(FUZZ_SECONDS) \
	        tests/fuzz/$$format-corpus tests/fuzz/$$format-found 65536 || exit 1; \
	done

.PHONY: package install fuzz
