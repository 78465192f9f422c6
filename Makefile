# The two commands of the README: `make run` starts the game, `make test` runs the test suite.
# Both install what is missing first. `make test SAN=1` runs the tests under ASan and UBSan;
# `make bench` builds in release mode and runs the benchmarks; `make soak` plays 200 treatments
# under the sanitizers. `make sounds` regenerates
# assets/audio/ with our sound generator and prints its measurements.
SAN ?= 0
JOBS ?= $(shell nproc)
ARGS ?=

ifeq ($(SAN),1)
BUILD := build/san
CONFIG := -DCMAKE_BUILD_TYPE=Debug -DDENTIST_SAN=ON
else
BUILD := build/rel
CONFIG := -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

.PHONY: setup configure build run test bench soak sounds clean format

setup:
	@bash tools/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CONFIG) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target dentist
	@$(BUILD)/dentist $(ARGS)

test: build
	@cd $(BUILD) && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ctest --output-on-failure -j $(JOBS) --timeout 600

bench: setup
	@cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DDENTIST_TESTS=OFF -DDENTIST_BENCH=ON > /dev/null
	@cmake --build build/bench -j $(JOBS)
	@bash bench/run.sh build/bench

# 200 autoplayed treatments under AddressSanitizer and LeakSanitizer: no error, no leak.
soak: setup
	@cmake -S . -B build/san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDENTIST_SAN=ON > /dev/null
	@cmake --build build/san -j $(JOBS) --target dentist
	@rm -rf build/soak-data
	@ASAN_OPTIONS=detect_leaks=1 SDL_AUDIODRIVER=dummy build/san/dentist --headless \
		--autoplay 200 --seed 1 --data-dir build/soak-data --log build/soak.log

sounds: setup
	@cmake -S . -B build/tools -G Ninja -DCMAKE_BUILD_TYPE=Release -DDENTIST_TOOLS=ON -DDENTIST_TESTS=OFF > /dev/null
	@cmake --build build/tools -j $(JOBS) --target soundgen
	@build/tools/tools/soundgen/soundgen assets/audio

format:
	@clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
