// What frames a stage, through the field fixture and the kit trace: the
// stage music, the backdrop pictures of skin sets 5-7 and their parallax
// layers, the darkening below the surface and the white-out that ends the
// stage and asks for the next scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/field_fixture.h"
#include "platform/kit_graphics.h"
#include "platform/kit_types.h"
#include "tools/demo_data/picture_writer.h"

namespace {

// The backdrop pictures of skin sets 5, 6 and 7 by slot, P0 first.
const std::vector<std::string> kSet5 = {
    "res/gsx/bg/common/sky_1.jpg", "data/gsx/bg/common/moon.png", "res/gsx/bg/bg_5/mori.png",
    "res/gsx/bg/bg_5/yama.png",    "res/gsx/bg/bg_5/sky.png",     "res/gsx/bg/common/tree.png"};
const std::vector<std::string> kSet6 = {"res/gsx/bg/common/sky_1.jpg",     "data/gsx/bg/common/moon.png",
                                        "res/gsx/bg/common/mori.png",      "res/gsx/bg/common/yama.png",
                                        "res/gsx/bg/common/sky.png",       "res/gsx/bg/common/sakura_01.png",
                                        "res/gsx/bg/common/sakura_02.png"};
const std::vector<std::string> kSet7 = {"res/gsx/bg/common/sky_1.jpg", "data/gsx/bg/common/moon.png",
                                        "res/gsx/bg/bg_7/yama.png"};

std::vector<std::string> AllBackdropPaths() {
  std::vector<std::string> all = kSet5;
  for (const auto* set : {&kSet6, &kSet7})
    for (const std::string& path : *set)
      if (std::find(all.begin(), all.end(), path) == all.end()) all.push_back(path);
  return all;
}

bool IsBackdropPath(const std::string& path) {
  static const std::vector<std::string> all = AllBackdropPaths();
  return std::find(all.begin(), all.end(), path) != all.end();
}

// One backdrop layer as the kit was asked to draw it: the top-left corner of
// a cell draw, or the centre of a scaled and turned one.
struct LayerDraw {
  std::string path;
  int x, y;
  int width, height;
  bool mirrored;
  bool rotated;
  bool operator==(const LayerDraw&) const = default;
};

std::ostream& operator<<(std::ostream& out, const LayerDraw& d) {
  return out << d.path << (d.rotated ? " centred at (" : " at (") << d.x << ", " << d.y << ") " << d.width << "x"
             << d.height << (d.mirrored ? " mirrored" : "");
}

LayerDraw Cell(const std::string& path, int x, int y, int width, int height, bool mirrored = false) {
  return {path, x, y, width, height, mirrored, false};
}
LayerDraw Screen(const std::string& path, int x, int y, bool mirrored = false) {
  return Cell(path, x, y, 1024, 768, mirrored);
}
LayerDraw Centred(const std::string& path, int x, int y, int width, int height) {
  return {path, x, y, width, height, false, true};
}

// The backdrop pictures drawn in the trace, in order. Scale and angle of the
// turned draws go to *scales and *angles.
std::vector<LayerDraw> BackdropDraws(const std::vector<KitTraceEvent>& trace,
                                     std::vector<double>* scales = nullptr, std::vector<double>* angles = nullptr) {
  std::vector<LayerDraw> draws;
  for (const KitTraceEvent& e : trace) {
    if (!IsBackdropPath(e.text)) continue;
    const bool rotated = e.op == "KitDrawImageRectRotated";
    if (!rotated && e.op != "KitDrawImageRect") {
      if (e.op.rfind("KitDraw", 0) == 0) ADD_FAILURE() << "backdrop picture drawn by " << e.op;
      continue;
    }
    // Both calls: position, source (0, 0), size, ..., transparent, mirror.
    const std::size_t transparent = rotated ? 9 : 7;
    EXPECT_EQ(e.args[2], 0) << e.text;
    EXPECT_EQ(e.args[3], 0) << e.text;
    EXPECT_EQ(e.args[transparent], 1) << e.text;
    draws.push_back({e.text, int(e.args[0]), int(e.args[1]), int(e.args[4]), int(e.args[5]),
                     e.args[transparent + 1] != 0, rotated});
    if (rotated && scales != nullptr) scales->push_back(e.args[6]);
    if (rotated && angles != nullptr) angles->push_back(e.args[7]);
  }
  return draws;
}

std::vector<std::string> BackdropLoads(const std::vector<KitTraceEvent>& trace) {
  std::vector<std::string> loads;
  for (const KitTraceEvent& e : trace)
    if (e.op == "KitLoadImage" && IsBackdropPath(e.text)) loads.push_back(e.text);
  return loads;
}

// A field on a stage of the skin set, with every backdrop picture in the
// game folder, faded in already.
struct BackdropRig {
  FieldFixture f;
  SceneField* field = nullptr;
  explicit BackdropRig(uint8_t skinSet, uint8_t stage = 1) {
    f.game().stageId = stage;
    StageSpec spec;
    spec.Fill(0, 12, 79, 14, 10);
    spec.SetHeader(StageHeaderByte::SkinSet, skinSet);
    f.WriteStage(spec);
    for (const std::string& path : AllBackdropPaths()) f.folder().WritePicture(path);
    // The far sky is the one JPEG among them.
    Canvas sky(16, 8);
    sky.FillRect(0, 0, 16, 8, Rgba(40, 60, 120, 255));
    std::vector<uint8_t> jpeg;
    std::string error;
    EXPECT_TRUE(EncodeJpeg(sky, &jpeg, &error)) << error;
    f.folder().Write(kSet6[0], jpeg);
    field = &f.StartField();
    f.game().fieldFadeLevel = 255;
  }
  // One frame with the camera and shake set as it starts; its trace.
  std::vector<KitTraceEvent> Frame(float cx, float cy, float sx = 0.0f, float sy = 0.0f) {
    kit_harness::ClearTrace();
    f.RunFrames(1, [&](int, SceneField&) {
      GameState& game = f.game();
      game.cameraX = cx, game.cameraY = cy;
      game.shakeX = sx, game.shakeY = sy;
    });
    return kit_harness::Trace();
  }
};

TEST(FieldBackdrop, EachSkinSetLoadsItsOwnPicturesOnceInSlotOrder) {
  struct Case {
    uint8_t skinSet;
    std::vector<std::string> slots;  // P0, P1, ...
  };
  const Case cases[] = {
      {5, kSet5},
      {6, kSet6},
      {7, kSet7},
      {1, {}},
      {4, {}},
      {8, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.skinSet));
    BackdropRig rig(c.skinSet);
    EXPECT_EQ(BackdropLoads(kit_harness::Trace()), c.slots);
    const SceneField& field = *rig.field;
    for (std::size_t slot = 0; slot < std::size(field.backdropPictures); ++slot) {
      const bool loaded = slot < c.slots.size();
      EXPECT_EQ(field.backdropPictures[slot].get() > 0, loaded) << "slot P" << slot;
    }
    for (int32_t offset : field.parallaxX) EXPECT_EQ(offset, 0);
    for (int32_t offset : field.parallaxY) EXPECT_EQ(offset, 0);
  }
}

