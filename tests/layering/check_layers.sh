#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own, when a
# folder holding sources is missing from the layer table, when game code
# includes a folder the table builds apart (the test-only harness), or a
# header the table keeps to some folders from a file outside them.
#   check_layers.sh ROOT
# The table is ROOT/layers.txt (its own header says how it reads). Both
# include forms count ("..." and <...>); the root is on the include path, and
# a quoted include is first looked for beside the including file, as the
# compiler does.
set -euo pipefail
root="$1"
cd "$root"
[ -f layers.txt ] || { echo "layers.txt: missing"; exit 1; }

exts='cpp|h|hpp|inc|ipp'
sources() { find "$@" -type f -regextype posix-extended -regex ".*\\.($exts)" | sort; }

# Every folder at the top holding a source, but the hidden and build ones.
tops=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name 'build*' -printf '%f\n' | sort)
folders=()
for top in $tops; do
  [ -n "$(sources "$top" | head -1)" ] && folders+=("$top")
done

{
  # The table, then every file the tree holds (for includes beside the
  # file), then each game file's includes.
  sed 's/#.*//' layers.txt | awk 'NF { print "T", $0 }'
  find . -type f ! -path './.*' -printf 'F %P\n'
  for top in "${folders[@]}"; do echo "D $top"; done
  for top in "${folders[@]}"; do sources "$top"; done |
    xargs -r grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' |
    sed -E 's/^([^:]*):[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]*)[">].*/I \1 \2 \3/' || true
} | awk '
  function norm(path,   n, parts, out, i, k) {
    n = split(path, parts, "/"); k = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "" || parts[i] == ".") continue
      if (parts[i] == "..") { if (k > 0) k--; else return ""; continue }
      out[++k] = parts[i]
    }
    path = ""
    for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
    return path
  }
  function dirof(path) { return sub(/\/[^\/]*$/, "", path) ? path : "" }
  function top(path) { sub(/\/.*/, "", path); return path }
  # The apart folder holding the path, or "".
  function apartof(path,   a) {
    for (a in apart) if (index(path "/", a "/") == 1) return a
    return ""
  }
  $1 == "T" && $2 == "level" { lv++; for (i = 3; i <= NF; i++) level[$i] = lv; next }
  $1 == "T" && $2 == "apart" { apart[$3] = 1; next }
  $1 == "T" && $2 == "outside" { for (i = 3; i <= NF; i++) outside[$i] = 1; next }
  $1 == "T" && $2 == "only" { only[$3] = ""; for (i = 4; i <= NF; i++) only[$3] = only[$3] " " $i; next }
  $1 == "T" { print "layers.txt: unknown line: " substr($0, 3); bad = 1; next }
  $1 == "F" { exists[$2] = 1; next }
  $1 == "D" {
    if (!($2 in level) && !($2 in outside)) {
      print $2 "/: holds sources but is not in layers.txt"; bad = 1
    }
    next
  }
  $1 == "I" {
    file = $2; form = $3; target = $4
    sub(/^\.\//, "", file)
    from = top(file)
    if (from in outside || !(from in level)) next
    path = ""
    if (form == "\"") {
      beside = norm(dirof(file) "/" target)
      if (beside != "" && (beside in exists || target ~ /^\.\.?\// || target !~ /\//)) path = beside
    }
    if (path == "") {
      if (target !~ /\//) next  # a system header
      path = norm(target)
    }
    to = top(path)
    if (!(to in level)) next  # outside the game: a library header
    where = apartof(path)
    if (where != "" && apartof(file) != where) {
      print file ": includes " target " of " where "/, which the game does not build in"; bad = 1
    } else if (level[to] > level[from]) {
      print file ": includes " target " of layer " to " above " from; bad = 1
    } else if (path in only) {
      n = split(only[path], allowed, " "); ok = 0
      for (i = 1; i <= n; i++) if (index(file, allowed[i] "/") == 1) ok = 1
      if (!ok) { print file ": includes " target ", kept to" only[path]; bad = 1 }
    }
  }
  END { exit bad }
'
