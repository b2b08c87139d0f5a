// Deleting a slot on the save-slot screen.
#include "data_load_fixture.h"

namespace {

// The question is answered by its second row, by cancel and then by its first row, and only the
// last may change the file. Slot 1 is filled too, so emptying the wrong slot would show.
TEST_F(DataLoadTest, DeletingEmptiesTheFileAndShowsTheSlotEmptyAtOnce) {
  WriteSlot(1, {.character = 1});
  WriteSlot(2, {.character = 2, .retries = 9, .money = 500});
  WriteSlot(3, {.character = 1});
  SceneDataLoad& s = OpenReady();
  Press(kPadDown);
  Press(kDecide);
  Press(kPadDown);  // "delete"
  Press(kDecide);
  ASSERT_EQ(s.state, SceneDataLoad::kDeleteConfirm);
  EXPECT_EQ(s.slotMenuCursor, 1) << "the question opens on its second row";

  // The second row keeps the slot.
  Press(kDecide);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
  EXPECT_EQ(s.slotMenuCursor, 1);
  // SlotBytes puts the character in byte 99, so a 2 here means the slot kept its data.
  EXPECT_EQ(ReadFile("save/save2.dat")[99], 2);
  // Cancel keeps it too.
  Press(kDecide);
  Press(kCancel);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
  EXPECT_EQ(ReadFile("save/save2.dat")[99], 2);

  // The menu cursor still rests on delete, so decide reopens the question and up moves to its
  // first row.
  Press(kDecide);
  Press(kPadUp);
  KitTraceClear();
  Press(kDecide);
  const std::vector<uint8_t> bytes = ReadFile("save/save2.dat");
  ASSERT_EQ(bytes.size(), 2048u);
  EXPECT_EQ(bytes[99], 0);
  // Money is stored high byte first: 500 was 1 and 244 in the last two bytes, and the OR is 0 only
  // if all four are cleared.
  EXPECT_EQ(bytes[1244] | bytes[1245] | bytes[1246] | bytes[1247], 0);
  EXPECT_FALSE(s.slots[1].used);
  EXPECT_TRUE(s.slots[0].used);
  EXPECT_EQ(s.state, SceneDataLoad::kMain);
  EXPECT_EQ(s.slotMenuCursor, 0);
  const auto shots = [] {
    std::vector<std::string> out;
    for (const KitTraceEvent& e : KitTraceEvents()) {
      if (e.op == "KitPlayOneShot") out.push_back(e.text);
    }
    return out;
  }();
  // Comparing the whole list also rules out any other one-shot sound.
  EXPECT_EQ(shots, std::vector<std::string>{"data/efx/etc_delete.wav"});
  // The next frame already shows the empty label in its place.
  KitTraceClear();
  Frame();
  EXPECT_TRUE(Drew(kLabels, 670, 424, 253, 314 + 87));
  EXPECT_TRUE(TextsAt(130, 314 + 80).empty());
}

TEST_F(DataLoadTest, AnEmptySlotRefusesToBeDeleted) {
  WriteEmptySlots();
  SceneDataLoad& s = OpenReady();
  Press(kDecide);
  Press(kPadDown);
  KitTraceClear();
  Press(kDecide);
  EXPECT_EQ(Plays(kBackSound), 1);
  EXPECT_EQ(Plays(kDecideSound), 0);
  EXPECT_EQ(s.state, SceneDataLoad::kSlotMenu);
  // Its label is drawn at half strength.
  bool halfStrength = false;
  for (const KitTraceEvent& e : DrawsOf(kLabels)) {
    // The flag stays false if the label is not drawn at all.
    if (e.args[2] == 670 && e.args[3] == 468) halfStrength = e.blendMode == 1 && e.blendParam == 128;
  }
  EXPECT_TRUE(halfStrength);
}

}  // namespace
