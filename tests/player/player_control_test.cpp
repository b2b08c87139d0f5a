// Control with the input set directly: walking and facing, strokes and their
// refusals, the chain of the second character, spells, exits, the next
// spell and the screen shake.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/content_tables.h"
#include "core/input_action.h"
#include "enemy/enemy.h"
#include "event/event_script.h"
#include "platform/kit_test_control.h"
#include "player_test_support.h"

namespace {

// Direction bits of inputMask, combined with | for keys held together. The tests set such input by
// hand, call UpdateControl on the player of a rig and read the results: velocities, timers,
// spawned bullets and effects, and the overlay or event the call started. No real key state is
// involved, so what tells a new press from a held button is the latch fields, which the tests set
// or clear themselves. Most tests check one call at a time, so fields that would carry over are
// reset between calls.
constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8;

// Replaces the whole input: actions not named are cleared, so nothing stays pressed from an
// earlier call. The latches are left alone, and pressing the same button again counts as held
// until its latch is cleared.
void Press(GameState& game, int mask, std::initializer_list<InputAction> actions) {
  game.inputMask = mask;
  for (uint8_t& a : game.actionFlags) a = 0;
  for (InputAction a : actions) game.actionFlags[ActionIndex(a)] = 1;
}

// Groups count from 1 and indices from 0, so group 2, index 4 is skillStates[1][4]. The value 2 is
// what makes a skill count as learned in these tests.
void Learn(GameState& game, int group, int index) { game.skillStates[group - 1][index] = 2; }

// The pointers belong to the field's bullets and must not be used after that list is cleared.
std::vector<const Bullet*> Shots(SceneField& field, int kind) {
  std::vector<const Bullet*> found;
  for (const Bullet* b : field.bullets)
    if (b->type == kind) found.push_back(b);
  return found;
}

TEST(PlayerControl, WalkingPostsRequestsAndTurns) {
  PlayerRig rig;
  Player& p = rig.player();
  GameState& game = rig.f.game();
  Press(game, kRight | kLeft, {});
  p.UpdateControl(&rig.scene());
  EXPECT_EQ(p.horizontalVelocity, 5.0f);  // right wins
  EXPECT_EQ(p.facing, 0);
  // Put back to 0 so that the next value read can come just from the next call.
  p.horizontalVelocity = 0;
  Press(game, kLeft, {});
  p.UpdateControl(&rig.scene());
  EXPECT_EQ(p.horizontalVelocity, -5.0f);
  EXPECT_EQ(p.facing, 1);
  p.horizontalVelocity = 0;
  // The vertical keys are tested in flight.
  p.flying = 1;
  Press(game, kUp | kDown, {});
  p.UpdateControl(&rig.scene());
  EXPECT_EQ(p.verticalVelocity, -5.0f);  // up wins
}

TEST(PlayerControl, AirStrokeFacingLeft) {
  PlayerRig rig;
  Player& p = rig.player();
  p.x = 300;
  p.y = 200;
  p.facing = 1;
  Press(rig.f.game(), 0, {InputAction::Decide});
  p.UpdateControl(&rig.scene());
  const auto shots = Shots(rig.scene(), 63);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->x, 300.0f);
  // The shot starts 10 above the player's y of 200.
  EXPECT_EQ(shots[0]->y, 190.0f);
  EXPECT_EQ(shots[0]->speed, 10.0f);
  const auto cross = rig.Effects(120);
  ASSERT_EQ(cross.size(), 1u);
  // Facing left puts the effect 55 to the left of the player: 300 - 55 = 245.
  EXPECT_EQ(cross[0]->x, 245.0f);
  EXPECT_EQ(cross[0]->param, 1);
  EXPECT_EQ(p.counter2, 10);
  EXPECT_TRUE(Shots(rig.scene(), 231).empty());
  EXPECT_EQ(p.StateFlag(12), 1);
}

TEST(PlayerControl, ThreeLiveShotsRefuseAStrokeButTakeTheLatch) {
  PlayerRig rig;
  Player& p = rig.player();
  // Three strikes already alive are the limit at which another stroke is refused.
  for (int i = 0; i < 3; ++i) rig.scene().SpawnBullet(BulletKind::MeleeStrike, 0, 0, 0, 0, 0, 1, 0, 0, 0);
  Press(rig.f.game(), 0, {InputAction::Decide});
  p.UpdateControl(&rig.scene());
  EXPECT_EQ(rig.scene().bullets.size(), 3u);
  // The latch is taken although nothing was spawned, so a button kept down doesn't count as a new
  // press on the next call.
  EXPECT_EQ(rig.f.game().attackLatch, 1);
}

