// Plain-file streams as the archive layer reads them.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "files_fixture.h"

namespace {
struct PlainCloser {
  void operator()(KitPlainFile* file) const { KitClosePlainFile(file); }
};
using PlainPtr = std::unique_ptr<KitPlainFile, PlainCloser>;

PlainPtr Open(const char* path) { return PlainPtr(KitOpenPlainFile(path, 0, 1, 0)); }
}  // namespace

using KitPlainStream = FilesTest;

TEST_F(KitPlainStream, ShortReadsCountWholeElementsAndSetTheEndFlag) {
  Write("ten.bin", "0123456789");
  PlainPtr file = Open("TEN.BIN");
  ASSERT_TRUE(file);
  EXPECT_EQ(KitIsPlainFileIdle(file.get()), 1);
  char buffer[12] = {};
  EXPECT_EQ(KitReadPlainFile(buffer, 4, 3, file.get()), 2u);
  EXPECT_NE(KitIsPlainFileEnd(file.get()), 0);
  EXPECT_EQ(std::string(buffer, 10), "0123456789");
  EXPECT_EQ(KitSeekPlainFile(file.get(), 0, 0), 0);
  EXPECT_EQ(KitIsPlainFileEnd(file.get()), 0);  // a seek clears it
  // Reading exactly what is left does not reach past the end.
  EXPECT_EQ(KitReadPlainFile(buffer, 10, 1, file.get()), 1u);
  EXPECT_EQ(KitIsPlainFileEnd(file.get()), 0);
  EXPECT_EQ(KitReadPlainFile(buffer, 1, 1, file.get()), 0u);
  EXPECT_NE(KitIsPlainFileEnd(file.get()), 0);
}

TEST_F(KitPlainStream, SeeksFromEachOrigin) {
  Write("ten.bin", "0123456789");
  PlainPtr file = Open("ten.bin");
  ASSERT_TRUE(file);
  struct Case {
    int64_t offset;
    int origin;
    int result;
    int64_t position;
  };
  const Case cases[] = {
      {-1, 2, 0, 9}, {0, 2, 0, 10}, {3, 0, 0, 3}, {2, 1, 0, 5}, {-5, 1, 0, 0},
      {-1, 0, -1, 0},  // before the start: refused, position kept
      {4, 7, -1, 0},   // no such origin
      {20, 0, 0, 20},  // past the end is a position, as on any file
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KitSeekPlainFile(file.get(), c.offset, c.origin), c.result) << c.offset << "," << c.origin;
    EXPECT_EQ(KitTellPlainFile(file.get()), c.position) << c.offset << "," << c.origin;
  }
  char byte = 0;
  ASSERT_EQ(KitSeekPlainFile(file.get(), -1, 2), 0);
  EXPECT_EQ(KitReadPlainFile(&byte, 1, 1, file.get()), 1u);
  EXPECT_EQ(byte, '9');
}

TEST_F(KitPlainStream, PositionsPastFourGigabytes) {
  const int64_t marker = (int64_t{4} << 30) + 100;
  const int64_t size = int64_t{5} << 30;
  {
    const int fd = open(Real("big.bin").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, size), 0);  // sparse: no disk space taken
    ASSERT_EQ(pwrite(fd, "MARK", 4, marker), 4);
    close(fd);
  }
  PlainPtr file = Open("big.bin");
  ASSERT_TRUE(file);
  ASSERT_EQ(KitSeekPlainFile(file.get(), -1, 2), 0);
  EXPECT_EQ(KitTellPlainFile(file.get()), size - 1);
  ASSERT_EQ(KitSeekPlainFile(file.get(), marker - 2, 0), 0);
  ASSERT_EQ(KitSeekPlainFile(file.get(), 2, 1), 0);
  EXPECT_EQ(KitTellPlainFile(file.get()), marker);
  char mark[4] = {};
  EXPECT_EQ(KitReadPlainFile(mark, 2, 2, file.get()), 2u);
  EXPECT_EQ(std::string(mark, 4), "MARK");
  EXPECT_EQ(KitTellPlainFile(file.get()), marker + 4);
}

