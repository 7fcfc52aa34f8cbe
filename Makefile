# Every target installs what is missing, configures and builds first.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps configure build play test test-asan test-android bench clean

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build --preset default -j $(JOBS)

play: build
	./build/bin/kestrane $(ARGS)

test: build
	@ctest --preset default -j $(JOBS)

# Same tests under address and undefined-behaviour sanitizers.
test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan -j $(JOBS)
	@ctest --preset asan -j $(JOBS)

# Same tests with the phone platform variant compiled in.
test-android: deps
	@cmake --preset android >/dev/null
	@cmake --build --preset android -j $(JOBS)
	@ctest --preset android -j $(JOBS)

bench: build
	@for b in build/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && $$b; done; true
	@bench/midi/run-midi-bench

clean:
	rm -rf build build-asan build-android
