# Verticello: make run | make test | make package | make bench | make clean
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps configure build program run package test check test-release test-sanitize sanitize-build bench clean screenshots \
  fuzz fuzz-build fuzz-run

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the program: the tests and benchmarks are built by make test and make bench.
program: configure
	@cmake --build $(BUILD) -j $(JOBS) --target verticello

run:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it from a desktop session, or headless with: xvfb-run make run" >&2; \
	  exit 1; \
	fi
	@$(MAKE) --no-print-directory program
	@./$(BUILD)/verticello

# The Debian package, $(BUILD)/verticello_<version>_amd64.deb.
package: configure
	@cmake --build $(BUILD) -j $(JOBS) --target verticello_package_files
	@cd $(BUILD) && cpack -G DEB

# Every test, on the release build and again on a build with the address, leak
# and undefined-behaviour sanitizers (tests labelled no-sanitize run only once).
test: check test-release test-sanitize

# The tree's own rules: every C++ file formatted, every include pointing down,
# and no circle of includes among the program's own units.
check:
	@scripts/check-format
	@scripts/check-layers
	@scripts/check-cycles app

test-release: build fuzz-build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-run FUZZ_TIME=$(FUZZ_TEST_TIME)

sanitize-build: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVERTICELLO_SANITIZE=ON -DVERTICELLO_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)

test-sanitize: sanitize-build
	@ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -LE no-sanitize

# The weight parse under libFuzzer (clang, its own build folder), checked against
# a plain model of the rule, the GraphML reader, checked by saving and opening
# what it accepts, and the graph's text form, checked by writing and applying
# again what it accepts: briefly inside make test, longer by make fuzz.
FUZZ_BUILD ?= build-fuzz
FUZZ_TEST_TIME ?= 25
FUZZ_TIME ?= 600
FUZZ_DIR = tests/reliability/fuzz

fuzz-build: deps
	@cmake -S $(FUZZ_DIR) -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD)

fuzz: fuzz-build
	@$(MAKE) --no-print-directory fuzz-run

fuzz-run:
	@mkdir -p $(FUZZ_BUILD)/corpus
	@if $(FUZZ_BUILD)/weight_parse_fuzz $(FUZZ_BUILD)/corpus $(FUZZ_DIR)/seeds \
	    -dict=$(FUZZ_DIR)/weight.dict -max_total_time=$(FUZZ_TIME) \
	    -artifact_prefix=$(FUZZ_BUILD)/ >$(FUZZ_BUILD)/fuzz.log 2>&1; then \
	  echo "weight parse fuzz, $(FUZZ_TIME) s: $$(grep -a '^Done' $(FUZZ_BUILD)/fuzz.log)"; \
	else \
	  tail -n 40 $(FUZZ_BUILD)/fuzz.log; echo "weight parse fuzz failed: see $(FUZZ_BUILD)/" >&2; exit 1; \
	fi
	@mkdir -p $(FUZZ_BUILD)/graphml_corpus
	@if $(FUZZ_BUILD)/graphml_fuzz $(FUZZ_BUILD)/graphml_corpus $(FUZZ_DIR)/graphml_seeds \
	    -dict=$(FUZZ_DIR)/graphml.dict -max_total_time=$(FUZZ_TIME) \
	    -artifact_prefix=$(FUZZ_BUILD)/graphml- >$(FUZZ_BUILD)/graphml_fuzz.log 2>&1; then \
	  echo "GraphML read fuzz, $(FUZZ_TIME) s: $$(grep -a '^Done' $(FUZZ_BUILD)/graphml_fuzz.log)"; \
	else \
	  tail -n 40 $(FUZZ_BUILD)/graphml_fuzz.log; echo "GraphML read fuzz failed: see $(FUZZ_BUILD)/" >&2; exit 1; \
	fi
	@mkdir -p $(FUZZ_BUILD)/edge_list_corpus
	@if $(FUZZ_BUILD)/edge_list_fuzz $(FUZZ_BUILD)/edge_list_corpus $(FUZZ_DIR)/edge_list_seeds \
	    -dict=$(FUZZ_DIR)/edge_list.dict -max_total_time=$(FUZZ_TIME) \
	    -artifact_prefix=$(FUZZ_BUILD)/edge-list- >$(FUZZ_BUILD)/edge_list_fuzz.log 2>&1; then \
	  echo "Edge list fuzz, $(FUZZ_TIME) s: $$(grep -a '^Done' $(FUZZ_BUILD)/edge_list_fuzz.log)"; \
	else \
	  tail -n 40 $(FUZZ_BUILD)/edge_list_fuzz.log; echo "Edge list fuzz failed: see $(FUZZ_BUILD)/" >&2; exit 1; \
	fi

# Regenerates docs/screenshots/*.png from scripted sessions on a private Xvfb.
screenshots: build
	@python3 scripts/screenshots --binary $(BUILD)/verticello --out docs/screenshots

# Each program's results are kept as JSON, from which the searches' times are set
# beside networkx's (Debian's, the system interpreter's) on the same graphs.
BENCH_RESULTS = $(BUILD)/bench/results
NETWORKX_PYTHON ?= /usr/bin/python3
bench: build
	@mkdir -p $(BENCH_RESULTS)
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && QT_QPA_PLATFORM=offscreen "$$b" \
	  --benchmark_out=$(BENCH_RESULTS)/$$(basename "$$b").json --benchmark_out_format=json; done; true
	@$(NETWORKX_PYTHON) bench/paths_networkx.py --ours $(BENCH_RESULTS)/bench_paths_trees.json
	@$(NETWORKX_PYTHON) bench/structure_networkx.py --ours $(BENCH_RESULTS)/bench_structure.json

clean:
	rm -rf $(BUILD) build-*
