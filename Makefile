# The whole set-up: `make run` starts the program, `make test` runs every test.
MAKEFLAGS += --no-print-directory
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=

ifeq ($(SANITIZE),1)
BUILD := build-sanitize
CMAKE_FLAGS += -DSANITIZE=ON
export LSAN_OPTIONS := suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0
endif

.PHONY: deps configure build run test

deps:
	@./scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) --parallel

run: build
	@$(BUILD)/brenvik-dictionary

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel 2

# The picture at the top of the README: the program in its own X server on the
# shipped dictionaries, with a word searched.
.PHONY: screenshot
screenshot: build
	python3 scripts/screenshot.py $(BUILD)/brenvik-dictionary data change docs/screenshot.png

# The benchmark: a release build of its own, run once; it prints the figures
# and the targets they are held to, and fails when one is missed. It starts
# the program under an Xvfb of its own. Not part of `make test`.
BENCH_BUILD ?= build-bench
.PHONY: bench

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_BUILD) --parallel --target brenvik-bench
	$(BENCH_BUILD)/bench/brenvik-bench

# The store's fuzz target: a clang build of its own with libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, run for FUZZ_SECONDS. It
# starts from the saved inputs in tests/fuzz/corpus and keeps what it finds in
# build-fuzz/corpus; a failing input is saved in build-fuzz/.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
.PHONY: fuzz

fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DFUZZ=ON
	cmake --build $(FUZZ_BUILD) --parallel --target fuzz_store
	mkdir -p $(FUZZ_BUILD)/corpus
	$(FUZZ_BUILD)/tests/fuzz/fuzz_store -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$(FUZZ_BUILD)/ \
		$(FUZZ_BUILD)/corpus tests/fuzz/corpus
