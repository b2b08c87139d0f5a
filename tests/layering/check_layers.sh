#!/usr/bin/env bash
# Fails when a source file includes a header of a layer above its own.
#   check_layers.sh ROOT
# Layers, lowest first: platform < archive < core < {field, player, enemy,
# event} < scenes. The program's start-up and the scene factory are the top
# and may include everything.
set -euo pipefail
root="$1"
cd "$root"

top_files=" core/main.cpp core/run_game.cpp core/scene_factory.cpp "

# The folders each layer may include (its own among them).
allowed_for() {
  case "$1" in
    platform) echo "platform" ;;
    archive) echo "platform archive" ;;
    core) echo "platform archive core" ;;
    field | player | enemy | event) echo "platform archive core field player enemy event" ;;
    scenes) echo "platform archive core field player enemy event scenes" ;;
  esac
}

status=0
for layer in platform archive core field player enemy event scenes; do
  [ -d "$layer" ] || continue
  allowed=" $(allowed_for "$layer") "
  while IFS= read -r file; do
    case "$top_files" in *" $file "*) continue ;; esac
    while IFS= read -r line; do
      target="${line#*\"}"
      folder="${target%%/*}"
      [ "$folder" = "$target" ] && continue  # a header beside the file
      case "$allowed" in
        *" $folder "*) ;;
        *)
          echo "$file: includes \"${target%\"*}\" of layer '$folder' above '$layer'"
          status=1
          ;;
      esac
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
  done < <(find "$layer" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
done
exit $status
