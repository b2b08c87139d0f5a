// A registered file layer serves every data file while the kit runs, and
// each file keeps the operations it was opened with.
#include <algorithm>

#include "platform/harness/harness.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

#include "files_fixture.h"

namespace {
// Two recording sets over the plain one, so the test sees which set served.
std::vector<std::string>& Events() {
  // The list lives for the whole program and is shared by both sets and the layer functions, so
  // SetUp has to clear it or a test would see the entries of the one before.
  static std::vector<std::string> events;
  return events;
}

// A function table holds plain function pointers, which carry no state of their own, so the letter
// is a template parameter: each letter gets its own static functions and marks its own log
// entries.
template <char Name>
struct RecordingSet {
  // Logs first, then forwards to the plain set. The streams of both sets are therefore plain
  // streams, and calling the wrong set would still work; only the letter in the log gives it away.
  static KitStream Open(const char* path, int cache, int blockRead, int async) {
    Events().push_back(std::string(1, Name) + " open " + path);
    return KitPlainStreamFunctions()->open(path, cache, blockRead, async);
  }
  static int Close(KitStream stream) {
    Events().push_back(std::string(1, Name) + " close");
    return KitPlainStreamFunctions()->close(stream);
  }
  static size_t Read(void* buffer, size_t elementSize, size_t count, KitStream stream) {
    Events().push_back(std::string(1, Name) + " read");
    return KitPlainStreamFunctions()->read(buffer, elementSize, count, stream);
  }
  // Starts from a copy of the plain table and replaces three entries. Seek, tell, eof and the rest
  // stay plain and leave no trace, so an expected log names opens, closes and reads only.
  static StreamFunctionTable Table() {
    StreamFunctionTable table = *KitPlainStreamFunctions();
    table.open = Open;
    table.close = Close;
    table.read = Read;
    return table;
  }
};

const StreamFunctionTable kSetA = RecordingSet<'A'>::Table();
const StreamFunctionTable kSetB = RecordingSet<'B'>::Table();
// LayerTable returns this pointer afresh at each call, so assigning it swaps the set under a
// running kit.
const StreamFunctionTable* gInForce = &kSetA;

int LayerStart() {
  Events().push_back("start");
  return 0;
}
int LayerEnd() {
  Events().push_back("end");
  return 0;
}
const StreamFunctionTable* LayerTable() { return gInForce; }
const KitFileLayer kLayer = {LayerStart, LayerEnd, LayerTable};

class KitFileLayerTest : public FilesTest {
 protected:
  // A test may leave set B in force, so both the log and the pointer are reset here.
  void SetUp() override {
    FilesTest::SetUp();
    Events().clear();
    gInForce = &kSetA;
  }
  // The kit stops while its layer is still set, so the layer's end function can run. The base
  // class comes last, because it counts the blocks still allocated and removes the folder. Stop
  // also runs after tests that have already stopped the kit.
  void TearDown() override {
    kit_harness::Stop();
    KitSetFileLayer(nullptr);
    FilesTest::TearDown();
  }
};

using Log = std::vector<std::string>;
}  // namespace

TEST_F(KitFileLayerTest, TheLayerServesOnlyWhileTheKitRuns) {
  Write("data/a.txt", "abc");
  KitSetFileLayer(&kLayer);
  EXPECT_EQ(KitStreamTable(), KitPlainStreamFunctions());  // not started yet
  ASSERT_TRUE(kit_harness::StartHeadless());
  EXPECT_EQ(KitStreamTable(), &kSetA);
  EXPECT_EQ(KitGetFileSize("data/a.txt"), 3);
  gInForce = &kSetB;  // the layer may swap its table at any time
  EXPECT_EQ(KitStreamTable(), &kSetB);
  kit_harness::Stop();
  EXPECT_EQ(KitStreamTable(), KitPlainStreamFunctions());
  // Asking for the size opens and closes the file without a read. Set B was in force but opened
  // nothing, so it has no entry.
  EXPECT_EQ(Events(), (Log{"start", "A open data/a.txt", "A close", "end"}));
}

TEST_F(KitFileLayerTest, AFileKeepsTheSetThatOpenedIt) {
  Write("data/a.txt", "abcdef");
  KitSetFileLayer(&kLayer);
  ASSERT_TRUE(kit_harness::StartHeadless());
  const KitHandle file = KitOpenFile("data/a.txt");
  ASSERT_NE(file, 0);
  // From here a new open would go to B, while the read and the close below must still be logged by
  // A.
  gInForce = &kSetB;
  char buffer[8] = {};
  EXPECT_EQ(KitReadFile(buffer, 6, file), 6);
  EXPECT_EQ(KitDeleteHandle(file), 0);
  EXPECT_EQ(Events(), (Log{"start", "A open data/a.txt", "A read", "A close"}));
}

