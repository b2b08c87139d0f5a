#!/usr/bin/env bash
# cmake/test_batches.cmake over a small GoogleTest program, in a project of
# its own in a scratch folder, one case a test and five to a test: a case
# that skips where nothing is meant to skip fails its test; the cases named
# as ones that may skip show as skipped, and a failure among them still
# fails; without skips every test passes. Each run sets which cases skip or
# fail through the environment and checks the status ctest gives each test.
#   test_batches_test.sh SOURCE_DIR CXX_COMPILER GENERATOR [MAKE_PROGRAM]
set -uo pipefail
source_dir="$1" compiler="$2" generator="$3" make_program="${4:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL ($case): $*"
  failures=$((failures + 1))
}

project="$work/project"
mkdir -p "$project/cmake" "$project/tests"
cp "$source_dir/cmake/test_batches.cmake" "$source_dir/cmake/add_gtest_batches.cmake" \
  "$source_dir/cmake/list_gtest_cases.cmake" "$project/cmake/"
cat > "$project/tests/skipping_test_list.cmake" <<'LIST'
set(MC_SKIPPING_TESTS Listed. Alone.MaySkip)
LIST
cat > "$project/tests/slow_test_list.cmake" <<'LIST'
set(MC_SLOW_TESTS Alone.MaySkip Alone.Runs)
LIST
cat > "$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(batches LANGUAGES CXX)
enable_testing()
find_package(GTest REQUIRED)
include(${CMAKE_SOURCE_DIR}/cmake/test_batches.cmake)
add_executable(test_cases cases.cpp)
target_link_libraries(test_cases PRIVATE GTest::gtest GTest::gtest_main)
mc_discover_tests(test_cases TIMEOUT 60)
CMAKE
cat > "$project/cases.cpp" <<'CPP'
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
bool Set(const char* name) { return std::getenv(name) != nullptr; }
}  // namespace

TEST(Alone, MaySkip) {
  if (Set("MC_SKIP_ALONE")) GTEST_SKIP() << "a slow case the list names";
}
TEST(Alone, Runs) {
  if (Set("MC_SKIP_ALONE")) GTEST_SKIP() << "a slow case the list does not name";
}
TEST(Runs, Passes) {}
TEST(Runs, AlsoPasses) {}
TEST(Stray, SkipsUnlisted) {
  if (Set("MC_SKIP_STRAY")) GTEST_SKIP() << "a skip nobody expects";
}
TEST(Listed, MaySkip) {
  if (Set("MC_SKIP_LISTED")) GTEST_SKIP() << "a skip the list names";
}
TEST(Listed, MayFail) { EXPECT_FALSE(Set("MC_FAIL_LISTED")); }
CPP

# build_folder BATCH: configures and builds the project with that batch size.
build_folder() {
  local folder="$work/build-$1"
  local options=(-G "$generator" -DCMAKE_CXX_COMPILER="$compiler" -DMISTCHASER_TEST_BATCH="$1")
  [ -n "$make_program" ] && options+=(-DCMAKE_MAKE_PROGRAM="$make_program")
  if ! cmake -S "$project" -B "$folder" "${options[@]}" >"$work/configure.log" 2>&1 ||
     ! cmake --build "$folder" >"$work/build.log" 2>&1; then
    case="build, batch $1"
    fail "the project did not build:"
    cat "$work/configure.log" "$work/build.log"
    exit 1
  fi
}

# check BATCH ENVIRONMENT ctest-status EXPECTED...: runs ctest in BATCH's
# folder with ENVIRONMENT (space-separated NAME=1, or -), and checks its
# exit status (0 or nonzero) and each "test=Status" given.
check() {
  local batch="$1" environment="$2" status="$3"
  shift 3
  case="batch $batch, $environment"
  local names=()
  [ "$environment" != - ] && names=($environment)
  output="$(env "${names[@]}" ctest --test-dir "$work/build-$batch" 2>&1)"
  local code=$?
  if [ "$status" = 0 ] && [ "$code" != 0 ]; then
    fail "ctest ended $code, expected 0"
  elif [ "$status" != 0 ] && [ "$code" = 0 ]; then
    fail "ctest ended 0, expected a failure"
  fi
  local expected name want got
  for expected in "$@"; do
    name="${expected%=*}"
    want="${expected##*=}"
    got="$(grep -F " Test #" <<<"$output" | grep -F ": $name " |
      grep -oE '(Passed|\*\*\*Failed|\*\*\*Skipped|\*\*\*Not Run)' | head -n 1 | tr -d '*')"
    if [ "$got" != "$want" ]; then
      fail "$name: ${got:-not run}, expected $want"
    fi
  done
  if [ "$failures" != 0 ] && [ -n "${verbose:-}" ]; then
    echo "$output"
  fi
}

build_folder 1
build_folder 5

# One case a test, each named after its case.
check 1 - 0 Runs.Passes=Passed Stray.SkipsUnlisted=Passed Listed.MaySkip=Passed \
  Listed.MayFail=Passed Alone.MaySkip=Passed Alone.Runs=Passed
check 1 MC_SKIP_STRAY=1 1 Stray.SkipsUnlisted=Failed Runs.Passes=Passed
check 1 MC_SKIP_LISTED=1 0 Listed.MaySkip=Skipped Listed.MayFail=Passed
check 1 "MC_SKIP_LISTED=1 MC_FAIL_LISTED=1" 1 Listed.MaySkip=Skipped Listed.MayFail=Failed
check 1 MC_SKIP_ALONE=1 1 Alone.MaySkip=Skipped Alone.Runs=Failed

# Five to a test: the slow Alone cases run under their own names, and the
# tests are numbered in the order they are made (the two slow ones
# first, as the program lists them first): test_cases/2 holds Runs and
# Stray, test_cases/3 the Listed cases.
check 5 - 0 test_cases/2=Passed test_cases/3=Passed Alone.MaySkip=Passed Alone.Runs=Passed
check 5 MC_SKIP_STRAY=1 1 test_cases/2=Failed test_cases/3=Passed
check 5 MC_SKIP_LISTED=1 0 test_cases/2=Passed test_cases/3=Skipped
check 5 "MC_SKIP_LISTED=1 MC_FAIL_LISTED=1" 1 test_cases/3=Failed
check 5 MC_SKIP_ALONE=1 1 Alone.MaySkip=Skipped Alone.Runs=Failed test_cases/2=Passed

if [ "$failures" != 0 ]; then
  echo "$failures checks failed"
  exit 1
fi
echo "all checks passed"
