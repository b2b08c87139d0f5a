#!/usr/bin/env bash
# Installs what is missing, builds and runs every test twice: a normal build
# in build-test/ and an AddressSanitizer + UndefinedBehaviorSanitizer build in
# build-asan/; between them it runs the drawing tests once more without the
# vector kernels in build-scalar/, and parses every source on its own (the
# game's for aarch64) in build-alone/, which the batched builds never do. Exits
# non-zero on any failure. None is the folder scripts/run.sh builds the game in (build/), so
# running one script after the other rebuilds nothing of the other's.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# Each step's time, the wall clock's and the processors' (user and system,
# of every process it started), for finding where a run's time goes.
timed() {
  local TIMEFORMAT="-- $1: %R s wall, %U s user, %S s system"
  shift
  time "$@"
}

timed install "$root/scripts/install-deps.sh"

jobs="$(nproc)"
# No test may need a display or a sound card.
unset DISPLAY WAYLAND_DISPLAY

# Every test folder links the whole game into a program of its own; lld
# links them several times faster than the default linker, where it is there.
linker=()
if command -v ld.lld >/dev/null 2>&1; then
  linker=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
fi

# Ninja starts a target's compiles before the libraries it links are done,
# so the cores stay busy across targets. A folder made before keeps the
# generator it was made with.
generator() {
  if [ ! -f "$1/CMakeCache.txt" ] && command -v ninja >/dev/null 2>&1; then
    echo "-GNinja"
  fi
}

# Each target's sources compile in batches (cmake/unity.cmake): the shared
# headers (the game's, the standard library's, GoogleTest) are parsed and
# their inline code emitted once a batch instead of once a file.
unity=(-DMISTCHASER_UNITY=ON)

# Ten GoogleTest cases to a test process (cmake/test_batches.cmake): a test
# process costs a tenth of a second and more to start, more than most cases.
batch=(-DMISTCHASER_TEST_BATCH=10)

# Optimised without debug information: the debug info roughly doubles the
# compile time of this configuration, and the sanitizer build has it anyway.
# The test sources at -O1: they mostly call into the game, which stays at
# -O2, and compile about 30% faster.
echo "== build-test/ (Release: the game at -O2, the tests at -O1)"
cmake -S . -B build-test $(generator build-test) -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DMISTCHASER_SANITIZE=OFF -DMISTCHASER_TEST_OPTIONS=-O1 "${unity[@]}" "${batch[@]}" "${linker[@]}"
timed build-test cmake --build build-test -j"$jobs"
timed build-test-tests ctest --test-dir build-test --output-on-failure -j"$jobs"

echo "== build-scalar/ (the drawing tests without the vector kernels)"
# The kit's drawing as a processor other than x86-64 builds it: the scalar
# formulas alone (-DMISTCHASER_VECTOR_KERNELS=OFF), held to the same bytes
# by the drawing tests (SDL's own among them). Only their program is built,
# over the kit alone, about a minute on two cores; the folder's decoder
# corpora and model check, which draw nothing, are left out.
cmake -S . -B build-scalar $(generator build-scalar) -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DMISTCHASER_SANITIZE=OFF -DMISTCHASER_TEST_OPTIONS=-O1 -DMISTCHASER_BENCHMARKS=OFF \
  -DMISTCHASER_VECTOR_KERNELS=OFF "${unity[@]}" "${batch[@]}" "${linker[@]}" >/dev/null
timed build-scalar cmake --build build-scalar -j"$jobs" --target test_kit_graphics
timed build-scalar-tests ctest --test-dir build-scalar/tests/kit_graphics -E '^(fuzz_|obj_check)' --output-on-failure -j"$jobs"

echo "== build-alone/ (every source parsed on its own, without unity batches: the game's for aarch64)"
# In a unity batch a source also sees what the sources before it included,
# so a missing include shows only in a build without batches. Each source
# is parsed once on its own, syntax only, from the compile lines of a
# configure without batches (scripts/compile-alone.py): no code is made or
# linked. The game's layers are parsed by Debian's cross compiler for
# aarch64, so the same pass shows the game builds on a processor other than
# x86-64 (the few sources with x86-64 code are parsed by the build's own
# compiler as well). The tests, tools and benchmarks, made for the build
# machine only, are parsed by the build's own compiler, the test programs'
# one precompiled GoogleTest header made once first (as the build makes
# it): a test source then parses in about half the time. On two cores the whole
# pass takes a little under twice the game's sources alone (12.4 minutes
# against 6.7, measured on a shared machine).
cmake -S . -B build-alone $(generator build-alone) -DCMAKE_BUILD_TYPE=Release -DMISTCHASER_SANITIZE=OFF \
  -DMISTCHASER_UNITY=OFF >/dev/null
timed parse-alone python3 "$root/scripts/compile-alone.py" --cross aarch64-linux-gnu-g++ build-alone "$root" "$jobs" \
  platform archive core field player enemy event scenes app --native tests tools

echo "== build-asan/ (Debug, AddressSanitizer + UndefinedBehaviorSanitizer)"
# The tests unoptimised: the sanitisers compile their long test bodies
# several times faster at -O0. The game's libraries at -O1 (about 15% more
# compile time than -O0): the whole-game replays, most of this run's test
# time, run the optimised game. Line tables only (-g1): the
# sanitizer reports still name each frame's function, file and line, and
# the objects are smaller to write and link. The benchmarks are built in
# build-test/ only; they are not run here. Only what ctest runs is built
# (mc_test_programs): the game's executable, the replay tool and the seed
# writers are built and linked in build-test/.
cmake -S . -B build-asan $(generator build-asan) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DMISTCHASER_GAME_OPTIONS=-O1 \
  -DMISTCHASER_SANITIZE=ON -DMISTCHASER_BENCHMARKS=OFF "${unity[@]}" "${batch[@]}" "${linker[@]}"
timed build-asan cmake --build build-asan -j"$jobs" --target mc_test_programs
ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}" \
UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}" \
  timed build-asan-tests ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== all tests passed"
