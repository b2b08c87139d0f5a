// The title music across the save-slot screen.
#include "data_load_fixture.h"

namespace {

TEST_F(DataLoadTest, BackToTheTitleKeepsItsMusic) {
  struct Case {
    bool cancel;  // else the back button
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.cancel);
    WriteEmptySlots();
    // Both cases share one game object, so what the first leaves is cleared; otherwise the second
    // could pass on the old scene id and flag.
    game.nextSceneId = 0;
    game.keepMusic = 0;
    game.menuInputLatch = 0;  // a fresh visit: the last one ended on a press
    SceneDataLoad& s = OpenReady();
    if (c.cancel) {
      KitTraceClear();
      Press(kCancel);
    } else {
      // Right enters the panel at row 0, and down skips its middle row to row 2, the back button.
      Press(kPadRight);
      Press(kPadDown);
      KitTraceClear();
      Press(kDecide);
    }
    EXPECT_EQ(Plays(kBackSound), 1);
    EXPECT_EQ(s.state, SceneDataLoad::kLeaveToGame);
    EXPECT_EQ(game.keepMusic, 1);
    FinishFade();
    EXPECT_EQ(game.nextSceneId, ToInt(SceneId::Title));
  }
}

TEST_F(DataLoadTest, TitleMusicStartsUnlessComingFromTheTitle) {
  WriteEmptySlots();
  const std::pair<int, int> cases[] = {{ToInt(SceneId::Title), 0}, {ToInt(SceneId::AreaSelect), 1}};
  for (const auto& [from, starts] : cases) {
    SCOPED_TRACE(from);
    game.currentSceneId = from;
    KitTraceClear();
    // Open constructs the scene and runs no frame, so a start counted below came from the
    // constructor.
    Open();
    EXPECT_EQ(MusicStarts("res/bgm/title.ogg"), starts);
  }
}

}  // namespace
