// The item window inside the pause panel and the use of an item.
#include <algorithm>
#include <vector>

#include "field/effects/explosions/explosion_type.h"
#include "overlay_windows/overlay_test_support.h"
#include "platform/kit_test_control.h"

namespace overlay_test {
namespace {

constexpr KitHandle kWindowSheet = UiSheet(23);

class ItemWindowTest : public OverlayTest {
 protected:
  // The pause panel open with the item window in it (nothing in play opens
  // the item window: the sub-window is set directly), faded in unless asked
  // not to.
  void OpenItemWindow(bool fadeIn = true) {
    Open(OverlayMode::Pause);
    Frames(16);
    ASSERT_EQ(window().panelState, 1);
    window().subWindow = 1;
    if (fadeIn) Frames(12);
  }
  bool Drawn(const Cell& cell) {
    const auto cells = CellsOf(cell.sheet);
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
  }
};

TEST_F(ItemWindowTest, FadesInOverTwelveFramesAndShowsUnknownItems) {
  for (int16_t& count : game().itemCounts) count = 1;
  game().itemCounts[3] = -1;  // row 2
  OpenItemWindow(false);
  Frames(11);
  EXPECT_EQ(window().itemWindowState, 0);
  Frame();
  EXPECT_EQ(window().itemWindowState, 1);
  EXPECT_EQ(window().itemWindowAlpha, 255);

  EXPECT_TRUE(Drawn({kWindowSheet, 30, 286, 130, 26, 430, 165 + 34 * 2}));
  EXPECT_FALSE(Drawn({kWindowSheet, 30, 286, 130, 26, 430, 165 + 34 * 1}));
  EXPECT_TRUE(Drawn({kWindowSheet, 0, 26, 25, 26, 605, 165 + 34 * 1}));  // count 1
  auto text = [] {
    const auto texts = hud_test::Texts();
    return texts.empty() ? hud_test::Text{} : texts.back();
  };
  EXPECT_EQ(text().y, 645);  // row 0's description
  window().listCursor = 2;
  Frame();
  EXPECT_EQ(text().x, 60);
  EXPECT_EQ(text().y, 545);
  EXPECT_EQ(text().bytes, "\x81H\x81H\x81H");
}

TEST_F(ItemWindowTest, HeldDownRepeatsAfterAPauseAndWrapsFromBack) {
  OpenItemWindow();
  std::vector<int> moves;
  for (int frame = 1; frame <= 26; ++frame) {
    const int before = window().listCursor;
    Frame(kPadDown);
    if (window().listCursor != before) moves.push_back(frame);
  }
  EXPECT_EQ(moves, (std::vector<int>{1, 22, 24, 26}));
  Frame();
  window().listCursor = 12;
  Frame(kPadDown);
  EXPECT_EQ(window().listCursor, 0);
  EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Select1)}));
}

TEST_F(ItemWindowTest, SubMenuSetsTheQuickItemOrUsesTheItem) {
  struct Case {
    int16_t line, count;
    SoundEffect sound;
    bool open;  // the sub-menu afterwards
  };
  const Case cases[] = {
      {0, 3, SoundEffect::Equip1, false},
      {0, 0, SoundEffect::Select3, true},
      {1, 0, SoundEffect::Select3, true},
      {1, 2, SoundEffect::Select2, true},
      {2, 2, SoundEffect::Select3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "line " << c.line << " count " << c.count);
    game().selectedQuickItem = 99;
    game().itemCounts[5] = c.count;  // row 4
    field().pendingItem = 0;
    OpenItemWindow();
    window().listCursor = 4;
    Frame(0, {InputAction::Decide});
    EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Select1)}));
    ASSERT_EQ(window().subMenuOpen, 1);
    window().subCursor = c.line;
    Frame();
    Frame(0, {InputAction::Decide});
    EXPECT_EQ(Sounds(), (std::vector<int>{Sound(c.sound)}));
    EXPECT_EQ(window().subMenuOpen, c.open ? 1 : 0);
    EXPECT_EQ(game().selectedQuickItem, c.line == 0 && c.count > 0 ? 5 : 99);
    const bool used = c.line == 1 && c.count > 0;
    EXPECT_EQ(field().pendingItem, used ? 5 : 0);
    EXPECT_EQ(window().itemWindowState, used ? 2 : 1);
  }
}

