// The kit's data-file functions over the stream table.
#include <cstring>

#include "platform/harness/harness.h"
#include "platform/kit_system.h"

#include "files_fixture.h"

namespace {
// The loop of the event-script loader: read lines while the file is not at
// its end.
std::vector<std::string> ReadLines(KitHandle file, int bufferSize = 256) {
  std::vector<std::string> lines;
  std::vector<char> buffer(bufferSize);
  // The end is asked for before each read, so an empty file gives no lines at all, and a handle
  // that cannot be read, which counts as at its end, stops the loop at once.
  while (KitIsFileEnd(file) == 0) {
    const int length = KitReadLine(file, buffer.data(), bufferSize);
    EXPECT_GE(length, 0);
    // A failed read need not move the file to its end; without this break the loop could spin
    // forever.
    if (length < 0) break;
    // The returned length leaves out the terminator, and the text holds no zero byte before it.
    EXPECT_EQ(static_cast<size_t>(length), std::strlen(buffer.data()));
    lines.emplace_back(buffer.data(), length);
  }
  return lines;
}

// The same lines told another way: cut at CR LF, then into pieces of at most
// 255 bytes, where an empty line stays one empty line.
std::vector<std::string> ExpectedLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    const bool terminated = end != std::string::npos;
    if (!terminated) end = text.size();
    const std::string line = text.substr(at, end - at);
    if (line.empty()) lines.push_back("");
    // 300 bytes give pieces at 0 and 255, of 255 and 45 bytes; 510 give two full pieces and no
    // empty third, as the loop stops at 510. An empty line never enters this loop, hence the push
    // above.
    for (size_t piece = 0; piece < line.size(); piece += 255) lines.push_back(line.substr(piece, 255));
    at = terminated ? end + 2 : end;
  }
  return lines;
}

using Lines = std::vector<std::string>;
}  // namespace

// The kit starts after the base fixture is set up and is gone before the base is torn down, so it
// never outlives what the base prepares.
class KitDataFiles : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    kit_ = std::make_unique<kit_harness::HeadlessKit>();
    ASSERT_TRUE(kit_->ok());
  }
  void TearDown() override {
    kit_.reset();
    FilesTest::TearDown();
  }

  // Returns 0 when the open fails; otherwise the caller owns the handle and deletes it.
  KitHandle OpenWith(const std::string& name, const std::string& bytes) {
    Write(name, bytes);
    return KitOpenFile(name.c_str());
  }

 private:
  std::unique_ptr<kit_harness::HeadlessKit> kit_;
};

TEST_F(KitDataFiles, LinesEndAtCrLfOnly) {
  // The long cases sit around the 255-byte limit. In the last one the first CR is the 255th byte
  // of the line, so it fills the piece as data, and the CR LF after it must be consumed without
  // giving an empty line.
  const std::pair<std::string, Lines> cases[] = {
      {"one\r\ntwo\nstill two\r\n\r\nlast", {"one", "two\nstill two", "", "last"}},
      {"a\rb\r\n\r", {"a\rb", "\r"}},
      {"tab\there\r\n", {"tab\there"}},
      {"\r\n", {""}},
      {"", {}},
      {std::string(300, 'x') + "\r\ny", {std::string(255, 'x'), std::string(45, 'x'), "y"}},
      {std::string(255, 'x') + "\r\nz", {std::string(255, 'x'), "z"}},  // no empty line between
      {std::string(255, 'x') + "\r\n", {std::string(255, 'x')}},
      {std::string(510, 'x'), {std::string(255, 'x'), std::string(255, 'x')}},
      {std::string(254, 'x') + "\r\r\n", {std::string(254, 'x') + "\r"}},
  };
  int index = 0;
  for (const auto& [text, lines] : cases) {
    const KitHandle file = OpenWith("case" + std::to_string(index++) + ".txt", text);
    ASSERT_NE(file, 0);
    EXPECT_EQ(ReadLines(file), lines) << text.substr(0, 40);
    // Filled beforehand so that the check below shows a read at the end clears the buffer as well
    // as returning -1.
    char buffer[256] = "stale";
    EXPECT_EQ(KitReadLine(file, buffer, sizeof buffer), -1);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(KitDeleteHandle(file), 0);
  }
}

TEST_F(KitDataFiles, LinesCrossingTheReadAheadSplitAsTheyShould) {
  std::string text;
  // After the first 0 the lengths cycle through 13, 104, 41 and 300. Only 0 and 300 divide by 5,
  // so each 300 is joined by its LF to the next 13: 314 bytes, read as 255 and 59. A cycle takes
  // 465 bytes, an odd number, so line ends keep shifting against any even block size.
  for (int length = 0; text.size() < 40000; length = (length * 7 + 13) % 700) {
    text += std::string(length, static_cast<char>('a' + length % 26));
    text += length % 5 == 0 ? "\n" : "\r\n";  // some lone LFs join lines
  }
  const KitHandle file = OpenWith("patch1/evx/1.txt", text);
  ASSERT_NE(file, 0);
  EXPECT_EQ(ReadLines(file), ExpectedLines(text));
  KitDeleteHandle(file);
}