TEST_F(KitFileLayerTest, OpenFilesCloseThroughTheLayerBeforeItEnds) {
  Write("data/a.txt", "abc");
  Write("data/b.txt", "de");
  KitSetFileLayer(&kLayer);
  ASSERT_TRUE(kit_harness::StartHeadless());
  const KitHandle a = KitOpenFile("data/a.txt");
  ASSERT_NE(a, 0);
  // Moves away from the start directory, so that the check after the stop has something to show.
  ASSERT_EQ(KitSetCurrentDirectory("data"), 0);
  kit_harness::Stop();
  const Log events = Events();
  // The four are start, open, close and end. The assertion also guards the indexes below.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[2], "A close");
  EXPECT_EQ(events[3], "end");
  // The start directory is back, and the old handle is gone with the kit.
  char directory[4096];
  ASSERT_EQ(KitGetCurrentDirectory(directory, sizeof directory), 0);
  EXPECT_EQ(std::string(directory), folder_);
  EXPECT_NE(KitIsFileEnd(a), 0);
  EXPECT_EQ(KitDeleteHandle(a), -1);
}

TEST_F(KitFileLayerTest, AFailingLayerFailsKitInit) {
  // Static because the kit is given its address, and TearDown withdraws the layer only after the
  // test body has returned.
  static const KitFileLayer failing = {[] { return -1; }, nullptr, LayerTable};
  KitSetFileLayer(&failing);
  EXPECT_FALSE(kit_harness::StartHeadless());
  EXPECT_EQ(KitStreamTable(), KitPlainStreamFunctions());
}

TEST_F(KitFileLayerTest, WithoutALayerThePlainSetServesTheRunningKit) {
  Write("data/a.txt", "abc");
  ASSERT_TRUE(kit_harness::StartHeadless());
  EXPECT_EQ(KitStreamTable(), KitPlainStreamFunctions());
  const KitHandle file = KitOpenFile("DATA/A.TXT");
  // Neither 0 nor -1 counts as a handle here, so both are ruled out.
  EXPECT_NE(file, 0);
  EXPECT_NE(file, -1);
  EXPECT_TRUE(Events().empty());
}

namespace {
// A set whose reads fail once a few bytes have been read: a disk error in
// the middle of a file.
size_t gBytesBeforeError = 0;
// Serves only the whole elements that fit in the remaining budget. With 5 bytes left, a request
// for 8 single bytes becomes 5 and the next one gets 0. That 0 is returned without touching the
// stream, so its position stays put. The budget drops by the amount requested, even if the file
// gives less.
size_t FailingRead(void* buffer, size_t elementSize, size_t count, KitStream stream) {
  count = std::min(count, gBytesBeforeError / elementSize);
  gBytesBeforeError -= count * elementSize;
  return count == 0 ? 0 : KitPlainStreamFunctions()->read(buffer, elementSize, count, stream);
}
const StreamFunctionTable kFailingSet = [] {
  StreamFunctionTable table = *KitPlainStreamFunctions();
  table.read = FailingRead;
  return table;
}();
// Start and end may be null: the kit still has to start with a layer that brings only a table.
const KitFileLayer kFailingLayer = {nullptr, nullptr, [] { return &kFailingSet; }};
}  // namespace

TEST_F(KitFileLayerTest, AReadErrorIsAFailedReadNotAShortFile) {
  Write("data/a.txt", "abcdefgh");
  std::filesystem::create_directories(folder_ + "/data/folder.txt");
  KitSetFileLayer(&kFailingLayer);
  ASSERT_TRUE(kit_harness::StartHeadless());
  std::string bytes = "old";
  gBytesBeforeError = 8;
  EXPECT_TRUE(KitReadWholeFile("data/a.txt", &bytes));
  EXPECT_EQ(bytes, "abcdefgh");
  // Five of the eight bytes arrive before the error. The read must fail as a whole and leave the
  // string empty, with neither those five bytes nor the earlier content in it.
  gBytesBeforeError = 5;
  EXPECT_FALSE(KitReadWholeFile("data/a.txt", &bytes));
  EXPECT_EQ(bytes, "");
  // A loader sees the failed read as a missing file.
  gBytesBeforeError = 5;
  EXPECT_EQ(KitLoadImage("data/a.txt"), -1);
  // Ample budget, so the failures below come from the folder and the missing name, not from the
  // simulated error.
  gBytesBeforeError = 100;
  EXPECT_FALSE(KitReadWholeFile("data/folder.txt", &bytes));
  EXPECT_FALSE(KitReadWholeFile("data/missing.txt", &bytes));
}
