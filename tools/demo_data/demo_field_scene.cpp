#include "tools/demo_data/demo_field_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "field/stage/stage_file.h"
#include "tools/demo_data/demo_stages.h"

namespace {

using S = PictureStyle;

constexpr const char* kStageNamePictures[] = {
    "data/gsx/system/s_name_F1_1.png",    "data/gsx/system/s_name_F1_2.png",
    "data/gsx/system/s_name_F2_1.png",    "data/gsx/system/s_name_F2_2.png",
    "data/gsx/system/s_name_F3_1.png",    "data/gsx/system/s_name_F3_2.png",
    "data/gsx/system/s_name_F4_1.png",    "data/gsx/system/s_name_F4_2.png",
    "data/gsx/system/s_name_F5_1.png",    "data/gsx/system/s_name_F5_2.png",
    "data/gsx/system/s_name_F6_1.png",    "data/gsx/system/s_name_F6_2.png",
    "data/gsx/system/s_name_F7_1.png",    "data/gsx/system/s_name_F7_2.png",
    "data/gsx/system/s_name_F8_1.png",    "data/gsx/system/s_name_F8_2.png",
    "data/gsx/system/s_name_F9_1.png",    "data/gsx/system/s_name_F9_2.png",
    "data/gsx/system/s_name_F9_1_2.png",  "data/gsx/system/s_name_F9_2_2.png",
    "data/gsx/system/s_name_F10_1.png",   "data/gsx/system/s_name_F10_2.png",
    "data/gsx/system/s_name_F11_1.png",   "patch2/gsx/system/s_name_F12_1.png",
    "patch2/gsx/system/s_name_T1.png",    "patch2/gsx/system/s_name_T2.png",
    "patch2/gsx/system/s_name_T3.png",
};

constexpr const char* kMistPictures[] = {"res/gsx/bg/common/bg_1.png", "res/gsx/bg/common/bg_3.png"};

// Slots P0 to P6 of sets 5, 6 and 7 (the sky JPEG and the moon are shared).
constexpr const char* kBackdropPictures[] = {
    "res/gsx/bg/common/sky_1.jpg",     "data/gsx/bg/common/moon.png",
    "res/gsx/bg/bg_5/mori.png",        "res/gsx/bg/bg_5/yama.png",
    "res/gsx/bg/bg_5/sky.png",         "res/gsx/bg/common/tree.png",
    "res/gsx/bg/common/mori.png",      "res/gsx/bg/common/yama.png",
    "res/gsx/bg/common/sky.png",       "res/gsx/bg/common/sakura_01.png",
    "res/gsx/bg/common/sakura_02.png", "res/gsx/bg/bg_7/yama.png",
};

// The layers are drawn over each other from the sky forward (the mountains
// 50 pixels down, the forest and the trees 70), so each keeps its top part
// clear: the mountains rise from y 200-280 in four peaks, the forest from
// y 400-470, the trees stand from y 440, the blossom hangs in clusters.
constexpr PictureCell kMoonCells[] = {{50, 50, 300, 300}};
constexpr PictureCell kMountainCells[] = {
    {0, 250, 256, 518}, {256, 200, 256, 568}, {512, 280, 256, 488}, {768, 230, 256, 538}};
constexpr PictureCell kForestCells[] = {
    {0, 430, 128, 338},   {128, 410, 128, 358}, {256, 450, 128, 318}, {384, 400, 128, 368},
    {512, 440, 128, 328}, {640, 420, 128, 348}, {768, 470, 128, 298}, {896, 415, 128, 353}};
constexpr PictureCell kTreeCells[] = {
    {60, 480, 100, 288}, {330, 440, 100, 328}, {600, 500, 100, 268}, {860, 460, 100, 308}};
constexpr PictureCell kBlossomNearCells[] = {
    {0, 380, 200, 120}, {300, 430, 200, 120}, {600, 360, 200, 120}, {850, 410, 174, 120}};
constexpr PictureCell kBlossomFarCells[] = {
    {120, 300, 160, 100}, {420, 260, 160, 100}, {720, 320, 160, 100}, {900, 250, 124, 100}};
// Set 7's mountains: 1012 x 500, drawn 250 pixels down.
constexpr PictureCell kFarMountainCells[] = {
    {0, 150, 253, 350}, {253, 100, 253, 400}, {506, 180, 253, 320}, {759, 120, 253, 380}};

constexpr PictureSize kSizes[] = {
    {"data/gsx/system/s_name_*.png", 400, 500, 400, 100},
    {"patch2/gsx/system/s_name_*.png", 400, 500, 400, 100},
    {"res/gsx/bg/common/bg_1.png", 1024, 768, 0, 0, S::Mist},
    {"res/gsx/bg/common/bg_3.png", 1024, 768, 0, 0, S::Mist},
    // P0 is loaded but never drawn: an opaque screen.
    {"res/gsx/bg/common/sky_1.jpg", 1024, 768, 256, 256, S::Screen},
    {"data/gsx/bg/common/moon.png", 400, 400, 0, 0, S::Sheet, kMoonCells},
    {"res/gsx/bg/bg_5/sky.png", 1024, 768, 256, 256},
    {"res/gsx/bg/common/sky.png", 1024, 768, 256, 256},
    {"res/gsx/bg/bg_5/yama.png", 1024, 768, 0, 0, S::Sheet, kMountainCells},
    {"res/gsx/bg/common/yama.png", 1024, 768, 0, 0, S::Sheet, kMountainCells},
    {"res/gsx/bg/bg_5/mori.png", 1024, 768, 0, 0, S::Sheet, kForestCells},
    {"res/gsx/bg/common/mori.png", 1024, 768, 0, 0, S::Sheet, kForestCells},
    {"res/gsx/bg/common/tree.png", 1024, 768, 0, 0, S::Sheet, kTreeCells},
    {"res/gsx/bg/common/sakura_01.png", 1024, 768, 0, 0, S::Sheet, kBlossomNearCells},
    {"res/gsx/bg/common/sakura_02.png", 1024, 768, 0, 0, S::Sheet, kBlossomFarCells},
    {"res/gsx/bg/bg_7/yama.png", 1012, 500, 0, 0, S::Sheet, kFarMountainCells},
};

// A mist cloud: a dense core 20 rows high and 60 columns wide, thinning
// over 24 rows above and below and 34 columns to each side; one every 256
// columns.
constexpr int kMistHalfCoreHeight = 10;
constexpr int kMistHalfCoreWidth = 30;
constexpr int kMistFade = 24;
constexpr int kMistSideFade = 34;
constexpr int kMistCloudSpacing = 256;

}  // namespace

