# Quarlo: two commands set everything up on a fresh Debian machine.
#   make run   installs what is missing, builds and starts the game
#   make test  installs what is missing, builds and runs every test
BUILD ?= build
JOBS ?= 2
MODULES ?= engine;records;resources;net;online;extras;table;app;server;tools;bench

.PHONY: all deps configure build test run layout server bench clean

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
PACKS = QovCards06A.dll QovCards06B.dll QovBackG03.dll QovCGraph1.dll QovCVoice3.dll

layout: build
	@mkdir -p $(RUNDIR)
	@cp -f $(BUILD)/bin/quarlo $(RUNDIR)/quarlo
	@cp -f docs/Quarlo2.html $(RUNDIR)/Quarlo2.html
	@for f in Quarlo2.clb Quarlo2.net; do \
	  [ -e $(RUNDIR)/$$f ] || $(BUILD)/bin/quarlo-club init $(RUNDIR)/$$f; \
	done
	@for f in $(PACKS); do \
	  if [ -e $(BUILD)/packs/$$f ]; then cp -u $(BUILD)/packs/$$f $(RUNDIR)/$$f; fi; \
	done
	@[ -e $(RUNDIR)/QuarloOnline.ini ] || \
	  $(BUILD)/bin/quarlo-online deployment http://127.0.0.1:8580 > $(RUNDIR)/QuarloOnline.ini

run: layout
	@$(RUNDIR)/quarlo

# The online services on this machine (see server/README.md); our packs are
# in its download folder, so the options' download buttons work locally.
server: build
	@mkdir -p server-data/downloads
	@for f in $(PACKS); do \
	  if [ -e $(BUILD)/packs/$$f ]; then cp -u $(BUILD)/packs/$$f server-data/downloads/$$f; fi; \
	done
	@$(BUILD)/bin/quarlo-server

bench: build
	@$(BUILD)/bin/quarlo-bench

clean:
	@rm -rf $(BUILD)
