// The error screen: which texts it shows after a failed start-up check,
// where and in which colour, and that Esc ends the program there.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/run_game.h"
#include "archive/archive.h"
#include "core/game_state.h"
#include "core/scene_id.h"
#include "menu_folder.h"
#include "platform/harness/harness.h"
#include "platform/kit_graphics.h"
#include "tools/archive_writer/archive_packer.h"
#include "tools/replay/replay_session.h"

namespace {

constexpr int kEsc = 1;

std::string Cp932ToUtf8(const std::string& sjis) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == reinterpret_cast<iconv_t>(-1)) return "<no iconv>";
  std::string in = sjis;
  std::string out(in.size() * 4 + 4, '\0');
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1)) return "<bad Shift-JIS>";
  out.resize(out.size() - outLeft);
  return out;
}

struct Line {
  int x;
  int y;
  bool pink;
  std::string utf8;
};

const std::vector<Line> kVersionLines = {
    {30, 50, false, "バージョンチェックエラー"},
    {30, 100, true, "このバージョンの「ミストチェイサー空音」 を動作させるには、"},
    {30, 140, true, "リソースファイルをアップデートする必要があります。"},
    {30, 180, true, "アップデートパッチに同梱されている全てのファイルを"},
    {30, 220, true, "お使いの同ファイルに上書き保存(無い場合は新規保存)してください。"},
};
const std::vector<Line> kFileLines = {
    {30, 50, false, "ファイルエラー"},
    {30, 100, true, "ファイルが読み込めません。"},
    {30, 130, true, "アプリケーションを再起動してください。"},
    {30, 160, true, "再起動しても直らない場合は。"},
    {30, 190, true, "本アプリケーションを再インストールしてください。"},
    {30, 220, true, "又は、最新のアップデートプログラムを適用してください。"},
};
const std::vector<Line> kFooterLines = {
    {30, 300, true, "Vorandel公式サイトからダウンロードできます。"},
    {30, 340, true, MISTCHASER_WEBSITE},
    {30, 440, false, "Escキーで本ゲームを終了します。"},
};

// The text lines of one frame of the error screen.
void ExpectLines(int frame, std::vector<Line> expected) {
  expected.insert(expected.end(), kFooterLines.begin(), kFooterLines.end());
  std::vector<TracedCall> drawn;
  for (const TracedCall& call : CallsOf("KitDrawFormattedText"))
    if (call.frame == frame) drawn.push_back(call);
  ASSERT_EQ(drawn.size(), expected.size());
  const double white = KitMakeColor(255, 255, 255);
  const double pink = KitMakeColor(255, 128, 128);
  for (size_t i = 0; i < expected.size(); ++i) {
    const KitTraceEvent& e = drawn[i].event;
    EXPECT_EQ(e.args, (std::vector<double>{double(expected[i].x), double(expected[i].y),
                                           expected[i].pink ? pink : white}))
        << "line " << i;
    EXPECT_EQ(Cp932ToUtf8(e.text), expected[i].utf8) << "line " << i;
  }
}

// Captures are kept in the build folder for a look with an image viewer.
std::string CaptureDir() {
  const std::string dir = std::string(MC_BINARY_DIR).append("/menus_title_captures");
  std::filesystem::create_directories(dir);
  return dir;
}

void KeepCapture(int frame, const char* name) {
  char captured[32];
  std::snprintf(captured, sizeof captured, "/frame_%05d.png", frame);
  std::filesystem::rename(CaptureDir() + captured, CaptureDir() + "/" + name);
}

ReplayOptions EscAt(int frame, int capture) {
  ReplayOptions options;
  options.input.Set(frame, kit_harness::InputScript::kToEnd, {.keys = {kEsc}});
  options.frameLimit = frame + 100;
  options.captureFrames = {capture};
  options.captureDir = CaptureDir();
  return options;
}

