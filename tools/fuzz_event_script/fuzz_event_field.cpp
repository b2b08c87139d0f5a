// libFuzzer target: arbitrary bytes as a field event. The script runs 600
// frames in an empty field on the headless kit (the trace off, drawing off
// but on one frame), every live enemy it creates running its own frame
// after it, so the sprite-character and field commands meet any argument.
// Every thirtieth frame the field runs its own whole frame instead (the
// player's drawing, moves and control, the camera, the enemies, their
// shots, the effects and pickups, the interface), so every object the
// script places also runs and draws as in play. The whole frame costs over
// ten times the enemies' own frames: run every frame, it cut the inputs a
// second from the seeds almost twentyfold, and one in thirty keeps them
// above 500. Every other whole frame runs with the debug display on, so its
// hit boxes and sweep circles are drawn at the same places, while the ones
// between still test the shots against the player.
//
// Every picture the game loads is served from memory (served_pictures.h),
// and the shared tables, the player's and every enemy's sheets are loaded
// once for the run (kept_pictures.h), so the frame that draws puts the
// objects' cells, turned, stretched and blended, through the kit's own
// software drawing as the game's data would.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include <sanitizer/asan_interface.h>

#include "core/game_state.h"
#include "enemy/enemy.h"
#include "event/event_script.h"
#include "event/script_line_source.h"
#include "field/scene_field.h"
#include "platform/harness/harness.h"
#include "platform/kit_files.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"
#include "platform/kit_test_control.h"
#include "platform/kit_trace.h"
#include "platform/owned_handle.h"
#include "tools/fuzz_event_script/kept_pictures.h"
#include "tools/fuzz_event_script/served_pictures.h"

namespace {

constexpr int kFrames = 600;
constexpr int kWholeFrameEvery = 30;
// The one whole frame that draws, through the kit's own software drawing
// on the harness's headless back buffer: the last with the debug display
// off, after the field's fade-in (a full-screen blend for its first
// seventeen whole frames here) has ended. A drawn frame costs about as much
// as all the input's other frames together, mostly in the kit's path for
// each draw under the sanitizers and the coverage: all twenty whole frames
// drawn cut the inputs a second about eightyfold, and the one drawn here
// costs about 40% more than the input's other frames together.
constexpr int kDrawnWholeFrame = 18;
// So that frame draws for one input in kDrawnInputEvery, chosen by the
// input's bytes (the same input always draws, or never, so a stop it finds
// runs again alone): drawing every input held the target near 220 inputs a
// second on one core, one in eight near 285, and none near 320.
constexpr uint32_t kDrawnInputEvery = 8;
// Every input starts the random stream afresh, so what it reaches does not
// hang on the inputs run before it (and a stop it finds runs again alone).
constexpr uint32_t kRandomSeed = 5489;

KeptPictures& Kept() {
  static KeptPictures kept;
  return kept;
}

bool StartKitOnce() {
  static const bool started = [] {
    ServeMadePictures();
    if (!kit_harness::StartHeadless()) return false;
    KitTraceSetEnabled(false);
    KitTestSetDrawing(false);
    // As in the game: a script's file names stay inside the game folder.
    KitConfineDataPaths(true);
    Kept().Load();
    // Without its pictures the run would draw next to nothing, silently.
    if (!KitHandleIsSet(Game().bulletSheets[0])) {
      std::fprintf(stderr, "fuzz_event_field: the made pictures did not load\n");
      std::abort();
    }
    return true;
  }();
  return started;
}

// FNV-1a over the input's bytes.
uint32_t InputHash(const uint8_t* data, size_t size) {
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

// The blend mode, brightness and font a script leaves behind would make the
// next input's drawing differ (a blend at 0 hides every draw): each input
// starts from the game's own start-up state.
void ResetDrawState() {
  KitSetBlendMode(KitBlendMode::None, 0);
  KitSetDrawBrightness(255, 255, 255);
  KitSetDefaultFontSize(20);
  KitSetDefaultFontThickness(9);
}

// The engine holds the loaded script's tables (about 1 MB). A fresh heap
// block of that size for every input is a fresh mapping under the
// sanitizer's allocator, whose page faults were most of an input's time; so
// each input's engine is built in one block kept for the run, which is
// poisoned while no engine lives in it: a use after the input's end still
// stops the run, as it would on the heap.
class InputEngine {
 public:
  explicit InputEngine(SceneField* field) {
    ASAN_UNPOISON_MEMORY_REGION(storage_, sizeof storage_);
    engine_ = new (storage_) EventScript(0, field, EventScript::Unloaded{});
  }
  ~InputEngine() {
    engine_->~EventScript();
    ASAN_POISON_MEMORY_REGION(storage_, sizeof storage_);
  }
  InputEngine(const InputEngine&) = delete;
  InputEngine& operator=(const InputEngine&) = delete;
  EventScript* operator->() const { return engine_; }

 private:
  alignas(EventScript) static inline unsigned char storage_[sizeof(EventScript)];
  EventScript* engine_;
};

}  // namespace

// Each input's field grows its object pools afresh, and the freed chunks come
// back through the sanitizer's quarantine. Left to its default, the
// allocator hands the free memory back to the system every few seconds, and
// the next inputs fault it in again page by page: that was the largest part
// of an input's time after the drawing. Keeping it changes no check (the
// quarantine, the poisoning and the fill stay as they are); the options a
// run is given still override it.
extern "C" const char* __asan_default_options() { return "allocator_release_to_os_interval_ms=-1"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!StartKitOnce()) return 0;
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[size]);
  if (size) std::memcpy(bytes.get(), data, size);
  Kept().Withdraw();
  ResetGame();
  Kept().Restore();
  KitSeedRandom(kRandomSeed);
  ResetDrawState();
  Game().character = 1;
  const bool drawn = InputHash(data, size) % kDrawnInputEvery == 0;
  {
    SceneField field(nullptr, SceneField::Unloaded{});
    InputEngine engine(&field);
    ByteLineSource source(bytes.get(), size);
    engine->LoadFrom(source);
    for (int frame = 0; frame < kFrames; ++frame) {
      KitTestSetDrawing(drawn && frame == kDrawnWholeFrame * kWholeFrameEvery);
      engine->Run(&field);
      if (frame % kWholeFrameEvery == 0) {
        Game().debugMode = static_cast<uint8_t>(frame / kWholeFrameEvery % 2);
        field.Update();
        continue;
      }
      for (Enemy* enemy : field.enemies) {
        if (enemy->dead == 0) enemy->Update(field);
      }
    }
  }
  return 0;
}
