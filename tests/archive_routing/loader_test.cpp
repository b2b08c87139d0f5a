// The kit's loaders and data-file functions read archives exactly as they
// read plain files, once the archive module is the kit's file layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/routing_cache.h"
#include "archive/stream_table.h"
#include "kit_audio/sound_files.h"
#include "platform/audio/audio_test_hooks.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "tests/archive_routing/routing_fixture.h"

namespace {

using routing_test::AddPackFile;
using routing_test::TempGameFolder;
using routing_test::WriteArchive;

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string PngBytes(const TempGameFolder& folder) {
  std::vector<uint32_t> argb(37 * 21);
  for (size_t i = 0; i < argb.size(); ++i) argb[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
  const std::string path = folder.path() + "/scratch.png";
  EXPECT_TRUE(kit_harness::WritePng(path, argb.data(), 37, 21));
  const std::string bytes = FileBytes(path);
  std::remove(path.c_str());
  return bytes;
}

// The back buffer after drawing one picture at the top left.
std::vector<uint32_t> Drawn(KitHandle image) {
  KitClearScreen();
  KitDrawImage(0, 0, image, 0);
  std::vector<uint32_t> pixels;
  EXPECT_TRUE(kit_harness::ReadBackBuffer(&pixels));
  return pixels;
}

// The archive layer registered and set up the way the game's start-up does.
class ArchiveLayerKit {
 public:
  ArchiveLayerKit() {
    KitSetFileLayer(GetArchiveFileLayer());
    kit_ = std::make_unique<kit_harness::HeadlessKit>();
    SetArchiveRouting(1);
    SetArchiveExtension("qrv");
    SetArchiveKeyString(MISTCHASER_ARCHIVE_KEY);
  }
  ~ArchiveLayerKit() {
    kit_.reset();
    KitSetFileLayer(nullptr);
  }
  bool ok() const { return kit_->ok(); }

 private:
  std::unique_ptr<kit_harness::HeadlessKit> kit_;
};

TEST(KitLoaders, ReadFilesInsideArchivesAsPlainFiles) {
  TempGameFolder folder;
  const std::string png = PngBytes(folder);
  const std::string ogg = test_sound::OggBytes(test_sound::Sine(440.0, 0.25, 0.5f));
  const std::string stage = "stage 1-1\r\n0,0,1,2\r\n" + std::string(300, '#') + "\r\nend";
  PackNode data;
  AddPackFile(&data, "gsx/bullet_01.png", png, PackStorage::Compressed);
  AddPackFile(&data, "se/hit.ogg", ogg, PackStorage::Stored);
  WriteArchive(folder, "data.qrv", data);
  PackNode res;
  AddPackFile(&res, "stg/stg_1-1", stage, PackStorage::Compressed);
  WriteArchive(folder, "res.qrv", res);
  // The same bytes unpacked, in a folder no archive covers.
  folder.Write("plain/bullet_01.png", png);
  folder.Write("plain/hit.ogg", ogg);
  folder.Write("plain/stg_1-1", stage);

  ArchiveLayerKit kit;
  ASSERT_TRUE(kit.ok());
  ASSERT_EQ(KitStreamTable()->open, RoutedStreamFunctions()->open);

  const KitHandle packedImage = KitLoadImage("./data/gsx/bullet_01.png");
  const KitHandle plainImage = KitLoadImage("plain/bullet_01.png");
  ASSERT_NE(packedImage, -1);
  ASSERT_NE(plainImage, -1);
  int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
  KitGetImageSize(packedImage, &w1, &h1);
  KitGetImageSize(plainImage, &w2, &h2);
  EXPECT_EQ(w1, 37);
  EXPECT_EQ(h1, 21);
  EXPECT_EQ(w2, w1);
  EXPECT_EQ(h2, h1);
  EXPECT_EQ(Drawn(packedImage), Drawn(plainImage));

  const KitHandle packedSound = KitLoadSound("data/se/hit.ogg");
  const KitHandle plainSound = KitLoadSound("plain/hit.ogg");
  ASSERT_NE(packedSound, -1);
  ASSERT_NE(plainSound, -1);
  EXPECT_GT(KitAudioTestSoundFrames(packedSound), 0);
  EXPECT_EQ(KitAudioTestSoundFrames(packedSound), KitAudioTestSoundFrames(plainSound));

  std::string packedStage, plainStage;
  ASSERT_TRUE(KitReadWholeFile("res/stg/stg_1-1", &packedStage));
  ASSERT_TRUE(KitReadWholeFile("plain/stg_1-1", &plainStage));
  EXPECT_EQ(packedStage, stage);
  EXPECT_EQ(plainStage, stage);
  EXPECT_EQ(KitGetFileSize("res/stg/stg_1-1"), static_cast<int64_t>(stage.size()));

  const KitHandle lines = KitOpenFile("res/stg/stg_1-1");
  ASSERT_NE(lines, 0);
  char line[256];
  ASSERT_GE(KitReadLine(lines, line, sizeof line), 0);
  EXPECT_STREQ(line, "stage 1-1");
  ASSERT_GE(KitReadLine(lines, line, sizeof line), 0);
  EXPECT_STREQ(line, "0,0,1,2");
  KitDeleteHandle(lines);

  // Missing from the archive: no picture, even with the file on disk.
  folder.Write("data/gsx/bullet_02.png", png);
  EXPECT_EQ(KitLoadImage("data/gsx/bullet_02.png"), -1);

  KitDeleteHandle(packedImage);
  KitDeleteHandle(plainImage);
  KitDeleteHandle(packedSound);
  KitDeleteHandle(plainSound);
}

// A damaged file's line names the file and, when it came from one, the
// archive, so that a player can tell which of the data set's files to
// replace.
TEST(KitLoaders, LinesAboutADamagedFileNameTheArchiveItCameFrom) {
  TempGameFolder folder;
  std::string png = PngBytes(folder);
  png[png.size() / 2] = char(png[png.size() / 2] ^ 0x10);  // inside the picture's data: its check fails
  const std::string sound = "RIFF" + std::string(40, '\x7f');  // no sound the decoders know
  PackNode data;
  AddPackFile(&data, "gsx/bad.png", png, PackStorage::Stored);
  AddPackFile(&data, "se/bad.wav", sound, PackStorage::Stored);
  WriteArchive(folder, "data.qrv", data);
  folder.Write("plain/bad.png", png);
  folder.Write("plain/bad.wav", sound);

  ArchiveLayerKit kit;
  ASSERT_TRUE(kit.ok());
  const std::string inArchive = " in archive " + folder.path() + "/data.qrv: ";
  const struct {
    const char* path;
    const char* line;  // the start of its line, before the name
    bool packed;
  } cases[] = {
      {"./data/gsx/bad.png", "picture ", true},   {"plain/bad.png", "picture ", false},
      {"data/se/bad.wav", "KitLoadSound: ", true}, {"plain/bad.wav", "KitLoadSound: ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    testing::internal::CaptureStderr();
    const bool picture = std::string(c.line) == "picture ";
    const KitHandle handle = picture ? KitLoadImage(c.path) : KitLoadSound(c.path);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(handle, -1);
    const std::string named = std::string(c.line) + c.path + (c.packed ? inArchive : std::string(": "));
    EXPECT_EQ(said.rfind(named, 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
  // Music names its archive too.
  testing::internal::CaptureStderr();
  EXPECT_EQ(KitPlayBackgroundMusic("data/se/bad.wav", KitPlayType::Loop), -1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.rfind("KitPlayBackgroundMusic: data/se/bad.wav" + inArchive, 0), 0u) << said;
}

}  // namespace