TEST(ErrorScreen, AMissingVersionPictureShowsTheVersionTextsAndEscEnds) {
  MenuFolder folder;
  folder.WriteTitleSet();
  folder.Remove("patch1/gsx/patch100.bmp");
  ReplayOptions options = EscAt(6, 3);
  const ReplayResult result = RunReplay(options);
  EXPECT_EQ(result.status, kErrorScreenStatus);
  EXPECT_EQ(result.framesPresented, 6);
  EXPECT_EQ(result.capturesFailed, 0);
  EXPECT_EQ(Game().currentSceneId, static_cast<int>(SceneId::Error));
  EXPECT_EQ(Game().versionCheckFailed, 1);
  for (int frame = 0; frame < 6; ++frame) ExpectLines(frame, kVersionLines);
  // The screen is black around the text.
  EXPECT_EQ(kit_harness::TraceOf("KitDrawRectangle").at(0).args,
            (std::vector<double>{0, 0, 1024, 768, double(KitMakeColor(0, 0, 0)), 1}));
  EXPECT_EQ(Game().sceneFirstFrameDone, 0);
  KeepCapture(3, "error_screen_version.png");
}

TEST(ErrorScreen, AMissingSharedPictureShowsTheFileTextsEvenWithTheVersionPictureMissing) {
  for (bool versionMissing : {false, true}) {
    MenuFolder folder;
    folder.WriteTitleSet();
    folder.Remove("data/gsx/bullet_01.png");
    if (versionMissing) folder.Remove("patch1/gsx/patch100.bmp");
    ReplayOptions options = EscAt(4, 2);
    const ReplayResult result = RunReplay(options);
    EXPECT_EQ(result.status, kErrorScreenStatus);
    EXPECT_EQ(Game().versionCheckFailed, 0);
    EXPECT_EQ(Game().currentSceneId, static_cast<int>(SceneId::Error));
    ExpectLines(2, kFileLines);
    KeepCapture(2, versionMissing ? "error_screen_file_2.png" : "error_screen_file.png");
  }
}

// A start that cannot run says why in at most three lines and opens no
// picture past the check that failed, the first shot sheet aside (it
// chooses the screen's texts). In a folder with none of the game's data the
// first line names the folder and advises the game's own folder. A file that
// is not there is missing; one that is there (empty, here) does not load.
TEST(ErrorScreen, AStartThatCannotRunSaysWhyInAFewLinesAndOpensNoMorePictures) {
  const std::string version = "patch1/gsx/patch100.bmp";
  const std::string shotSheet = "./data/gsx/bullet_01.png";
  const std::string shown = "; the error screen is shown\n";
  const std::string versionMissing = "version picture " + version + ": missing" + shown;
  const std::string shotSheetMissing = "start-up picture " + shotSheet + ": missing" + shown;
  enum class Fault { NoData, VersionMissing, VersionEmpty, ShotSheetMissing, ShotSheetEmpty, BothMissing };
  const struct {
    const char* name;
    Fault fault;
    bool versionTexts;
    std::string said;  // after the no-data line, when there is one
  } cases[] = {
      {"no game data at all", Fault::NoData, false, versionMissing + shotSheetMissing},
      {"the version picture missing", Fault::VersionMissing, true, versionMissing},
      {"the version picture empty", Fault::VersionEmpty, true,
       "version picture " + version + ": does not load" + shown},
      {"the first shot sheet missing", Fault::ShotSheetMissing, false, shotSheetMissing},
      {"the first shot sheet empty", Fault::ShotSheetEmpty, false,
       "start-up picture " + shotSheet + ": does not load" + shown},
      {"both missing", Fault::BothMissing, false, versionMissing + shotSheetMissing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFolder folder;
    if (c.fault != Fault::NoData) folder.WriteTitleSet();
    if (c.fault == Fault::VersionMissing || c.fault == Fault::BothMissing) folder.Remove(version);
    if (c.fault == Fault::ShotSheetMissing || c.fault == Fault::BothMissing) folder.Remove(shotSheet);
    if (c.fault == Fault::VersionEmpty) std::ofstream(folder.File(version), std::ios::trunc);
    if (c.fault == Fault::ShotSheetEmpty) std::ofstream(folder.File(shotSheet), std::ios::trunc);
    ReplayOptions options;
    options.input.Set(3, kit_harness::InputScript::kToEnd, {.keys = {kEsc}});
    options.frameLimit = 100;
    testing::internal::CaptureStderr();
    const ReplayResult result = RunReplay(options);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.status, kErrorScreenStatus);
    EXPECT_EQ(result.framesPresented, 3);
    EXPECT_EQ(Game().currentSceneId, static_cast<int>(SceneId::Error));
    EXPECT_EQ(Game().versionCheckFailed, c.versionTexts ? 1 : 0);
    ExpectLines(1, c.versionTexts ? kVersionLines : kFileLines);
    std::string expected = c.said;
    if (c.fault == Fault::NoData) {
      const std::string here = std::filesystem::current_path().string();
      expected = "no game data in " + here +
                 ": no data/, res/, patch1/ or patch2/ folder and no data.qrv, res.qrv, patch1.qrv or patch2.qrv "
                 "archive; start the game from its own folder\n" +
                 expected;
    }
    EXPECT_EQ(said, expected);
    std::vector<std::string> loaded;
    for (const KitTraceEvent& e : kit_harness::TraceOf("KitLoadImage")) loaded.push_back(e.text);
    EXPECT_EQ(loaded, (std::vector<std::string>{version, shotSheet}));
    kit_harness::ClearTrace();
  }
}

