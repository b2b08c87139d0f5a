// The game started on the demo sets: the logo or the error screen, and the
// common tables it fills.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/run_game.h"
#include "common/captured_pixels.h"
#include "core/picture_tables.h"
#include "demo_data/demo_fixture.h"
#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/picture_writer.h"

namespace fs = std::filesystem;

namespace {

TEST(DemoStartUp, ThePackedSetHoldsOnlyTheFourArchivesAndASaveFolder) {
  const DemoFolder& demo = PackedDemo();
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  EXPECT_EQ(demo.result().archives.size(), 4u);
  for (const char* top : {"data", "res", "patch1", "patch2"}) {
    EXPECT_TRUE(fs::is_regular_file(fs::path(demo.path()) / (std::string(top) + ".qrv"))) << top;
    EXPECT_FALSE(fs::exists(fs::path(demo.path()) / top)) << top;
  }
  EXPECT_TRUE(fs::is_directory(fs::path(demo.path()) / "save"));
}

TEST(DemoStartUp, EveryListedCommonEntryHoldsAHandleAndNoOtherDoes) {
  const DemoFolder& demo = PackedDemo();
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  const ReplayResult result = RunGameIn(demo.path(), 2);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Logo));
  EXPECT_EQ(Game().assetLoadFailed, 0);
  EXPECT_EQ(Game().versionCheckFailed, 0);
  for (const CommonPictureTable& table : CommonPictureTables()) {
    SCOPED_TRACE(table.name);
    const std::span<KitHandle> entries = table.entries(Game());
    std::vector<bool> listed(entries.size(), false);
    for (const PictureFile& f : table.files) {
      listed[size_t(f.entry)] = true;
      EXPECT_GT(entries[size_t(f.entry)], 0) << f.path;
    }
    for (size_t e = 0; e < entries.size(); ++e)
      if (!listed[e]) {
        EXPECT_EQ(entries[e], 0) << e;
      }
  }
}

// Moves files out of the plain demo set for the object's life.
class HiddenFiles {
 public:
  HiddenFiles(const std::string& folder, const std::vector<std::string>& paths) : folder_(folder) {
    for (const std::string& p : paths) {
      const fs::path from = fs::path(folder) / p, to = fs::path(folder) / "hidden" / p;
      fs::create_directories(to.parent_path());
      fs::rename(from, to);
      moved_.push_back(p);
    }
  }
  ~HiddenFiles() {
    for (const std::string& p : moved_) fs::rename(fs::path(folder_) / "hidden" / p, fs::path(folder_) / p);
    fs::remove_all(fs::path(folder_) / "hidden");
  }

 private:
  std::string folder_;
  std::vector<std::string> moved_;
};

std::vector<std::string> CommonPicturePaths() {
  std::vector<std::string> paths;
  for (const CommonPictureTable& table : CommonPictureTables())
    for (const PictureFile& f : table.files) {
      const std::string p = DemoPath(f.path);
      if (std::find(paths.begin(), paths.end(), p) == paths.end()) paths.push_back(p);
    }
  return paths;
}

TEST(DemoStartUp, OnlyTheFirstShotSheetIsNeededToReachTheLogo) {
  const DemoFolder& demo = PlainDemo();
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  const std::string first = "data/gsx/bullet_01.png";
  std::vector<std::string> others;
  for (const std::string& p : CommonPicturePaths())
    if (p != first) others.push_back(p);
  ASSERT_EQ(others.size(), CommonPicturePaths().size() - 1);

  struct Case {
    const char* name;
    std::vector<std::string> missing;
    int scene;
  };
  std::vector<Case> cases = {
      {"all present", {}, ToInt(SceneId::Logo)},
      {"every other common picture missing", others, ToInt(SceneId::Logo)},
      {"first shot sheet missing", {first}, ToInt(SceneId::Error)},
  };
  // And each table's pictures on their own (the loader itself is tried
  // without each single picture in the picture table tests).
  for (const CommonPictureTable& table : CommonPictureTables()) {
    Case c{table.name, {}, ToInt(SceneId::Logo)};
    for (const PictureFile& f : table.files)
      if (DemoPath(f.path) != first && std::find(c.missing.begin(), c.missing.end(), DemoPath(f.path)) == c.missing.end())
        c.missing.push_back(DemoPath(f.path));
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HiddenFiles hidden(demo.path(), c.missing);
    const ReplayResult result = RunGameIn(demo.path(), 1);
    // A run that ends on the error screen ends as a failure.
    EXPECT_EQ(result.status, c.scene == ToInt(SceneId::Error) ? kErrorScreenStatus : 0);
    EXPECT_EQ(result.framesPresented, 1);
    EXPECT_EQ(Game().currentSceneId, c.scene);
    EXPECT_EQ(Game().versionCheckFailed, 0);
  }
}

TEST(DemoStartUp, TheRunCommandsSetShowsTheLogo) {
  // As the run script does: the demo_data command writes the set, the game
  // starts in that folder.
  kit_harness::TempDir dir;
  const std::string command =
      std::string(MC_DEMO_DATA_COMMAND).append(" '").append(dir.path()).append("/demo' > /dev/null");
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const std::string game = dir.path() + "/demo";
  const ReplayResult result = RunGameIn(game, 110, {100}, dir.path());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.capturesFailed, 0);
  EXPECT_EQ(result.framesPresented, 110);
  EXPECT_EQ(Game().currentSceneId, ToInt(SceneId::Logo));
  EXPECT_EQ(Game().quitRequested, 0);  // the logo picture loaded
  if (const char* keep = std::getenv("MC_KEEP_CAPTURE")) fs::copy_file(dir.File("frame_00100.png"), keep,
                                                                         fs::copy_options::overwrite_existing);
  // Frame 100 holds the logo, faded in: the whole screen is the logo
  // picture, with the two backdrop layers added over it at strengths 64 and
  // 16 of 255 (so at most 80 brighter in a channel, and never darker).
  const KitPixels shown = ReadPictureFile(dir.File("frame_00100.png"));
  ASSERT_EQ(shown.width, 1024) << shown.error;
  ASSERT_EQ(shown.height, 768);
  EXPECT_LT(BlackShare(shown), 0.5);
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(WriteDemoPicture("data/gsx/system/logo.png", &bytes, &error)) << error;
  KitPixels logo;
  ASSERT_TRUE(KitDecodePicture(bytes.data(), bytes.size(), &logo)) << logo.error;
  ASSERT_EQ(logo.width, 1024);
  ASSERT_EQ(logo.height, 768);
  EXPECT_EQ(PixelsUnlikeThePicture(shown, logo, 0, 0, 1024, 768, 82), 0);
}

// A start of either set, packed (the four archives, as scripts/run.sh runs
// it) or plain, to the title: nothing is said on stderr, least of all that
// the folder holds no game data or that a start-up picture is missing.
TEST(DemoStartUp, AStartOfEitherSetSaysNothing) {
  for (const bool plain : {false, true}) {
    SCOPED_TRACE(plain ? "plain" : "packed");
    // A set of the test's own: the start writes the settings file.
    const DemoFolder demo(plain);
    ASSERT_TRUE(demo.result().ok) << demo.result().error;
    if (!plain) {
      ASSERT_EQ(demo.result().archives.size(), 4u);
    }
    InFolder in(demo.path());
    ASSERT_TRUE(in.ok());
    ReplayOptions options;
    options.frameLimit = 240;
    options.drawing = false;
    testing::internal::CaptureStderr();
    const ReplayResult result = RunReplay(options);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(said, "");
  }
}

}  // namespace
