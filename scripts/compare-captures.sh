#!/usr/bin/env bash
# Plays the same scripted games with two builds and compares every capture
# byte for byte. Three walks:
#  - the demo walk: a new game from the title (Decide every half second)
#    through the prologue into the first stage, then right held with jumps;
#  - two boss walks: the demo set's slot 1 loaded, area 7 (then area 6)
#    chosen on the area select, its first room walked to the exit door at
#    the right wall, and the boss room beyond walked into, right held,
#    striking and jumping, until the doll boss (the mask boss) fights.
#   scripts/compare-captures.sh BUILD_A BUILD_B [WORK_FOLDER]
# Each build folder needs tools/replay and tools/demo_data/demo_data;
# the demo set comes from BUILD_A's generator, so both play the same files.
# Exits 0 when every capture matches, 1 when one differs or is missing.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 BUILD_A BUILD_B [WORK_FOLDER]" >&2; exit 2; }
build_a="$(cd "$1" && pwd)"
build_b="$(cd "$2" && pwd)"
work="${3:-$(mktemp -d)}"
mkdir -p "$work"
work="$(cd "$work" && pwd)"

demo_walk() {
  for ((frame = 0; frame < 1400; frame += 30)); do echo "$frame pad=0x10"; done
  echo "1400-2301 pad=0x4"
  for jump in 1402 1451 1490 1600 1636 1720 1920 2050; do echo "$jump-$((jump + 15)) pad=0x24"; done
}

# Slot 1 from the title, then on the area select (page 1: areas 2 to 7,
# two to a row) the column given ($1: 0x4 moves right, 0x0 stays) and two
# rows down, decided: area 7 or area 6.
boss_walk() {
  for ((frame = 0; frame <= 150; frame += 30)); do echo "$frame pad=0x10"; done
  echo "240 pad=$1"
  echo "300 pad=0x1"
  echo "330 pad=0x1"
  echo "420 pad=0x10"
  echo "600-1500 pad=0x4"
  for ((jump = 620; jump <= 1480; jump += 45)); do echo "$jump-$((jump + 12)) pad=0x24"; done
  echo "1510-1540 pad=0x8"
  echo "1600-3000 pad=0x4"
  for ((strike = 1610; strike <= 2990; strike += 40)); do echo "$strike-$((strike + 6)) pad=0x14"; done
  for ((jump = 1630; jump <= 2990; jump += 90)); do echo "$jump-$((jump + 12)) pad=0x24"; done
}

rm -rf "$work/demo"
"$build_a/tools/demo_data/demo_data" "$work/demo" > /dev/null

status=0
# play NAME FRAMES CAPTURES SLOTS(0/1) < input
play() {
  local name="$1" frames="$2" captures="$3" slots="$4"
  cat > "$work/$name-input.txt"
  for side in a b; do
    local game="$work/$name-game-$side"
    local build="$build_a"
    [ "$side" = b ] && build="$build_b"
    rm -rf "$game" "$work/$name-captures-$side"
    cp -r "$work/demo" "$game"
    mkdir -p "$game/save"
    [ "$slots" = 1 ] && cp "$game/demo-saves/save1.dat" "$game/save/"
    (cd "$game" && "$build/tools/replay" --input "$work/$name-input.txt" --frames "$frames" \
      --capture "$captures" --out "$work/$name-captures-$side") 2> "$work/$name-replay-$side.log" || true
  done
  for frame in ${captures//,/ }; do
    a=$(ls "$work/$name-captures-a/"*"$frame"* 2>/dev/null | head -1 || true)
    b=$(ls "$work/$name-captures-b/"*"$frame"* 2>/dev/null | head -1 || true)
    if [ -z "$a" ] || [ -z "$b" ]; then
      echo "$name frame $frame: capture missing (a: ${a:-none}, b: ${b:-none})"
      status=1
    elif cmp -s "$a" "$b"; then
      echo "$name frame $frame: identical ($(basename "$a"))"
    else
      echo "$name frame $frame: DIFFERENT ($a vs $b)"
      status=1
    fi
  done
  echo "$name: a $(tail -1 "$work/$name-replay-a.log"); b $(tail -1 "$work/$name-replay-b.log")"
}

demo_walk | play demo 2301 250,420,900,1490,1700,1900,2100,2300 0
boss_walk 0x4 | play area7-boss 3000 1560,2000,2200,2400,2600,2700,2850,2999 1
boss_walk 0x0 | play area6-boss 3000 1560,2000,2200,2400,2600,2700,2850,2999 1
exit $status
