#!/usr/bin/env bash
# Plays the same scripted game with two builds and compares every capture
# byte for byte: a new game from the title (Decide every half second)
# through the prologue into the first stage, then right held with jumps.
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

captures=250,420,900,1490,1700,1900,2100,2300
frames=2301
{
  for ((frame = 0; frame < 1400; frame += 30)); do echo "$frame pad=0x10"; done
  echo "1400-$frames pad=0x4"
  for jump in 1402 1451 1490 1600 1636 1720 1920 2050; do echo "$jump-$((jump + 15)) pad=0x24"; done
} > "$work/input.txt"

rm -rf "$work/demo"
"$build_a/tools/demo_data/demo_data" "$work/demo" > /dev/null
for side in a b; do
  rm -rf "$work/game-$side"
  cp -r "$work/demo" "$work/game-$side"
  mkdir -p "$work/game-$side/save"
done
(cd "$work/game-a" && "$build_a/tools/replay" --input "$work/input.txt" --frames $frames \
  --capture $captures --out "$work/captures-a") 2> "$work/replay-a.log" || true
(cd "$work/game-b" && "$build_b/tools/replay" --input "$work/input.txt" --frames $frames \
  --capture $captures --out "$work/captures-b") 2> "$work/replay-b.log" || true

status=0
for frame in ${captures//,/ }; do
  a=$(ls "$work/captures-a/"*"$frame"* 2>/dev/null | head -1 || true)
  b=$(ls "$work/captures-b/"*"$frame"* 2>/dev/null | head -1 || true)
  if [ -z "$a" ] || [ -z "$b" ]; then
    echo "frame $frame: capture missing (a: ${a:-none}, b: ${b:-none})"
    status=1
  elif cmp -s "$a" "$b"; then
    echo "frame $frame: identical ($(basename "$a"))"
  else
    echo "frame $frame: DIFFERENT ($a vs $b)"
    status=1
  fi
done
tail -1 "$work/replay-a.log"
tail -1 "$work/replay-b.log"
exit $status
