// Sorane: standing on blocks, the pause, the moves, the attacks and the
// last spell after its defeat, each started from its state.
#include <cmath>

#include "area6_boss_test_support.h"
#include "core/achievements.h"
#include "enemy/enemy_type.h"

namespace {

using namespace area6_test;
// State 99 starts no move or attack, but standing, falling and landing go on in it, so the block
// test can watch them alone.
constexpr uint8_t kMoving = 1, kAttacking = 2, kLastSpell = 4, kPause = 15, kOnlyDraws = 99;

class SoraneBoss : public StoryBossTest {
 protected:
  // The default y of 760 is the standing height on a block whose top is at 800, 40 below the
  // boss's centre. Facing 0 is right and 1 is left.
  Enemy& Sorane(uint8_t state, float x = 2080.0f, float y = 760.0f, uint8_t facing = 0) {
    Enemy& s = Boss(EnemyType::Sorane, 1, x, y, facing);
    s.state = state;
    return s;
  }
  // Every shot of a kind the next n frames fire, with the frame it came in.
  std::vector<std::pair<int, ShotCall>> ShotsOver(Enemy& s, int n, BulletKind kind) {
    // The recorded shots are taken after each single frame, which is what ties a shot to its frame
    // number. Shots of other kinds are taken too and dropped, so a test cannot ask for them
    // afterwards.
    std::vector<std::pair<int, ShotCall>> seen;
    for (int frame = 1; frame <= n; ++frame) {
      Frames(s, 1);
      for (const ShotCall& c : TakeShots())
        if (c.kind == ToInt(kind)) seen.push_back({frame, c});
    }
    return seen;
  }
};

TEST_F(SoraneBoss, ItStandsOnTheFirstBlockInListOrder) {
  // Both tiles meet its hit rectangle; the lower one comes first in the list.
  field().SpawnBlock(10, 52.0f, 20.0f);  // top y 800
  // Block coordinates count in units of 40: 52 x 40 = 2080 and 19.5 x 40 = 780.
  field().SpawnBlock(10, 52.0f, 19.5f);  // top y 780
  Enemy& s = Sorane(kOnlyDraws, 2090.0f, 770.0f);
  Frames(s, 1);
  EXPECT_EQ(s.flagB, 1);
  // 800 - 40 = 760. Standing on the block with its top at 780 would give 740, so the height shows
  // which block was taken.
  EXPECT_EQ(s.y, 760.0f);
  EXPECT_EQ(s.fallSpeed, 0.0f);

  // Running off a ledge: falling once the fall speed passes 0.8; landing,
  // running again if it moved the frame before, else idle.
  for (const bool moving : {false, true}) {
    SCOPED_TRACE(moving);
    field().enemies.Clear();
    field().blocks.Clear();
    field().SpawnBlock(10, 52.0f, 20.0f);
    Enemy& r = Sorane(kOnlyDraws, 2090.0f, 700.0f);
    r.pose = 8;
    // The fall speed grows by 0.4 a frame: 0.4, 0.8, then 1.2 in the third frame, the first value
    // past 0.8. Until then the running pose is kept, so a tiny drop does not break the run.
    Frames(r, 2);
    EXPECT_EQ(r.pose, 8);  // 0.8: not yet
    Frames(r, 1);
    EXPECT_EQ(r.pose, 26);
    while (r.flagB == 0) {
      // The shift is made before the frame runs, so the landing frame sees an x that differs from
      // the one before and goes back to running.
      if (moving) r.x += 1.0f;
      Frames(r, 1);
    }
    EXPECT_EQ(r.y, 760.0f);
    EXPECT_EQ(r.pose, moving ? 8 : 0);
  }
}

TEST_F(SoraneBoss, EveryAttackFollowsA61FramePauseAndFacesThePlayer) {
  Floor();
  Enemy& s = Sorane(EnemyState::New);
  EXPECT_EQ(FramesUntil(s, [&] { return s.state == kPause; }), 61);
  // The player is put on the left only once the pause has begun. The facing of 1 at the end
  // therefore shows that the boss turns during or after the pause.
  player().x = 1800.0f;
  player().y = 760.0f;
  EXPECT_EQ(FramesUntil(s, [&] { return s.state == kAttacking; }), 61);
  EXPECT_EQ(s.facing, 1);
  EXPECT_EQ(s.timerA, 0);
}

TEST_F(SoraneBoss, TheBackDashIsSkippedFarAwayAndCountsItsTravelAgainstAWall) {
  Floor();
  Enemy& far = Sorane(kMoving, 2000.0f, 760.0f);
  player().x = 2300.0f;
  player().y = 760.0f;
  // The draw of 2 picks the back-dash here as in the cases below. At a distance of 300 it goes
  // straight to the pause, while the cases at 200 carry it out.
  KitTestQueueRandom({2});
  Frames(far, 1);
  EXPECT_EQ(far.state, kPause);
  EXPECT_EQ(far.timerB, 0);

  struct Case {
    float x, playerX;
    std::vector<float> steps;  // the first moves
    float endX;
  };
  // The steps shrink by 0.5 from 12 to 5 in fifteen frames, 127.5 in all, and 35 more steps of 5
  // give 302.5, the first total above 300. In the second case the wall lets five steps through, 55
  // in all, so the boss stops at 1595.
  const Case cases[] = {
      {2000.0f, 2200.0f, {12.0f, 11.5f, 11.0f}, 2000.0f - 302.5f},
      {1650.0f, 1850.0f, {12.0f, 11.5f, 11.0f}, 1650.0f - 12.0f - 11.5f - 11.0f - 10.5f - 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    field().enemies.Clear();
    Enemy& s = Sorane(kMoving, c.x, 760.0f, 1);
    player().x = c.playerX;
    KitTestQueueRandom({2});
    // The first 29 frames are a wind-up on the spot. Frame 30 sets the pose and turns the boss to
    // the player on its right, and the travel to the left starts in the frame after.
    Frames(s, 29);
    EXPECT_EQ(s.x, c.x);
    Frames(s, 1);
    EXPECT_EQ(s.pose, 9);
    EXPECT_EQ(s.facing, 0);
    EXPECT_TRUE(Has(Sounds(), SoundEffect::HJump1));
    std::vector<float> steps;
    while (s.state == kMoving) {
      const float before = s.x;
      Frames(s, 1);
      steps.push_back(before - s.x);
    }
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(std::vector<float>(steps.begin(), steps.begin() + 3), c.steps);
    EXPECT_FLOAT_EQ(s.x, c.endX);
    // velocityX holds the distance dashed so far, not a speed. It grows against the wall as well,
    // where x no longer changes; otherwise the dash at 1650 would never reach 300 and never end.
    EXPECT_GT(s.velocityX, 300.0f);
    EXPECT_LE(s.velocityX - 5.0f, 300.0f);
    EXPECT_EQ(s.pose, 9);    // held until the next pose
    EXPECT_EQ(s.facing, 0);  // the back-dash does not face the player at its end
  }
}

TEST_F(SoraneBoss, AWalkToTheSidesEndsInAJumpInPlace) {
  Floor();
  struct Case {
    int goalDraw;
    float goal;
    bool jumps;
  };
  for (const Case c : {Case{1, 2360.0f, true}, Case{0, 2080.0f, false}}) {
    SCOPED_TRACE(c.goal);
    field().enemies.Clear();
    Enemy& s = Sorane(kMoving, 1800.0f, 760.0f);
    player().x = 1500.0f;
    // The first number picks the walk and the second its goal, 0 for the middle and 1 for the
    // right side.
    KitTestQueueRandom({1, c.goalDraw});
    Frames(s, 1);
    EXPECT_EQ(s.targetX, c.goal);
    EXPECT_EQ(s.pose, 8);
    const int walk = FramesUntil(s, [&] { return s.x > c.goal; });
    // The boss walks 5 a frame and has to pass the goal, not just reach it: (2360 - 1800) / 5 =
    // 112 frames end exactly on it, and the 113th goes past. For 2080 it is 56 + 1 = 57.
    EXPECT_EQ(walk, int((c.goal - 1800.0f) / 5.0f) + 1);
    Frames(s, 1);
    if (!c.jumps) {
      EXPECT_EQ(s.state, kPause);
      EXPECT_EQ(s.pose, 0);
      EXPECT_EQ(s.facing, 1);  // faces the player
      continue;
    }
    // timerB at 10 marks the jump that follows a walk to the side. The next frame takes off with
    // the full lift of 15.
    EXPECT_EQ(s.timerB, 10);
    Frames(s, 1);
    EXPECT_EQ(s.pose, 25);
    EXPECT_FLOAT_EQ(s.y, 760.0f - 15.0f);
    EXPECT_TRUE(Has(Sounds(), SoundEffect::HJump1));
    // The top: the lift (15 less 0.3 a frame) falls below the fall speed
    // (0.4 a frame more), 21 or 22 frames on as the floats round.
    const int rise = FramesUntil(s, [&] { return s.pose == 26; });
    // The two speeds cross where 15 - 0.3n = 0.4n, at n = 21.4.
    EXPECT_GE(rise, 21);
    EXPECT_LE(rise, 22);
    FramesUntil(s, [&] { return s.flagB == 1; });
    EXPECT_EQ(s.y, 760.0f);
    // After landing, the boss stays in the move for 50 more frames before the pause, and here it
    // does face the player at the end.
    EXPECT_EQ(FramesUntil(s, [&] { return s.state == kPause; }), 50);
    EXPECT_EQ(s.facing, 1);
  }
}

TEST_F(SoraneBoss, TheShotBurstPlaysOneOfTwoVoices) {
  Floor();
  struct Case {
    int draw;
    std::vector<int> voices;
  };
  for (const Case& c : {Case{29, {17}}, Case{45, {25}}, Case{60, {}}}) {
    SCOPED_TRACE(c.draw);
    field().enemies.Clear();
    field().explosions.Clear();
    Enemy& s = Sorane(kAttacking);
    player().x = 2400.0f;
    player().y = 760.0f;
    // The first number picks the attack, the second the voice: 29 plays 17, 45 plays 25 and 60
    // plays none.
    KitTestQueueRandom({0, c.draw});
    Frames(s, 1);
    EXPECT_EQ(Voices(kHeroineVoiceBase), c.voices);
    const auto charges = OfType(TakeEffects(), ExplosionType::Charge);
    ASSERT_EQ(charges.size(), 1u);
    // The charge stands 40 ahead of the boss on the side it faces, while the shots further down
    // start at its centre.
    EXPECT_EQ(charges[0].x, 2120.0f);
    EXPECT_EQ(charges[0].y, 760.0f);
    EXPECT_EQ(s.pose, 13);
    // One frame has already run, so index 59 here is the attack's frame 60, and these 179 frames
    // end on frame 180, where the boss goes back to moving.
    const auto shots = ShotsOver(s, 179, BulletKind::WallBurstShot);
    ASSERT_EQ(shots.size(), 6u);
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_EQ(shots[i].first, 59 + int(i));  // frames 60 to 65
      EXPECT_EQ(shots[i].second.angle, 0.0f);
      EXPECT_EQ(shots[i].second.speed, 25.0f);
      EXPECT_EQ(shots[i].second.variant, 1.0f);
      EXPECT_EQ(shots[i].second.x, 2080.0f);
    }
    EXPECT_EQ(s.state, kMoving);
  }
}

TEST_F(SoraneBoss, LightningRowsStrikeTheirColumns) {
  Floor();
  struct Case {
    int pattern;
    std::vector<float> columns;
  };
  // The columns run outwards from the boss at 2080, left before right: 80, 200 and 360 away in the
  // first row, 0, 120 and 240 in the second. The columns of one row lie between those of the
  // other.
  const Case cases[] = {{0, {2000, 2160, 1880, 2280, 1720, 2440}}, {1, {2080, 1960, 2200, 1840, 2320}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    field().enemies.Clear();
    field().explosions.Clear();
    Enemy& s = Sorane(kAttacking);
    KitTestQueueRandom({3, 100});
    Frames(s, 49);
    // Effects and shots of the first 49 frames are thrown away, so that the lists below hold just
    // what the row itself makes. The pattern is queued this late because it is drawn in frame 50.
    TakeEffects();
    TakeShots();
    KitTestQueueRandom({c.pattern});
    Frames(s, 1);
    std::vector<float> marks;
    for (const auto& e : OfType(TakeEffects(), ExplosionType::Charge)) {
      marks.push_back(e.x);
      EXPECT_EQ(e.y, 760.0f);
    }
    EXPECT_EQ(marks, c.columns);
    // Marks come in frame 50, bolts and slashes by frame 120, strikes by frame 124, and the attack
    // ends in frame 171. Comparing whole lists checks the order of the columns as well as their
    // places.
    Frames(s, 70);
    std::vector<float> bolts, slashes;
    for (const ShotCall& b : TakeShots()) {
      EXPECT_EQ(b.kind, ToInt(BulletKind::LightningBolt));
      EXPECT_EQ(b.y, 740.0f);
      bolts.push_back(b.x);
    }
    for (const auto& e : OfType(TakeEffects(), ExplosionType::Slash2b)) {
      EXPECT_EQ(e.y, 560.0f);
      slashes.push_back(e.x);
    }
    EXPECT_EQ(bolts, c.columns);
    EXPECT_EQ(slashes, c.columns);
    EXPECT_TRUE(Has(Sounds(), SoundEffect::Electric1));
    Frames(s, 4);
    std::vector<float> strikes;
    for (const ShotCall& b : TakeShots()) {
      EXPECT_EQ(b.kind, ToInt(BulletKind::SlashStrike));
      EXPECT_EQ(b.y, 720.0f);
      strikes.push_back(b.x);
    }
    EXPECT_EQ(strikes, c.columns);
    EXPECT_EQ(FramesUntil(s, [&] { return s.state == kMoving; }), 47);
  }
}

TEST_F(SoraneBoss, TheAmuletFanSpreadsAroundThePlayer) {
  Floor();
  Enemy& s = Sorane(kAttacking);
  player().x = 2500.0f;
  player().y = 760.0f;  // straight right
  KitTestQueueRandom({6, 100});
  const auto shots = ShotsOver(s, 121, BulletKind::Amulet);
  ASSERT_EQ(shots.size(), 6u);
  for (size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(i);
    const ShotCall& a = shots[i].second;
    EXPECT_EQ(shots[i].first, 30 + 3 * int(i));
    EXPECT_EQ(a.x, 2120.0f);
    // The fan is not even about the aim: six amulets at -15, -10, -5, 0, 5 and 10 degrees, one
    // every three frames from 30 to 45. Their variant rises by 10 from 30 to 80.
    EXPECT_NEAR(a.angle, float(-15 + 5 * int(i)) * 3.141592f / 180.0f, 1e-5);
    EXPECT_EQ(a.variant, float(30 + 10 * int(i)));
    EXPECT_EQ(a.speed, 2.0f);
    EXPECT_EQ(a.factor, 1.03f);
  }
  EXPECT_EQ(s.state, kMoving);
  // Both counters must be back at 0, or the next attack would start with what this one left in
  // them.
  EXPECT_EQ(s.timerC, 0);
  EXPECT_EQ(s.timerD, 0);
}

TEST_F(SoraneBoss, TheOrbAttackBurstsAnOrbOrMakesOne) {
  Floor();
  // With an orb out: no summon, every orb bursts at frame 10.
  Enemy& orb = Boss(EnemyType::YinYangOrb, 1, 2000.0f, 500.0f);
  Enemy& s = Sorane(kAttacking);
  KitTestQueueRandom({5});
  Frames(s, 9);
  EXPECT_NE(orb.state, 4);
  Frames(s, 1);
  EXPECT_EQ(orb.state, 4);
  // 10 + 111 = 121 frames in all. The count of two that follows, the boss and the old orb, shows
  // that no new one was made.
  EXPECT_EQ(FramesUntil(s, [&] { return s.state == kMoving; }), 111);
  EXPECT_EQ(field().enemies.size(), 2u);

  // Without one: a new orb above the boss at frame 50.
  field().enemies.Clear();
  Enemy& t = Sorane(kAttacking, 2080.0f, 760.0f, 1);
  KitTestQueueRandom({5});
  Frames(t, 19);
  // Emptying the effects after frame 19 leaves the charge of frame 20 alone in the list. It stands
  // at 760 - 100 = 660, where the orb appears in frame 50.
  TakeEffects();
  Frames(t, 1);
  const auto charges = OfType(TakeEffects(), ExplosionType::Charge);
  ASSERT_EQ(charges.size(), 1u);
  EXPECT_EQ(charges[0].y, 660.0f);
  Frames(t, 29);
  EXPECT_EQ(field().enemies.size(), 1u);
  Frames(t, 1);
  ASSERT_EQ(field().enemies.size(), 2u);
  const Enemy& made = *field().enemies.back();
  EXPECT_EQ(made.type, int16_t(EnemyType::YinYangOrb));
  EXPECT_EQ(made.x, 2080.0f);
  EXPECT_EQ(made.y, 660.0f);
  EXPECT_EQ(made.facing, 1);
  EXPECT_EQ(made.level, 1);
  EXPECT_EQ(made.spawnParams, (EnemySpawnBytes{1, 1, 1, 1, 0, 0, 0, 0, 1, 0, 0}));
  EXPECT_TRUE(Has(Sounds(), SoundEffect::Spawn1));
}

TEST_F(SoraneBoss, DefeatedItCastsTheLastSpellAndNeverDies) {
  Floor();
  GameState& game = Game();
  game.musicFade = 1.0f;
  player().hp = player().maxHp = 5;
  Enemy& orb = Boss(EnemyType::YinYangOrb, 1, 2000.0f, 500.0f);
  Enemy& s = Sorane(kMoving);
  s.TakeDamage(30000);
  ASSERT_EQ(s.state, EnemyState::Dying);
  Frames(s, 1);
  EXPECT_EQ(s.pose, 30);
  EXPECT_EQ(s.invulnerable, 1);
  // Under a window the defeat's count runs on, and nothing else.
  field().SetOverlayMode(3);
  const float y = s.y;
  Frames(s, 30);
  // One frame before the window and 30 under it make 31. The switch to the last spell then comes
  // after 1 + 30 + 38 = 69 frames of defeat.
  EXPECT_EQ(s.frame, 31);
  EXPECT_EQ(s.y, y);
  field().SetOverlayMode(0);
  EXPECT_EQ(FramesUntil(s, [&] { return s.state == kLastSpell; }), 38);
  EXPECT_EQ(s.pose, 25);  // the spell began in the same frame
  EXPECT_EQ(orb.dead, 1);
  EXPECT_EQ(s.flagA, 1);

  // Up to (2080, 400) after 120 frames, then 120 more there.
  EXPECT_EQ(FramesUntil(s, [&] { return s.timerB == 1; }), 120);
  EXPECT_EQ(Voices(kHeroineVoiceBase), std::vector<int>{91});
  FramesUntil(s, [&] { return s.timerB == 2; });
  EXPECT_LT(std::hypot(s.x - 2080.0f, s.y - 400.0f), 40.0f);
  EXPECT_EQ(FramesUntil(s, [&] { return s.timerB == 3; }), 121);

  player().invincibleTimer = 0;
  int fades = 0, secondVoices = 0;
  std::vector<int> scripted;
  for (int t = 1; t <= 600; ++t) {
    const uint8_t before = game.scriptedDefeat;
    Frames(s, 1);
    if (game.scriptedDefeat != before) scripted.push_back(t);
    fades += kit_harness::CountTrace("KitSetMusicVolume");
    // The comparison adds 1 only for voice 52 at t = 370, so the total of 1 fixes the frame as
    // well as the voice.
    for (int v : Voices(kSecondVoiceBase)) secondVoices += v == 52 && t == 370;
    if (t == 180) {
      EXPECT_EQ(player().hp, 0);
      EXPECT_EQ(player().locked, 1);
    }
    if (t == 200) {
      EXPECT_EQ(fades, 0);
    }
    EXPECT_EQ(field().whiteOut != 0, t >= 570) << t;
  }
  EXPECT_EQ(scripted, (std::vector<int>{180, 470}));
  EXPECT_EQ(game.scriptedDefeat, 2);
  // 0.03 a frame from 1.0 needs 34 frames: 33 leave 0.01, and the 34th gives -0.02, where the fade
  // stops.
  EXPECT_EQ(fades, 34);  // 1.0 to a little below 0
  EXPECT_LE(game.musicFade, 0.0f);
  EXPECT_GT(game.musicFade, -0.03f);
  EXPECT_EQ(secondVoices, 1);
  EXPECT_EQ(s.dead, 0);
}

TEST_F(SoraneBoss, TheNoSkillEndingNeedsEveryListedSkillUnused) {
  struct Case {
    uint8_t character;
    int group, index;  // the skill set, or group 0 for none
    bool unlocks;
  };
  // Which skills count depends on the character: group 2, index 5 blocks the ending for character
  // 1 but not for character 2. Groups are numbered from 1 so that 0 can mean no skill used, hence
  // the group - 1 below.
  const Case cases[] = {
      {1, 0, 0, true}, {1, 4, 8, false}, {2, 2, 5, true}, {1, 2, 5, false}, {2, 1, 1, false}, {2, 3, 7, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.character) + " " + std::to_string(c.group) + "/" + std::to_string(c.index));
    field().enemies.Clear();
    field().whiteOut = 0;
    GameState& game = Game();
    for (auto& group : game.skillStates)
      for (uint8_t& skill : group) skill = 0;
    // The flag and the skill states outlive a case, so they are cleared each time; a flag set by
    // the first case would otherwise pass for an unlock in the later ones.
    game.gameFlags[26] = 0;
    game.popupBusy = 0;
    game.character = c.character;
    if (c.group != 0) game.skillStates[c.group - 1][c.index] = 2;
    // The storm's last frames.
    Enemy& s = Sorane(kLastSpell);
    s.timerA = 1;
    s.timerB = 3;
    // Five frames from 565 reach 570, the frame in which the white-out starts. The other values
    // are those a spell that has run this far holds: stage 3, and flagA already set at its start.
    s.timerC = 565;
    s.flagA = 1;
    Frames(s, 5);
    EXPECT_EQ(field().whiteOut, 1);
    EXPECT_EQ(game.gameFlags[26] != 0, c.unlocks);
  }
}

}  // namespace