// The logo is a start-up picture like the others: missing or damaged, in a
// plain folder or inside an archive, it gives the file error screen, a line
// on stderr naming it (and the archive it came from) and saying which of the
// two it is, and a failure status.
enum class LogoDamage { Missing, MissingFromArchive, CutTo100Bytes, BitFlipped, BitFlippedInArchive };

std::vector<char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

// Packs the folder's data/ into data.qrv (compressed where that is smaller)
// and removes the folder.
void PackData(const MenuFolder& folder) {
  PackOptions options;
  options.compress = true;
  std::string error;
  ASSERT_TRUE(PackFolder(folder.File("data"), folder.File("data.qrv"), options, &error)) << error;
  std::filesystem::remove_all(folder.File("data"));
}

// Packs data/ as above, then flips one bit in the middle of the logo's
// stored bytes inside the archive.
void PackDataAndFlipALogoBit(const MenuFolder& folder) {
  PackData(folder);
  const std::string archivePath = folder.File("data.qrv");
  Archive archive;
  ASSERT_EQ(OpenArchiveFile(&archive, archivePath.c_str(), MISTCHASER_ARCHIVE_KEY), 0);
  ArchiveFileEntry entry;
  ASSERT_TRUE(FindArchiveFile(&archive, "gsx\\system\\logo.png", &entry));
  const uint64_t at = archive.header.dataStart + entry.dataOffset + ArchiveStoredLength(&archive, entry) / 2;
  CloseArchive(&archive);
  std::vector<char> bytes = ReadBytes(archivePath);
  ASSERT_LT(at, bytes.size());
  bytes[at] = char(bytes[at] ^ 0x10);
  WriteBytes(archivePath, bytes);
}

