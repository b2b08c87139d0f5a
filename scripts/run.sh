#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it.
#   scripts/run.sh              runs it on the demo data set in demo/
#   scripts/run.sh GAME_FOLDER  runs it on a folder of game data
#   scripts/run.sh --demo-saves runs it on the demo set, first copying the
#                               prepared slots of demo/demo-saves/ into
#                               demo/save/ when that holds no slot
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
# do not rebuild each other's work.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"

demo_saves=0
if [ "${1:-}" = "--demo-saves" ]; then
  demo_saves=1
  shift
  if [ $# -ge 1 ]; then
    echo "run.sh: --demo-saves runs the demo set and takes no game folder" >&2
    exit 2
  fi
fi

build="$root/build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -ge 1 ]; then
  cmake --build "$build" -j"$(nproc)" --target mistchaser
  game="$(cd "$1" && pwd)"
  mkdir -p "$game/save"
else
  cmake --build "$build" -j"$(nproc)" --target mistchaser demo_data
  game="$root/demo"
  generator="$build/tools/demo_data/demo_data"
  stamp="$game/.generated"
  if [ ! -f "$stamp" ] || [ "$generator" -nt "$stamp" ]; then
    "$generator" "$game"
    touch "$stamp"
  fi
  if [ "$demo_saves" = 1 ]; then
    # Only into an empty save folder: a player's own slots are never replaced.
    mkdir -p "$game/save"
    if ! compgen -G "$game/save/save[1-3].dat" > /dev/null; then
      cp "$game/demo-saves/"save[1-3].dat "$game/save/"
    fi
  fi
fi
cd "$game"
exec "$build/mistchaser"
