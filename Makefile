# Verticello: make run | make test | make bench | make clean
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test test-release test-sanitize sanitize-build bench clean screenshots

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it from a desktop session, or headless with: xvfb-run make run" >&2; \
	  exit 1; \
	fi
	@./$(BUILD)/verticello

# Every test, on the release build and again on a build with the address, leak
# and undefined-behaviour sanitizers (tests labelled no-sanitize run only once).
test: test-release test-sanitize

test-release: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

sanitize-build: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVERTICELLO_SANITIZE=ON -DVERTICELLO_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)

test-sanitize: sanitize-build
	@ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -LE no-sanitize

# Regenerates docs/screenshots/*.png from scripted sessions on a private Xvfb.
screenshots: build
	@python3 scripts/screenshots --binary $(BUILD)/verticello --out docs/screenshots

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b"; done; true

clean:
	rm -rf $(BUILD) build-*
