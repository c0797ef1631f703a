# Set-up and everyday commands; see README.md.
BUILD_DIR   := build
BENCH_DIR   := build-bench
JOBS        := 2
OFFSCREEN   := QT_QPA_PLATFORM=offscreen
MAKEFLAGS   += --no-print-directory

.PHONY: all deps build run test bench

all: build

deps:
	@tools/install-deps

build: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	    echo "No display found. Start Zygora in a graphical session, or without one as: xvfb-run make run"; \
	    exit 1; \
	fi
	@$(BUILD_DIR)/zygora

test: build
	@cd $(BUILD_DIR) && $(OFFSCREEN) ctest --output-on-failure -j$(JOBS)

bench:
	@tools/install-deps libbenchmark-dev
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DZYGORA_BENCHMARKS=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j$(JOBS) --target zygora_benchmarks
	@cd $(BENCH_DIR)/bench && $(OFFSCREEN) ./zygora_benchmarks
