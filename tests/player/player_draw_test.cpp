// The player's drawing read back from the kit trace: pose cells and places,
// the walking sound, blinking, the ghost sheets and the aura, the end of the
// timed poses, the high-jump trail and the cast aura.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/harness/harness.h"
#include "player_test_support.h"

namespace {

// Puts a player into a pose, calls its Draw and compares the recorded drawing calls. DrawRig gives
// each sheet its own handle counted up from this base, so a handle in the trace tells which sheet
// was used. DrawOnce clears the trace, draws once and returns the plain cells, while the sounds of
// its calls are gathered in one list. Draw also moves the pose on: it advances frames and timers
// and ends poses, so the number of calls matters as much as the values set before them.
constexpr KitHandle kSheetBase = 0x42000000;

// The fields follow the arguments of KitDrawImageRect, with argument 7 left out. The two blend
// values come from the event itself, which records the mode in force at the call.
struct Draw {
  int x, y, srcX, srcY, w, h;
  KitHandle sheet;
  int mirror;
  int blendMode, blendParam;
};

// A rig whose player sheets and effect sheets have handles of their own.
struct DrawRig : PlayerRig {
  explicit DrawRig(int character = 1) : PlayerRig(character) {
    for (int i = 0; i < kPlayerSpriteCount; ++i) f.game().playerSprites[i] = kSheetBase + i;
    // Effect sheets start 0x1000 higher, which keeps their handles apart from those of the player
    // sheets.
    for (int i = 0; i < kEffectSheetCount; ++i) f.game().effectSheets[i] = kSheetBase + 0x1000 + i;
    p->x = 500;
    p->y = 370;
    kit_harness::ClearTrace();
  }
  // The cells drawn by one Draw call.
  std::vector<Draw> DrawOnce() {
    kit_harness::ClearTrace();
    p->Draw(field);
    // Added to a running list because the next call clears the trace, and a test needs the steps
    // of a whole walk.
    for (int sound : f.PlayedSoundEffects()) sounds.push_back(sound);
    std::vector<Draw> draws;
    for (const KitTraceEvent& e : kit_harness::Trace()) {
      // Rotated images are passed over, so the cast aura does not show up in this list. Its test
      // reads the trace itself.
      if (e.op != "KitDrawImageRect") continue;
      const auto& a = e.args;
      draws.push_back({int(a[0]), int(a[1]), int(a[2]), int(a[3]), int(a[4]), int(a[5]),
                       static_cast<KitHandle>(a[6]), int(a[8]), e.blendMode, e.blendParam});
    }
    return draws;
  }
  std::vector<int> sounds;  // played by the DrawOnce calls
};

KitHandle Sheet(int n) { return kSheetBase + n; }

TEST(PlayerDraw, WalkingRunsThroughSixteenCellsWithFootsteps) {
  DrawRig rig;
  Player& p = rig.player();
  rig.f.game().cameraX = 100;
  rig.f.game().cameraY = -40;
  // The camera is subtracted in x but added in y: 500 - 100 = 400 and 370 + (-40) = 330.
  const int sx = 500 - 100, sy = 370 - 40;
  for (int facing : {0, 1}) {
    p.facing = static_cast<uint8_t>(facing);
    p.frame = 0;
    // The walk repeats after 80 frames, and the 5 more show that it starts again at frame 0.
    for (int k = 0; k < 85; ++k) {
      p.standing = 1;
      p.MoveHorizontal(facing == 0 ? 5.0f : -5.0f);
      const int frame = k % 80;
      ASSERT_EQ(p.frame, frame);
      const std::vector<Draw> d = rig.DrawOnce();
      ASSERT_EQ(d.size(), 1u);
      EXPECT_EQ(d[0].sheet, Sheet(10));
      // A cell lasts 5 frames and a row holds 4 cells. Frame 47 is cell 9, which is column 1 and
      // row 2, so the source is 120, 216. The facing goes straight into the mirror argument.
      EXPECT_EQ(std::vector<int>({d[0].x, d[0].y, d[0].srcX, d[0].srcY, d[0].w, d[0].h, d[0].mirror}),
                std::vector<int>({sx - 60, sy - 68, frame / 5 % 4 * 120, frame / 20 * 108, 120, 108, facing}))
          << "frame " << frame;
      EXPECT_EQ(p.StateFlag(1) + p.StateFlag(2), 0);
    }
  }
  EXPECT_EQ(rig.sounds, std::vector<int>(2 * 5, 24));  // 0, 20, 40, 60 and 0 again, twice

  // Under a window the cell and the frame stay, and no step sounds.
  rig.scene().SetOverlayMode(1);
  // Frame 20 is one on which a step would sound, so the unchanged count of 10 below shows that the
  // window silences it.
  p.frame = 20;
  for (int k = 0; k < 3; ++k) {
    p.standing = 1;
    p.MoveHorizontal(5);
    const std::vector<Draw> d = rig.DrawOnce();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].srcY, 108);
    EXPECT_EQ(p.frame, 20);
  }
  EXPECT_EQ(rig.sounds.size(), 10u);
}

