# Set-up and everyday commands; see README.md.
BUILD_DIR   := build
BENCH_DIR   := build-bench
SANITIZE_DIR := build-sanitize
FUZZ_DIR    := build-fuzz
WEB_DIR     := build-web
FUZZ_SECONDS ?= 600
FUZZ_RUNS   ?= 1000000
MONKEY_ACTIONS ?= 50000
MONKEY_SECONDS ?= 300
MONKEY_SEED ?= $(shell od -An -N4 -tu4 /dev/urandom | tr -d ' ')
JOBS        := 2
OFFSCREEN   := QT_QPA_PLATFORM=offscreen
MAKEFLAGS   += --no-print-directory
# Further options for configuring the build, e.g. CMAKE_OPTIONS=-DZYGORA_WARNINGS_AS_ERRORS=ON.
CMAKE_OPTIONS ?=
FORMATTED   := $(shell git ls-files '*.cpp' '*.h' 2>/dev/null)

.PHONY: all deps configure build run test web web-bench web-screenshot accessibility-test package screenshot release-check bench \
        fuzz sanitize monkey check-format check-core

all: build

deps:
	@tools/install-deps

build: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS)

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_OPTIONS) >/dev/null

run: configure
	@cmake --build $(BUILD_DIR) -j$(JOBS) --target zygora
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	    echo "No display found. Start Zygora in a graphical session, or without one: apt-get install xvfb, then xvfb-run make run"; \
	    exit 1; \
	fi
	@$(BUILD_DIR)/zygora

# The browser edition is built first: the cross-check compares it with the native core.
test: build web
	@cd $(BUILD_DIR) && $(OFFSCREEN) ctest --output-on-failure -j$(JOBS)

# The browser edition: $(WEB_DIR)/zygora.html, one page that holds everything, and
# $(WEB_DIR)/zygora_core.js, the core as a WebAssembly module for Node and pages. Debian's
# Emscripten finds its JavaScript modules only in Debian's module folder.
web: deps
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B $(WEB_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_DIR) -j$(JOBS)

# The browser edition's size, its opening to a drawn run and a new run (F9) in Chromium, and
# its largest Versuchsreihe against the native core's.
web-bench: web configure
	@cmake --build $(BUILD_DIR) -j$(JOBS) --target native_reference
	@node tests/web/browser/bench.mjs $(WEB_DIR)/zygora.html $(WEB_DIR)/zygora_core.js \
	    $(BUILD_DIR)/tests/web/native_reference

# docs/web-screenshot.png: the browser edition at an iPad's size after a run with the standard
# start values, taken from the real page in Chromium, and docs/worksheet.png, the worksheet it
# prints for a guided experiment; docs/engines/: the page after a run and at a
# Versuchsreihe's result at 1024x768 in Chromium, Firefox and WebKit, each checked for text that
# is cut and controls that overlap.
web-screenshot: web
	@node tests/web/browser/screenshot.mjs $(WEB_DIR)/zygora.html docs/web-screenshot.png \
	    $(WEB_DIR)/zygora_core.js docs/worksheet.png
	@mkdir -p docs/engines
	@for engine in chromium firefox webkit; do \
	    node tests/web/browser/engine_walk_test.mjs $(CURDIR)/$(WEB_DIR)/zygora.html $(CURDIR)/$(WEB_DIR)/zygora_core.js \
	        $$engine docs/engines || exit 1; \
	done

# The program read over the accessibility bus as a screen reader reads it (part of `make test`
# too); prints what it heard.
accessibility-test: build
	@cd $(BUILD_DIR) && ctest -L accessibility --verbose

# The Debian package zygora_VERSION_ARCH.deb in $(BUILD_DIR), with the icons in every usual size;
# tools/check-package has lintian check it, installs and removes it.
package:
	@tools/install-deps librsvg2-bin dpkg-dev lintian
	@$(MAKE) build
	@cd $(BUILD_DIR) && cpack

# docs/screenshot.png: the main window after a run with the standard start values, taken from the
# real program on a private X server.
screenshot: configure
	@tools/install-deps xvfb openbox xdotool x11-utils imagemagick
	@cmake --build $(BUILD_DIR) -j$(JOBS) --target zygora
	@tools/screenshot $(BUILD_DIR)/zygora docs/screenshot.png

# What a release checks, one after the other: docs/screenshot.png taken anew from this program
# (commit it with the release), then the package built and put through tools/check-package.
release-check:
	@$(MAKE) screenshot
	@$(MAKE) package
	@tools/check-package
	@echo "Release checked; look at docs/screenshot.png and commit it with the release"

# Every test built with clang, AddressSanitizer and UndefinedBehaviorSanitizer; the first report
# ends the run. Leak reports are off: Qt and fontconfig keep caches until the process ends.
sanitize:
	@tools/install-deps clang libclang-rt-14-dev
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DZYGORA_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j$(JOBS)
	@cd $(SANITIZE_DIR) && $(OFFSCREEN) \
	    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
	    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	    ctest --output-on-failure -j$(JOBS)

# The monkey test at length: MONKEY_ACTIONS random user actions or MONKEY_SECONDS, whichever
# ends first, from a random seed that it prints first; make monkey MONKEY_SEED=N repeats a run.
monkey: build
	@cd $(BUILD_DIR)/tests/mainwindow && $(OFFSCREEN) XDG_RUNTIME_DIR=$(CURDIR)/$(BUILD_DIR)/xdg-runtime \
	    ZYGORA_MONKEY_SEED=$(MONKEY_SEED) ZYGORA_MONKEY_ACTIONS=$(MONKEY_ACTIONS) \
	    ZYGORA_MONKEY_SECONDS=$(MONKEY_SECONDS) QTEST_FUNCTION_TIMEOUT=$$((($(MONKEY_SECONDS) + 120) * 1000)) \
	    ./tst_monkey

bench:
	@tools/install-deps libbenchmark-dev
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DZYGORA_BENCHMARKS=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j$(JOBS) --target zygora_benchmarks
	@cd $(BENCH_DIR)/bench && $(OFFSCREEN) ./zygora_benchmarks

# Each fuzzer for FUZZ_RUNS inputs (-1 for no limit), at most FUZZ_SECONDS, e.g.
# make fuzz FUZZ_RUNS=-1 FUZZ_SECONDS=300.
# New inputs collect in $(FUZZ_DIR)/corpus; the committed seeds in fuzz/corpus stay as they are.
fuzz:
	@tools/install-deps clang libclang-rt-14-dev
	@cmake -S fuzz -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_DIR) -j$(JOBS)
	@for target in start_value_file chart_style_file generation_step; do \
	    mkdir -p $(FUZZ_DIR)/corpus/$$target; \
	    log=$(FUZZ_DIR)/fuzz_$$target.log; \
	    echo "Fuzzing $$target ($(FUZZ_RUNS) runs, at most $(FUZZ_SECONDS) s, log in $$log)"; \
	    if ! $(FUZZ_DIR)/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -runs=$(FUZZ_RUNS) \
	            -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/ \
	            $(FUZZ_DIR)/corpus/$$target fuzz/corpus/$$target >$$log 2>&1; then \
	        tail -n 40 $$log; exit 1; \
	    fi; \
	    grep -E '^Done' $$log; \
	done

# The core alone, without Qt, built with g++ and clang and compiled by em++.
check-core:
	@tools/check-core-portable

# Every tracked source formatted as the project's .clang-format says.
check-format:
	@tools/install-deps clang-format
	@clang-format --dry-run --Werror $(FORMATTED)
