// What Load starts a stage with: the stage-name picture, the start sound and
// music, the stage-name effect, the second heroine's arrival, the fade level,
// the start position and the spell, and what the scene lets go of when it
// ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "common/field_fixture.h"
#include "event/event_script.h"
#include "platform/kit_graphics.h"
#include "tools/demo_data/movies.h"

namespace {

// Keeps trace order and repeats, so comparing the result with a one-name vector also proves the
// picture was loaded exactly once since the last ClearTrace.
std::vector<std::string> StageNamePicturesLoaded() {
  std::vector<std::string> names;
  for (const KitTraceEvent& e : kit_harness::TraceOf("KitLoadImage"))
    if (e.text.find("s_name_") != std::string::npos) names.push_back(e.text);
  return names;
}

TEST(FieldLoad, TheStageNamePictureFollowsAreaStageCharacterAndTower) {
  struct Case {
    uint8_t character, area, stage, tower;
    const char* picture;  // nullptr: none
  };
  // The two area 11 rows differ only in stage: stage 2 gives F11_1 and stage 6 gives F12_1, from
  // patch2. With tower set, the area drops out of the name and the stage decides: stage 11 gives
  // T3, stage 2 gives T1.
  const Case cases[] = {
      {2, 4, 6, 0, "data/gsx/system/s_name_F4_2.png"},
      {1, 4, 3, 0, "data/gsx/system/s_name_F4_1.png"},
      {2, 9, 7, 0, "data/gsx/system/s_name_F9_2_2.png"},
      {1, 11, 6, 0, "patch2/gsx/system/s_name_F12_1.png"},
      {1, 11, 2, 0, "data/gsx/system/s_name_F11_1.png"},
      {1, 10, 11, 0, nullptr},
      {1, 2, 11, 1, "patch2/gsx/system/s_name_T3.png"},
      {1, 3, 2, 1, "patch2/gsx/system/s_name_T1.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "character " << int(c.character) << " area " << int(c.area)
                                      << " stage " << int(c.stage) << " tower " << int(c.tower));
    FieldFixture f;
    GameState& game = f.game();
    game.character = c.character;
    game.areaId = c.area;
    game.stageId = c.stage;
    game.towerMode = c.tower;
    f.WriteStage(StageSpec{});
    // Cleared after the setup and just before the start, so only the loads of StartField are
    // counted.
    kit_harness::ClearTrace();
    f.StartField();
    const auto names = StageNamePicturesLoaded();
    if (c.picture == nullptr) {
      EXPECT_TRUE(names.empty());
    } else {
      EXPECT_EQ(names, std::vector<std::string>{c.picture});
    }
  }
}

// The music calls of the trace: the op, and for the play its file and type.
std::vector<std::string> MusicCalls() {
  // Volume calls are recorded without their value, so callers can check where they fall around the
  // play call but not how loud they are.
  std::vector<std::string> calls;
  for (const KitTraceEvent& e : kit_harness::Trace()) {
    if (e.op == "KitSetMusicVolume") calls.push_back("volume");
    if (e.op == "KitPlayBackgroundMusic")
      calls.push_back("play " + e.text + (e.args.at(0) == int(KitPlayType::Loop) ? " looping" : " once"));
  }
  return calls;
}

TEST(FieldLoad, AStageStartsWithItsSoundMusicNameEffectArrivalAndFadeAndWritesNoSlot) {
  FieldFixture f;
  StageSpec stage;
  stage.SetHeader(StageHeaderByte::Music, 7);
  kit_harness::ClearTrace();
  SceneField& field = f.StartStage({2, 4, 6}, stage);
  const auto sounds = f.PlayedSoundEffects();
  // Sound 4 is searched for rather than compared with the whole list, so other sounds played
  // during the start do not fail the test.
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), 4), sounds.end());
  EXPECT_EQ(MusicCalls(), (std::vector<std::string>{"volume", "play res/bgm/stage_7.ogg looping", "volume"}));
  EXPECT_EQ(StageNamePicturesLoaded(), std::vector<std::string>{"data/gsx/system/s_name_F4_2.png"});
  // Relies on the name effect being the last one appended by Load; an effect added after it would
  // make this read the wrong object.
  const FrontEffect* name = field.frontEffects.back();
  EXPECT_EQ(name->type, 9);
  EXPECT_EQ(name->x, 312.0f);
  EXPECT_EQ(name->y, 20.0f);
  EXPECT_EQ(name->param, 0);
  bool arrival = false;
  for (const Explosion* e : field.explosions)
    arrival |= e->type == 170 && e->x == field.player.x && e->y == field.player.y - 150.0f;
  EXPECT_TRUE(arrival);
  EXPECT_EQ(f.game().fieldFadeLevel, 0);
  // The checkpoint Load takes stays in memory.
  EXPECT_FALSE(std::filesystem::exists("save"));

  // The counterpart, in a second fixture left at its default place: there sound 4 must be absent.
  FieldFixture first;
  first.WriteStage(StageSpec{});
  first.StartField();
  const auto firstSounds = first.PlayedSoundEffects();
  EXPECT_EQ(std::find(firstSounds.begin(), firstSounds.end(), 4), firstSounds.end()) << "area 1, stage 1";
}

