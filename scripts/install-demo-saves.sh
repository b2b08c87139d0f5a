#!/usr/bin/env bash
# Puts the demo set's prepared save slots (GAME_FOLDER/demo-saves/saveN.dat)
# into GAME_FOLDER/save/, and says what it did for each.
#   scripts/install-demo-saves.sh GAME_FOLDER
# A slot is installed when save/ holds no file for it or an unused one (the
# slot screen writes an unused file for every slot it finds missing; the
# game counts a slot as used when the character byte, offset 99, is not 0).
# A used slot that differs from the prepared one is first kept in
# GAME_FOLDER/saves-kept/<date-time>-<4 letters>/, then replaced. Slots the
# demo set prepares none for are left alone.
# Exits 1 (touching nothing) when the prepared slots are missing.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 GAME_FOLDER" >&2; exit 2; }
game="$1"
prepared="$game/demo-saves"
saves="$game/save"

shopt -s nullglob
slots=("$prepared"/save[1-3].dat)
shopt -u nullglob
if [ ${#slots[@]} -eq 0 ]; then
  echo "demo saves: no prepared slots in $prepared; run the demo set's generator first" \
       "(scripts/run.sh makes it)" >&2
  exit 1
fi

# The character byte of a slot file, 0 for a file too short to hold it.
character() {
  local byte
  byte="$(od -An -tu1 -j99 -N1 "$1" | tr -d ' ')"
  echo "${byte:-0}"
}

mkdir -p "$saves"
kept=""
for source in "${slots[@]}"; do
  name="$(basename "$source")"
  target="$saves/$name"
  slot="${name//[^0-9]/}"
  if [ -f "$target" ] && [ "$(character "$target")" != 0 ]; then
    if cmp -s "$source" "$target"; then
      echo "demo saves: slot $slot already holds the prepared slot"
      continue
    fi
    if [ -z "$kept" ]; then
      mkdir -p "$game/saves-kept"
      kept="$(mktemp -d "$game/saves-kept/$(date +%Y%m%d-%H%M%S)-XXXX")"
    fi
    cp -p "$target" "$kept/$name"
    echo "demo saves: slot $slot was in use; kept it as $kept/$name" \
         "(copy it back into $saves/ to play it again)"
  fi
  cp "$source" "$target.new"
  mv "$target.new" "$target"
  echo "demo saves: slot $slot now holds the prepared slot (character $(character "$target"))"
done