TEST_F(KitDataFiles, ASmallBufferShortensLines) {
  const KitHandle file = OpenWith("short.txt", "abcdefghij\r\nxy\r\n");
  ASSERT_NE(file, 0);
  // Five bytes hold four characters and the terminator, so the ten letters come as 4, 4 and 2.
  EXPECT_EQ(ReadLines(file, 5), (Lines{"abcd", "efgh", "ij", "xy"}));
  char one[1];
  EXPECT_EQ(KitReadLine(file, one, 1), -1);
  EXPECT_EQ(KitReadLine(file, nullptr, 10), -1);
  KitDeleteHandle(file);
}

TEST_F(KitDataFiles, ReadsSizesAndEnds) {
  const std::string grid(1872, '\x07');
  const KitHandle file = OpenWith("data/r_map/r_map_1-1.mpb", grid);
  ASSERT_NE(file, 0);
  EXPECT_EQ(KitGetFileSize("DATA/R_MAP/r_map_1-1.MPB"), 1872);
  EXPECT_EQ(KitIsFileEnd(file), 0);
  std::vector<char> buffer(3000);
  EXPECT_EQ(KitReadFile(buffer.data(), 100, file), 100);
  // Asks for 2900 bytes and gets the 1772 left of 1872: a short read is no error.
  EXPECT_EQ(KitReadFile(buffer.data() + 100, 3000 - 100, file), 1772);
  EXPECT_EQ(std::string(buffer.data(), 1872), grid);
  EXPECT_NE(KitIsFileEnd(file), 0);
  // At the end a read gives 0; -1 is kept for bad arguments and bad handles.
  EXPECT_EQ(KitReadFile(buffer.data(), 10, file), 0);
  EXPECT_EQ(KitReadFile(buffer.data(), 0, file), 0);
  EXPECT_EQ(KitReadFile(nullptr, 10, file), -1);
  EXPECT_EQ(KitReadFile(buffer.data(), -1, file), -1);
  EXPECT_EQ(KitDeleteHandle(file), 0);

  // A deleted, stale or never-opened handle is at its end and reads nothing.
  for (KitHandle bad : {file, KitHandle{0}, KitHandle{-1}, KitHandle{987654}}) {
    EXPECT_NE(KitIsFileEnd(bad), 0);
    EXPECT_EQ(KitReadFile(buffer.data(), 10, bad), -1);
    EXPECT_EQ(KitReadLine(bad, buffer.data(), 256), -1);
  }
  EXPECT_EQ(KitOpenFile("missing.txt"), 0);
  EXPECT_EQ(KitOpenFile(nullptr), 0);
  EXPECT_EQ(KitOpenFile("data"), 0);  // a folder
  EXPECT_EQ(KitGetFileSize("missing.txt"), -1);
  EXPECT_EQ(KitGetFileSize(nullptr), -1);
  Write("empty.txt", "");
  EXPECT_EQ(KitGetFileSize("empty.txt"), 0);
  const KitHandle empty = KitOpenFile("EMPTY.TXT");
  ASSERT_NE(empty, 0);
  // An empty file opens with a real handle and is at its end before any read.
  EXPECT_NE(KitIsFileEnd(empty), 0);
  KitDeleteHandle(empty);
}

TEST_F(KitDataFiles, ReadsWholeFiles) {
  std::string bytes;
  // 31 is odd, so the low byte runs through all 256 values, zero, CR and LF among them: a read
  // that stopped at or translated any of them would show.
  for (int i = 0; i < 200000; ++i) bytes += static_cast<char>(i * 31);
  Write("res/stg/stg_1-1", bytes);
  std::string read = "stale";
  ASSERT_TRUE(KitReadWholeFile("./RES/stg\\stg_1-1", &read));
  EXPECT_EQ(read, bytes);
  EXPECT_FALSE(KitReadWholeFile("res/stg/none", &read));
  // A failed read empties the string, so the bytes of the earlier success cannot be mistaken for
  // its result.
  EXPECT_TRUE(read.empty());
  EXPECT_FALSE(KitReadWholeFile("res/stg/stg_1-1", nullptr));
}

TEST(KitDataFilesOutsideARun, SizesAndWholeFilesNeedNoKitButHandlesDo) {
  // An array, not a pointer to a literal, because mkdtemp writes the folder's final name over the
  // X's.
  char pattern[] = "/tmp/kit_files_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string path = std::string(pattern) + "/Data.bin";
  FILE* out = std::fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  std::fputs("12345", out);
  std::fclose(out);
  const std::string upper = std::string(pattern) + "/DATA.BIN";
  // With no kit running, the stream table is the plain one.
  EXPECT_EQ(KitStreamTable(), KitPlainStreamFunctions());
  EXPECT_EQ(KitGetFileSize(upper.c_str()), 5);
  std::string bytes;
  EXPECT_TRUE(KitReadWholeFile(upper.c_str(), &bytes));
  EXPECT_EQ(bytes, "12345");
  EXPECT_EQ(KitOpenFile(upper.c_str()), 0);  // the handle table serves a running kit only
  std::filesystem::remove_all(pattern);
}
