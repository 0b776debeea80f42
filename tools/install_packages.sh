#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, test and run its demo, when any is
# missing: the compilers, CMake, GoogleTest, Google Benchmark, ncursesw, tmux, clang with its
# runtime for the fuzzers, cairo, fontconfig and a monospace font for the printer reader,
# poppler-utils to read its PDFs back, groff to check the manual pages, GNU time for the
# checker's memory benchmark, strace for the power-loss order test, dpkg-dev (dpkg-shlibdeps)
# for the Debian packages' dependencies, lintian and devscripts (hardening-check) to check
# those packages, shellcheck for the scripts, mandoc to lint the manual pages, valgrind for the
# printer reader's leak check, nettle (SHA-256) and simdjson for the audit journal, and SQLite
# (the library for vrd-export, the sqlite3 command for its tests and benchmark). Does nothing
# when all are there, or on a system without dpkg (it then says what to install).
set -euo pipefail

packages=(cmake make g++ libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev tmux clang libclang-rt-14-dev
  libcairo2-dev libfontconfig-dev fonts-dejavu-core poppler-utils groff-base file time strace dpkg-dev
  lintian devscripts shellcheck mandoc valgrind
  libsqlite3-dev sqlite3 nettle-dev libsimdjson-dev)
if ! command -v dpkg >/dev/null 2>&1; then
  echo "install_packages: not a Debian system; make sure these are installed: ${packages[*]}" >&2
  exit 0
fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ "${#missing[@]}" -eq 0 ] && exit 0

echo "install_packages: installing ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q </dev/null
"${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}" </dev/null
