#!/usr/bin/env bash
# The layer check must refuse a core file that includes a field header and a
# field file that includes a scene header, and pass the same tree without.
#   upward_include_fails.sh CHECK_SCRIPT SCRATCH_FOLDER
set -euo pipefail
check="$1"
scratch="$2"
rm -rf "$scratch"
mkdir -p "$scratch/core" "$scratch/field" "$scratch/scenes" "$scratch/platform"
printf '#include "platform/kit.h"\n' > "$scratch/core/state.cpp"
printf '#include "core/game_state.h"\n#include "enemy/enemy.h"\n' > "$scratch/field/scene.cpp"
printf '#include "field/scene.h"\n' > "$scratch/scenes/menu.cpp"
printf '#include "scenes/menu.h"\n' > "$scratch/core/scene_factory.cpp"
bash "$check" "$scratch" || { echo "a tree without upward includes was refused"; exit 1; }

printf '#include "field/entity.h"\n' > "$scratch/core/uses_field.h"
if bash "$check" "$scratch"; then echo "core including a field header passed"; exit 1; fi
rm "$scratch/core/uses_field.h"

printf '  #  include "scenes/menu.h"\n' > "$scratch/field/uses_scene.cpp"
if bash "$check" "$scratch"; then echo "field including a scene header passed"; exit 1; fi
rm "$scratch/field/uses_scene.cpp"

printf '#include "core/x.h"\n' > "$scratch/platform/uses_core.cpp"
if bash "$check" "$scratch"; then echo "platform including a core header passed"; exit 1; fi
echo "upward includes are refused"
