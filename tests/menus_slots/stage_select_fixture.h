// The mansion floor map under test: every picture it loads present as a
// 1x1 stand-in, stand-in handles for the sounds it plays, and the scene
// opened in a chosen room.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/mansion_map_tables.h"
#include "core/sound.h"
#include "menu_scene_fixture.h"
#include "scenes/mansion_shop.h"
#include "scenes/scene_stage_select.h"

constexpr char kMapParts[] = "./data/gsx/RPG/map_parts.png";
constexpr char kMapStrings[] = "./data/gsx/RPG/string.png";
constexpr char kMapInfo[] = "./data/gsx/RPG/info.png";
constexpr char kFirstWalker[] = "./data/gsx/ojyou_map_01.png";
constexpr char kRoomIcons1F[] = "./data/gsx/RPG/room_icon.png";
constexpr char kRoomIconsB1[] = "./data/gsx/RPG/room_icon_b1.png";
constexpr char kRoomNames1F[] = "./data/gsx/RPG/room_name_1f.png";
constexpr char kTalisman[] = "./data/gsx/RPG/talisman.png";
constexpr char kTalismanGlow[] = "./data/gsx/RPG/talisman_ef.png";
constexpr char kShopParts[] = "./data/gsx/RPG/shop_parts.png";
constexpr char kShopStrings[] = "./data/gsx/RPG/shop_string.png";
constexpr char kPurchaseSound[] = "data/efx/rpg_01_item_make.wav";
constexpr KitHandle kFootSound = 9024;
constexpr KitHandle kCloseSound = 9037;
constexpr KitHandle kSparkleSheet = 9129;

// Draws among these of the cell (srcX, srcY) at (x, y).
inline int CountDraws(const std::vector<KitTraceEvent>& draws, int srcX, int srcY, int x, int y) {
  return static_cast<int>(std::count_if(draws.begin(), draws.end(), [&](const KitTraceEvent& e) {
    return e.op == "KitDrawImageRect" && e.args[0] == x && e.args[1] == y && e.args[2] == srcX && e.args[3] == srcY;
  }));
}

class StageSelectTest : public MenuSceneTest {
 protected:
  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePictures({kFirstWalker, "./data/gsx/rosel_map_01.png", "./data/gsx/RPG/map_f1.png",
                   "./data/gsx/RPG/map_f2.png", "./data/gsx/RPG/map_f3.png", "./data/gsx/RPG/map_b1.png",
                   "./data/gsx/RPG/map_b2.png", "./data/gsx/RPG/map_waku.png", kMapParts, kMapStrings, kMapInfo,
                   "./data/gsx/RPG/map_waku_select.png", "./data/gsx/RPG/get_item.png",
                   "./data/gsx/RPG/get_item_f.png", "./data/gsx/RPG/name_window.png", kRoomIcons1F,
                   kRoomNames1F, "./data/gsx/RPG/room_icon_f2.png", "./data/gsx/RPG/room_name_2f.png",
                   kRoomIconsB1, "./data/gsx/RPG/room_name_b1.png", kTalisman, kTalismanGlow, kShopParts,
                   kShopStrings, "./data/gsx/RPG/string2.png"});
    WriteFile(kPurchaseSound, TinyWav());
    game.soundEffects[static_cast<int>(SoundEffect::Foot1)] = kFootSound;
    game.soundEffects[static_cast<int>(SoundEffect::Close1)] = kCloseSound;
    game.effectSheets[29] = kSparkleSheet;
    game.character = 1;
  }

  // The scene in the room of the floor, the stage the room's record names,
  // after its first frame (which takes the floor position from the record).
  SceneStageSelect& OpenIn(int floor, int room) {
    game.areaId = static_cast<uint8_t>(floor);
    game.roomId = static_cast<uint8_t>(room);
    game.stageId = static_cast<uint8_t>(MansionRoom(floor, room).stage);
    scene = std::make_unique<SceneStageSelect>(nullptr);
    Frame();
    return Map();
  }
  SceneStageSelect& Map() { return static_cast<SceneStageSelect&>(*scene); }

  // A 16-bit mono WAV of four silent samples.
  static std::vector<uint8_t> TinyWav() {
    std::vector<uint8_t> b;
    auto put32 = [&](uint32_t v) {
      for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
      b.push_back(static_cast<uint8_t>(v));
      b.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
      for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
    };
    tag("RIFF");
    put32(36 + 8);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(22050);
    put32(44100);
    put16(2);
    put16(16);
    tag("data");
    put32(8);
    for (int i = 0; i < 8; ++i) b.push_back(0);
    return b;
  }

  // The trace events of one kind, in order.
  std::vector<KitTraceEvent> Ops(const std::string& op) const {
    std::vector<KitTraceEvent> out;
    for (const KitTraceEvent& e : KitTraceEvents()) {
      if (e.op == op) out.push_back(e);
    }
    return out;
  }
  int OneShots(const std::string& path) const {
    int n = 0;
    for (const KitTraceEvent& e : Ops("KitPlayOneShot")) n += e.text == path ? 1 : 0;
    return n;
  }
};
