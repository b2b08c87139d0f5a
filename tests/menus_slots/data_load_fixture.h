// The save-slot screen under test: its pictures present as stand-ins, slot
// files written from a few fields, and the screen opened, faded in, driven
// through its delete menu and read back by the texts it draws.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/progress.h"
#include "core/save_notice.h"
#include "core/save_slot.h"
#include "core/scene_id.h"
#include "menu_scene_fixture.h"
#include "platform/kit_graphics.h"
#include "scenes/scene_data_load.h"

struct SlotFile {
  int character = 1;
  int year = 2024, month = 3, day = 7, hour = 9, minute = 5, second = 30;
  int retries = 0;
  int money = 0;
};

inline std::vector<uint8_t> SlotBytes(const SlotFile& s) {
  std::vector<uint8_t> b(kSaveSlotFileSize, 0);
  b[90] = static_cast<uint8_t>(s.year >> 8);
  b[91] = static_cast<uint8_t>(s.year & 0xff);
  b[92] = static_cast<uint8_t>(s.month);
  b[93] = static_cast<uint8_t>(s.day);
  b[94] = static_cast<uint8_t>(s.hour);
  b[95] = static_cast<uint8_t>(s.minute);
  b[96] = static_cast<uint8_t>(s.second);
  b[99] = static_cast<uint8_t>(s.character);
  b[1237] = 3;  // area
  b[1244] = static_cast<uint8_t>(s.money >> 24);
  b[1245] = static_cast<uint8_t>(s.money >> 16);
  b[1246] = static_cast<uint8_t>(s.money >> 8);
  b[1247] = static_cast<uint8_t>(s.money);
  b[1557] = static_cast<uint8_t>(s.retries);
  return b;
}

class DataLoadTest : public MenuSceneTest {
 protected:
  // Held by the fixture, not the file: the tests of other screens, built in
  // one unity batch with these, name their own pictures alike.
  static constexpr char kBase[] = "res/gsx/system/DataSelectBase_new.png";
  static constexpr char kParts[] = "res/gsx/system/DataSelectParts_new.png";
  static constexpr char kLabels[] = "data/gsx/system/load_data.png";
  static constexpr char kBack[] = "res/gsx/system/DataSelectParts.png";

  // Shift-JIS texts of the summaries.
  static inline const std::string kNameFirst = "\x8C\x8E\x8E\xE7 \x8B\xF3\x89\xB9";   // 月守 空音
  static inline const std::string kNameSecond = "\x8B\xBE\x96\xEC \x90\xE7\x8F\xBB";  // 鏡野 千晶
  static inline const std::string kRetryPrefix = "\x83\x8A\x83g\x83\x89\x83" "C\x89\xF1\x90\x94\x81" "F";  // リトライ回数：

  static constexpr int kFadeFrames = 25;

  void SetUp() override {
    MenuSceneTest::SetUp();
    WritePictures({kBase, kParts, kLabels, kBack, "res/gsx/bg/common/bg_1.png", "res/gsx/bg/common/bg_3.png"});
  }

  void WriteSlot(int n, const SlotFile& s) { WriteFile("save/save" + std::to_string(n) + ".dat", SlotBytes(s)); }
  void WriteEmptySlots() {
    for (int n = 1; n <= 3; ++n) WriteFile("save/save" + std::to_string(n) + ".dat", std::vector<uint8_t>(2048, 0));
  }

  SceneDataLoad& Open() {
    scene = std::make_unique<SceneDataLoad>(nullptr);
    return static_cast<SceneDataLoad&>(*scene);
  }
  // Opened and faded in: the main list takes input.
  SceneDataLoad& OpenReady() {
    SceneDataLoad& s = Open();
    Frames(kFadeFrames);
    EXPECT_EQ(s.state, SceneDataLoad::kMain);
    return s;
  }

  // Opened, the slot on the row deleted through its menu and the yes.
  SceneDataLoad& OpenAndDelete(int row) {
    SceneDataLoad& s = OpenReady();
    for (int r = 0; r < row; ++r) Press(kPadDown);
    Press(kDecide);
    Press(kPadDown);
    Press(kDecide);  // delete
    EXPECT_EQ(s.state, SceneDataLoad::kDeleteConfirm);
    Press(kPadUp);
    Press(kDecide);  // yes
    return s;
  }
  // Texts drawn in one frame at (x, y).
  std::vector<std::string> TextsAt(int x, int y) {
    std::vector<std::string> out;
    for (const KitTraceEvent& e : Texts()) {
      if (e.args[0] == x && e.args[1] == y) out.push_back(e.text);
    }
    return out;
  }
  // The rest of a fade-out whose first frame was the release frame of the
  // press that started it.
  void FinishFade() { Frames(kFadeFrames - 1); }
};
