// The talk area, the voice area and the doll-user's remains.
#include <gtest/gtest.h>

#include <string>

#include "event/event_script.h"
#include "gimmick_test_support.h"
#include "platform/kit_test_control.h"

namespace {

// These tests run invisible areas, enemies 40 and 41, and the remains, enemy 59, through single
// updates and check what they start. The player is placed in or beside the area first, because one
// Update both sets the rectangle and tests for the player. Talk areas are judged by the event
// script and pending event id, voice areas by the voices in the trace, and the remains by their
// draws. Each case builds a new FieldFixture, since event flags, boss states and the played mark
// would otherwise carry over.
constexpr float kAreaX = 200.0f;
constexpr float kAreaY = 200.0f;

// A talk area of 3 x 2 cells at (200, 200) for the event; the player inside.
Enemy& TalkArea(SceneField& field, uint8_t level, uint8_t eventId) {
  // Cells are 40 px, so the area spans x 200 to 320 and y 200 to 280. The player at (260, 240)
  // stands in its middle.
  field.player.x = kAreaX + 60.0f;
  field.player.y = kAreaY + 40.0f;
  return Spawn(field, 40, level, kAreaX, kAreaY, 0, Params(3, 2, eventId));
}

// Both halves matter: a script must be loaded and the overlay must be in mode 3, the mode a
// running event holds.
bool Started(SceneField& field) { return field.eventScript != nullptr && field.GetOverlayMode() == 3; }

// The level picks whom the area serves: level 2 fires for character 2 alone, level 3 for all three
// characters, and level 1 is tried with character 1. The rectangle and the frame count are checked
// in the silent cases too, so a refused character must not skip the setup.
TEST(TalkArea, SetsItsRectangleOnTheFirstFrameAndServesItsCharacters) {
  const struct {
    uint8_t level, character;
    bool fires;
  } cases[] = {{2, 1, false}, {2, 3, false}, {2, 2, true}, {1, 1, true},
               {3, 1, true},  {3, 2, true},  {3, 3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << int(c.level) << " character " << int(c.character));
    FieldFixture f;
    SceneField& field = EmptyFieldWithPlayer(f);
    f.game().character = c.character;
    Enemy& area = TalkArea(field, c.level, 77);
    area.Update(field);
    EXPECT_EQ(area.GetHitRectOffsets(), (EntityRect{0, 0, 120, 80}));
    EXPECT_EQ(area.frame, 1);
    EXPECT_EQ(Started(field), c.fires);
    if (c.fires) {
      EXPECT_EQ(f.game().pendingEventId, 77);
      EXPECT_EQ(field.eventScript->originX, 0.0f);  // not a gated event
      EXPECT_EQ(field.eventScript->originY, 0.0f);
    }
  }
}

// Each variant breaks one condition and leaves the others met, so a failure names the check that
// was lost. In order: the event's flag is already set, the event id is 0, the player is
// intangible, an overlay is open, the player stands outside.
TEST(TalkArea, RestsForASeenEventNoEventAnIntangiblePlayerOrAWindow) {
  for (int variant = 0; variant < 5; ++variant) {
    SCOPED_TRACE(variant);
    FieldFixture f;
    SceneField& field = EmptyFieldWithPlayer(f);
    f.game().character = 1;
    Enemy& area = TalkArea(field, 3, variant == 1 ? 0 : 77);
    if (variant == 0) f.game().eventFlags[77] = 1;
    if (variant == 2) field.player.intangible = 1;
    if (variant == 3) field.SetOverlayMode(1);
    // This puts the player at x 340, 20 px past the right edge at 320.
    if (variant == 4) field.player.x = kAreaX + 140.0f;  // beside it
    area.Update(field);
    EXPECT_EQ(field.eventScript, nullptr);
    EXPECT_EQ(f.game().pendingEventId, 0);
    EXPECT_EQ(area.GetHitRectOffsets(), (EntityRect{0, 0, 120, 80}));  // set even so
  }
}

// A gated event holds back until enough areas have a boss state set, and its script then takes the
// area's position as its origin. Event 192 is not gated, so it fires at once with origin (0, 0).
// Event 180 also fires at once but counts as gated, so its origin is (200, 200).
TEST(TalkArea, GatedEventsWaitForTheAreaBossesAndStartAtTheArea) {
  const struct {
    uint8_t eventId;
    std::vector<int> areasMet;  // each set to 3 (wave started) in turn
    int firesAfter;             // how many met before it fires; -1 never
  } cases[] = {
      {183, {1, 5, 7}, 3}, {180, {}, 0}, {150, {12, 2}, 2},  // area 12 does not count
      {91, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, -1}, {191, {1, 2, 3, 4, 5, 6, 7}, -1},
      {192, {}, 0},  // the stored sixteenth pair is never read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.eventId));
    FieldFixture f;
    SceneField& field = EmptyFieldWithPlayer(f);
    f.game().character = 1;
    Enemy& area = TalkArea(field, 3, c.eventId);
    int fired = -1;
    // The first pass updates with no area met, so a result of 0 means the event needed none. The
    // loop stops at the first start, which makes fired the smallest number that was enough.
    for (size_t met = 0; met <= c.areasMet.size() && fired < 0; ++met) {
      // Odd steps store 3 and even steps 1, so both values have to count as met. For event 183
      // areas 1, 5 and 7 get 3, 1 and 3, and it starts only after the third.
      if (met > 0) f.game().areaBossState[c.areasMet[met - 1]] = met % 2 == 0 ? 1 : 3;
      area.Update(field);
      if (Started(field)) fired = int(met);
    }
    EXPECT_EQ(fired, c.firesAfter);
    if (fired >= 0) {
      const bool gated = c.eventId != 192;
      EXPECT_EQ(field.eventScript->originX, gated ? kAreaX : 0.0f);
      EXPECT_EQ(field.eventScript->originY, gated ? kAreaY : 0.0f);
      EXPECT_EQ(f.game().pendingEventId, c.eventId);
    }
  }
}

// The area looks at the event flag again after the script ends. If the script set it the area
// rests, otherwise the player still standing inside starts the event anew.
TEST(TalkArea, AnEventThatLeavesItsFlagUnsetStartsAgainAfterItEnds) {
  for (bool setsFlag : {false, true}) {
    SCOPED_TRACE(setsFlag);
    FieldFixture f;
    // Five frames of waiting, then the end (with the flag or without).
    const std::string script = std::string("wait_time\t5\r\n") + (setsFlag ? "SetEventFlg\t77\r\n" : "") + "end\r\n";
    f.folder().Write("patch1/evx/77.txt", std::vector<uint8_t>(script.begin(), script.end()));
    SceneField& field = EmptyFieldWithPlayer(f);
    f.game().character = 1;
    TalkArea(field, 3, 77);
    int starts = 0;
    bool running = false;
    // The player is put back in the area on each frame with no fall speed, since gravity would
    // otherwise carry them out of the rectangle during the 40 frames.
    f.RunFrames(40, [&](int, SceneField& s) {
      s.player.x = kAreaX + 60.0f;
      s.player.y = kAreaY + 40.0f;
      s.player.fallSpeed = 0.0f;
      const bool now = s.GetOverlayMode() == 3;
      // Only the change into mode 3 counts, so a script that runs for several frames is one start.
      if (now && !running) ++starts;
      running = now;
    });
    if (setsFlag) {
      EXPECT_EQ(starts, 1);
      EXPECT_EQ(f.game().eventFlags[77], 1);
    } else {
      // Forty frames at about seven each leave room for five starts. The bound of three does not
      // tie the test to the exact gap between them.
      EXPECT_GE(starts, 3);  // about every seven frames
    }
  }
}

// Id and route choose the line, as id 2 gives 15 on route 0 and 22 on route 2. For id 99 the
// character chooses the table as well: 77 from Heroine for character 1, 76 from Second for
// character 2. Id 6 has no line here, yet the area still counts as used.
TEST(VoiceArea, PlaysItsLineOnceByIdRouteAndCharacter) {
  const struct {
    uint8_t id, route, character;
    VoiceTableKind table;
    int voice;  // -1: silent
  } cases[] = {
      {2, 0, 1, VoiceTableKind::Boss, 15},    {2, 2, 1, VoiceTableKind::Boss, 22},
      {0, 2, 2, VoiceTableKind::Boss, 20},    {99, 0, 1, VoiceTableKind::Heroine, 77},  // ghost variant
      {99, 0, 2, VoiceTableKind::Second, 76}, {6, 0, 1, VoiceTableKind::Boss, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << int(c.id) << " route " << int(c.route) << " character "
                                    << int(c.character));
    FieldFixture f;
    SceneField& field = EmptyFieldWithPlayer(f);
    f.game().character = c.character;
    f.game().humanGhostRoute = c.route;
    f.game().ghostActive = 1;
    field.player.x = kAreaX + 20.0f;
    field.player.y = kAreaY + 40.0f;
    Enemy& area = Spawn(field, 41, 1, kAreaX, kAreaY, 0, Params(2, 2, c.id));
    // Clearing the trace after the spawn means PlayedVoices sees only what the five updates below
    // play.
    kit_harness::ClearTrace();
    if (c.voice >= 0) KitTestQueueRandom({0});
    // The player stays inside for all five updates, so a missing played mark would show up as the
    // same voice repeated.
    for (int i = 0; i < 5; ++i) area.Update(field);
    EXPECT_EQ(area.timerA, 1);
    EXPECT_EQ(f.PlayedVoices(c.table), c.voice < 0 ? std::vector<int>{} : std::vector<int>{c.voice});
  }
}

// A blocked area must keep timerA at 0. Setting it here would use up the line before the player
// could hear it.
TEST(VoiceArea, AnIntangiblePlayerOrAWindowLeavesItUnused) {
  for (int variant = 0; variant < 2; ++variant) {
    FieldFixture f;
    SceneField& field = EmptyFieldWithPlayer(f);
    field.player.x = kAreaX + 20.0f;
    field.player.y = kAreaY + 40.0f;
    if (variant == 0) field.player.intangible = 1;
    if (variant == 1) field.SetOverlayMode(1);
    Enemy& area = Spawn(field, 41, 1, kAreaX, kAreaY, 0, Params(2, 2, 2));
    area.Update(field);
    EXPECT_EQ(area.timerA, 0) << variant;
  }
}

TEST(NerineRemains, FadesInAlsoUnderAWindowAndOffersItsEventUntilTalkedTo) {
  FieldFixture f;
  // The player starts far away, so the first part sees the fade alone, with no prompt and no
  // pending event.
  SceneField& field = EmptyFieldWithPlayer(f, 2000.0f, 2000.0f);
  GameState& game = f.game();
  game.cameraX = game.cameraY = 0.0f;
  game.enemySprites[123] = 0x123001;
  game.blockSkins[50] = 0x50001;
  game.effectSheets[40] = 0x40001;
  Enemy& remains = Spawn(field, 59, 1, 300.0f, 300.0f, 1, Params(0, 194));
  field.SetOverlayMode(1);
  for (int n = 0; n <= 52; ++n) {
    // The alpha is read before the step and the draw must use that same value, so the first frame
    // draws at 0. It grows by 5 and reaches 255 at n = 51; n = 52 checks that it stays there.
    EXPECT_EQ(remains.fadeAlpha, std::min(5 * n, 255)) << n;
    StepTraced(remains, field);
    const auto draws = TracedCalls("KitDrawImageRect");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(std::vector<double>(draws[0].args.begin(), draws[0].args.end()),
              std::vector<double>({260, 250, 0, 108, 120, 108, double(0x123001), 1, 1}));
    EXPECT_EQ(draws[0].blendParam, std::min(5 * n, 255));
  }
  EXPECT_EQ(game.pendingEventId, 0);

  // The overlay is still in mode 1 here, so the prompt and the event offer also have to work under
  // a window.
  field.player.x = 300.0f;
  field.player.y = 300.0f;
  StepTraced(remains, field);
  auto draws = TracedCalls("KitDrawImageRect");
  // One draw for the remains, six for the box and three for the label make ten. In both groups the
  // first draw is plain and the rest are additive.
  ASSERT_EQ(draws.size(), 10u);
  for (size_t i = 1; i <= 6; ++i) {
    EXPECT_EQ(std::vector<double>(draws[i].args.begin(), draws[i].args.end()),
              std::vector<double>({252, 240, 120, 0, 120, 60, double(0x50001), 1, 0}));
    EXPECT_EQ(draws[i].blendMode, int(i == 1 ? KitBlendMode::None : KitBlendMode::Add));
  }
  for (size_t i = 7; i <= 9; ++i) {
    EXPECT_EQ(std::vector<double>(draws[i].args.begin(), draws[i].args.begin() + 7),
              std::vector<double>({286, 205, 0, 0, 80, 50, double(0x40001)}));
    EXPECT_EQ(draws[i].blendMode, int(i == 7 ? KitBlendMode::None : KitBlendMode::Add));
  }
  EXPECT_EQ(game.pendingEventId, 194);

  // The id is cleared by hand so that a new offer would show. With flagC set only the body is
  // drawn and the id stays 0.
  game.pendingEventId = 0;
  remains.flagC = 1;  // what the player's talk action does
  StepTraced(remains, field);
  EXPECT_EQ(TracedCalls("KitDrawImageRect").size(), 1u);
  EXPECT_EQ(game.pendingEventId, 0);
}

}  // namespace
