# The whole set-up: `make run` starts the program, `make test` runs every test.
MAKEFLAGS += --no-print-directory
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
# Never more compilers than the machine has cores: a bare --parallel runs
# make -j, without a bound.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

# WERROR=1 fails the build on any compiler warning, as CI's builds do.
WERROR ?= 0
werror := $(if $(filter 1,$(WERROR)),ON,OFF)

ifeq ($(SANITIZE),1)
BUILD := build-sanitize
CMAKE_FLAGS += -DSANITIZE=ON
export LSAN_OPTIONS := suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0
endif

.PHONY: deps configure build run test

deps:
	@./scripts/install-deps

# The tests and the benchmark program are built only for what uses them
# (test, and layers and tidy below), in the program's own folder: going from
# those to run, install or package and back rebuilds nothing they share.
TESTING = OFF
test: TESTING = ON

# Configured on every run, which takes a second: the folder is then built
# with the options this command asked for, not those it was first made with.
configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DWERROR=$(werror) \
		-DBUILD_TESTING=$(TESTING) -DBUILD_BENCH=$(TESTING) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	@$(BUILD)/brenvik-dictionary

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS) -LE screen-reader

# What the Orca screen reader says, and how soon, on a dictionary of 100,000
# entries (tests/a11y/orca.py); Orca and its speech server are installed
# first, some 80 packages that nothing else here needs.
.PHONY: test-screen-reader
test-screen-reader: TESTING = ON
test-screen-reader: build
	./scripts/install-deps --screen-reader
	cd $(BUILD) && ctest --output-on-failure -L screen-reader

# The tests of the layers under the windows alone (tests/CMakeLists.txt),
# and those under AddressSanitizer and UBSan, as CI runs them.
.PHONY: layers sanitize
layers: TESTING = ON
layers: configure
	cmake --build $(BUILD) --parallel $(JOBS) --target layer-tests
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS) -L layers

sanitize:
	$(MAKE) layers SANITIZE=1

# clang-tidy over the project's own sources with the checks of .clang-tidy;
# a finding fails it. It reads the test build's compile commands, which are
# GCC's: clang 16 spells C++23 c++2b, and libstdc++ 12 offers <expected> to
# it only when told its concepts are whole (as cmake/fuzz.cmake does; undefined
# first, since clang-tidy reports the redefinition whatever -W says).
TIDY_SOURCES := ^$(CURDIR)/(app|bench|domain|export|import|instance|state|store|tests|ui|wordforms)/
.PHONY: tidy
tidy: TESTING = ON
tidy: build
	run-clang-tidy-16 -clang-tidy-binary clang-tidy-16 -p $(BUILD) -j $(JOBS) -quiet \
		-extra-arg=-std=c++2b -extra-arg=-U__cpp_concepts -extra-arg=-D__cpp_concepts=202002L \
		'$(TIDY_SOURCES)'

# Installing, the Linux way: `sudo make install`, under /usr/local unless
# PREFIX says otherwise; `make package` builds the Debian package in $(BUILD)/.
PREFIX ?= /usr/local
.PHONY: install package

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cmake --build $(BUILD) --target package

# The pictures in the README: the program in its own X server on the starter
# dictionaries, with a word searched, and with the hint for an inflected word.
.PHONY: screenshot
screenshot: build
	python3 scripts/screenshot.py $(BUILD)/brenvik-dictionary $(BUILD)/starters change docs/screenshot.png
	python3 scripts/screenshot.py --indonesian $(BUILD)/brenvik-dictionary $(BUILD)/starters rumahnya docs/hint.png

# The benchmark: a release build of its own, run once; it prints the figures
# and the targets they are held to, and fails when one is missed. It starts
# the program under an Xvfb of its own. Not part of `make test`.
BENCH_BUILD ?= build-bench
.PHONY: bench

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBUILD_BENCH=ON
	cmake --build $(BENCH_BUILD) --parallel $(JOBS) --target brenvik-bench
	$(BENCH_BUILD)/bench/brenvik-bench

# The fuzz targets: a clang build of the whole tree with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, each target then run for
# FUZZ_SECONDS, one after the other:
#   fuzz_store        a dictionary file read and rewritten by the store
#   fuzz_import       dictd and StarDict sources prepared for import
#   fuzz_request      a hand-over request read by the running program
#   fuzz_history      a direction's history of look-ups, read and rewritten
#   fuzz_keptwords    a direction's kept words, read and rewritten
#   fuzz_windowstate  the window's state file, read and written over
#   fuzz_kvxexport    a dictionary file read by the export and exported
# Each starts from its saved inputs in tests/fuzz/corpus-NAME/ and keeps what
# it finds in $(FUZZ_BUILD)/corpus-NAME/; a failing input is saved in
# $(FUZZ_BUILD)/ and fails the run.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= fuzz_store fuzz_import fuzz_request fuzz_history fuzz_keptwords fuzz_windowstate fuzz_kvxexport
.PHONY: fuzz

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 -DFUZZ=ON \
		-DWERROR=$(werror)
	cmake --build $(FUZZ_BUILD) --parallel $(JOBS) --target $(FUZZ_TARGETS)
	for target in $(FUZZ_TARGETS); do \
		name=$${target#fuzz_}; \
		mkdir -p $(FUZZ_BUILD)/corpus-$$name && \
		$(FUZZ_BUILD)/tests/fuzz/$$target -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_BUILD)/$$name- \
			$(FUZZ_BUILD)/corpus-$$name tests/fuzz/corpus-$$name || exit 1; \
	done

# The code as .clang-format lays it out: `make format` rewrites it, and
# `make format-check` (which CI runs) fails on any file it would change.
CLANG_FORMAT ?= clang-format-16
.PHONY: format format-check
format: deps
	git ls-files '*.cpp' '*.h' | xargs $(CLANG_FORMAT) -i --style=file
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs $(CLANG_FORMAT) --dry-run --Werror --style=file
