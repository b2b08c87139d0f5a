// The plain demo set with every file and folder name upper-cased plays
// exactly as the set as written: the game names its files in lower case
// (and mixed case here and there), and a player's unpacked folders may
// spell them otherwise.
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "common/captured_pixels.h"
#include "demo_data/demo_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A copy of the folder's contents under `to` with every name upper-cased.
bool CopyUpperCased(const fs::path& from, const fs::path& to, int* files) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path relative = fs::relative(it->path(), from, ec);
    if (ec) return false;
    fs::path target = to;
    for (const fs::path& part : relative) target /= Upper(part.string());
    if (it->is_directory(ec)) {
      fs::create_directories(target, ec);
    } else {
      fs::copy_file(it->path(), target, ec);
      ++*files;
    }
    if (ec) return false;
  }
  return !ec;
}

TEST(DemoLetterCase, AnUpperCasedCopyReachesTheTitleWithTheSameFrames) {
  const DemoFolder& demo = PlainDemo();
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  kit_harness::TempDir upper;
  int files = 0;
  ASSERT_TRUE(CopyUpperCased(demo.path(), upper.path(), &files));
  ASSERT_GT(files, 100);
  ASSERT_TRUE(fs::exists(fs::path(upper.path()) / "DATA" / "GSX" / "SYSTEM" / "LOGO.PNG"));
  ASSERT_FALSE(fs::exists(fs::path(upper.path()) / "data"));

  // The logo fades in, holds and fades out; the title then fades in and
  // plays its movie.
  const std::vector<int> frames = {0, 40, 100, 180, 215, 240, 300, 359};
  kit_harness::TempDir asWritten, upperCased;
  const ReplayResult first = RunGameIn(demo.path(), 360, frames, asWritten.path());
  const int firstScene = Game().currentSceneId;
  const ReplayResult second = RunGameIn(upper.path(), 360, frames, upperCased.path());
  const int secondScene = Game().currentSceneId;
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(first.capturesFailed, 0);
  EXPECT_EQ(second.capturesFailed, 0);
  EXPECT_EQ(firstScene, ToInt(SceneId::Title));
  EXPECT_EQ(secondScene, ToInt(SceneId::Title));
  EXPECT_EQ(second.framesPresented, first.framesPresented);
  for (int frame : frames) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05d.png", frame);
    SCOPED_TRACE(name);
    const KitPixels a = ReadPictureFile(asWritten.File(name)), b = ReadPictureFile(upperCased.File(name));
    ASSERT_EQ(a.width, 1024) << a.error;
    ASSERT_EQ(b.width, 1024) << b.error;
    EXPECT_EQ(PixelsUnlikeThePicture(b, a, 0, 0, 1024, 768), 0) << "the upper-cased set shows another frame";
  }
}

}  // namespace