TEST(ErrorScreen, AMissingOrDamagedLogoShowsTheFileTextsAndSaysWhichFile) {
  const struct {
    const char* name;
    LogoDamage damage;
  } cases[] = {
      {"missing", LogoDamage::Missing},
      {"missing from data.qrv", LogoDamage::MissingFromArchive},
      {"cut to 100 bytes", LogoDamage::CutTo100Bytes},
      {"one bit flipped", LogoDamage::BitFlipped},
      {"one bit flipped inside data.qrv", LogoDamage::BitFlippedInArchive},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFolder folder;
    folder.WriteTitleSet();
    const std::string logo = folder.File("data/gsx/system/logo.png");
    std::vector<char> bytes = ReadBytes(logo);
    switch (c.damage) {
      case LogoDamage::Missing:
        folder.Remove("data/gsx/system/logo.png");
        break;
      case LogoDamage::MissingFromArchive:
        folder.Remove("data/gsx/system/logo.png");
        PackData(folder);
        break;
      case LogoDamage::CutTo100Bytes:
        bytes.resize(100);
        WriteBytes(logo, bytes);
        break;
      case LogoDamage::BitFlipped:
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
        WriteBytes(logo, bytes);
        break;
      case LogoDamage::BitFlippedInArchive:
        PackDataAndFlipALogoBit(folder);
        break;
    }
    testing::internal::CaptureStderr();
    const ReplayResult result = RunReplay(EscAt(4, 2));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.status, kErrorScreenStatus);
    EXPECT_EQ(result.framesPresented, 4);
    EXPECT_EQ(Game().quitRequested, 0);
    EXPECT_EQ(Game().currentSceneId, static_cast<int>(SceneId::Error));
    EXPECT_EQ(Game().versionCheckFailed, 0);
    ExpectLines(2, kFileLines);
    std::string named = "start-up picture ./data/gsx/system/logo.png";
    const bool archived = c.damage == LogoDamage::BitFlippedInArchive || c.damage == LogoDamage::MissingFromArchive;
    if (archived) named += " in archive " + folder.File("data.qrv");
    // A file that is not there is missing; one that is there does not load.
    const bool missing = c.damage == LogoDamage::Missing || c.damage == LogoDamage::MissingFromArchive;
    const char* reason = missing ? ": missing" : ": does not load";
    EXPECT_NE(said.find(named + reason), std::string::npos) << said;
    kit_harness::ClearTrace();
  }
}

// A damaged archive: the error screen follows as for any start-up picture
// that does not load, and stderr names the archive and what is wrong with
// it, as well as the picture.
TEST(ErrorScreen, ADamagedArchiveShowsTheFileTextsAndSaysWhichArchive) {
  enum class Damage { Header, CutInsideTheLogo };
  const struct {
    const char* name;
    Damage damage;
    const char* archiveLine;  // after "archive <path>: "
    const char* picture;      // the start-up picture said not to load
  } cases[] = {
      {"header", Damage::Header, "cannot be read: damaged, or packed with another key", "./data/gsx/bullet_01.png"},
      {"cut inside the logo", Damage::CutInsideTheLogo, "its file GSX\\SYSTEM\\LOGO.PNG is damaged",
       "./data/gsx/system/logo.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuFolder folder;
    folder.WriteTitleSet();
    PackOptions options;
    options.compress = true;
    options.tableFirst = true;  // so that a cut leaves the table whole
    const std::string archivePath = folder.File("data.qrv");
    std::string error;
    ASSERT_TRUE(PackFolder(folder.File("data"), archivePath, options, &error)) << error;
    std::filesystem::remove_all(folder.File("data"));
    std::vector<char> bytes = ReadBytes(archivePath);
    if (c.damage == Damage::Header) {
      bytes[0] = char(bytes[0] ^ 0xFF);
    } else {
      Archive archive;
      ASSERT_EQ(OpenArchiveFile(&archive, archivePath.c_str(), MISTCHASER_ARCHIVE_KEY), 0);
      ArchiveFileEntry entry;
      ASSERT_TRUE(FindArchiveFile(&archive, "gsx\\system\\logo.png", &entry));
      bytes.resize(archive.header.dataStart + entry.dataOffset + ArchiveStoredLength(&archive, entry) / 2);
      CloseArchive(&archive);
    }
    WriteBytes(archivePath, bytes);
    testing::internal::CaptureStderr();
    const ReplayResult result = RunReplay(EscAt(4, 2));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.status, kErrorScreenStatus);
    EXPECT_EQ(Game().currentSceneId, static_cast<int>(SceneId::Error));
    EXPECT_EQ(Game().versionCheckFailed, 0);
    ExpectLines(2, kFileLines);
    const std::string archiveLine = "archive " + archivePath + ": " + c.archiveLine + "\n";
    const size_t first = said.find(archiveLine);
    EXPECT_NE(first, std::string::npos) << said;
    // Said once, however many of its files are asked for.
    EXPECT_EQ(said.find(archiveLine, first + 1), std::string::npos) << said;
    EXPECT_NE(said.find(std::string("start-up picture ") + c.picture), std::string::npos) << said;
    kit_harness::ClearTrace();
  }
}

}  // namespace