TEST(PlayerDraw, InvincibleBlinksOnEveryThirdFrame) {
  struct Case {
    int timer;
    uint8_t overlay;
    bool hidden;
  };
  // A timer divisible by 3 hides the player, also under overlay 1. The last row has such a timer
  // too, but overlay 2, the game over, keeps the player visible.
  for (const Case& c : {Case{6, 0, true}, Case{7, 0, false}, Case{3, 1, true}, Case{6, 2, false}}) {
    DrawRig rig;
    rig.player().standing = 1;
    rig.player().invincibleTimer = static_cast<int16_t>(c.timer);
    rig.scene().SetOverlayMode(c.overlay);
    const std::vector<Draw> d = rig.DrawOnce();
    // A hidden player is still drawn, only with alpha 0, so the number of cells does not change.
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].blendMode == int(KitBlendMode::Alpha) && d[0].blendParam == 0, c.hidden) << c.timer;
  }
}

TEST(PlayerDraw, GhostUsesTheHigherSheetsButNotForTheDiveOrTheAura) {
  struct Case {
    const char* pose;
    int fallAttack;
    int sheet;
  };
  // Standing moves from sheet 8 to 58 in the ghost state, while both dive poses stay on sheet 21.
  for (const Case& c : {Case{"standing", 0, 58}, Case{"diving", 1, 21}, Case{"landed", 2, 21}}) {
    DrawRig rig;
    Player& p = rig.player();
    rig.f.game().ghostActive = 1;
    p.facing = 1;
    p.standing = 1;
    if (c.fallAttack != 0) {
      p.SetStateFlag(1, 17, true);
      p.fallAttack = static_cast<uint8_t>(c.fallAttack);
    }
    const std::vector<Draw> d = rig.DrawOnce();
    ASSERT_EQ(d.size(), 2u) << c.pose;
    EXPECT_EQ(d[0].sheet, Sheet(c.sheet)) << c.pose;
    EXPECT_EQ(d[0].srcY, c.fallAttack == 0 ? 0 : c.fallAttack == 1 ? 216 : 324) << c.pose;
    EXPECT_EQ(d[1].sheet, Sheet(24));
    // The aura lies at 500 - 60 and 370 - 94 and is not mirrored, although the player faces the
    // other way here.
    EXPECT_EQ(std::vector<int>({d[1].x, d[1].y, d[1].srcX, d[1].srcY, d[1].w, d[1].h, d[1].mirror}),
              std::vector<int>({440, 276, 0, 0, 117, 150, 0}));
  }
  // The aura also shows a ready critical hit, and runs through its cells.
  DrawRig rig;
  Player& p = rig.player();
  p.nextHitCritical = 1;
  p.standing = 1;
  // Frame 37 with 5 frames to a cell is cell 7, and with 4 cells to a row that is column 3, row 1:
  // 3 * 117 = 351 and 1 * 150.
  p.auraFrame = 37;
  const std::vector<Draw> d = rig.DrawOnce();
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].sheet, Sheet(8));
  EXPECT_EQ(std::vector<int>({d[1].srcX, d[1].srcY}), std::vector<int>({351, 150}));
  rig.DrawOnce();
  rig.DrawOnce();
  // Three draws in all take the frame from 37 to 38, 39 and back to 0, so the aura repeats after
  // 40 frames.
  EXPECT_EQ(p.auraFrame, 0);
}

