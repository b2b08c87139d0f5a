// A headless kit, a fresh game state and an empty game folder as the
// working directory, with helpers to put small pictures at game paths and to
// read back which files the loaders asked for.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "core/picture_tables.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"
#include "tools/demo_data/demo_files.h"
#include "tools/demo_data/movies.h"
#include "tools/demo_data/picture_writer.h"

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    oldDirectory_ = cwd;
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    kit_ = std::make_unique<kit_harness::HeadlessKit>();
    ASSERT_TRUE(kit_->ok());
  }
  void TearDown() override {
    kit_.reset();
    EXPECT_EQ(chdir(oldDirectory_.c_str()), 0);
    ResetGame();
  }

  // Bytes at a game path, its folders made.
  static void WriteGameFile(const std::string& gamePath, const std::vector<uint8_t>& bytes) {
    const std::filesystem::path file = DemoPath(gamePath.c_str());
    std::filesystem::create_directories(file.parent_path().empty() ? "." : file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
  }
  // A small opaque picture of one colour (0xRRGGBBAA) at a game path.
  static void WritePicture(const std::string& gamePath, uint32_t colour = Rgba(10, 20, 30, 255),
                           int width = 4, int height = 4) {
    Canvas canvas(width, height);
    canvas.FillRect(0, 0, width, height, colour);
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(EncodePng(canvas, &bytes, &error)) << error;
    WriteGameFile(gamePath, bytes);
  }
  // A movie picture is a real movie: the kit plays only the containers the
  // game's movies come in, so a still picture under a movie's name is refused.
  static void WriteMovie(const std::string& gamePath) {
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(WriteDemoMovie(gamePath, &bytes, &error)) << error;
    WriteGameFile(gamePath, bytes);
  }
  static void WritePictures(std::span<const PictureFile> files) {
    for (const PictureFile& f : files) {
      const std::string_view path = f.path;
      if (path.ends_with(".avi") || path.ends_with(".mov"))
        WriteMovie(f.path);
      else
        WritePicture(f.path);
    }
  }

  // The paths KitLoadImage was asked for since the last ClearTrace.
  static std::vector<std::string> LoadedPaths() {
    std::vector<std::string> paths;
    for (const KitTraceEvent& e : kit_harness::TraceOf("KitLoadImage")) paths.push_back(e.text);
    return paths;
  }
  // True for a handle the kit still holds as a picture.
  static bool IsLivePicture(KitHandle handle) {
    int w = 0, h = 0;
    return handle > 0 && KitGetImageSize(handle, &w, &h) == 0;
  }

 private:
  kit_harness::TempDir dir_;
  std::string oldDirectory_;
  std::unique_ptr<kit_harness::HeadlessKit> kit_;
};