// The parameter is (stage - 1) % 5, so stage 5 gives 4 and stage 7 gives 6 % 5 = 1. C++ division
// truncates toward zero, which is why stage 0 gives -1 and not 4.
TEST(FieldLoad, TheStageNameEffectCountsTheStageInFives) {
  struct Case {
    uint8_t stage;
    int param;
  };
  // Stage 0: the remainder of a signed division of -1.
  for (const Case c : {Case{1, 0}, Case{5, 4}, Case{7, 1}, Case{0, -1}}) {
    SCOPED_TRACE(int(c.stage));
    FieldFixture f;
    SceneField& field = f.StartStage({1, 3, c.stage});
    // Every effect of type 9 is collected, so a second name effect fails the comparison as surely
    // as a wrong parameter.
    std::vector<int> params;
    for (const FrontEffect* e : field.frontEffects)
      if (e->type == 9) params.push_back(e->param);
    EXPECT_EQ(params, std::vector<int>{c.param});
  }
}

TEST(FieldLoad, StagesFiftyAndFiftyOneStartAtTheirFixedPlaceWhateverTheDoor) {
  StageSpec stage;
  stage.SetCell(5, 5, 91);   // door 1
  stage.SetCell(20, 8, 92);  // door 2
  struct Case {
    uint8_t area, stage, door;
    float x, y;
  };
  // The last row is the control: stage 5 does use the door, and door 2 in cell (20, 8) puts the
  // player at (840, 360). The other rows have the same doors in the stage and must ignore them.
  const Case cases[] = {
      {1, 51, 1, 1160, 1200}, {1, 51, 2, 1160, 1200}, {7, 51, 2, 1160, 1200},
      {3, 50, 1, 1160, 1200}, {1, 5, 2, 20 * 40 + 40, 8 * 40 + 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "area " << int(c.area) << " stage " << int(c.stage) << " door "
                                      << int(c.door));
    FieldFixture f;
    f.game().entryDoor = c.door;
    const SceneField& field = f.StartStage({1, c.area, c.stage}, stage);
    EXPECT_EQ(field.player.x, c.x);
    EXPECT_EQ(field.player.y, c.y);
  }
}