TEST_F(KitPlainStream, BadInputIsRefused) {
  Write("ten.bin", "0123456789");
  std::filesystem::create_directory(Real("folder"));
  EXPECT_EQ(KitOpenPlainFile("missing.bin", 0, 1, 0), nullptr);
  EXPECT_EQ(KitOpenPlainFile("folder", 0, 1, 0), nullptr);
  PlainPtr file = Open("ten.bin");
  ASSERT_TRUE(file);
  char buffer[4];
  EXPECT_EQ(KitReadPlainFile(buffer, 0, 4, file.get()), 0u);
  EXPECT_EQ(KitReadPlainFile(nullptr, 1, 4, file.get()), 0u);
  EXPECT_EQ(KitReadPlainFile(buffer, 1, 4, nullptr), 0u);
  EXPECT_EQ(KitTellPlainFile(nullptr), -1);
  EXPECT_EQ(KitSeekPlainFile(nullptr, 0, 0), -1);
  EXPECT_NE(KitIsPlainFileEnd(nullptr), 0);
  EXPECT_EQ(KitClosePlainFile(nullptr), -1);
}

// Only a plain file opens, and no open waits: a FIFO without a writer (an
// archive's name may hold one) would hold an ordinary open for good. Each
// open runs in a child that a few seconds' alarm ends, so a wait fails the
// case instead of hanging the test.
TEST_F(KitPlainStream, NothingButAPlainFileOpensAndNoOpenWaits) {
  ASSERT_EQ(mkfifo(Real("pipe.qrv").c_str(), 0600), 0);
  std::filesystem::create_directory(Real("folder.qrv"));
  for (const char* path : {"pipe.qrv", "PIPE.QRV", "folder.qrv", "/dev/null"}) {
    SCOPED_TRACE(path);
    const pid_t child = fork();
    if (child == 0) {
      alarm(5);
      _exit(KitOpenPlainFile(path, 0, 1, 0) == nullptr ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) << "the open waited";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "it opened";
  }
}

// A stream used after it was closed must fail cleanly: under ASan a read
// through the freed handle would be reported here.
TEST_F(KitPlainStream, AClosedStreamIsRefusedNotRead) {
  Write("ten.bin", "0123456789");
  KitPlainFile* file = KitOpenPlainFile("ten.bin", 0, 1, 0);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(KitClosePlainFile(file), 0);
  char buffer[4];
  EXPECT_EQ(KitClosePlainFile(file), -1);
  EXPECT_EQ(KitReadPlainFile(buffer, 1, 4, file), 0u);
  EXPECT_EQ(KitTellPlainFile(file), -1);
  EXPECT_EQ(KitSeekPlainFile(file, 0, 0), -1);
  EXPECT_NE(KitIsPlainFileEnd(file), 0);
}

TEST_F(KitPlainStream, ThePlainSetWrapsTheStreams) {
  Write("data/ten.bin", "0123456789");
  const StreamFunctionTable& plain = *KitPlainStreamFunctions();
  EXPECT_EQ(KitStreamTable(), &plain);  // no layer started
  const KitStream stream = plain.open("Data/Ten.bin", 0, 1, 0);
  ASSERT_NE(stream, 0u);
  char buffer[16];
  EXPECT_EQ(plain.read(buffer, 4, 3, stream), 2u);
  EXPECT_EQ(plain.eof(stream), -1);
  EXPECT_EQ(plain.seek(stream, -1, 2), 0);
  EXPECT_EQ(plain.eof(stream), 0);
  EXPECT_EQ(plain.tell(stream), 9);
  EXPECT_EQ(plain.idle(stream), 1);
  EXPECT_EQ(plain.close(stream), 0);
  EXPECT_EQ(plain.open("data/none.bin", 0, 1, 0), 0u);
  EXPECT_EQ(plain.close(0), -1);

  char directory[257];
  ASSERT_EQ(plain.changeDirectory("DATA"), 0);
  ASSERT_EQ(plain.getDirectory(directory), 0);
  EXPECT_EQ(std::string(directory), Real("data"));
  ASSERT_EQ(plain.changeDirectory(".."), 0);
  // The directory operation holds 256 characters: a deeper folder fails.
  const std::string deep = std::string(250, 'd');
  std::filesystem::create_directories(Real(deep + "/" + deep));
  ASSERT_EQ(plain.changeDirectory((deep + "/" + deep).c_str()), 0);
  EXPECT_EQ(plain.getDirectory(directory), -1);
  ASSERT_EQ(plain.changeDirectory(folder_.c_str()), 0);
  KitFileInfo info;
  const intptr_t search = plain.findFirst("data/*.bin", &info);
  ASSERT_NE(search, -1);
  EXPECT_STREQ(info.name, "ten.bin");
  EXPECT_EQ(plain.findNext(search, &info), -1);
  EXPECT_EQ(plain.findClose(search), 0);
}