TEST(FieldBackdrop, SkinSetSixDrawsItsLayersInOrderTruncatingEachTerm) {
  struct Case {
    float cx, cy, sx, sy;
    std::vector<LayerDraw> layers;
  };
  const Case cases[] = {
      {400, -120, 0, 0,
       {Screen(kSet6[4], 0, 0), Centred(kSet6[1], 280, 97, 400, 400), Screen(kSet6[3], -20, 50),
        Screen(kSet6[3], 992, 50, true), Screen(kSet6[2], -40, 70), Screen(kSet6[2], 984, 70),
        Screen(kSet6[6], -57, 156), Screen(kSet6[6], 966, 156), Screen(kSet6[5], -80, 132),
        Screen(kSet6[5], 944, 132)}},
      // Each term truncated toward zero on its own, then the shake added (the
      // moon takes none): cx / 20 = 20.5 and cy / -40 = 3.25 for the moon,
      // -cx / 20 = -20.5 and -cx / 7 = -58.6 for the left columns, and
      // cy / 9 = -14.4 and cy / 7 = -18.6 under the flowers' offsets.
      {410, -130, 3, -2,
       {Screen(kSet6[4], 3, -2), Centred(kSet6[1], 280, 97, 400, 400), Screen(kSet6[3], -17, 48),
        Screen(kSet6[3], 994, 48, true), Screen(kSet6[2], -38, 68), Screen(kSet6[2], 986, 68),
        Screen(kSet6[6], -55, 153), Screen(kSet6[6], 968, 153), Screen(kSet6[5], -79, 129),
        Screen(kSet6[5], 945, 129)}},
  };
  BackdropRig rig(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "camera (" << c.cx << ", " << c.cy << ")");
    std::vector<double> scales, angles;
    EXPECT_EQ(BackdropDraws(rig.Frame(c.cx, c.cy, c.sx, c.sy), &scales, &angles), c.layers);
    // The moon is drawn at half size and not turned.
    EXPECT_EQ(scales, std::vector<double>{0.5});
    EXPECT_EQ(angles, std::vector<double>{0.0});
  }
}

