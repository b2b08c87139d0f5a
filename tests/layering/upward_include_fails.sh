#!/usr/bin/env bash
# The layer check must pass a small tree laid out by the real layer table,
# and refuse each kind of break put into it, one at a time.
#   upward_include_fails.sh CHECK_SCRIPT LAYER_TABLE SCRATCH_FOLDER
set -euo pipefail
check="$1"
table="$2"
scratch="$3"
rm -rf "$scratch"
mkdir -p "$scratch"/{platform/harness,core,field,enemy,event/field_commands,scenes,app,tests/common}
cp "$table" "$scratch/layers.txt"
printf '#include "platform/kit.h"\n#include <cstdint>\n' > "$scratch/core/state.cpp"
printf '#include "core/game_state.h"\n#include "enemy/enemy.h"\n#include "beside.h"\n' > "$scratch/field/scene.cpp"
printf '#include "field/scene.h"\n#include <SDL2/SDL.h>\n' > "$scratch/scenes/menu.cpp"
printf '#include "scenes/menu.h"\n#include "field/scene_field.h"\n' > "$scratch/app/scene_factory.cpp"
printf '#pragma once\n#include "field/field_world.h"\n' > "$scratch/field/scene_field.h"
printf '#include "field/scene_field.h"\n' > "$scratch/event/field_commands/field_commands.cpp"
printf '#include "field/field_world.h"\n' > "$scratch/enemy/enemy.cpp"
printf '#include "platform/kit.h"\n' > "$scratch/platform/harness/harness.cpp"
printf '#pragma once\n' > "$scratch/platform/harness/harness.h"
printf '#include "platform/harness/harness.h"\n#include "app/nemesis.h"\n#include "field/scene_field.h"\n' > "$scratch/tests/common/fixture.cpp"
bash "$check" "$scratch" || { echo "a tree without upward includes was refused"; exit 1; }

# Each case: a file and what it holds; the check must fail with it in place.
refused() {
  local file="$1" text="$2" what="$3"
  mkdir -p "$(dirname "$scratch/$file")"
  printf '%s\n' "$text" > "$scratch/$file"
  if bash "$check" "$scratch" > /dev/null; then echo "passed: $what"; exit 1; fi
  rm "$scratch/$file"
}
refused core/uses_field.h '#include "field/entity.h"' "core including a field header"
refused field/uses_scene.cpp '  #  include "scenes/menu.h"' "field including a scene header, spaced"
refused field/uses_scene_angled.cpp '#include <scenes/menu.h>' "an angle-bracket include upward"
refused field/uses_scene_relative.cpp '#include "../scenes/menu.h"' "a relative include upward"
refused platform/uses_core.cpp '#include "core/x.h"' "platform including a core header"
refused scenes/uses_app.h '#include "app/nemesis.h"' "a scene including the top"
refused core/tables.inc '#include "field/entity.h"' "an upward include in a .inc file"
refused core/tables.hpp '#include "scenes/menu.h"' "an upward include in a .hpp file"
refused core/tables.ipp '#include "app/run_game.h"' "an upward include in a .ipp file"
refused gadgets/gadget.cpp '#include "core/game_state.h"' "a source folder missing from the table"
refused core/uses_harness.cpp '#include "platform/harness/harness.h"' "game code including the harness"
refused platform/uses_harness.cpp '#include "harness/harness.h"' "the kit including the harness beside it"
refused enemy/uses_scene_field.cpp '#include "field/scene_field.h"' "an enemy including the field scene"
refused event/uses_scene_field.cpp '#include "field/scene_field.h"' "an event beside field_commands/ including the field scene"
refused event/field_commands_extra/uses_scene_field.cpp '#include "field/scene_field.h"' "a folder named like an allowed one"
refused enemy/uses_scene_field_beside.cpp '#include "../field/scene_field.h"' "a relative include of the field scene"
echo "every break of the layers is refused"