TEST_F(ItemWindowTest, AUsedItemClosesThePauseOnceTheWindowHasFaded) {
  game().itemCounts[2] = 2;
  OpenItemWindow();
  window().listCursor = 1;
  window().subMenuOpen = 1;
  window().subCursor = 1;
  Frame(0, {InputAction::Decide});
  EXPECT_EQ(field().pendingItem, 2);
  int frames = 0;
  while (Mode() == OverlayMode::Pause && frames < 20) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 12);  // 255 down to 20 or below
  EXPECT_EQ(Mode(), OverlayMode::None);
  EXPECT_EQ(window().subWindow, 0);
}

TEST_F(ItemWindowTest, CancelClosesTheSubMenuFirstThenTheWindow) {
  OpenItemWindow();
  window().subMenuOpen = 1;
  Frame(0, {InputAction::Cancel});
  EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Select3)}));
  EXPECT_EQ(window().subMenuOpen, 0);
  EXPECT_EQ(window().itemWindowState, 1);
  Frame();
  Frame(0, {InputAction::Pause});
  EXPECT_EQ(window().itemWindowState, 2);
  EXPECT_EQ(Mode(), OverlayMode::Pause);  // the pause menu comes back
}

// ---- Item use ----

TEST_F(ItemWindowTest, ItemsChangeThePlayerAsTheirTableSays) {
  struct Case {
    int16_t item;
    int16_t hp, mp;            // before: of 9 and of 12
    int16_t hpAfter, mpAfter;
    uint8_t bombAfter;
    int16_t flightAfter;
  };
  const Case cases[] = {
      {1, 2, 3, 3, 3, 10, 100},   {2, 8, 3, 9, 3, 10, 100},  {3, 2, 3, 9, 3, 10, 100},
      {4, 2, 3, 2, 7, 10, 100},   {4, 2, 10, 2, 12, 10, 100}, {5, 2, 3, 2, 12, 10, 100},
      {6, 2, 3, 2, 3, 10, 550},   {7, 2, 3, 2, 3, 99, 100},  {8, 2, 3, 2, 3, 10, 100},
  };
  Player& p = field().player;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.item);
    p.hp = c.hp;
    p.maxHp = 9;
    p.mp = c.mp;
    p.maxMp = 12;
    p.flightGauge = 100;
    game().bombGauge = 10;
    field().explosions.Clear();
    kit_harness::ClearTrace();
    field().UseItem(c.item);
    EXPECT_EQ(p.hp, c.hpAfter);
    EXPECT_EQ(p.mp, c.mpAfter);
    EXPECT_EQ(game().bombGauge, c.bombAfter);
    EXPECT_EQ(p.flightGauge, c.flightAfter);
    EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::Recovery1)}));
    int flashes = 0;
    int particles = 0;
    for (const Explosion* e : field().explosions) {
      flashes += e->type == ToInt(ExplosionType::ScreenFlash) ? 1 : 0;
      particles += e->type == ToInt(ExplosionType::Particle) ? 1 : 0;
    }
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(particles, 18);
  }
}

TEST_F(ItemWindowTest, UseCountStopsAt254AndAFreshCountStartsAtOne) {
  const uint8_t starts[] = {253, 254, 255, 0};
  const uint8_t ends[] = {254, 254, 1, 1};
  for (int i = 0; i < 4; ++i) {
    game().itemUseCount = starts[i];
    field().UseItem(8);
    EXPECT_EQ(game().itemUseCount, ends[i]) << int(starts[i]);
  }
}

TEST_F(ItemWindowTest, ParticlesTakeTheirYOffsetBeforeTheirX) {
  Player& p = field().player;
  p.x = 500.0f;
  p.y = 300.0f;
  field().explosions.Clear();
  // Every draw answers its own maximum: y offsets of 25, x offsets of 60.
  for (int i = 0; i < 36; ++i) KitTestQueueRandom({i % 2 == 0 ? 25 : 60});
  field().UseItem(8);
  int particles = 0;
  for (const Explosion* e : field().explosions) {
    if (e->type != ToInt(ExplosionType::Particle)) continue;
    ++particles;
    EXPECT_FLOAT_EQ(e->x, 500.0f - 30.0f + 60.0f);
    EXPECT_FLOAT_EQ(e->y, 300.0f + 40.0f - 25.0f);
  }
  EXPECT_EQ(particles, 18);
}

}  // namespace
}  // namespace overlay_test