TEST(FieldBackdrop, SkinSetsFiveAndSevenDrawTheirLayersAndOtherSetsNone) {
  struct Case {
    const char* name;
    uint8_t skinSet, stage, graphicsLevel;
    std::vector<LayerDraw> layers;
  };
  // Camera (410, -130) with shake (3, -2).
  const Case cases[] = {
      {"set 5", 5, 1, 0,
       {Screen(kSet5[4], 3, -2), Centred(kSet5[1], 280, 97, 400, 400), Screen(kSet5[3], -17, 48),
        Screen(kSet5[3], 994, 48, true), Screen(kSet5[2], -38, 68), Screen(kSet5[2], 986, 68),
        Screen(kSet5[5], -65, 68), Screen(kSet5[5], 958, 68)}},
      {"set 7", 7, 1, 0,
       {Cell(kSet7[1], -17, -8, 400, 400, true), Cell(kSet7[2], -38, 248, 1012, 500),
        Cell(kSet7[2], 974, 248, 1012, 500, true)}},
      {"set 7 on stage 6", 7, 6, 0, {}},
      {"set 1", 1, 1, 0, {}},
      {"set 4", 4, 1, 0, {}},
      {"set 6 at graphics level 2", 6, 1, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BackdropRig rig(c.skinSet, c.stage);
    rig.f.game().graphicsLevel = c.graphicsLevel;
    EXPECT_EQ(BackdropDraws(rig.Frame(410, -130, 3, -2)), c.layers);
  }
}

// The full-screen rectangles of a colour drawn under alpha blending: the
// level asked for (the blend call before the draw), the level the kit drew
// it at, and whether blending was switched off right after.
struct Overlay {
  int asked, drawn;
  bool blendingOffAfter;
  bool operator==(const Overlay&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Overlay& o) {
  return out << "asked " << o.asked << " drawn " << o.drawn << (o.blendingOffAfter ? "" : " (blending left on)");
}

std::vector<Overlay> FullScreenOverlays(const std::vector<KitTraceEvent>& trace, KitColor colour) {
  std::vector<Overlay> found;
  for (std::size_t i = 0; i < trace.size(); ++i) {
    const KitTraceEvent& e = trace[i];
    if (e.op != "KitDrawRectangle" || e.blendMode != static_cast<int>(KitBlendMode::Alpha)) continue;
    if (e.args != std::vector<double>{0, 0, 1024, 768, double(colour), 1}) continue;
    int asked = -9999;
    for (std::size_t k = i; k-- > 0;)
      if (trace[k].op == "KitSetBlendMode") {
        asked = int(trace[k].args[1]);
        break;
      }
    const bool off = i + 1 < trace.size() && trace[i + 1].op == "KitSetBlendMode" &&
                     trace[i + 1].args == std::vector<double>{double(KitBlendMode::None), 0};
    found.push_back({asked, e.blendParam, off});
  }
  return found;
}

// The 3D backdrop's kit calls of a frame, in order.
std::vector<KitTraceEvent> BackdropModelCalls(const std::vector<KitTraceEvent>& trace) {
  static const std::vector<std::string> ops = {"KitSetCameraClipRange", "KitSetCamera", "KitSetLighting",
                                               "KitSetModelScale", "KitSetModelPosition", "KitDrawModel"};
  std::vector<KitTraceEvent> calls;
  for (const KitTraceEvent& e : trace)
    if (std::find(ops.begin(), ops.end(), e.op) != ops.end()) calls.push_back(e);
  return calls;
}

// The clip range is set on the field's first frame only; every frame points
// the camera from (0, 0, -100) at the origin and, below the highest graphics
// level, turns the lighting off and places the model slot's model in five
// columns that follow the camera at a tenth of its x and a fiftieth of its y.
TEST(FieldBackdrop, TheFirstFrameSetsTheClipRangeAndEachFramePlacesTheModelInFiveColumns) {
  struct Frame {
    float cx, cy;
    uint8_t graphicsLevel;
    std::vector<double> columns;  // x of the five placements; none: no model drawn
    double y;
  };
  const Frame frames[] = {
      {200, -150, 0, {10, 80, -60, 150, 220}, -22},
      {-35, 25, 1, {33.5, 103.5, -36.5, 173.5, 243.5}, -25.5},
      {200, -150, 2, {}, 0},
  };
  FieldFixture f;
  StageSpec spec;
  spec.Fill(0, 12, 79, 14, 10);
  f.WriteStage(spec);
  const std::string obj = "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
  f.folder().Write("m.obj", std::vector<uint8_t>(obj.begin(), obj.end()));
  SceneField& field = f.StartField();
  field.backdropModel.reset(KitLoadModel("m.obj"));
  const double model = field.backdropModel.get();
  ASSERT_GT(model, 0);
  using Args = std::vector<double>;
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    const Frame& frame = frames[i];
    SCOPED_TRACE(testing::Message() << "frame " << i + 1);
    kit_harness::ClearTrace();
    f.RunFrames(1, [&](int, SceneField&) {
      f.game().cameraX = frame.cx, f.game().cameraY = frame.cy;
      f.game().graphicsLevel = frame.graphicsLevel;
    });
    std::vector<std::pair<std::string, Args>> expected;
    if (i == 0) expected.push_back({"KitSetCameraClipRange", {double(0.2f), 2000}});
    expected.push_back({"KitSetCamera", {0, 0, -100, 0, 0, 0}});
    if (!frame.columns.empty()) {
      expected.push_back({"KitSetLighting", {0}});
      expected.push_back({"KitSetModelScale", {model, 400, 400, 400}});
    }
    for (double x : frame.columns) {
      expected.push_back({"KitSetModelPosition", {model, x, frame.y, 0}});
      expected.push_back({"KitDrawModel", {model}});
    }
    std::vector<std::pair<std::string, Args>> seen;
    for (const KitTraceEvent& e : BackdropModelCalls(kit_harness::Trace())) seen.push_back({e.op, e.args});
    EXPECT_EQ(seen, expected);
  }
}

TEST(FieldBackdrop, TheDarkeningDeepensAsTheCameraGoesDown) {
  struct Case {
    float cy;
    int asked, drawn;
  };
  // A fifth of the depth, truncated toward zero; the kit clamps to 0..255.
  const Case cases[] = {{-640, 128, 128}, {-1000, 200, 200}, {-9, 1, 1},    {-4, 0, 0},
                        {0, 0, 0},        {300, -60, 0},     {-1275, 255, 255}, {-2000, 400, 255}};
  StageSpec spec;
  spec.Fill(0, 12, 79, 14, 10);
  spec.SetHeader(StageHeaderByte::Darkening, 1);
  FieldFixture f;
  f.WriteStage(spec);
  f.StartField();
  f.game().fieldFadeLevel = 255;
  const KitColor black = KitMakeColor(0, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cy);
    kit_harness::ClearTrace();
    f.RunFrames(1, [&](int, SceneField&) { f.game().cameraY = c.cy; });
    EXPECT_EQ(FullScreenOverlays(kit_harness::Trace(), black), (std::vector<Overlay>{{c.asked, c.drawn, true}}));
  }
}

