// libFuzzer target: arbitrary bytes as a field event. The script runs 600
// frames in an empty field on the headless kit (drawing and the trace off),
// every live enemy it creates running its own frame after it, so the
// sprite-character and field commands meet any argument.
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/game_state.h"
#include "enemy/enemy.h"
#include "event/event_script.h"
#include "event/script_line_source.h"
#include "field/scene_field.h"
#include "platform/harness/harness.h"
#include "platform/kit_graphics.h"
#include "platform/kit_test_control.h"
#include "platform/kit_trace.h"

namespace {

constexpr int kFrames = 600;

bool StartKitOnce() {
  static const bool started = [] {
    if (!kit_harness::StartHeadless()) return false;
    KitTraceSetEnabled(false);
    KitTestSetDrawing(false);
    return true;
  }();
  return started;
}

// The enemy pictures the script preloaded go with the input.
void ReleaseEnemySheets() {
  for (KitHandle& sheet : Game().enemySprites) {
    if (KitHandleIsSet(sheet)) KitDeleteHandle(sheet);
    sheet = 0;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!StartKitOnce()) return 0;
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[size]);
  if (size) std::memcpy(bytes.get(), data, size);
  ResetGame();
  Game().character = 1;
  {
    SceneField field(nullptr, SceneField::Unloaded{});
    auto engine = std::make_unique<EventScript>(0, &field, EventScript::Unloaded{});
    ByteLineSource source(bytes.get(), size);
    engine->LoadFrom(source);
    for (int frame = 0; frame < kFrames; ++frame) {
      engine->Run(&field);
      for (Enemy* enemy : field.enemies) {
        if (enemy->dead == 0) enemy->Update(field);
      }
    }
  }
  ReleaseEnemySheets();
  return 0;
}
