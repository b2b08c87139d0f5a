// The pause panel and its menu: the fade and slide, the cursor bar, the hint,
// each choice, and the retry with its counter.
#include "core/progress.h"
#include "core/scene_id.h"
#include "overlay_windows/overlay_test_support.h"
#include "platform/kit_graphics.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

namespace overlay_test {
namespace {

constexpr KitHandle kPanelSheet = UiSheet(3);

class PauseTest : public OverlayTest {
 protected:
  // Opens the pause panel and lets it slide in fully.
  void OpenPanel() {
    Open(OverlayMode::Pause);
    Frames(16);
    ASSERT_EQ(window().panelState, 1);
  }
  // Moves the cursor to the row and decides there.
  void Choose(int row) {
    window().pauseCursor = static_cast<uint8_t>(row);
    Frame(0, {InputAction::Decide});
  }
};

TEST_F(PauseTest, PanelFadesInOverTheDimmedFieldAndOpensOnItsSixteenthFrame) {
  Open(OverlayMode::Pause);
  for (int update = 1; update <= 3; ++update) {
    Frame();
    const auto boxes = hud_test::Boxes();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.front(), (Box{0, 0, 1024, 768, 0, 1, 1, 168}));
    bool panelSeen = false;
    for (const hud_test::DrawnCell& d : hud_test::DrawnCells()) {
      if (d.cell == Cell{kPanelSheet, 0, 0, 310, 310, 724, 225}) {
        panelSeen = true;
        EXPECT_EQ(d.blendParam, 20 * update);
      }
    }
    EXPECT_TRUE(panelSeen) << "update " << update;
  }
  // Pause again while it still slides in: nothing.
  Frame(0, {InputAction::Pause});
  EXPECT_TRUE(Sounds().empty());
  Frames(11);
  EXPECT_EQ(window().panelState, 0);
  EXPECT_EQ(window().slideX, 724);
  Frame();  // the sixteenth
  EXPECT_EQ(window().panelState, 1);
  EXPECT_EQ(window().panelAlpha, 255);
}

TEST_F(PauseTest, ResumeFadesOutAndTheFieldRunsAgainOnTheSixteenthFrame) {
  OpenPanel();
  Choose(0);
  EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Select2)}));
  EXPECT_EQ(window().panelState, 2);
  Frames(15);
  EXPECT_EQ(Mode(), OverlayMode::Pause);
  Frame();
  EXPECT_EQ(Mode(), OverlayMode::None);
}

TEST_F(PauseTest, PauseOrCancelOnTheOpenPanelCloseItWithTheBackSound) {
  for (InputAction action : {InputAction::Pause, InputAction::Cancel}) {
    OpenPanel();
    Frame(0, {action});
    EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Select3)}));
    EXPECT_EQ(window().panelState, 2);
  }
}

TEST_F(PauseTest, CursorWrapsBothWaysAndAHeldDirectionMovesOnce) {
  OpenPanel();
  window().pauseCursor = 3;
  Frame(kPadDown);
  EXPECT_EQ(window().pauseCursor, 0);
  EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Select1)}));
  Frames(5, kPadDown);  // still held
  EXPECT_EQ(window().pauseCursor, 0);
  Frame();
  Frame(kPadDown);
  EXPECT_EQ(window().pauseCursor, 1);
  Frame();
  window().pauseCursor = 0;
  Frame(kPadUp);
  EXPECT_EQ(window().pauseCursor, 3);
}

TEST_F(PauseTest, HintEveryFrameAndTheBarTwiceOnEverySeventhBlink) {
  Open(OverlayMode::Pause);
  for (int update = 1; update <= 22; ++update) {
    Frame();
    const auto texts = hud_test::Texts();
    ASSERT_EQ(texts.size(), 1u) << "update " << update;
    EXPECT_EQ(texts[0].x, 150);
    EXPECT_EQ(texts[0].y, 738);
    EXPECT_EQ(texts[0].colour, static_cast<int>(KitMakeColor(9, 176, 254)));
    EXPECT_EQ(texts[0].bytes.substr(0, 4), "F1\x83L");
  }
  window().pauseCursor = 2;
  const Cell bar{kPanelSheet, 337, 134, 160, 63, 724 + 96, 225 + 151};
  auto bars = [&] {
    int n = 0;
    for (const Cell& c : CellsOf(kPanelSheet)) n += c == bar ? 1 : 0;
    return n;
  };
  // Blink counts 23 to 28: 28 is a multiple of 7.
  for (int blink = 23; blink <= 28; ++blink) {
    Frame();
    EXPECT_EQ(bars(), blink % 7 == 0 ? 2 : 1) << "blink " << blink;
  }
  // The item window hides the bar.
  window().subWindow = 1;
  Frame();
  EXPECT_EQ(bars(), 0);
}