TEST(PlayerControl, SecondCharactersChain) {
  PlayerRig rig(2);
  Player& p = rig.player();
  GameState& game = rig.f.game();
  // The skill is learned before the chain is tried, since these steps are checked with it in
  // place.
  Learn(game, 1, 4);
  const int flags[3] = {12, 15, 16};
  const int busy[3] = {20, 20, 30};
  for (int step = 0; step < 3; ++step) {
    // The state is put back as if the last stroke had ended and the button had been released.
    // comboStep is left alone, because it carries the chain from one press to the next.
    p.standing = 1;
    p.busyTimer = 0;
    game.attackLatch = 0;
    rig.scene().bullets.Clear();  // the last press's shots are gone
    Press(game, 0, {InputAction::Decide});
    p.UpdateControl(&rig.scene());
    EXPECT_EQ(p.comboStep, step + 1);
    EXPECT_EQ(p.StateFlag(flags[step]), 1) << step;
    EXPECT_EQ(p.busyTimer, busy[step]) << step;
    EXPECT_EQ(p.counter2, 30);
  }
  // The effects are not cleared in the loop, so all three are found here in the order of the
  // strokes.
  const auto movies = rig.Effects(183);
  ASSERT_EQ(movies.size(), 3u);
  EXPECT_EQ(std::vector<int>({movies[0]->param, movies[1]->param, movies[2]->param}),
            std::vector<int>({10, 11, 12}));
}

TEST(PlayerControl, SpellTable) {
  struct Case {
    int spell;
    int cost;
    int cooldown;
    int kind;
    std::size_t count;
  };
  // The kind of the bullet need not equal the spell's number: 103 fires kind 60 and 107 kind 66.
  // Spell 102 spawns four bullets at once and 106 two.
  for (const Case& c : {Case{100, 0, 20, 100, 1}, Case{101, 1, 30, 101, 1}, Case{102, 1, 20, 102, 4},
                        Case{103, 2, 40, 60, 1}, Case{106, 3, 20, 106, 2}, Case{107, 1, 20, 66, 1}}) {
    // A new rig for each spell, so that neither the cooldown nor the bullets of the last one carry
    // over.
    PlayerRig rig;
    Player& p = rig.player();
    p.selectedSpell = static_cast<uint8_t>(c.spell);
    p.mp = 5;
    Press(rig.f.game(), 0, {InputAction::Action3});
    p.UpdateControl(&rig.scene());
    EXPECT_EQ(p.mp, 5 - c.cost) << c.spell;
    EXPECT_EQ(p.spellCooldown, c.cooldown) << c.spell;
    EXPECT_EQ(Shots(rig.scene(), c.kind).size(), c.count) << c.spell;
    EXPECT_EQ(p.StateFlag(5), 1);
  }
  // Short of MP: the pose, nothing spawned.
  PlayerRig rig;
  Player& p = rig.player();
  p.selectedSpell = 106;
  // Spell 106 costs 3, so one point is too little.
  p.mp = 1;
  Press(rig.f.game(), 0, {InputAction::Action3});
  p.UpdateControl(&rig.scene());
  EXPECT_EQ(p.StateFlag(5), 1);
  EXPECT_EQ(rig.scene().bullets.size(), 0u);
  // The failed cast still takes the latch, so the press is used up.
  EXPECT_EQ(rig.f.game().menuInputLatch, 1);
}