// A stage starts facing left in the rooms whose record names stage 1, right
// in every other room, on floors without records and past a floor's rooms.
TEST(FieldLoad, TheStartFacingFollowsTheRoomRecordsFirstValue) {
  struct Case {
    uint8_t area, room, facing;
  };
  // The stage stays at 2 throughout, so only area and room can change the result. Facing 1 is
  // left. Rooms 0, 29 and 255 of area 1 probe below and beyond its records.
  const Case cases[] = {
      {1, 1, 1},  {1, 2, 1},  {1, 3, 0},  {2, 1, 1}, {2, 3, 0},   {3, 4, 1},  {11, 7, 1},
      {12, 2, 1}, {12, 1, 0}, {5, 1, 0},  {6, 2, 0}, {1, 0, 0},   {1, 29, 0}, {1, 255, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "area " << int(c.area) << " room " << int(c.room));
    FieldFixture f;
    f.game().roomId = c.room;
    SceneField& field = f.StartStage({1, c.area, 2});
    EXPECT_EQ(field.player.facing, c.facing);
    // Turned the wrong way first, so the second check proves that PlacePlayerAtStart sets the
    // facing itself and does not merely leave what Load had set.
    field.player.facing = c.facing == 0 ? 1 : 0;
    field.PlacePlayerAtStart();
    EXPECT_EQ(field.player.facing, c.facing);
  }
}

TEST(FieldLoad, AnUnlearnedSpellGivesWayToTheFirstLearnedFromIndexOneAndIndexZeroLast) {
  struct Case {
    uint8_t selected;
    std::vector<int> learned;  // indices of skill group 2
    uint8_t kept;
  };
  // A spell value is 100 plus its index, and 255 means none. With {0, 12}, 104 is unlearned and
  // index 12 comes before index 0, giving 112. With {4, 1}, 104 is learned and stays, although
  // index 1 is lower.
  const Case cases[] = {
      {104, {0, 12}, 112}, {104, {4, 1}, 104}, {104, {0}, 100}, {104, {}, 255}, {255, {3, 15}, 103},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "selected " << int(c.selected) << ", " << c.learned.size()
                                      << " learned");
    FieldFixture f;
    GameState& game = f.game();
    game.selectedSpell = c.selected;
    // The first index counts from zero, so 1 is skill group 2; state 2 makes the skill count as
    // learned.
    for (int index : c.learned) game.skillStates[1][index] = 2;
    const SceneField& field = f.StartStage({1, 2, 3});
    EXPECT_EQ(field.player.selectedSpell, c.kept);
    EXPECT_EQ(game.selectedSpell, c.kept);
  }
}

// Where each handle's first KitDeleteHandle is in the trace, and how many
// there are.
struct Deletes {
  // These are indices into the live trace, not copies of its events, so a Deletes must not be used
  // after the trace is cleared.
  std::vector<std::size_t> at;
  // Returns a position in the whole trace, which makes it comparable with TraceIndexOf. A handle
  // never deleted gives SIZE_MAX and so sorts after every real position.
  std::size_t First(KitHandle handle) const {
    for (std::size_t i = 0; i < at.size(); ++i)
      if (kit_harness::Trace()[at[i]].args.at(0) == handle) return at[i];
    return SIZE_MAX;
  }
  int Count(KitHandle handle) const {
    // Here i is already a trace index, taken from the elements of at, whereas in First it is a
    // position within at.
    return static_cast<int>(std::count_if(at.begin(), at.end(), [&](std::size_t i) {
      return kit_harness::Trace()[i].args.at(0) == handle;
    }));
  }
};

Deletes DeletesInTrace() {
  Deletes d;
  const auto& trace = kit_harness::Trace();
  for (std::size_t i = 0; i < trace.size(); ++i)
    if (trace[i].op == "KitDeleteHandle") d.at.push_back(i);
  return d;
}

std::size_t TraceIndexOf(const std::string& op) {
  const auto& trace = kit_harness::Trace();
  for (std::size_t i = 0; i < trace.size(); ++i)
    if (trace[i].op == op) return i;
  return SIZE_MAX;
}