std::vector<std::string> DemoFieldSceneFiles() {
  std::set<int> music;
  for (const std::string& path : DemoStagePaths()) {
    int area = 0, stage = 0;
    if (!IsDemoStagePath(path, &area, &stage)) continue;
    const std::vector<uint8_t> bytes = DemoStageBytes(area, stage);
    music.insert(bytes[static_cast<size_t>(StageHeaderByte::Music)]);
  }
  std::vector<std::string> files;
  for (int number : music) {
    char path[48];
    std::snprintf(path, sizeof path, "res/bgm/stage_%d.ogg", number);
    files.push_back(path);
  }
  for (const char* path : kMistPictures) files.push_back(path);
  for (const char* path : kStageNamePictures) files.push_back(path);
  for (const char* path : kBackdropPictures) files.push_back(path);
  return files;
}

std::span<const PictureSize> DemoFieldScenePictureSizes() { return kSizes; }

namespace {

// 255 at t = 0 falling smoothly to 0 at t = span (integer smoothstep, so
// every run writes the same bytes).
int FadeAlpha(int t, int span) {
  if (t <= 0) return 255;
  if (t >= span) return 0;
  const int u = span - t;
  return 255 * u * u * (3 * span - 2 * u) / (span * span * span);
}

// How far a coordinate lies outside a dense core of `halfCore` around
// `centre`.
int BeyondCore(int at, int centre, int halfCore) { return std::max(0, std::abs(at - centre) - halfCore); }

}  // namespace

void DrawDemoMist(Canvas& canvas, const std::string& path) {
  // bg_1 takes rows 140 and 460, bg_3 rows 300 and 600: they drift in
  // opposite directions, and rows apart they never cover each other; all
  // clear of the field's HUD at the bottom of the screen. Each row is a
  // string of soft clouds, white at their core and thinning gently to
  // nothing, with no letters: the menus draw this mist over their words.
  // The picture's side columns stay clear, so its copies meet unseen.
  const bool first = path.find("bg_1") != std::string::npos;
  const int rows[2] = {first ? 140 : 300, first ? 460 : 600};
  for (int row : rows)
    for (int y = std::max(0, row - kMistHalfCoreHeight - kMistFade); y <= row + kMistHalfCoreHeight + kMistFade; ++y) {
      const int down = FadeAlpha(BeyondCore(y, row, kMistHalfCoreHeight), kMistFade);
      if (down == 0 || y >= canvas.height) continue;
      for (int x = 0; x < canvas.width; ++x) {
        const int centre = x / kMistCloudSpacing * kMistCloudSpacing + kMistCloudSpacing / 2;
        const int alpha = down * FadeAlpha(BeyondCore(x, centre, kMistHalfCoreWidth), kMistSideFade) / 255;
        if (alpha != 0) canvas.Set(x, y, Rgba(255, 255, 255, alpha));
      }
    }
}

void AddDemoFieldSceneHeader(StageSpec& spec, int area) {
  if (area != 4) return;
  spec.SetHeader(StageHeaderByte::BackdropMovie1, 1);
  spec.SetHeader(StageHeaderByte::ForegroundMovie, 2);
}