TEST(PlayerControl, SecondCharactersSkills) {
  struct Case {
    int skill;
    int levelB;
    int facing;
    int cost;
  };
  // Skill 104 is tried at three levels because its timer depends on them, and 102 in both
  // directions because its pillar does. The level is set through upgradeLevelOverride.
  for (const Case& c : {Case{100, 0, 0, 1}, Case{104, 0, 0, 4}, Case{104, 1, 0, 4},
                        Case{104, 2, 1, 4}, Case{102, 0, 0, 3}, Case{102, 0, 1, 3}}) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << " level B " << c.levelB
                                    << " facing " << c.facing);
    PlayerRig rig(2);
    Player& p = rig.player();
    GameState& game = rig.f.game();
    game.upgradeLevelOverride = static_cast<uint8_t>(c.levelB);
    p.x = 300.0f;
    p.y = 400.0f;
    p.facing = static_cast<uint8_t>(c.facing);
    p.selectedSpell = static_cast<uint8_t>(c.skill);
    p.mp = 5;
    Press(game, 0, {InputAction::Action3});
    p.UpdateControl(&rig.scene());
    EXPECT_EQ(p.mp, 5 - c.cost);
    EXPECT_EQ(p.nextHitCritical, c.skill == 100 ? 1 : 0);
    // Indexed by level B: level 2 gives 1200. For the other skills the timer has to stay 0.
    const int16_t companion[] = {600, 900, 1200};
    EXPECT_EQ(p.companionTimer, c.skill == 104 ? companion[c.levelB] : 0);
    const std::vector<const Bullet*> pillars = Shots(rig.scene(), 244);
    if (c.skill != 102) {
      EXPECT_TRUE(pillars.empty());
      continue;
    }
    ASSERT_EQ(pillars.size(), 1u);
    // The pillar appears 70 ahead of the player: 300 + 70 = 370 facing right, 300 - 70 = 230
    // facing left. Its height is 10 above the player's 400.
    EXPECT_EQ(pillars[0]->x, c.facing == 0 ? 370.0f : 230.0f);
    EXPECT_EQ(pillars[0]->y, 390.0f);
    // Facing left is an angle of half a turn. The constant is compared exactly, so it must have
    // the same digits as the one the skill uses.
    EXPECT_EQ(pillars[0]->angle, c.facing == 0 ? 0.0f : 3.141592f);
    EXPECT_EQ(pillars[0]->speed, 10.0f);
    // This skill raises flag 12 and leaves 5 alone, unlike the first character's spells, which
    // raise 5.
    EXPECT_EQ(p.StateFlag(12), 1);
    EXPECT_EQ(p.StateFlag(5), 0);
    EXPECT_EQ(Shots(rig.scene(), 47).size(), 1u);  // the lure
  }
}

TEST(PlayerControl, AHeldChargeSparksBetweenThirtySixAndNinetyNine) {
  struct Case {
    int counterBefore;
    bool skill;
    bool exhausted;
    int counterAfter;
    bool sparks;
  };
  // The counter is raised first and then tested: 35 becomes 36 and sparks, 99 becomes 100 and does
  // not. It stops at 100, and without the skill or with flight exhausted it doesn't move at all.
  for (const Case& c : {Case{34, true, false, 35, false}, Case{35, true, false, 36, true},
                        Case{98, true, false, 99, true}, Case{99, true, false, 100, false},
                        Case{100, true, false, 100, false}, Case{50, false, false, 50, false},
                        Case{50, true, true, 50, false}}) {
    SCOPED_TRACE(testing::Message() << "counter " << c.counterBefore << " skill " << c.skill
                                    << " exhausted " << c.exhausted);
    PlayerRig rig;
    Player& p = rig.player();
    GameState& game = rig.f.game();
    if (c.skill) Learn(game, 1, 0);
    p.x = 300.0f;
    p.y = 400.0f;
    p.flightExhausted = c.exhausted ? 1 : 0;
    p.chargeCounter = static_cast<int16_t>(c.counterBefore);
    // With the latch already set, Decide counts as held, so the call charges and starts no stroke.
    game.attackLatch = 1;  // held since an earlier frame
    Press(game, 0, {InputAction::Decide});
    // Two sparks: 90 degrees far out with param 2, then 180 degrees near with
    // param 1.
    KitTestQueueRandom({90, 0, 2, 180, 3, 1});
    p.UpdateControl(&rig.scene());
    EXPECT_EQ(p.chargeCounter, c.counterAfter);
    const std::vector<const Explosion*> sparks = rig.Effects(32);
    if (!c.sparks) {
      EXPECT_TRUE(sparks.empty());
      // All six queued numbers are still there, so without sparks no random number was drawn.
      EXPECT_EQ(rig.f.DropQueuedRandom(), 6u);
      continue;
    }
    ASSERT_EQ(sparks.size(), 2u);
    // Each spark uses three numbers: the angle, the one that decides far or near, and the param.
    // At 90 degrees and far out it lies 230 below the player, 400 + 230 = 630; at 180 degrees and
    // near it lies 80 to the left, 300 - 80 = 220. The tolerance allows for rounding in the sine
    // and cosine.
    EXPECT_NEAR(sparks[0]->x, 300.0f, 0.01f);
    EXPECT_NEAR(sparks[0]->y, 630.0f, 0.01f);
    EXPECT_EQ(sparks[0]->variant, 1);
    EXPECT_EQ(sparks[0]->param, 2);
    EXPECT_NEAR(sparks[1]->x, 220.0f, 0.01f);
    EXPECT_NEAR(sparks[1]->y, 400.0f, 0.01f);
    EXPECT_EQ(sparks[1]->variant, 0);
    EXPECT_EQ(sparks[1]->param, 1);
    EXPECT_TRUE(Shots(rig.scene(), 63).empty());  // held: no stroke
  }
}

