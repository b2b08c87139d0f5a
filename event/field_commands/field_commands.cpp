// What a field event does to the running stage: the player's place, enemies
// with their pictures, background chips and blocks, removals, the boss
// gates, enemy states, effects, the maximum hit points, the stage music and
// the stage-end white-out. Each moves on in the frame it runs.
//
// The field is the scene argument. The story scene passes none: there the
// picture preloads and the owner's effects act, "add_hp" raises the stored
// maximum with its flash and sound, and the rest moves on doing nothing.
#include <iterator>
#include <string_view>

#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/scene_base.h"
#include "core/sound.h"
#include "event/event_commands.h"
#include "event/event_script.h"
#include "event/field_commands/event_enemy_tables.h"
#include "field/effects/explosions/explosion_type.h"
#include "field/scene_field.h"
#include "platform/kit_system.h"

namespace {

// Cell arguments are stage cells of 40 pixels; they are scaled in float, so
// no script number overflows on the way.
constexpr float kCell = 40.0f;
constexpr float kFixedFairyX = 400.0f;
constexpr float kFixedFairyY = 280.0f;
constexpr uint8_t kFixedFairyFacing = 1;
constexpr int kMarkerCount = 20;
constexpr int kMarkerScatter = 40;
// Shot kind 1, event 0, wave 1, defeat slot 0.
constexpr EnemySpawnBytes kEventEnemyBytes{1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0};

constexpr char kLeft[] = "\x8d\xb6";  // 左; "右" and anything else face right

SceneField* Field(SceneBase* scene) { return dynamic_cast<SceneField*>(scene); }

int32_t N(const EventScript& e) { return e.NumberArgument(1); }
int32_t M(const EventScript& e) { return e.NumberArgument(2); }
int32_t C(const EventScript& e) { return e.NumberArgument(3); }
float Cells(int32_t n) { return static_cast<float>(n) * kCell; }

void Preload(std::span<const EnemyPicturePreload> pictures) {
  for (const EnemyPicturePreload& p : pictures) LoadEnemySheet(p.entry, p.path);
}

void SpawnOwnerEffect(EventScript& e, ExplosionType type, float x, float y) {
  if (e.owner != nullptr) e.owner->SpawnEffect(static_cast<int16_t>(type), x, y, 0.0f, 0.0f, 0, 0);
}

// Twenty markers over a 41 x 41 square from (x, y); each draws its y
// offset first.
template <class Spawn>
void ScatterMarkers(float x, float y, Spawn&& spawn) {
  for (int i = 0; i < kMarkerCount; ++i) {
    const int r1 = KitRandom(kMarkerScatter);
    const int r2 = KitRandom(kMarkerScatter);
    spawn(x + static_cast<float>(r2), y + static_cast<float>(r1));
  }
}

void SetGameCharPos(EventScript& e, SceneBase* scene) {
  if (SceneField* field = Field(scene)) {
    field->player.x = static_cast<float>(N(e));
    field->player.y = static_cast<float>(M(e));
  }
  e.NextLine();
}

void DeleteNpcAll(EventScript& e, SceneBase* scene) {
  if (SceneField* field = Field(scene)) field->RemoveAllNpcs();
  e.NextLine();
}

void LoadEnemy(EventScript& e, SceneBase*) {
  if (const EventPictureGroup* group = FindEventPictureGroup(e.Argument(1))) Preload(group->pictures);
  e.NextLine();
}

void SetStartBoss(EventScript& e, SceneBase* scene) {
  if (SceneField* field = Field(scene)) field->OpenGateBlocks();
  e.NextLine();
}

void EnemyStateCommand(EventScript& e, SceneBase* scene) {
  if (SceneField* field = Field(scene)) field->SetEnemyState(static_cast<int16_t>(N(e)), static_cast<uint8_t>(M(e)));
  e.NextLine();
}

void CreateBg(EventScript& e, SceneBase* scene) {
  if (SceneField* field = Field(scene)) field->SpawnBGChip(static_cast<int16_t>(N(e)), Cells(M(e)), Cells(C(e)));
  e.NextLine();
}

void CreateEnemy(EventScript& e, SceneBase* scene) {
  SceneField* field = Field(scene);
  const EventEnemyName* row = field != nullptr ? FindEventEnemyName(e.Argument(1)) : nullptr;
  if (row != nullptr) {
    uint8_t facing = 0;
    if (std::string_view(e.Argument(4)) == kLeft) facing = 1;
    float x = Cells(M(e));
    float y = Cells(C(e));
    if (row->fixedPlace) {
      x = kFixedFairyX;
      y = kFixedFairyY;
      facing = kFixedFairyFacing;
    }
    Preload(row->pictures);
    if (row->bossVoices) LoadBossVoices(static_cast<int16_t>(row->type));
    field->SpawnEnemy(1, row->type, x, y, facing, kEventEnemyBytes);
  }
  e.NextLine();
}

void CreateEffectOrder(EventScript& e, SceneBase*) {
  SpawnOwnerEffect(e, static_cast<ExplosionType>(N(e)), static_cast<float>(M(e)), static_cast<float>(C(e)));
  e.NextLine();
}

struct SingleEffect {
  int32_t n;
  ExplosionType type;
};
constexpr SingleEffect kSingleEffects[] = {
    {2, ExplosionType::DarkDreamB}, {3, ExplosionType::DarkDreamC}, {4, ExplosionType::ScreenFlash3}};
constexpr int32_t kMarkers = 1;

void CreateEffectSp(EventScript& e, SceneBase*) {
  const int32_t n = N(e);
  const float x = static_cast<float>(M(e));
  const float y = static_cast<float>(C(e));
  if (n == kMarkers) {
    ScatterMarkers(x, y, [&](float mx, float my) { SpawnOwnerEffect(e, ExplosionType::SpawnMarker, mx, my); });
  }
  for (const SingleEffect& s : kSingleEffects) {
    if (s.n == n) SpawnOwnerEffect(e, s.type, x, y);
  }
  e.NextLine();
}

void CreateEffectSt(EventScript& e, SceneBase* scene) {
  SceneField* field = Field(scene);
  if (field != nullptr && N(e) == kMarkers) {
    ScatterMarkers(static_cast<float>(M(e)), static_cast<float>(C(e)), [&](float mx, float my) {
      field->SpawnExplosion(ExplosionType::SpawnMarker, mx, my, 0.0f, 0.0f, 0, 0, 0, 0);
    });
  }
  e.NextLine();
}

// Only the maximum rises, not the hit points themselves.
void AddHp(EventScript& e, SceneBase* scene) {
  GameState& game = Game();
  const int32_t n = N(e);
  if (SceneField* field = Field(scene)) {
    field->player.maxHp = static_cast<int16_t>(int64_t{field->player.maxHp} + n);
    game.maxHp = static_cast<uint8_t>(field->player.maxHp);
  } else {
    game.maxHp = static_cast<uint8_t>(int64_t{game.maxHp} + n);
  }
  SpawnOwnerEffect(e, ExplosionType::ScreenFlash3, static_cast<float>(M(e)), static_cast<float>(C(e)));
  PlaySound(SoundEffect::Recovery1);
  e.NextLine();
}

void StageBgmPass(EventScript& e, SceneBase* scene) {
  if (SceneField* field = Field(scene)) field->keepStageMusic = 1;
  e.NextLine();
}

void CreateBlock(EventScript& e, SceneBase* scene) {
  if (SceneField* field = Field(scene)) {
    field->SpawnBlock(static_cast<int16_t>(N(e)), static_cast<float>(M(e)), static_cast<float>(C(e)));
  }
  e.NextLine();
}

void DeleteBlock(EventScript& e, SceneBase* scene) {
  if (SceneField* field = Field(scene)) field->RemoveBlocksOfType(static_cast<int16_t>(N(e)));
  e.NextLine();
}

void DeleteEvent(EventScript& e, SceneBase* scene) {
  if (SceneField* field = Field(scene)) field->RemoveEventAreas(static_cast<uint8_t>(N(e)));
  e.NextLine();
}

void StageFadeEnd(EventScript& e, SceneBase* scene) {
  if (SceneField* field = Field(scene)) field->whiteOut = 1;
  e.NextLine();
}

constexpr EventCommandEntry kField[] = {
    {"set_game_char_pos", &SetGameCharPos},
    {"delete_npc_all", &DeleteNpcAll},
    {"load_enemy", &LoadEnemy},
    {"set_start_boss", &SetStartBoss},
    {"enemy_state", &EnemyStateCommand},
    {"create_BG", &CreateBg},
    {"create_enemy", &CreateEnemy},
    {"create_effect_order", &CreateEffectOrder},
    {"create_effect_sp", &CreateEffectSp},
    {"create_effect_st", &CreateEffectSt},
    {"add_hp", &AddHp},
    {"StageBGMPass", &StageBgmPass},
    {"create_block", &CreateBlock},
    {"delete_block", &DeleteBlock},
    {"delete_event", &DeleteEvent},
    {"stage_fade_end", &StageFadeEnd},
};

}  // namespace

std::span<const EventCommandEntry> FieldCommands() { return kField; }