TEST(PlayerDraw, TimedPosesEndAndTheHurtPoseCoversAnAttack) {
  {  // The ground attack ends at frame 20.
    DrawRig rig;
    Player& p = rig.player();
    p.SetStateFlag(1, 12, true);
    int draws = 0;
    // The limit of 50 ends the loop even if the pose never does, and the count below then fails.
    while (p.StateFlag(12) && draws < 50) {
      // Both are set on each pass because a player who was not standing in the previous frame
      // loses the attack at once, as the next block shows.
      p.standing = p.wasStanding = 1;
      const std::vector<Draw> d = rig.DrawOnce();
      EXPECT_EQ(d.at(0).sheet, Sheet(20));
      ++draws;
    }
    EXPECT_EQ(draws, 20);
  }
  {  // ... or as soon as the player was not standing in the previous frame.
    DrawRig rig;
    Player& p = rig.player();
    p.SetStateFlag(1, 12, true);
    p.standing = 1;
    p.wasStanding = 0;
    rig.DrawOnce();
    EXPECT_EQ(p.StateFlag(12), 0);
  }
  {  // Hurt covers the attack, which resumes afterwards.
    DrawRig rig;
    Player& p = rig.player();
    p.SetStateFlag(1, 12, true);
    p.standing = p.wasStanding = 1;
    p.hurt = 1;
    std::vector<Draw> d = rig.DrawOnce();
    EXPECT_EQ(d.at(0).sheet, Sheet(14));
    // The hurt pose only takes over the drawing. The attack's flag has to survive it, or sheet 20
    // could not come back below.
    EXPECT_EQ(p.StateFlag(12), 1);
    p.hurt = 0;
    d = rig.DrawOnce();
    EXPECT_EQ(d.at(0).sheet, Sheet(20));
  }
  {  // The game-over pose counts up to 25 and moves to the lying place.
    DrawRig rig;
    Player& p = rig.player();
    p.facing = 0;
    rig.scene().SetOverlayMode(2);
    std::vector<Draw> d;
    // 30 draws go past the end of the count, which shows that it stops at 25 and does not start
    // over.
    for (int i = 0; i < 30; ++i) d = rig.DrawOnce();
    EXPECT_EQ(p.deathFrame, 25);
    EXPECT_EQ(std::vector<int>({d.at(0).x, d.at(0).y, d.at(0).srcX, d.at(0).srcY}),
              std::vector<int>({500 - 80, 370 - 56, 240, 216}));
  }
}

TEST(PlayerDraw, HighJumpDrawsItsFadingTrailFirst) {
  DrawRig rig;
  Player& p = rig.player();
  p.jumping = 1;
  p.highJumpArmed = 1;
  for (int i = 0; i < 6; ++i) {
    // Six earlier places, each 10 further left and 5 lower than the one before: 490, 375 down to
    // 440, 400.
    p.trail.x[i] = 500.0f - 10.0f * static_cast<float>(i + 1);
    p.trail.y[i] = 370.0f + 5.0f * static_cast<float>(i + 1);
  }
  p.MoveVertical(-3);
  const std::vector<Draw> d = rig.DrawOnce();
  ASSERT_EQ(d.size(), 7u);
  // The newest copy is the strongest, and each older one loses 25: 127 - 5 * 25 = 2 for the last.
  const int alpha[6] = {127, 102, 77, 52, 27, 2};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(d[i].blendMode, int(KitBlendMode::Alpha));
    EXPECT_EQ(d[i].blendParam, alpha[i]);
    EXPECT_EQ(d[i].x, 500 - 10 * (i + 1) - 60);
    EXPECT_EQ(d[i].y, 370 + 5 * (i + 1) - 68);
  }
  // The blend has to be back to none before the player's own cell, or the player would be drawn as
  // faint as the last copy.
  EXPECT_EQ(d[6].blendMode, int(KitBlendMode::None));
  EXPECT_EQ(std::vector<int>({d[6].x, d[6].y}), std::vector<int>({440, 302}));
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.StateFlag(i), 0);
  // The trail moves on only after it was drawn: the player's place enters at the front and the old
  // first place, 490, becomes the second.
  EXPECT_EQ(p.trail.x[0], 500.0f);
  EXPECT_EQ(p.trail.y[0], 370.0f);
  EXPECT_EQ(p.trail.x[1], 490.0f);
}

