# The two commands of the README:
#   make run   - install what is missing, build the edition and the demo generator, write the
#                edition's demo collection anew, start ZEKSelect45 (EDITION=ZEKSelectNN for
#                another)
#   make test  - install what is missing, build everything, run every test; then build the
#                tree without Qt under AddressSanitizer and UndefinedBehaviorSanitizer and
#                run its tests again

BUILD_DIR ?= build
ASAN_BUILD_DIR ?= build-asan
# Warnings are errors here and in CI; WERROR=OFF lets a build with another compiler go on.
WERROR ?= ON
JOBS ?= $(shell nproc)
DEMO_DIR ?= demo
EDITION ?= ZEKSelect45

BUILD_PACKAGES = cmake g++ make ninja-build libgtest-dev qt6-base-dev qt6-webengine-dev libgl-dev clang libclang-rt-14-dev
# Without a display: the virtual screen, the VNC server that shows it and a small window
# manager that gives every window a title bar with a close box.
RUN_PACKAGES = xvfb xauth x11vnc openbox
SHOTS_DIR ?= shots

SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps run-deps configure build test test-asan run run-build shots clean format

all: build

# Installs the Debian packages that are missing, and only those.
deps:
	@missing=""; for p in $(BUILD_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

run-deps:
	@missing=""; for p in $(RUN_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ] && [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEK_WARNINGS_AS_ERRORS=$(WERROR)

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
	  QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu" \
	  ctest --output-on-failure -j$(JOBS)
	$(MAKE) test-asan

# The unit tests and the scenarios once more, built without Qt under AddressSanitizer (leaks
# included) and UndefinedBehaviorSanitizer; the first finding fails the test. Ninja builds it,
# so every run also checks that the tree builds with Ninja. The fuzz targets are built but
# their tests are left out: the main build has run them under the same sanitizers.
test-asan: deps
	cmake -S . -B $(ASAN_BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DZEK_WITH_QT=OFF -DZEK_SANITIZE=ON -DZEK_WARNINGS_AS_ERRORS=$(WERROR)
	cmake --build $(ASAN_BUILD_DIR) -j$(JOBS)
	cd $(ASAN_BUILD_DIR) && \
	  ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j$(JOBS) -LE fuzz

# Builds only what `make run` starts: the edition and the demo generator.
run-build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target $(EDITION) zek_demo_collection

# Writes a fresh demo game folder and collection in the form the edition reads (demo/ is
# replaced each time), then starts the edition in the game folder; FIRST_START=1 leaves the
# game folder without LastZEKDir, so the folder locator asks for the folders as on a first
# start. Without a display the windows open on a virtual screen, with a window manager, that
# a VNC viewer can reach.
run: run-build run-deps
	$(BUILD_DIR)/bin/zek_demo_collection $(DEMO_DIR) --edition $(EDITION) \
	  $(if $(FIRST_START),--first-start)
	@echo "Wrote $(DEMO_DIR)/EAW (game folder) and $(DEMO_DIR)/ZEK (collection) anew."
	@tools/run/run_edition.sh $(CURDIR)/$(BUILD_DIR)/bin/$(EDITION) $(DEMO_DIR)/EAW

# Pictures of every edition's windows (each tab in front), drawn off screen into shots/, each
# edition in a demo collection of its own form. SHOTS_EDITIONS="ZEKSelect02 ..." for a few.
shots: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target zek_shots
	rm -rf $(SHOTS_DIR)
	@# A private runtime folder where the environment has none, as make run gives its run.
	runtime=$$(mktemp -d) && trap 'rm -rf "$$runtime"' EXIT && \
	  XDG_RUNTIME_DIR=$${XDG_RUNTIME_DIR:-$$runtime} \
	  QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu" QT_QPA_PLATFORM=offscreen \
	  $(BUILD_DIR)/bin/zek_shots $(SHOTS_DIR) $(SHOTS_EDITIONS)

format:
	find src tests tools fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) $(DEMO_DIR) $(SHOTS_DIR)
