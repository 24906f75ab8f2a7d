# Quick start: `make run` and `make test` install what is missing, build and go.
BUILD ?= build
SAN_BUILD ?= build-san
TSAN_BUILD ?= build-tsan
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
ARGS ?=
CMAKE_FLAGS ?=
# WERROR=ON turns compiler warnings into errors in every build (CI sets it).
WERROR ?= OFF

.PHONY: deps configure build run test test-de test-sanitized test-tsan bench fuzz format format-check clean

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELCNV_WERROR=$(WERROR) $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

# Builds only the host program and the libraries it links, not the tests.
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) --target qelcnv
	bash scripts/run.sh $(BUILD) $(ARGS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# The same suite under a decimal-comma locale; the tests set the locale they depend on.
test-de: build
	cd $(BUILD) && LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

# Instrumented code runs many times slower: a test function may take up to 15 minutes.
test-sanitized: deps
	cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQELCNV_SANITIZE=ON -DQELCNV_WERROR=$(WERROR)
	cmake --build $(SAN_BUILD)
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
		QTEST_FUNCTION_TIMEOUT=900000 ctest --output-on-failure -j2

# Two engines on two threads under ThreadSanitizer: only the engine and that test are built.
test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELCNV_TSAN=ON -DQELCNV_WERROR=$(WERROR) \
		-DQELCNV_BUILD_APPS=OFF -DQELCNV_BUILD_PYTHON=OFF
	cmake --build $(TSAN_BUILD) --target tst_engine_threads
	bash scripts/run-tsan.sh $(TSAN_BUILD)/tests/conversion/tst_engine_threads

bench: deps
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQELCNV_BUILD_BENCH=ON -DQELCNV_BUILD_TESTS=OFF
	cmake --build $(BENCH_BUILD) --target qelcnv_bench qelcnv_sheet_bench qelcnv_widget_bench qelcnv_recalc_bench \
		qelcnv_mineral_bench
	$(BENCH_BUILD)/bench/qelcnv_bench $(ARGS)
	$(BENCH_BUILD)/bench/qelcnv_sheet_bench
	$(BENCH_BUILD)/bench/qelcnv_recalc_bench
	$(BENCH_BUILD)/bench/qelcnv_mineral_bench
	QT_QPA_PLATFORM=offscreen $(BENCH_BUILD)/bench/qelcnv_widget_bench
	bash bench/cli/compare_pandas.sh $(BENCH_BUILD)
	cmake --build $(BENCH_BUILD) --target qelcnv_python && PYTHONPATH=$(BENCH_BUILD)/python /usr/bin/python3 bench/python/bench_convert.py

# Every fuzz target of the engine for FUZZ_SECONDS each, two at a time.
fuzz: deps
	FUZZ_BUILD=$(FUZZ_BUILD) QELCNV_WERROR=$(WERROR) bash fuzz/run.sh $(FUZZ_SECONDS)

# Formats every C++ file of the tree with clang-format 14 and .clang-format; format-check
# fails, naming the files, when one is not formatted.
format: deps
	bash scripts/format.sh

format-check: deps
	bash scripts/format.sh --check

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(TSAN_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD)