TEST(PlayerDraw, CastAuraPassesAndTimer) {
  DrawRig rig;
  Player& p = rig.player();
  p.standing = 1;
  p.auraTimer = 5;
  p.Draw(&rig.scene());
  std::vector<KitTraceEvent> turns;
  for (const KitTraceEvent& e : kit_harness::Trace())
    if (e.op == "KitDrawImageRotated") turns.push_back(e);
  ASSERT_EQ(turns.size(), 16u);
  // The passes alternate between a larger, faint image and one of normal size that adds more
  // light. The angle is the timer read as degrees, so 5 gives about 0.087 radians.
  for (std::size_t i = 0; i < turns.size(); ++i) {
    const auto& a = turns[i].args;
    EXPECT_EQ(static_cast<KitHandle>(a[4]), kSheetBase + 0x1000 + 43);
    EXPECT_EQ(a[0], 500);
    EXPECT_EQ(a[1], 370);
    EXPECT_NEAR(a[2], i % 2 == 0 ? 1.25 : 1.0, 1e-6);
    EXPECT_NEAR(a[3], 5 * 3.141592 / 180, 1e-6);
    EXPECT_EQ(turns[i].blendMode, int(KitBlendMode::Add));
    EXPECT_EQ(turns[i].blendParam, i % 2 == 0 ? 12 : 48);
  }
  EXPECT_EQ(p.auraTimer, 6);
  p.auraTimer = 1;
  // Each draw adds 1, so 69 draws lead from 1 to 70. The next one sets the timer to 0 instead of
  // 71.
  for (int i = 0; i < 69; ++i) p.Draw(&rig.scene());
  EXPECT_EQ(p.auraTimer, 70);
  p.Draw(&rig.scene());
  EXPECT_EQ(p.auraTimer, 0);
}

// A script may place the player at the ends of the int range: every cell,
// aura and trail copy then stays at the end of the screen the player lies
// past, whatever the camera and the cell's offset.
TEST(PlayerDraw, PlacesPastTheIntRangeStayAtItsEnds) {
  struct Place {
    float x, y, cameraX, cameraY;
    bool right, below;
  };
  struct Pose {
    const char* name;
    void (*set)(Player& p, SceneField& scene);
    int draws;  // Draw calls, the last one's drawing checked
  };
  const Pose poses[] = {
      {"standing, with the critical and cast auras",
       [](Player& p, SceneField&) {
         p.standing = 1;
         p.nextHitCritical = 1;
         p.auraTimer = 5;
       },
       1},
      {"the high jump's trail",
       [](Player& p, SceneField&) {
         p.jumping = 1;
         p.highJumpArmed = 1;
         for (int i = 0; i < 6; ++i) p.trail.x[i] = p.x, p.trail.y[i] = p.y;
         p.MoveVertical(-3);
       },
       1},
      {"lying in the game-over pose", [](Player&, SceneField& scene) { scene.SetOverlayMode(2); }, 30},
  };
  // The places lie past the int range or exactly at its lower end. There, subtracting the camera's
  // 2160 in plain 32-bit arithmetic would wrap round to 2147481488, at the far right.
  for (const Place& place : {Place{-3e9f, -3e9f, 100, 40, false, false}, Place{3e9f, 3e9f, -100, 40, true, true},
                             Place{-2147483648.0f, 3e9f, 2160, -40, false, true}}) {
    for (const Pose& pose : poses) {
      SCOPED_TRACE(pose.name);
      SCOPED_TRACE(place.x);
      DrawRig rig;
      Player& p = rig.player();
      p.x = place.x;
      p.y = place.y;
      rig.f.game().cameraX = place.cameraX;
      rig.f.game().cameraY = place.cameraY;
      // Comes after the place is set, since the trail pose copies the player's x and y into all
      // six trail entries.
      pose.set(p, rig.scene());
      for (int i = 0; i < pose.draws; ++i) {
        // Clearing before each call leaves just the last drawing in the trace, which for the
        // game-over pose comes after its count has ended.
        kit_harness::ClearTrace();
        p.Draw(&rig.scene());
      }
      int drawn = 0;
      for (const KitTraceEvent& e : kit_harness::Trace()) {
        // Compares the beginning of the name, so that plain and rotated images are both checked.
        if (e.op.rfind("KitDraw", 0) != 0) continue;
        ++drawn;
        // The limit leaves room for the camera and the cell offsets. Each axis is tested against
        // both ends, so a value in the middle fails as well.
        EXPECT_EQ(e.args[0] > 2.0e9, place.right) << e.op << " " << e.args[0];
        EXPECT_EQ(e.args[0] < -2.0e9, !place.right) << e.op << " " << e.args[0];
        EXPECT_EQ(e.args[1] > 2.0e9, place.below) << e.op << " " << e.args[1];
        EXPECT_EQ(e.args[1] < -2.0e9, !place.below) << e.op << " " << e.args[1];
      }
      // Without this, a pose that draws nothing would pass with no place checked.
      EXPECT_GT(drawn, 0);
    }
  }
}

}  // namespace