TEST(PlayerControl, ExitLinksFollowTheirRule) {
  // Returns stage and door as a pair, or an empty vector where FindExitLink gives null.
  auto link = [](int a, int s, int e) {
    const ExitLink* l = FindExitLink(a, s, e);
    return l ? std::vector<int>({l->stage, l->door}) : std::vector<int>();
  };
  EXPECT_EQ(link(2, 5, 1), std::vector<int>({4, 2}));
  EXPECT_EQ(link(2, 9, 2), std::vector<int>({1, 1}));
  EXPECT_EQ(link(1, 1, 0), std::vector<int>({0, 0}));
  EXPECT_EQ(link(1, 1, 1), std::vector<int>({1, 1}));
  EXPECT_EQ(link(3, 4, 3), std::vector<int>({1, 1}));
  EXPECT_TRUE(link(12, 1, 0).empty());

  PlayerRig rig;
  GameState& game = rig.f.game();
  // The same area, stage and exit as the first link above, so the control has to arrive at stage
  // 4, door 2.
  game.areaId = 2;
  game.stageId = 5;
  game.pendingBlockAction = 1;
  Press(game, kUp, {});
  rig.player().UpdateControl(&rig.scene());
  EXPECT_EQ(game.exitRequested, 1);
  EXPECT_EQ(rig.scene().exitStage, 4);
  EXPECT_EQ(rig.scene().exitDoor, 2);
  EXPECT_EQ(rig.scene().overlayMode, 4);
  EXPECT_EQ(game.pendingBlockAction, 99);
}

TEST(PlayerControl, UpAtATalkTriggerStartsItsEventOncePerPress) {
  PlayerRig rig;
  Player& p = rig.player();
  SceneField& field = rig.scene();
  GameState& game = rig.f.game();
  // The event is expected to mark this enemy, so it has to be in the field before the event
  // starts.
  field.SpawnEnemy(1, EnemyType::NerineRemains, 300.0f, 300.0f, 0, EnemySpawnBytes{});
  Enemy& remains = *field.enemies.back();
  game.pendingEventId = 15;
  game.menuInputLatch = 1;  // the button still held from before
  Press(game, kUp, {InputAction::Pause, InputAction::QuickItem});
  p.UpdateControl(&field);
  EXPECT_EQ(field.eventScript, nullptr);
  EXPECT_EQ(field.overlayMode, 0);  // pause is not looked at either
  EXPECT_EQ(remains.flagC, 0);

  EXPECT_EQ(game.pendingEventId, 0);  // each frame's trigger is posted anew
  // The refused call has used up the request, so it is posted again as the next frame would do it.
  game.pendingEventId = 15;
  game.menuInputLatch = 0;
  Press(game, kUp, {});
  p.UpdateControl(&field);
  ASSERT_NE(field.eventScript, nullptr);
  EXPECT_EQ(field.overlayMode, 3);
  EXPECT_EQ(remains.flagC, 1);
  // Starting the event takes the latch, so holding up does not start it a second time.
  EXPECT_EQ(game.menuInputLatch, 1);
}

