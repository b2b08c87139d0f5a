// The gameplay scene on the demo set, through the whole program: a slot the
// test writes is loaded, area 1 chosen, and the field of stage 1-1 runs
// with its music, fades in, and shows the two mist layers and the stage's
// blocks; Esc ends the game.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/captured_pixels.h"
#include "core/settings_file.h"
#include "demo_data/demo_fixture.h"
#include "tools/demo_data/demo_saves.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDecide = kPadButton1;
// Decide every 40 frames takes the logo, the title, the slot and its load
// to the area select by frame 215, on the page of areas 2 to 7; Left slides
// to area 1's page, and Decide once it rests chooses it.
constexpr int kLastMenuPress = 200;
constexpr int kToTheFirstArea = 215;
constexpr int kChooseTheFirstArea = 280;
constexpr int kCapture = 400;
constexpr int kEsc = 410;

constexpr const char* kMist[2] = {"res/gsx/bg/common/bg_1.png", "res/gsx/bg/common/bg_3.png"};

void WriteFile(const fs::path& file, const uint8_t* bytes, size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes), std::streamsize(size));
  ASSERT_TRUE(out.good()) << file;
}

struct FieldRun {
  ReplayResult result;
  std::vector<KitTraceEvent> trace;
  std::vector<size_t> flips;  // trace index of each KitFlipScreen, in order
  KitPixels capture;

  // The events of frame `frame` (those after the previous flip and before
  // its own).
  std::vector<const KitTraceEvent*> Frame(int frame) const {
    std::vector<const KitTraceEvent*> events;
    if (frame < 0 || size_t(frame) >= flips.size()) return events;
    const size_t begin = frame == 0 ? 0 : flips[size_t(frame) - 1] + 1;
    for (size_t i = begin; i < flips[size_t(frame)]; ++i) events.push_back(&trace[i]);
    return events;
  }
};

// The first character's slot written into save/, the settings with the
// given graphics level, then the run: Decide through the menus into the
// first area, Esc at kEsc.
FieldRun RunIntoTheField(const std::string& folder, int graphicsLevel, const std::string& captureDir) {
  FieldRun run;
  const std::vector<DemoSave> saves = DemoSaves();
  WriteFile(fs::path(folder) / "save" / saves[0].name, saves[0].bytes.data(), saves[0].bytes.size());
  ResetGame();
  Game().graphicsLevel = uint8_t(graphicsLevel);
  PackSettings(Game());
  WriteFile(fs::path(folder) / kSettingsFileName, Game().settingsImage, kSettingsImageSize);

  InFolder in(folder);
  EXPECT_TRUE(in.ok());
  ReplayOptions options;
  DecideThroughTheMenus(options.input, kLastMenuPress);
  options.input.Set(kToTheFirstArea, kToTheFirstArea, {.padMask = kPadLeft, .keys = {}});
  options.input.Set(kChooseTheFirstArea, kChooseTheFirstArea, {.padMask = kDecide, .keys = {}});
  options.input.Set(kEsc, kit_harness::InputScript::kToEnd, {.keys = {1}});
  options.captureFrames = {kCapture};
  options.captureDir = captureDir;
  run.result = RunReplay(options);
  run.trace = kit_harness::Trace();
  kit_harness::ClearTrace();
  for (size_t i = 0; i < run.trace.size(); ++i)
    if (run.trace[i].op == "KitFlipScreen") run.flips.push_back(i);
  char name[32];
  std::snprintf(name, sizeof name, "/frame_%05d.png", kCapture);
  run.capture = ReadPictureFile(captureDir + name);
  return run;
}

bool IsFadeRectangle(const KitTraceEvent& e) {
  return e.op == "KitDrawRectangle" && e.args.size() == 6 && e.args[0] == 0 && e.args[1] == 0 &&
         e.args[2] == 1024 && e.args[3] == 768 && e.args[4] == 0 && e.args[5] != 0 &&
         e.blendMode == int(KitBlendMode::Alpha);
}

struct Placement {
  int x, y;
  bool mirrored;
};

// Where a picture was drawn whole in the frame, in drawing order.
std::vector<Placement> Placements(const std::vector<const KitTraceEvent*>& frame, const std::string& path) {
  std::vector<Placement> out;
  for (const KitTraceEvent* e : frame)
    if (e->op == "KitDrawImageRect" && e->text == path)
      out.push_back({int(e->args[0]), int(e->args[1]), e->args[8] != 0});
  return out;
}