TEST(FieldBackdrop, AStageWithoutTheDarkeningFlagStaysUndarkenedDeepDown) {
  FieldFixture f;
  StageSpec spec;
  spec.Fill(0, 12, 79, 14, 10);
  f.WriteStage(spec);
  f.StartField();
  f.game().fieldFadeLevel = 255;
  kit_harness::ClearTrace();
  f.RunFrames(1, [&](int, SceneField&) { f.game().cameraY = -1000; });
  EXPECT_TRUE(FullScreenOverlays(kit_harness::Trace(), KitMakeColor(0, 0, 0)).empty());
}

// A field of the character in the area; the white-out started at `start`.
struct WhiteOutRig {
  FieldFixture f;
  SceneField* field = nullptr;
  WhiteOutRig(uint8_t area, uint8_t character, int16_t start) {
    f.game().areaId = area;
    f.game().character = character;
    StageSpec spec;
    spec.Fill(0, 12, 79, 14, 10);
    f.WriteStage(spec);
    field = &f.StartField();
    f.game().fieldFadeLevel = 255;
    field->whiteOut = start;
  }
};

TEST(FieldBackdrop, TheWhiteOutAsksForWhatFollowsTheStageOnItsFrameAboveThreeFifty) {
  struct Case {
    const char* name;
    uint8_t area, character, route, ghost;
    int scene, event;  // event 0: not chosen here
  };
  const Case cases[] = {
      {"area 11", 11, 1, 0, 0, 230, 113},
      {"area 11 in the ghost state", 11, 1, 0, 1, 230, 123},
      {"area 10, heroine", 10, 1, 1, 0, 230, 103},
      {"area 10, heroine on the ghost route", 10, 1, 2, 0, 230, 109},
      {"area 10, second heroine", 10, 2, 0, 0, 230, 195},
      {"area 3", 3, 1, 0, 0, 80, 0},
  };
  const KitColor white = KitMakeColor(255, 255, 255);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WhiteOutRig rig(c.area, c.character, 200);
    GameState& game = rig.f.game();
    game.humanGhostRoute = c.route;
    if (c.ghost != 0) {
      game.ghostActive = 1;
      game.ghostMeter = 3000;
    }
    // 200, 203, ..., 350 drawn on the first 51 frames: the 51st passes 350.
    rig.f.RunFrames(50);
    EXPECT_TRUE(rig.f.sceneRequests.empty());
    kit_harness::ClearTrace();
    rig.f.RunFrames(1);
    EXPECT_EQ(FullScreenOverlays(kit_harness::Trace(), white), (std::vector<Overlay>{{350, 255, true}}));
    EXPECT_EQ(rig.f.sceneRequests, std::vector<int>{c.scene});
    if (c.event != 0) {
      EXPECT_EQ(game.pendingEventId, c.event);
    }
    // Fully white until the scene switches.
    kit_harness::ClearTrace();
    rig.f.RunFrames(1);
    EXPECT_EQ(FullScreenOverlays(kit_harness::Trace(), white), (std::vector<Overlay>{{353, 255, true}}));
    EXPECT_EQ(rig.field->whiteOut, 356);
  }
}