TEST(PlayerControl, AnEventSpotMadeByAnEventStartsItsOwnEventWhenUpIsPressed) {
  // Spots 231 to 239 come from an event's create_block; each
  // asks for event type - 90, which up then starts from its own script.
  PlayerRig rig;
  SceneField& field = rig.scene();
  GameState& game = rig.f.game();
  // Writes an event script as a text file in the rig's folder, where EventScript finds it by its
  // number.
  auto script = [&](int number, const std::string& text) {
    rig.f.folder().Write("patch1/evx/" + std::to_string(number) + ".txt", std::vector<uint8_t>(text.begin(), text.end()));
  };
  for (int type = 231; type <= 239; ++type) {
    SCOPED_TRACE(type);
    // Type 231 asks for event 141 and type 239 for event 149.
    const int event = type - 90;
    std::string lines;
    for (int i = 0; i <= type - 231; ++i) lines += "wait_time\t10\r\n";  // a length of its own
    script(event, lines);
    script(1, "create_block\t" + std::to_string(type) + "\t5\t6\r\nHOLD\r\n");
    // Cleared so that back() below is the spot made in this round.
    field.blocks.Clear();
    EventScript maker(1, &field);
    maker.Run(&field);
    ASSERT_FALSE(field.blocks.empty());
    Block& spot = *field.blocks.back();
    ASSERT_EQ(spot.type, type);
    // The script places the block at column 5, row 6, and the expected position is 40 times each:
    // 200 and 240.
    EXPECT_EQ(spot.x, 200.0f);
    EXPECT_EQ(spot.y, 240.0f);

    Player& p = rig.player();
    // The player stands 20 to the right of and 20 below the spot's position, where its Update
    // notices him and posts the event.
    p.x = 220.0f;
    p.y = 260.0f;
    game.pendingEventId = 0;
    spot.Update(&field);
    EXPECT_EQ(game.pendingEventId, event);
    // Starting an event leaves a script, an overlay mode and the latch behind, as the talk trigger
    // test shows. All three are reset so that this press can start one.
    field.eventScript.reset();
    field.SetOverlayMode(0);
    game.menuInputLatch = 0;
    Press(game, kUp, {});
    p.UpdateControl(&field);
    ASSERT_NE(field.eventScript, nullptr);
    EXPECT_EQ(field.eventScript->eventNumber, event);
    // Type 231 has a script of one line and type 239 one of nine, so the count shows that the
    // script's own file was read and not just its number set.
    EXPECT_EQ(field.eventScript->lineCount, type - 230);
    field.eventScript.reset();
  }
}

TEST(PlayerControl, PauseOpensItsWindowOncePerPress) {
  PlayerRig rig;
  SceneField& field = rig.scene();
  GameState& game = rig.f.game();
  Press(game, 0, {InputAction::Pause});
  rig.player().UpdateControl(&field);
  EXPECT_EQ(field.overlayMode, 1);
  EXPECT_EQ(game.menuInputLatch, 1);
  // The window is closed by hand while the latch stays set, so the second call sees a held button
  // and must not open it again.
  field.SetOverlayMode(0);
  rig.player().UpdateControl(&field);  // still held
  EXPECT_EQ(field.overlayMode, 0);
}

TEST(PlayerControl, NextSpellSkipsToTheNextLearned) {
  PlayerRig rig;
  Player& p = rig.player();
  GameState& game = rig.f.game();
  Learn(game, 2, 1);
  Learn(game, 2, 4);
  // The two learned skills are spells 101 and 104. From 104 the search runs past the end and
  // starts over, reaching 101.
  p.selectedSpell = 104;
  Press(game, 0, {InputAction::NextSpell});
  p.UpdateControl(&rig.scene());
  EXPECT_EQ(p.selectedSpell, 101);
  // The choice is kept both in the player and in the game state, and the two must agree.
  EXPECT_EQ(game.selectedSpell, 101);
  ASSERT_EQ(rig.scene().frontEffects.size(), 1u);
  EXPECT_EQ(rig.scene().frontEffects.back()->param, 1);
}

TEST(PlayerControl, ShakeStaysInItsRangeAndEnds) {
  // Largest offset on each axis for strengths 0, 1 and 2.
  const int limits[3] = {4, 10, 15};
  for (int strength = 0; strength < 3; ++strength) {
    PlayerRig rig;
    GameState& game = rig.f.game();
    game.shakeStrength = static_cast<uint8_t>(strength);
    game.shakeFrames = 30;
    Press(game, 0, {});
    for (int i = 0; i < 30; ++i) {
      rig.player().UpdateControl(&rig.scene());
      EXPECT_LE(std::abs(game.shakeX), float(limits[strength]));
      EXPECT_LE(std::abs(game.shakeY), float(limits[strength]));
    }
    // After 30 calls the 30 frames are used up, and the offsets must be back at exactly 0 so that
    // the screen is not left shifted.
    EXPECT_EQ(game.shakeX, 0.0f);
    EXPECT_EQ(game.shakeY, 0.0f);
  }
}

}  // namespace
