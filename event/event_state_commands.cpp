// Rewards and progress (flags, keys, items, accessories, stats, area and
// stage, the ghost meter, achievements) and the commands that end an event
// or change the scene. In a field event the scene is the field; the story
// scene passes none, and there the rewards change only the game state, the
// banners and the field's scene request are left out and "end" just holds.
// A flag, key, consumable or accessory number outside its array writes
// nothing and shows no banner: the numbers come from scripts and never
// index past an array.
#include <cstring>
#include <iterator>

#include "core/achievements.h"
#include "core/banner_kind.h"
#include "core/content_tables.h"
#include "core/game_state.h"
#include "core/scene_base.h"
#include "core/scene_id.h"
#include "event/event_commands.h"
#include "event/event_script.h"
#include "field/field_world.h"
#include "player/player.h"

namespace {

constexpr uint8_t kOverlayNone = 0;  // no window: the player moves again
constexpr int kFirstConsumable = 1;
constexpr int kLastConsumable = 7;
constexpr int kConsumablesPerCharacter = 7;
constexpr int16_t kGhostMeterCalm = 1;
constexpr int16_t kGhostMeterBrink = 3999;  // one short of turning ghost

template <class T, size_t N>
bool InArray(int32_t n, const T (&)[N]) {
  return n >= 0 && static_cast<size_t>(n) < N;
}

int32_t N(const EventScript& e) { return e.NumberArgument(1); }

void Banner(SceneBase* scene, uint8_t kind, int16_t value) {
  if (scene != nullptr) scene->PostMessageBanner(kind, value);
}
void Banner(SceneBase* scene, BannerKind kind, int16_t value) { Banner(scene, static_cast<uint8_t>(kind), value); }

void SetEventFlg(EventScript& e, SceneBase*) {
  GameState& game = Game();
  if (const int32_t n = N(e); InArray(n, game.eventFlags)) game.eventFlags[n] = 1;
  e.NextLine();
}

// A door key: no banner.
void GetItem(EventScript& e, SceneBase*) {
  GameState& game = Game();
  if (const int32_t n = N(e); InArray(n, game.doorKeys)) game.doorKeys[n] = 1;
  e.NextLine();
}

// One more of a consumable, up to the character's stack limit (a count
// above it goes back to the limit).
void GetEquipItem(EventScript& e, SceneBase* scene) {
  GameState& game = Game();
  const int32_t n = N(e);
  if (n < kFirstConsumable || n > kLastConsumable) {
    e.NextLine();
    return;
  }
  // Character 3 reads entries 14 to 20 as its limits, as stored. A
  // character outside the table (none is) would read nothing past it.
  const int limitIndex = (n - 1) + kConsumablesPerCharacter * (game.character - 1);
  if (InArray(limitIndex, ItemValueTable)) {
    const int16_t limit = ItemValueTable[limitIndex];
    int16_t& count = game.itemCounts[n];
    if (count == -1) {
      count = 1;
    } else if (count < limit) {
      count = static_cast<int16_t>(count + 1);
    } else {
      count = limit;
    }
    Banner(scene, BannerKind::ConsumableGot, static_cast<int16_t>(n));
  }
  e.NextLine();
}

void GetAcce(EventScript& e, SceneBase* scene) {
  GameState& game = Game();
  if (const int32_t n = N(e); InArray(n, game.purchaseFlags)) {
    game.purchaseFlags[n] = 1;
    Banner(scene, BannerKind::AccessoryGot, static_cast<int16_t>(n));
  }
  e.NextLine();
}

void Popup(EventScript& e, SceneBase* scene) {
  Banner(scene, static_cast<uint8_t>(N(e)), static_cast<int16_t>(e.NumberArgument(2)));
  e.NextLine();
}

Player* FieldPlayer(SceneBase* scene) { return scene != nullptr ? scene->GetPlayer() : nullptr; }

void MaxHpUp(EventScript& e, SceneBase* scene) {
  GameState& game = Game();
  game.maxHp = static_cast<uint8_t>(game.maxHp + 1);
  if (Player* player = FieldPlayer(scene)) player->maxHp = static_cast<int16_t>(player->maxHp + 1);
  e.NextLine();
}
void MaxMpUp(EventScript& e, SceneBase* scene) {
  GameState& game = Game();
  game.maxMp = static_cast<uint8_t>(game.maxMp + 2);
  if (Player* player = FieldPlayer(scene)) player->maxMp = static_cast<int16_t>(player->maxMp + 2);
  e.NextLine();
}

void SetFloor(EventScript& e, SceneBase*) {
  Game().areaId = static_cast<uint8_t>(N(e));
  e.NextLine();
}
void SetRoom(EventScript& e, SceneBase*) {
  Game().stageId = static_cast<uint8_t>(N(e));
  e.NextLine();
}

void GhostMode(EventScript& e, SceneBase*) {
  const int32_t n = N(e);
  if (n == 0) Game().ghostMeter = kGhostMeterCalm;
  if (n == 1) Game().ghostMeter = kGhostMeterBrink;
  e.NextLine();
}

void Execute(EventScript& e, SceneBase*) {
  UnlockAchievement(Game(), static_cast<AchievementId>(N(e)));
  e.NextLine();
}

void CheckExcuteHp(EventScript& e, SceneBase*) { e.NextLine(); }

// The field behind the scene, or none: events also run in the story scene.
FieldWorld* Field(SceneBase* scene) { return dynamic_cast<FieldWorld*>(scene); }

// The field asks for the scene once the event is over.
void SetScene(EventScript& e, SceneBase* scene) {
  if (FieldWorld* field = Field(scene)) field->pendingScene = N(e);
  e.NextLine();
}

// Ends a field event: the field takes the engine down at the start of its
// next frame. The line stays current until then.
void End(EventScript&, SceneBase* scene) {
  if (scene == nullptr) return;
  scene->SetOverlayMode(kOverlayNone);
  if (FieldWorld* field = Field(scene)) field->eventEnded = 1;
}

struct SceneWord {
  const char* word;
  SceneId scene;
};
constexpr SceneWord kSceneWords[] = {
    {"SCENE_FIELD", SceneId::Field},
    {"SCENE_END_ROLL", SceneId::EndRoll},
    {"SCENE_LOGO", SceneId::Logo},
};

// Asks for the scene every frame until the switch; an unknown word holds
// the event on this line.
void Finish(EventScript& e, SceneBase*) {
  for (const SceneWord& w : kSceneWords) {
    if (std::strcmp(e.Argument(1), w.word) == 0) Game().nextSceneId = ToInt(w.scene);
  }
}

// The restart scene starts event n as a story scene.
void ChangeEvent(EventScript& e, SceneBase*) {
  GameState& game = Game();
  game.eventPending = static_cast<uint8_t>(N(e));
  game.nextSceneId = ToInt(SceneId::Restart);
}

constexpr EventCommandEntry kState[] = {
    {"SetEventFlg", &SetEventFlg},
    {"GetItem", &GetItem},
    {"popup", &Popup},
    {"GetEquipItem", &GetEquipItem},
    {"GetAcce", &GetAcce},
    {"MaxHP_UP", &MaxHpUp},
    {"MaxMP_UP", &MaxMpUp},
    {"SetScene", &SetScene},
    {"set_floor", &SetFloor},
    {"set_room", &SetRoom},
    {"check_excute_hp", &CheckExcuteHp},
    {"ghost_mode", &GhostMode},
    {"Execute", &Execute},
    {"end", &End},
    {"finish", &Finish},
    {"change_event", &ChangeEvent},
};

}  // namespace

std::span<const EventCommandEntry> StateCommands() { return kState; }
