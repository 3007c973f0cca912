# Shortcuts for scripts/velnora.sh, which needs nothing but sh on a fresh Debian machine.
BUILD ?= build

.PHONY: run test bench deps clean

run:
	BUILD=$(BUILD) sh scripts/velnora.sh run

test:
	BUILD=$(BUILD) sh scripts/velnora.sh test

bench:
	BUILD=$(BUILD) sh scripts/velnora.sh bench

deps:
	sh scripts/install-deps.sh

clean:
	rm -rf $(BUILD) $(BUILD)-bench