class FieldSceneDemo : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Set().result().ok) << Set().result().error; }
  // The runs write a slot and the settings: into a set of their own.
  static const DemoFolder& Set() {
    static const DemoFolder set(false);
    return set;
  }
  // Each run once per process, when a test first asks for it.
  static const FieldRun& WithMist() {
    static const FieldRun run = RunIntoTheField(Set().path(), 0, Captures().path());
    return run;
  }
  // The same run at graphics level 1, which leaves out only the mist (and
  // every other puff of a few effects, none of which runs here).
  static const FieldRun& WithoutMist() {
    static const FieldRun run = RunIntoTheField(Set().path(), 1, Captures().File("bare"));
    return run;
  }
  // The frame that loaded the field: the one that started its music.
  static int LoadFrame(const FieldRun& run) {
    for (size_t f = 0; f < run.flips.size(); ++f)
      for (const KitTraceEvent* e : run.Frame(int(f)))
        if (e->op == "KitPlayBackgroundMusic" && e->text == "res/bgm/stage_1.ogg") return int(f);
    return -1;
  }

 private:
  static const kit_harness::TempDir& Captures() {
    static const kit_harness::TempDir dir;
    static const bool made = fs::create_directories(dir.File("bare"));
    (void)made;
    return dir;
  }
};

TEST_F(FieldSceneDemo, TheFirstAreaStartsItsMusicFadesInAndEscEnds) {
  const FieldRun& run = WithMist();
  EXPECT_EQ(run.result.status, 0);
  EXPECT_EQ(run.result.capturesFailed, 0);
  EXPECT_EQ(run.result.framesPresented, kEsc);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Field));
  EXPECT_EQ(Game().areaId, 1);
  EXPECT_EQ(Game().stageId, 1);

  const int load = LoadFrame(run);
  ASSERT_GT(load, 0) << "no stage music";
  ASSERT_LT(load, kCapture - 20);
  // The music loops, its volume set before and after the start; nothing
  // stops or replaces it while the field runs.
  const std::vector<const KitTraceEvent*> loadFrame = run.Frame(load);
  std::vector<std::string> music;
  for (const KitTraceEvent* e : loadFrame) {
    if (e->op == "KitPlayBackgroundMusic") {
      music.push_back("play " + e->text);
      EXPECT_EQ(e->args[0], double(KitPlayType::Loop));
    }
    if (e->op == "KitSetMusicVolume") music.push_back("volume");
  }
  const std::vector<std::string> start = {"volume", "play res/bgm/stage_1.ogg", "volume"};
  EXPECT_TRUE(std::search(music.begin(), music.end(), start.begin(), start.end()) != music.end());
  EXPECT_TRUE(std::any_of(loadFrame.begin(), loadFrame.end(),
                          [](const KitTraceEvent* e) { return e->text == "data/gsx/system/s_name_F1_1.png"; }))
      << "the stage name of area 1's first half";
  for (int f = load + 1; f < kEsc; ++f)
    for (const KitTraceEvent* e : run.Frame(f)) {
      EXPECT_NE(e->op, "KitStopBackgroundMusic") << f;
      EXPECT_NE(e->op, "KitPlayBackgroundMusic") << f;
    }

  // The fade-in: a black screen at 255, 240, ..., 30 over the field's first
  // frames, one a frame, and none from its 17th frame on.
  std::vector<int> fadeFrames, alphas;
  for (int f = load; f < kEsc; ++f)
    for (const KitTraceEvent* e : run.Frame(f))
      if (IsFadeRectangle(*e)) {
        fadeFrames.push_back(f);
        alphas.push_back(e->blendParam);
      }
  std::vector<int> expected;
  for (int a = 255; a >= 30; a -= 15) expected.push_back(a);
  EXPECT_EQ(alphas, expected);
  ASSERT_FALSE(fadeFrames.empty());
  for (size_t i = 1; i < fadeFrames.size(); ++i) EXPECT_EQ(fadeFrames[i], fadeFrames[i - 1] + 1);
  EXPECT_LT(fadeFrames.back() - load, 17);
}