TEST(FieldBackdrop, AWhiteOutFromOneAsksOnItsHundredSeventeenthFrame) {
  WhiteOutRig rig(3, 1, 1);
  const KitColor white = KitMakeColor(255, 255, 255);
  std::vector<int> drawn;
  for (int frame = 0; frame < 117; ++frame) {
    kit_harness::ClearTrace();
    rig.f.RunFrames(1);
    for (const Overlay& o : FullScreenOverlays(kit_harness::Trace(), white)) drawn.push_back(o.drawn);
    if (frame < 116) {
      ASSERT_TRUE(rig.f.sceneRequests.empty()) << "frame " << frame + 1;
    }
  }
  EXPECT_EQ(rig.f.sceneRequests, std::vector<int>{80});
  ASSERT_EQ(drawn.size(), 117u);
  EXPECT_EQ(drawn.front(), 1);
  EXPECT_EQ(drawn[84], 253);  // 1 + 3 x 84, the last level below the clamp
  EXPECT_TRUE(std::all_of(drawn.begin() + 85, drawn.end(), [](int level) { return level == 255; }));
}

TEST(FieldBackdrop, NoWhiteOutDrawsNothingWhite) {
  WhiteOutRig rig(3, 1, 0);
  rig.f.RunFrames(200);
  EXPECT_TRUE(rig.f.sceneRequests.empty());
  EXPECT_TRUE(FullScreenOverlays(kit_harness::Trace(), KitMakeColor(255, 255, 255)).empty());
}

