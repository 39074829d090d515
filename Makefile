# Two entry points: `make run` and `make test`. Both install missing packages first.
JOBS ?= $(shell nproc)
SANITIZE ?= 0
CLANG ?= 0
ifeq ($(SANITIZE),1)
BUILD_DIR ?= build/sanitize
BUILD_TYPE ?= Sanitize
else ifeq ($(CLANG),1)
BUILD_DIR ?= build/clang
BUILD_TYPE ?= RelWithDebInfo
# Without precompiled headers or batched sources, so a source missing an #include fails here.
CMAKE_ARGS += -DCMAKE_CXX_COMPILER=clang++ -DCELLBLOCK_PCH=OFF -DCELLBLOCK_UNITY=OFF
else
BUILD_DIR ?= build/release
BUILD_TYPE ?= RelWithDebInfo
endif

.PHONY: all deps configure build run test bench fuzz format clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@scripts/run-game $(BUILD_DIR)/app/cellblock $(ARGS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; $$b; done

# The fuzz targets, built with clang for libFuzzer; scripts/run-fuzz runs them.
fuzz: deps
	@cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_COMPILER=clang++ -DCELLBLOCK_FUZZ=ON -DCELLBLOCK_PCH=OFF \
		-DCMAKE_CXX_FLAGS_FUZZ="-O1 -g" > /dev/null
	@cmake --build build/fuzz -j $(JOBS) --target fuzzers

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf build
