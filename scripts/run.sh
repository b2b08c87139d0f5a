#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it.
#   scripts/run.sh              runs it on the demo folder (demo/)
#   scripts/run.sh GAME_FOLDER  runs it on a folder of game data
# The game folder becomes the working directory: the game reads data/,
# res/, patch1/, patch2/ (or their .qrv archives) and writes its settings and
# saves there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j"$(nproc)" --target mistchaser

if [ $# -ge 1 ]; then
  game="$(cd "$1" && pwd)"
else
  game="$root/demo"
  # The demo data is made here (a later step adds the generator); until
  # then the folder starts empty.
  mkdir -p "$game/save"
fi
cd "$game"
exec "$root/build/mistchaser"