TEST(FieldLoad, TheEndedSceneLetsGoOfItsPicturesVoicesMusicAndEventOnceInOrder) {
  FieldFixture f;
  const GameFolder& folder = f.folder();
  DemoMovieSpec movie;
  movie.width = 64;
  movie.height = 48;
  movie.frames = 4;
  std::vector<uint8_t> movieBytes;
  std::string error;
  ASSERT_TRUE(EncodeDemoMovieFile(movie, &movieBytes, &error)) << error;
  // The file numbers must match the three movie header bytes set below; the check that every
  // handle is positive depends on these files existing.
  for (const char* path : {"res/gsx/bg_movie/1.avi", "res/gsx/bg_movie/2.avi", "res/gsx/f_movie/3.avi"})
    folder.Write(path, movieBytes);
  for (const char* path :
       {"data/gsx/system/s_name_F4_1.png", "res/gsx/bg/common/bg_1.png", "res/gsx/bg/common/bg_3.png",
        "res/gsx/bg/common/sky_1.jpg", "data/gsx/bg/common/moon.png", "res/gsx/bg/common/mori.png",
        "res/gsx/bg/common/yama.png", "res/gsx/bg/common/sky.png", "res/gsx/bg/common/sakura_01.png",
        "res/gsx/bg/common/sakura_02.png", "event_window.png"})
    folder.WritePicture(path);
  StageSpec stage;
  stage.SetHeader(StageHeaderByte::SkinSet, 6);
  stage.SetHeader(StageHeaderByte::BackdropMovie1, 1);
  stage.SetHeader(StageHeaderByte::BackdropMovie2, 2);
  stage.SetHeader(StageHeaderByte::ForegroundMovie, 3);
  SceneField& field = f.StartStage({1, 4, 2}, stage);

  // A running event holding a picture of its own.
  f.game().pendingEventId = 9;
  StartFieldEvent(&field, 0, 0);
  ASSERT_TRUE(field.eventScript);
  const KitHandle eventPicture = KitLoadImage("event_window.png");
  ASSERT_GT(eventPicture, 0);
  // The script's owner takes the handle over, so its deletion has to come from the event being let
  // go and not from the test.
  field.eventScript->windowPicture.reset(eventPicture);

  // Copies the raw handles out while the scene lives, since its owners cannot be read once
  // EndField has run.
  const auto held = [](std::span<const OwnedHandle> owners) {
    std::vector<KitHandle> handles;
    for (const OwnedHandle& owner : owners) handles.push_back(owner.get());
    return handles;
  };
  const std::vector<KitHandle> movies = held(field.moviePictures);
  const std::vector<KitHandle> mist = held(std::span(field.mistPictures).first(2));
  const std::vector<KitHandle> backdrop = held(std::span(field.backdropPictures).first(7));
  const KitHandle stageName = field.stageNamePicture.get();
  std::vector<KitHandle> pictures = movies;
  pictures.push_back(stageName);
  pictures.insert(pictures.end(), mist.begin(), mist.end());
  pictures.insert(pictures.end(), backdrop.begin(), backdrop.end());
  pictures.push_back(eventPicture);
  for (KitHandle h : pictures) ASSERT_GT(h, 0);
  // Read now because the slot is zero after the scene ends, as the last check requires.
  const KitHandle firstBossVoice = f.game().bossVoices[0];

  kit_harness::ClearTrace();
  f.EndField();

  const Deletes deletes = DeletesInTrace();
  // A count of 0 would be a leak and 2 a double delete.
  for (KitHandle h : pictures) EXPECT_EQ(deletes.Count(h), 1) << "handle " << h;
  // Movies, stage name, mist, backdrop, the event's, the boss voices, then
  // the music stops.
  const std::vector<std::size_t> order = {
      deletes.First(movies[0]), deletes.First(movies[2]), deletes.First(stageName), deletes.First(mist[0]),
      deletes.First(backdrop[0]), deletes.First(backdrop[6]), deletes.First(eventPicture),
      deletes.First(firstBossVoice), TraceIndexOf("KitStopBackgroundMusic")};
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  // A missing delete gives SIZE_MAX, and the order then stays sorted only if everything after it
  // is missing too. A real last position therefore proves that every step was found.
  EXPECT_NE(order.back(), SIZE_MAX);
  for (KitHandle voice : f.game().bossVoices) EXPECT_EQ(voice, 0);
}

}  // namespace
