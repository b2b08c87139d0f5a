#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it.
#   scripts/run.sh              runs it on the demo data set in demo/
#   scripts/run.sh GAME_FOLDER  runs it on a folder of game data
#   scripts/run.sh --demo-saves runs it on the demo set with the prepared
#                               save slots (scripts/install-demo-saves.sh)
# The game folder becomes the working directory: the game reads data/,
# res/, patch1/, patch2/ (or their .qrv archives) and writes its settings and
# saves there.
#
# The demo set (stand-in pictures, sounds and music, packed into the four
# archives) is generated into demo/ the first time, and again whenever the
# generator has been rebuilt since; the settings and saves in demo/ stay.
#
# The game is built in build/ (RelWithDebInfo), a folder of its own:
# scripts/test.sh builds in build-test/ and build-asan/, so the two scripts
# do not rebuild each other's work. One build pass makes the game, the
# replay tool and (for the demo set) its generator; nothing else of the tree.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

demo_saves=0
if [ "${1:-}" = "--demo-saves" ]; then
  demo_saves=1
  shift
  if [ $# -ge 1 ]; then
    echo "run.sh: --demo-saves runs the demo set and takes no game folder" >&2
    exit 2
  fi
fi

"$root/scripts/install-deps.sh"

build="$root/build"
# Configured once: afterwards the build tool runs CMake again by itself when
# a CMake file or the set of sources changes. The first configure picks the
# faster build where the tools are there: Ninja, lld, and each target's
# sources compiled in batches (cmake/unity.cmake). A folder made before
# keeps the generator and options it was made with.
if [ ! -f "$build/CMakeCache.txt" ] || { [ ! -f "$build/build.ninja" ] && [ ! -f "$build/Makefile" ]; }; then
  options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DMISTCHASER_UNITY=ON)
  command -v ninja > /dev/null 2>&1 && options+=(-GNinja)
  command -v ld.lld > /dev/null 2>&1 && options+=(-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)
  cmake -S "$root" -B "$build" "${options[@]}"
fi

targets=(mistchaser replay)
[ $# -ge 1 ] || targets+=(demo_data)
if [ -f "$build/build.ninja" ]; then
  # Quiet when there is nothing to build: the directory line, "no work to
  # do" and the globbed directories' re-check (which ninja runs on every
  # start) are dropped; the re-check line is kept back and shown only when
  # a real build step follows it. The filter is the shell's own line-by-line
  # read, so a build's progress and errors show as ninja prints them (awk
  # would read its input in blocks and hold the lines back for minutes).
  recheck='^\[[0-9]+/[0-9]+\] Re-checking globbed directories\.\.\.$'
  ninja -C "$build" "${targets[@]}" | {
    held=""
    while IFS= read -r line; do
      case "$line" in
        "ninja: Entering directory"* | "ninja: no work to do"*) continue ;;
      esac
      if [[ "$line" =~ $recheck ]]; then
        held="$line"
        continue
      fi
      if [ -n "$held" ]; then
        printf '%s\n' "$held"
        held=""
      fi
      printf '%s\n' "$line"
    done
  }
else
  cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
fi

if [ $# -ge 1 ]; then
  game="$(cd "$1" && pwd)"
  mkdir -p "$game/save"
else
  game="$root/demo"
  generator="$build/tools/demo_data/demo_data"
  stamp="$game/.generated"
  if [ ! -f "$stamp" ] || [ "$generator" -nt "$stamp" ]; then
    "$generator" "$game"
    touch "$stamp"
  fi
  if [ "$demo_saves" = 1 ]; then
    "$root/scripts/install-demo-saves.sh" "$game"
  fi
fi
cd "$game"
exec "$build/mistchaser"
