// The cut-ins: their sound, the player's aura, the end of the window and the
// spell cast of mode 6.
#include <vector>

#include "overlay_windows/overlay_test_support.h"
#include "player/shots/bullet.h"
#include "player/shots/bullet_kind.h"

namespace overlay_test {
namespace {

using CutInTest = OverlayTest;

struct Shot {
  int16_t kind;
  float x, y, angle, speed;
  int side;
  float speedFactor;
};

std::vector<Shot> Shots(SceneField& field) {
  std::vector<Shot> shots;
  for (const Bullet* b : field.bullets) {
    shots.push_back({b->type, b->x, b->y, b->angle, b->speed, b->side, b->speedFactor});
  }
  return shots;
}

TEST_F(CutInTest, SpellCastPlaysItsCutInThenCastsTheSelectedSpell) {
  Player& p = field().player;
  p.x = 300.0f;
  p.y = 420.0f;
  p.facing = 1;
  p.selectedSpell = 102;
  Open(OverlayMode::SpellCast);
  Frame();
  EXPECT_EQ(Sounds(), (std::vector<int>{Sound(SoundEffect::CutIn1)}));
  Frames(77);  // c 1 to 77
  EXPECT_EQ(p.auraTimer, 0);
  Frame();     // c 78
  EXPECT_EQ(p.auraTimer, 1);
  Frames(72);  // c 79 to 150
  EXPECT_EQ(Mode(), OverlayMode::None);
  const std::vector<Shot> shots = Shots(field());
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].kind, static_cast<int16_t>(BulletKind::SpellLance));
  EXPECT_FLOAT_EQ(shots[0].x, 300.0f);
  EXPECT_FLOAT_EQ(shots[0].y, 420.0f);
  EXPECT_FLOAT_EQ(shots[0].angle, 3.141592f);
  EXPECT_FLOAT_EQ(shots[0].speed, 20.0f);
  EXPECT_EQ(shots[0].side, 0);
  EXPECT_FLOAT_EQ(shots[0].speedFactor, 1.0f);
  EXPECT_EQ(shots[1].kind, static_cast<int16_t>(BulletKind::Decoy));
  EXPECT_FLOAT_EQ(shots[1].speed, 0.0f);
  EXPECT_EQ(p.locked, 1);
  EXPECT_EQ(p.StateFlag(9), 1);
}

TEST_F(CutInTest, WithoutASpellOnlyTheDecoyAndTheFlashCutInCastsNothing) {
  struct Case {
    OverlayMode mode;
    uint8_t spell;
    size_t shots;
  };
  for (const Case& c : {Case{OverlayMode::SpellCast, 255, 1}, Case{OverlayMode::SpellCast, 104, 1},
                        Case{OverlayMode::CutInFlash, 101, 0}}) {
    field().bullets.Clear();
    Player& p = field().player;
    p.selectedSpell = c.spell;
    p.locked = 0;
    p.SetStateFlag(0, 11, false);
    Open(c.mode);
    Frames(150);
    EXPECT_EQ(Mode(), c.mode);
    Frame();
    EXPECT_EQ(Mode(), OverlayMode::None);
    ASSERT_EQ(field().bullets.size(), c.shots) << int(c.spell);
    if (c.shots == 1) {
      EXPECT_EQ(field().bullets.front()->type, static_cast<int16_t>(BulletKind::Decoy));
    }
    EXPECT_EQ(p.locked, 0);
    EXPECT_EQ(p.StateFlag(11), c.spell == 104 ? 1 : 0);
    EXPECT_EQ(p.auraTimer, c.mode == OverlayMode::SpellCast ? 1 : 0);
    p.auraTimer = 0;
  }
}

TEST_F(CutInTest, FlashCutInBringsItsFrontStripInFromTheLeft) {
  Open(OverlayMode::CutInFlash);
  Frame();
  EXPECT_EQ(window().frontStripX, -600 + 22);
  Frame();
  EXPECT_EQ(window().frontStripX, -600 + 22 + 21);  // the speed dropped on c 0
}

}  // namespace
}  // namespace overlay_test