TEST_F(PauseTest, TheDemoPanelShowsWhollyOnTheScreen) {
  // The panel is placed so that its cut runs past the screen's right edge:
  // the demo picture leaves what falls there empty, and shows the panel's
  // edge in the last column on the screen.
  constexpr int kScreenWidth = 1024;
  OpenPanel();
  Frame();
  const std::string path = "data/gsx/system/main_menu.png";
  const Canvas picture = DrawDemoPicture(path, PictureSizeFor(path));
  int crossing = 0;
  for (const Cell& c : CellsOf(kPanelSheet)) {
    const int shown = kScreenWidth - c.x;
    if (shown >= c.width) continue;
    SCOPED_TRACE(testing::Message() << c);
    ++crossing;
    int pastTheEdge = 0, edgeShown = 0;
    for (int y = c.srcY; y < c.srcY + c.height; ++y) {
      for (int x = c.srcX + shown; x < c.srcX + c.width; ++x) pastTheEdge += (picture.At(x, y) & 0xFF) != 0 ? 1 : 0;
      edgeShown += picture.At(c.srcX + shown - 1, y) == Rgba(255, 255, 255, 255) ? 1 : 0;
    }
    EXPECT_EQ(pastTheEdge, 0);
    EXPECT_EQ(edgeShown, c.height);
  }
  EXPECT_GT(crossing, 0);
}

TEST_F(PauseTest, TitleAndBackLeadToTheirScenes) {
  struct Case {
    int row;
    uint8_t area;
    uint8_t firstBossState;
    int scene;  // 0: refused
    bool loadingScreen;
  };
  const Case cases[] = {
      {3, 1, 0, ToInt(SceneId::Title), false},
      {2, 11, 0, ToInt(SceneId::DataLoad), true},
      {2, 5, 0, ToInt(SceneId::AreaSelect), true},
      {2, 1, 1, ToInt(SceneId::AreaSelect), true},
      {2, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " area " << int(c.area));
    game().areaId = c.area;
    game().areaBossState[1] = c.firstBossState;
    game().nextSceneId = ToInt(SceneId::Field);
    OpenPanel();
    Choose(c.row);
    EXPECT_EQ(game().nextSceneId, c.scene != 0 ? c.scene : ToInt(SceneId::Field));
    EXPECT_EQ(Sounds(), (std::vector<int>{Sound(c.scene != 0 ? SoundEffect::Select2 : SoundEffect::Select3)}));
    bool loading = false;
    for (const KitTraceEvent& e : kit_harness::TraceOf("KitDrawImage")) {
      loading = loading || (e.args[0] == 724 && e.args[1] == 538 && e.args[2] == UiSheet(25));
    }
    EXPECT_EQ(loading, c.loadingScreen);
  }
}

// The retry of both menus: back to the checkpoint, with the count raised
// after the restore (the checkpoint's own count would undo a raise made
// before it).
TEST_F(PauseTest, RetryRestoresTheCheckpointAndCountsTheRetry) {
  struct Case {
    uint8_t checkpointCount, expected;
  };
  const Case cases[] = {{255, 1}, {7, 8}, {254, 254}};
  for (OverlayMode mode : {OverlayMode::Pause, OverlayMode::GameOver}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " count " << int(c.checkpointCount));
      game().retryCount = c.checkpointCount;
      game().money = 1200;
      TakeSnapshot(game(), 0, 0);
      game().money = 5000;
      game().retryCount = 3;
      game().nextSceneId = ToInt(SceneId::Field);
      if (mode == OverlayMode::Pause) {
        OpenPanel();
        Choose(1);
      } else {
        Open(mode);
        Frame();
        Frame(0, {InputAction::Decide});
      }
      EXPECT_EQ(game().retryCount, c.expected);
      EXPECT_EQ(game().money, 1200);
      EXPECT_EQ(game().nextSceneId, ToInt(SceneId::Restart));
      EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Select2)}));
    }
  }
}

}  // namespace
}  // namespace overlay_test