TEST(FieldBackdrop, TheThirdCharactersAreaTenEndKeepsTheEventChosen) {
  // Called on its own: the player's control clears GameState::pendingEventId
  // each frame before the stage end runs.
  WhiteOutRig rig(10, 3, 350);
  GameState& game = rig.f.game();
  game.pendingEventId = 42;
  rig.field->UpdateStageEnd();
  EXPECT_EQ(game.nextSceneId, 230);
  EXPECT_EQ(game.pendingEventId, 42);
}

// The music calls in the trace: volumes as numbers, a play as its path.
std::vector<std::string> MusicCalls(const std::vector<KitTraceEvent>& trace) {
  std::vector<std::string> calls;
  for (const KitTraceEvent& e : trace) {
    if (e.op == "KitSetMusicVolume") {
      calls.push_back("volume " + std::to_string(int(e.args[0])));
    } else if (e.op == "KitPlayBackgroundMusic") {
      calls.push_back(std::string(e.args[0] == double(KitPlayType::Loop) ? "loop " : "once ") + e.text);
    } else if (e.op == "KitStopBackgroundMusic") {
      calls.push_back("stop");
    }
  }
  return calls;
}

StageSpec MusicStage(uint8_t music) {
  StageSpec spec;
  spec.Fill(0, 12, 79, 14, 10);
  spec.SetHeader(StageHeaderByte::Music, music);
  return spec;
}

TEST(FieldBackdrop, LoadLoopsTheStageMusicSettingTheVolumeAroundThePlay) {
  struct Case {
    uint8_t keepMusic;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {0, {"volume 120", "loop res/bgm/stage_7.ogg", "volume 120"}},
      // The music of the scene before goes on; only the volume is set.
      {1, {"volume 120", "volume 120"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.keepMusic));
    FieldFixture f;
    f.WriteStage(MusicStage(7));
    f.game().musicVolume = 60;
    f.game().keepMusic = c.keepMusic;
    kit_harness::ClearTrace();
    f.StartField();
    EXPECT_EQ(MusicCalls(kit_harness::Trace()), c.calls);
    EXPECT_EQ(f.game().keepMusic, 0);
  }
}

TEST(FieldBackdrop, KeepStageMusicSkipsOneRestartButLoadClearsItFirst) {
  FieldFixture f;
  f.WriteStage(MusicStage(3));
  f.game().musicVolume = 50;
  SceneField& field = f.StartField();

  // Set by an event: the next start is skipped once and GameState::keepMusic
  // is left as it was.
  field.keepStageMusic = 1;
  f.game().keepMusic = 1;
  kit_harness::ClearTrace();
  field.StartStageMusic();
  EXPECT_TRUE(MusicCalls(kit_harness::Trace()).empty());
  EXPECT_EQ(field.keepStageMusic, 0);
  EXPECT_EQ(f.game().keepMusic, 1);
  f.game().keepMusic = 0;
  kit_harness::ClearTrace();
  field.StartStageMusic();
  EXPECT_EQ(MusicCalls(kit_harness::Trace()),
            (std::vector<std::string>{"volume 100", "loop res/bgm/stage_3.ogg", "volume 100"}));

  // Load starts by clearing it, so a stage load always starts its music.
  SceneField fresh(&f.frame(), SceneField::Unloaded{});
  fresh.keepStageMusic = 1;
  kit_harness::ClearTrace();
  fresh.Load();
  EXPECT_EQ(MusicCalls(kit_harness::Trace()),
            (std::vector<std::string>{"volume 100", "loop res/bgm/stage_3.ogg", "volume 100"}));
}

}  // namespace
