# The two commands of the README:
#   make run   - install what is missing, build, write the demo collection, start ZEKSelect45
#   make test  - install what is missing, build everything, run every test

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
DEMO_DIR ?= demo
EDITION ?= ZEKSelect45

BUILD_PACKAGES = cmake g++ make libgtest-dev qt6-base-dev qt6-webengine-dev libgl-dev clang libclang-rt-14-dev
RUN_PACKAGES = xvfb xauth

SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps run-deps configure build test run clean format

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
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen \
	  QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu" \
	  ctest --output-on-failure -j$(JOBS)

# Writes a fresh demo game folder and collection, then starts the newest edition in the
# game folder. Without a display the window opens on a virtual X server.
run: build run-deps
	$(BUILD_DIR)/bin/zek_demo_collection $(DEMO_DIR)
	@cd $(DEMO_DIR)/EAW && \
	if [ "$$(id -u)" = 0 ]; then export QTWEBENGINE_CHROMIUM_FLAGS="--no-sandbox --disable-gpu"; fi; \
	if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  exec $(CURDIR)/$(BUILD_DIR)/bin/$(EDITION); \
	else \
	  echo "No display found: starting $(EDITION) on a virtual X server (xvfb-run)."; \
	  exec xvfb-run -a $(CURDIR)/$(BUILD_DIR)/bin/$(EDITION); \
	fi

format:
	find src tests tools fuzz -name '*.h' -o -name '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(DEMO_DIR)