TEST_F(FieldSceneDemo, TheCaptureShowsBothMistLayersWhereTheyAreDrawn) {
  const FieldRun& run = WithMist();
  const KitPixels& shown = run.capture;
  const KitPixels& bare = WithoutMist().capture;
  ASSERT_EQ(shown.width, 1024) << shown.error;
  ASSERT_EQ(bare.width, 1024) << bare.error;
  ASSERT_EQ(shown.height, bare.height);
  const std::vector<const KitTraceEvent*> frame = run.Frame(kCapture);

  // Each screen pixel: which mist picture's dense white core covers it (1,
  // 2), 0 for one no mist picture touches, -1 for the rest (the clouds'
  // thinning edges).
  std::vector<int> cover(size_t(1024) * 768, 0);
  for (int m = 0; m < 2; ++m) {
    SCOPED_TRACE(kMist[m]);
    const Canvas picture = DrawDemoPicture(kMist[m], PictureSizeFor(kMist[m]));
    const std::vector<Placement> placed = Placements(frame, kMist[m]);
    // bg_1 is drawn twice, bg_3 twice and twice more under the blue glow;
    // the second of each pair mirrored.
    ASSERT_EQ(placed.size(), m == 0 ? 2u : 4u);
    for (const Placement& p : placed) {
      for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px) {
          const uint32_t rgba = picture.At(px, py);
          if ((rgba & 0xFF) == 0) continue;
          const int sx = p.x + (p.mirrored ? picture.width - 1 - px : px), sy = p.y + py;
          if (sx < 0 || sy < 0 || sx >= 1024 || sy >= 768) continue;
          int& c = cover[size_t(sy) * 1024 + size_t(sx)];
          if (rgba == 0xFFFFFFFFu && c == 0) c = m + 1;
          else if (c != m + 1) c = -1;
        }
    }
  }
  // The mist adds 64 (bg_1) or 16 and its blue glow (bg_3) over the frame
  // drawn without it; only the HUD and the front effects draw after it.
  int counted[3] = {}, brighter[3] = {}, unchanged = 0;
  for (size_t i = 0; i < cover.size(); ++i) {
    const int c = cover[i];
    if (c < 0) continue;
    const uint32_t a = shown.argb[i], b = bare.argb[i];
    int least = 255;
    for (int shift : {16, 8}) {
      // Where the channel was nearly full already, the addition is clipped.
      if (Channel(b, shift) >= 190) continue;
      least = std::min(least, Channel(a, shift) - Channel(b, shift));
    }
    ++counted[c];
    if (c == 0) unchanged += a == b;
    if (c == 1) brighter[1] += least >= 60;
    if (c == 2) brighter[2] += least >= 14;
  }
  ASSERT_GT(counted[1], 5000);
  ASSERT_GT(counted[2], 5000);
  EXPECT_GT(double(brighter[1]) / counted[1], 0.9) << "bg_1's clouds";
  EXPECT_GT(double(brighter[2]) / counted[2], 0.9) << "bg_3's clouds";
  EXPECT_GT(double(unchanged) / counted[0], 0.99) << "where no mist is drawn";
}

TEST_F(FieldSceneDemo, TheCaptureShowsTheStagesWallTiles) {
  // Each wall tile drawn whole above the HUD shows its cell: the sheet's
  // translucent colour over the dark far backgrounds, so on average within
  // a third of the way to black of the cell's own colour.
  const char* sheet = "res/gsx/block_skin_1/1/10.png";
  const Canvas cell = DrawDemoPicture(sheet, PictureSizeFor(sheet));
  const KitPixels& shown = WithoutMist().capture;
  ASSERT_EQ(shown.width, 1024) << shown.error;
  int tiles = 0, shownTiles = 0;
  for (const KitTraceEvent* e : WithoutMist().Frame(kCapture)) {
    if (e->op != "KitDrawImageRect" || e->text.find("block_skin_1/1/10.png") == std::string::npos) continue;
    const int x = int(e->args[0]), y = int(e->args[1]), sx = int(e->args[2]), sy = int(e->args[3]);
    const int w = int(e->args[4]), h = int(e->args[5]);
    if (x < 0 || y < 0 || x + w > 1024 || y + h > 680) continue;
    double want = 0, got = 0;
    for (int py = 0; py < h; ++py)
      for (int px = 0; px < w; ++px) {
        const uint32_t rgba = cell.At(sx + px, sy + py);
        const int a = int(rgba & 0xFF);
        for (int shift : {24, 16, 8}) want += double(int((rgba >> shift) & 0xFF) * a / 255);
        const uint32_t argb = shown.argb[size_t(y + py) * 1024 + size_t(x + px)];
        for (int shift : {16, 8, 0}) got += Channel(argb, shift);
      }
    want /= w * h;
    got /= w * h;
    ++tiles;
    shownTiles += got > want * 0.9 && got < want + 255.0 / 3;
  }
  EXPECT_GT(tiles, 40);
  EXPECT_GT(double(shownTiles) / tiles, 0.9) << shownTiles << " of " << tiles;
}

}  // namespace
