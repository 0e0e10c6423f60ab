# Quarlo: two commands set everything up on a fresh Debian machine.
#   make run   installs what is missing, builds and starts the game
#   make test  installs what is missing, builds and runs every test
BUILD ?= build
JOBS ?= 2
MODULES ?= engine;records;resources;audio;net;online;extras;ui;table;windows;app;server;tools;bench

.PHONY: all deps configure build test run layout server bench clean test-asan test-tsan fuzz package radio-music

all: build

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARLO_MODULES="$(MODULES)" >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The program directory: the game, its club files, help and our packs.
# Shared state files go one level up, in $(BUILD)/run.
RUNDIR = $(BUILD)/run/Quarlo
# Where `make server` listens; the layout's QuarloOnline.ini names it.
LOCAL_SERVER = http://127.0.0.1:8580
PACKS = QovCards06A.dll QovCards06B.dll QovCards06C.dll QovBackG03.dll QovCGraph1.dll QovCVoice3.dll
# The holiday calendar on the menu.
PACKS += QovCalendar01.dll
# The radio's pictures.
PACKS += QovRadio02.dll

layout: build
	@mkdir -p $(RUNDIR)
	@cp -f $(BUILD)/bin/quarlo $(RUNDIR)/quarlo
	@rm -rf $(RUNDIR)/Help && cp -r docs/handbook $(RUNDIR)/Help
	@for f in Quarlo2.clb Quarlo2.net; do \
	  [ -e $(RUNDIR)/$$f ] || $(BUILD)/bin/quarlo-club init $(RUNDIR)/$$f; \
	done
	@for f in $(PACKS); do \
	  if [ -e $(BUILD)/packs/$$f ]; then cp -u $(BUILD)/packs/$$f $(RUNDIR)/$$f; fi; \
	done
	@[ -e $(RUNDIR)/QuarloOnline.ini ] || \
	  $(BUILD)/bin/quarlo-online deployment $(LOCAL_SERVER) > $(RUNDIR)/QuarloOnline.ini

# The radio's station list and the music player's tracks (cut from our song
# at build time). The list goes beside the program's folder and into the
# download folders of both local servers (make server's and make run's);
# the tracks go into their music folders unless one has a playlist of its own.
RADIO_LIST = extras/radio/QovRadio.rad
radio-music: build
	@mkdir -p $(BUILD)/run
	@[ -e $(BUILD)/run/QovRadio.rad ] || cp $(RADIO_LIST) $(BUILD)/run/QovRadio.rad
	@for d in server-data $(BUILD)/run/server/data; do \
	  mkdir -p $$d/downloads $$d/musik; \
	  cp -u $(RADIO_LIST) $$d/downloads/QovRadio.rad; \
	  if [ -s $(BUILD)/musik/_playlist.html ] && [ ! -s $$d/musik/_playlist.html ]; then \
	    cp -f $(BUILD)/musik/*.wav $(BUILD)/musik/_playlist.html $$d/musik/; \
	  fi; \
	done
layout: radio-music

# The game with a quarlo-server of its own on free loopback ports, stopped
# when the game closes; SERVER=http://host:port uses that server instead.
SERVER ?=
run: layout
	@SERVER="$(SERVER)" tools/run-local.sh $(BUILD) $(RUNDIR) $(PACKS)

# The online services on this machine (see server/README.md); our packs are
# in its download folder, so the options' download buttons work locally.
server: build radio-music
	@mkdir -p server-data/downloads
	@for f in $(PACKS); do \
	  if [ -e $(BUILD)/packs/$$f ]; then cp -u $(BUILD)/packs/$$f server-data/downloads/$$f; fi; \
	done
	@tools/site-pages.sh server-data
	@mkdir -p $(RUNDIR) && $(BUILD)/bin/quarlo-online deployment $(LOCAL_SERVER) > $(RUNDIR)/QuarloOnline.ini
	@$(BUILD)/bin/quarlo-server

# The Debian package, from the build above, into $(BUILD)/; lintian must
# find no error in it (warnings are shown). Installed, every user gets a
# program directory of their own under ~/.local/share/quarlo/.
package: build
	@rm -f $(BUILD)/quarlo_*.deb
	@cd $(BUILD) && cpack -G DEB >/dev/null
	@ls -1 $(BUILD)/quarlo_*.deb
	@lintian --fail-on error $(BUILD)/quarlo_*.deb

bench: build
	@$(BUILD)/bin/quarlo-bench

clean:
	@rm -rf $(BUILD)

# Sanitizer runs, each in a build folder of its own.
# test-asan: every test under AddressSanitizer and UndefinedBehaviorSanitizer
# (the window tests on the offscreen platform), leak checks on, nothing
# suppressed; the package test is left to the release build of make test.
# test-tsan: the server and relay tests under ThreadSanitizer.
# fuzz: the libFuzzer targets of fuzz/ (clang), FUZZ_SECONDS each.
ASAN_BUILD ?= build-asan
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
# The fuzz build also needs the modules whose readers it feeds.
FUZZ_MODULES = engine;records;resources;net;online;server;extras
# Sanitizer builds optimise less and keep only line tables: they build
# faster and still report file and line.
SANITIZER_FLAGS = -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1"
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1

test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) $(SANITIZER_FLAGS) -DQUARLO_MODULES="$(MODULES)" \
	  -DQUARLO_SANITIZE=address,undefined >/dev/null
	@cmake --build $(ASAN_BUILD) -j$(JOBS)
	@cd $(ASAN_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS) -LE package

test-tsan: deps
	@cmake -S . -B $(TSAN_BUILD) $(SANITIZER_FLAGS) -DQUARLO_MODULES="$(MODULES)" \
	  -DQUARLO_SANITIZE=thread >/dev/null
	@cmake --build $(TSAN_BUILD) -j$(JOBS) --target server_tests attack_tests quarlo-server-bench
	@cd $(TSAN_BUILD)/tests/server && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)

fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ $(SANITIZER_FLAGS) \
	  -DQUARLO_MODULES="$(FUZZ_MODULES)" -DQUARLO_SANITIZE=address,undefined -DQUARLO_FUZZ=ON \
	  -DQUARLO_TESTS=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS) --target quarlo_fuzzers
	@bash fuzz/run.sh $(FUZZ_BUILD)/fuzz $(FUZZ_SECONDS)
