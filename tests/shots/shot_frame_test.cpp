// The shot tests as the field's frame runs them: every shot, dead or
// alive, is tested against the enemies and the player before a dead one
// leaves the list, and only while no window is open.
#include <gtest/gtest.h>

#include "enemy/enemy.h"
#include "platform/kit_test_control.h"
#include "shots/shot_test_support.h"

namespace {

struct FrameCase {
  const char* name;
  int side;
  uint8_t overlayMode;
  bool enemyHit, playerHit;
};

TEST(ShotFrame, AShotThatDiedIsTestedInTheFrameItIsUnlinked) {
  for (const FrameCase& c : {FrameCase{"the player's shot", 0, 0, true, false},
                             FrameCase{"an enemy's shot", 1, 0, false, true},
                             FrameCase{"under a window", 0, 1, false, false},
                             FrameCase{"an enemy's shot under a window", 1, 1, false, false}}) {
    SCOPED_TRACE(c.name);
    FieldFixture f;
    SceneField& field = EmptyShotField(f);
    GameState& game = f.game();
    Player& p = PlacePlayer(field, 600.0f, 300.0f);
    p.hp = 5;
    p.invincibleTimer = 0;
    field.SpawnEnemy(1, static_cast<EnemyType>(25), 300.0f, 300.0f, 0, EnemySpawnBytes{});
    Enemy& e = *field.enemies.back();
    e.hitCentreX = 0;
    e.hitCentreY = 0;
    e.hp = 1000;
    Bullet& b = Spawn(field, 1, c.side == 0 ? 300.0f : 600.0f, 300.0f, c.side);
    b.damage = 10;
    b.dead = 1;  // ended earlier in this frame's walk order
    game.comboCount = 4;
    field.SetOverlayMode(c.overlayMode);
    if (c.enemyHit || c.playerHit) KitTestQueueRandom({100});  // no critical hit
    f.RunFrames(1, [&](int, SceneField& s) { s.SetOverlayMode(c.overlayMode); });
    EXPECT_EQ(e.hp, c.enemyHit ? 990 : 1000);
    EXPECT_EQ(p.hp, c.playerHit ? 4 : 5);
    EXPECT_TRUE(field.bullets.empty());
  }
}

}  // namespace
