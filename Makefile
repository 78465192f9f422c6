# The two commands of the README: `make run` starts the game, `make test` runs the test suite.
# Both install what is missing first. `make test SAN=1` runs the tests under ASan and UBSan;
# `make bench` builds in release mode and runs the benchmarks; `make soak` plays 200 treatments
# under the sanitizers. `make test TSAN=1` runs the tests that use threads under ThreadSanitizer;
# `make fuzz SECONDS=N` runs each fuzz target for N seconds. `make sounds` regenerates
# assets/audio/ with our sound generator and prints its measurements. `make test CLANG=1` builds
# with clang and libc++, the compiler and library of the phones' NDK.
SAN ?= 0
TSAN ?= 0
CLANG ?= 0
SECONDS ?= 60
# The tests whose code runs threads: fetches, the sandbox SDKs, the image cache, the watchdog, the
# network checker, the sound decoder, the raster cache's writer, the rasteriser, and the whole app
# run by the end-to-end tests.
TSAN_TESTS ?= Desktop|Sandbox|Consent|MainThread|CallbackThread|RemoteConfig|Image|Watchdog|Network|AdsInApp|EndToEnd|LevelPlay|Log|AudioClip|RasterCache|VectorSprite|AppLife|PauseDuringAds|CrossPromo
JOBS ?= $(shell nproc)
ARGS ?=

ifeq ($(SAN),1)
BUILD := build/san
CONFIG := -DCMAKE_BUILD_TYPE=Debug -DDENTIST_SAN=ON
else ifeq ($(TSAN),1)
BUILD := build/tsan
CONFIG := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDENTIST_TSAN=ON
TEST_FILTER := -R '$(TSAN_TESTS)'
export TSAN_OPTIONS := halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tools/tsan.supp
else ifeq ($(CLANG),1)
BUILD := build/clang
CONFIG := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DDENTIST_LIBCXX=ON
SETUP := clang
else
BUILD := build/rel
CONFIG := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDENTIST_LINK_COMPILE_COMMANDS=ON
endif
# Warnings stop the studio's builds; a plain configure leaves them warnings for packagers.
CONFIG += -DDENTIST_WERROR=ON

.PHONY: setup configure build run test bench soak sounds clean format fuzz kill-test web test-web

setup:
	@bash tools/setup.sh $(SETUP)

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CONFIG) > /dev/null

# Ninja prints a line per file only when a command fails.
build: configure
	@cmake --build $(BUILD) -j $(JOBS) -- --quiet

# Without a display the game cannot open its window; say how to play without one.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target dentist
	@$(BUILD)/dentist $(ARGS) || { status=$$?; if [ -z "$${DISPLAY}$${WAYLAND_DISPLAY}" ]; then \
		echo 'No display here: make run ARGS="--headless --seconds 60" plays for a minute without a window.'; \
		fi; exit $$status; }

test: build
	@cd $(BUILD) && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ctest --output-on-failure -j $(JOBS) --timeout 600 $(TEST_FILTER)

bench: setup
	@cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DDENTIST_TESTS=OFF -DDENTIST_BENCH=ON -DDENTIST_WERROR=ON > /dev/null
	@cmake --build build/bench -j $(JOBS)
	@bash bench/run.sh build/bench

# 200 autoplayed treatments and 30 minutes of a child at the keyboard under AddressSanitizer and
# LeakSanitizer: no error, no leak.
soak: setup
	@cmake -S . -B build/san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDENTIST_SAN=ON -DDENTIST_WERROR=ON > /dev/null
	@cmake --build build/san -j $(JOBS) --target dentist
	@rm -rf build/soak-data
	@ASAN_OPTIONS=detect_leaks=1 SDL_AUDIODRIVER=dummy build/san/dentist --headless \
		--autoplay 200 --seed 1 --data-dir build/soak-data --log build/soak.log
	@rm -rf build/soak-monkey
	@ASAN_OPTIONS=detect_leaks=1 SDL_AUDIODRIVER=dummy build/san/dentist --headless \
		--monkey 1800 --seed 1 --data-dir build/soak-monkey --log build/soak-monkey.log

# SIGKILL at random moments of RUNS autoplayed runs; the saves must stay whole.
RUNS ?= 200
kill-test: build
	@bash tools/kill-test.sh $(BUILD) $(RUNS)

# Each fuzz target under libFuzzer with ASan and UBSan for SECONDS seconds; findings go to
# build/fuzz/findings/ and fail the run.
fuzz:
	@bash tools/setup.sh fuzz
	@cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DDENTIST_FUZZ=ON -DDENTIST_SAN=ON -DDENTIST_TESTS=OFF -DDENTIST_WERROR=OFF > /dev/null
	@cmake --build build/fuzz -j $(JOBS)
	@bash fuzz/run.sh build/fuzz $(SECONDS)

sounds: setup
	@cmake -S . -B build/tools -G Ninja -DCMAKE_BUILD_TYPE=Release -DDENTIST_TOOLS=ON -DDENTIST_TESTS=OFF -DDENTIST_WERROR=ON > /dev/null
	@cmake --build build/tools -j $(JOBS) --target soundgen
	@build/tools/tools/soundgen/soundgen assets/audio

# The browser build: the libraries from Debian's source packages with emscripten (built once,
# cached in build/web-deps/), then the game, single-threaded, into build/web/. `make test-web`
# plays it in headless Chromium with touch.
WEB_PREFIX := $(CURDIR)/build/web-deps/prefix
WEB_FILES := dentist.html dentist.js dentist.wasm dentist.data
web:
	@bash tools/setup.sh web
	@$(MAKE) --no-print-directory -f tools/web/deps.mk -j $(JOBS) JOBS=$(JOBS)
	@NODE_PATH=/usr/share/nodejs EM_PKG_CONFIG_PATH=$(WEB_PREFIX)/lib/pkgconfig emcmake cmake -S . \
		-B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release -DDENTIST_PLATFORM=web \
		-DDENTIST_THREADS=OFF -DDENTIST_TESTS=OFF -DDENTIST_WERROR=ON -DPKG_CONFIG_ARGN=--static \
		-DCMAKE_PREFIX_PATH=$(WEB_PREFIX) -DCMAKE_FIND_ROOT_PATH=$(WEB_PREFIX) > /dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build build/web-build -j $(JOBS) --target dentist
	@mkdir -p build/web
	@cp $(addprefix build/web-build/,$(WEB_FILES)) assets/config/remote_config.json build/web/
	@echo "make web: the page is build/web/dentist.html; python3 tools/web/serve.py serves it"

test-web: web
	@bash tests/web/run.sh

format:
	@clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf build
