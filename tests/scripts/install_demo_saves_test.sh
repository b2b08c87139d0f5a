#!/usr/bin/env bash
# scripts/install-demo-saves.sh over the save folders a player can have:
# none, the unused files the slot screen writes, slots in use, the prepared
# slots already there. Each case checks what ends in save/, what was kept
# and what the script said.
#   install_demo_saves_test.sh PATH/TO/install-demo-saves.sh
set -uo pipefail
script="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL ($case): $*"
  failures=$((failures + 1))
}

# A 2048-byte slot file whose character byte (offset 99) is $2 and whose
# other bytes are filled with $3 (so two used slots differ).
slot_file() {
  local path="$1" character="$2" fill="$3"
  head -c 2048 /dev/zero | tr '\0' "\\$(printf '%03o' "$fill")" > "$path"
  printf "\\$(printf '%03o' "$character")" | dd of="$path" bs=1 seek=99 conv=notrunc status=none
}

# A game folder with the prepared slots 1 (character 1) and 2 (character 2).
new_game() {
  game="$work/$1"
  mkdir -p "$game/demo-saves"
  slot_file "$game/demo-saves/save1.dat" 1 11
  slot_file "$game/demo-saves/save2.dat" 2 22
}

run() {
  output="$(bash "$script" "$game" 2>&1)"
  status=$?
}

run_ok() {
  run
  [ "$status" = 0 ] || fail "status $status: $output"
}

expect_prepared() {
  for n in "$@"; do
    cmp -s "$game/demo-saves/save$n.dat" "$game/save/save$n.dat" || fail "slot $n is not the prepared one"
  done
}

expect_said() {
  grep -qF -- "$1" <<< "$output" || fail "no \"$1\" in: $output"
}

kept_files() {
  find "$game/saves-kept" -type f 2>/dev/null | sort
}

case="no save folder"
new_game none
run_ok
expect_prepared 1 2
expect_said "slot 1 now holds the prepared slot (character 1)"
expect_said "slot 2 now holds the prepared slot (character 2)"
[ -z "$(kept_files)" ] || fail "kept something: $(kept_files)"

case="unused slot files (the slot screen opened once)"
new_game unused
mkdir -p "$game/save"
for n in 1 2 3; do slot_file "$game/save/save$n.dat" 0 0; done
slot_file "$game/save/save2.dat" 0 7   # unused, though not all zeros
printf 'ab' > "$game/save/save1.dat"  # too short to hold a character: unused
cp "$game/save/save3.dat" "$work/unused3"
run_ok
expect_prepared 1 2
cmp -s "$work/unused3" "$game/save/save3.dat" || fail "slot 3 (none prepared) changed"
[ -z "$(kept_files)" ] || fail "kept an unused slot: $(kept_files)"

case="a slot in use"
new_game used
mkdir -p "$game/save"
slot_file "$game/save/save1.dat" 2 99
slot_file "$game/save/save3.dat" 1 33
cp "$game/save/save1.dat" "$work/played1"
cp "$game/save/save3.dat" "$work/played3"
run_ok
expect_prepared 1 2
kept="$(kept_files)"
[ "$(wc -l <<< "$kept")" = 1 ] && [ -n "$kept" ] || fail "kept files: $kept"
cmp -s "$work/played1" "$kept" || fail "the kept copy is not the played slot"
expect_said "slot 1 was in use; kept it as $kept"
cmp -s "$work/played3" "$game/save/save3.dat" || fail "slot 3 (none prepared) changed"
# Again, after playing slot 1 once more: a second copy, the first kept too.
slot_file "$game/save/save1.dat" 2 98
run_ok
expect_prepared 1
[ "$(kept_files | wc -l)" = 2 ] || fail "kept files after the second run: $(kept_files)"
cmp -s "$work/played1" "$kept" || fail "the first kept copy changed"

case="the prepared slots already there"
new_game again
run
run_ok
expect_prepared 1 2
expect_said "slot 1 already holds the prepared slot"
expect_said "slot 2 already holds the prepared slot"
[ -z "$(kept_files)" ] || fail "kept a prepared slot: $(kept_files)"

case="no prepared slots"
game="$work/missing"
mkdir -p "$game/save"
slot_file "$game/save/save1.dat" 1 5
cp "$game/save/save1.dat" "$work/own1"
run
[ "$status" = 1 ] || fail "status $status, wanted 1"
expect_said "no prepared slots"
cmp -s "$work/own1" "$game/save/save1.dat" || fail "the player's slot changed"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all cases passed"
