// The script loader: the line source over the kit's data files and the one
// over a byte buffer, the TAB tokenising, the limits of the tables and the
// numbers.
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "event/script_line_source.h"
#include "event/script_number.h"
#include "event_engine/event_fixture.h"

namespace {

namespace fs = std::filesystem;

// Lists the regular files directly in the corpus directory, without descending into
// subdirectories. The iterator gives no fixed order, so a test must not rely on one, and it throws
// if the directory does not exist.
std::vector<fs::path> CorpusFiles() {
  std::vector<fs::path> files;
  for (const fs::directory_entry& e : fs::directory_iterator(MC_SOURCE_DIR "/tools/fuzz_event_script/corpus")) {
    if (e.is_regular_file()) files.push_back(e.path());
  }
  return files;
}

// Binary mode keeps CR LF pairs as they are on disk; the line sources are compared on exactly
// these bytes. A file that cannot be opened yields an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using LoaderTest = EventTest;

TEST_F(LoaderTest, MissingScriptLoadsNothingAndOnlyDrawsTheInvisibleTalkWindow) {
  auto engine = std::make_unique<EventScript>(7, nullptr);
  EXPECT_EQ(engine->lineCount, 0);
  // Three runs show that the state is steady: with no line to execute, each frame draws the same
  // two images and currentLine stays at 0.
  for (int run = 0; run < 3; ++run) {
    const auto calls = TraceOfRun(*engine);
    std::vector<KitTraceEvent> draws;
    for (const KitTraceEvent& e : calls) {
      // Searching backwards from position 0 can match only at the start, so this is a prefix test.
      if (e.op.rfind("KitDraw", 0) == 0) draws.push_back(e);
    }
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].op, "KitDrawImage");
    EXPECT_EQ(draws[0].args[0], 75);
    EXPECT_EQ(draws[0].args[1], 490);
    EXPECT_EQ(draws[1].op, "KitDrawImageRect");
    for (const KitTraceEvent& d : draws) {
      EXPECT_EQ(d.blendMode, int(KitBlendMode::Alpha));
      EXPECT_EQ(d.blendParam, 0);
    }
    EXPECT_EQ(engine->currentLine, 0);
  }
}

TEST_F(LoaderTest, NumbersReadLikeAtoiClampedTo32Bits) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // The table covers leading blanks and tabs, a sign, trailing text and both ends of the range. "-
  // 3" gives 0 because the digits must follow the sign directly, and 99999999999 stops at
  // INT32_MAX instead of wrapping.
  for (const Case c : {Case{"12abc", 12}, Case{"abc", 0}, Case{"  -5", -5}, Case{"99999999999", INT32_MAX},
                       Case{"-99999999999", INT32_MIN}, Case{"+7", 7}, Case{"", 0}, Case{"\t 3x", 3},
                       Case{"- 3", 0}, Case{"2147483647", INT32_MAX}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadScriptNumber(c.text), c.value);
  }
}

TEST_F(LoaderTest, LinesSplitAtTabRuns) {
  const std::string longCommand(200, 'C');
  // 100 double-byte characters: a cut at 31 bytes would halve one.
  std::string wideCommand;
  for (int i = 0; i < 100; ++i) wideCommand += "\x82\xa0";
  auto engine = Start({"\t\tgoto\tL", "IF_StageNum\t3\tA\tB\tC\tD", "talk_1\tA B", "end", longCommand + "\tx",
                       wideCommand, "a\t\t\tb\t"});
  ASSERT_EQ(engine->lineCount, 7);
  const ScriptLineTables& t = engine->lines;
  // Leading TABs are skipped, so the first non-empty token is the command and not an empty name.
  EXPECT_STREQ(t.Command(0), "goto");
  EXPECT_STREQ(t.Argument(0, 1), "L");
  EXPECT_STREQ(t.Argument(0, 2), "");
  EXPECT_STREQ(t.Command(1), "IF_StageNum");
  EXPECT_STREQ(t.Argument(1, 1), "3");
  EXPECT_STREQ(t.Argument(1, 2), "A");
  EXPECT_STREQ(t.Argument(1, 3), "B");
  // The line carries a fifth argument, D; it must not spill into the four before it.
  EXPECT_STREQ(t.Argument(1, 4), "C");
  // A space is part of the argument; only TABs separate.
  EXPECT_STREQ(t.Argument(2, 1), "A B");
  EXPECT_STREQ(t.Command(3), "end");
  EXPECT_STREQ(t.Argument(3, 1), "");
  EXPECT_EQ(std::string(t.Command(4)), std::string(31, 'C'));
  EXPECT_STREQ(t.Argument(4, 1), "x");
  // 30 bytes are 15 whole characters. The byte limit alone would allow 31, which would leave the
  // first half of a sixteenth.
  EXPECT_EQ(std::string(t.Command(5)), wideCommand.substr(0, 30));
  EXPECT_STREQ(t.Command(6), "a");
  // Three TABs in a row count as one separator, so b is argument 1 and not 3, and the TAB after it
  // adds nothing.
  EXPECT_STREQ(t.Argument(6, 1), "b");
  EXPECT_STREQ(t.Argument(6, 2), "");
}

TEST_F(LoaderTest, LongLinesComeBackInPiecesAndEmptyLinesAddNothing) {
  // 300 bytes: 255 of them, then the other 45 as a line of its own.
  auto engine = Start({"", "\t", "\t\t\t", "talk_1\t" + std::string(293, 'a'), "", "end"});
  // Two pieces of the long line plus "end"; the four blank lines take no table entry.
  ASSERT_EQ(engine->lineCount, 3);
  EXPECT_STREQ(engine->lines.Command(0), "talk_1");
  // "talk_1" and its TAB use 7 of the 255 bytes, which leaves 248 for the argument.
  EXPECT_EQ(std::string(engine->lines.Argument(0, 1)), std::string(248, 'a'));
  EXPECT_EQ(std::string(engine->lines.Command(1)), std::string(31, 'a'));  // 45 bytes, cut
  EXPECT_STREQ(engine->lines.Command(2), "end");

  // Exactly 255 bytes take their CR LF: no empty piece follows.
  engine = Start({std::string(255, 'x'), "end"});
  ASSERT_EQ(engine->lineCount, 2);
  EXPECT_STREQ(engine->lines.Command(1), "end");
}

TEST_F(LoaderTest, LinesPastTheTableAreIgnored) {
  std::vector<std::string> lines;
  // 1100 lines are 76 more than the table holds. The last entry must still be L1023, which shows
  // that the surplus neither wraps round nor overwrites it.
  for (int i = 0; i < 1100; ++i) lines.push_back("L" + std::to_string(i));
  auto engine = Start(lines);
  EXPECT_EQ(engine->lineCount, 1024);
  EXPECT_STREQ(engine->lines.Command(1023), "L1023");
}

TEST_F(LoaderTest, ANulByteEndsTheLine) {
  // The length is given because a string built from the bare literal would stop at the first NUL.
  // The first line is 9 bytes and the second 11, CR LF included. What follows a NUL is dropped up
  // to the line end, and the next line still starts in the right place.
  WriteScriptBytes(2, std::string("goto\0\tX\r\nX\tab\0cd\te\r\n", 20));
  EventScript engine(2, nullptr);
  ASSERT_EQ(engine.lineCount, 2);
  EXPECT_STREQ(engine.lines.Command(0), "goto");
  EXPECT_STREQ(engine.lines.Argument(0, 1), "");
  EXPECT_STREQ(engine.lines.Argument(1, 1), "ab");
  EXPECT_STREQ(engine.lines.Argument(1, 2), "");
}

TEST_F(LoaderTest, BothLineSourcesGiveTheSameLinesForEveryCorpusScript) {
  const auto files = CorpusFiles();
  // Without a minimum, an empty corpus directory would let the loop below pass without comparing
  // anything.
  ASSERT_GE(files.size(), 20u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string bytes = ReadBytes(file);
    WriteScriptBytes(9, bytes);

    // Line by line: the kit's KitReadLine against the byte source.
    const KitHandle handle = KitOpenFile("patch1/evx/9.txt");
    ASSERT_GT(handle, 0);
    ByteLineSource memory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    int lines = 0;
    while (true) {
      const int fileEnd = KitIsFileEnd(handle);
      // The end is checked before each read and compared as a truth value, so two different
      // non-zero results still agree.
      ASSERT_EQ(fileEnd != 0, memory.IsEnd() != 0) << "after line " << lines;
      if (fileEnd != 0) break;
      char a[256], b[256];
      const int lengthA = KitReadLine(handle, a, sizeof a);
      const int lengthB = memory.ReadLine(b, sizeof b);
      ASSERT_EQ(lengthA, lengthB) << "line " << lines;
      // The extra byte takes in the terminator, so a line that is not closed at the same place
      // fails too.
      ASSERT_EQ(std::memcmp(a, b, size_t(lengthA) + 1), 0) << "line " << lines;
      ++lines;
    }
    KitDeleteHandle(handle);

    // And the tables the engine fills from each.
    EventScript fromFile(9, nullptr);
    // A number without a script leaves the tables empty, so what LoadFrom puts there comes from
    // the byte source alone.
    auto fromBytes = std::make_unique<EventScript>(200, nullptr);  // no such script
    ByteLineSource source(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    fromBytes->LoadFrom(source);
    EXPECT_EQ(fromFile.lineCount, fromBytes->lineCount);
    // Comparing the raw memory also covers the bytes behind each terminator and the unused
    // entries, so both loads must leave those alike.
    EXPECT_EQ(std::memcmp(&fromFile.lines, &fromBytes->lines, sizeof fromFile.lines), 0);
  }
}

TEST_F(LoaderTest, BothLineSourcesSplitAlikeWhereCarriageReturnsMeetTheLimit) {
  // A CR LF that starts on the last byte a line may hold, one that starts
  // just past it, lone CRs and LFs, a CR as the very last byte, and a
  // buffer smaller than a line.
  const std::string x254(254, 'x');
  const std::string x255(255, 'x');
  // The count of 8 in the last script includes the literal's own terminator: it has one NUL in the
  // middle and another as its last byte.
  const std::vector<std::string> scripts = {
      x254 + "\r\nend\r\n", x255 + "\r\nend", x255 + "y\r\nz", x254 + "\r\r\n",
      "a\rb\nc\r\nd\r",   "\r\n\r\n\r",        "\r",             std::string("ab\0\r\ncd", 8),
  };
  // One byte goes to the terminator, so these sizes hold 255, 9 and 1 bytes of text.
  for (const int bufferSize : {256, 10, 2}) {
    for (size_t s = 0; s < scripts.size(); ++s) {
      SCOPED_TRACE("script " + std::to_string(s) + ", buffer " + std::to_string(bufferSize));
      const std::string& bytes = scripts[s];
      WriteScriptBytes(9, bytes);
      const KitHandle handle = KitOpenFile("patch1/evx/9.txt");
      ASSERT_GT(handle, 0);
      ByteLineSource memory(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      // The bound stops the loop if neither source advances. With the 2-byte buffer the scripts of
      // 254 bytes and more need over 100 reads, so there the first 100 pieces are compared.
      for (int line = 0; line < 100; ++line) {
        const int fileEnd = KitIsFileEnd(handle);
        ASSERT_EQ(fileEnd != 0, memory.IsEnd() != 0) << "after line " << line;
        if (fileEnd != 0) break;
        char a[256], b[256];
        const int lengthA = KitReadLine(handle, a, bufferSize);
        const int lengthB = memory.ReadLine(b, bufferSize);
        ASSERT_EQ(lengthA, lengthB) << "line " << line;
        // A negative length means that no line was read, so there is no text to compare.
        if (lengthA >= 0) {
          ASSERT_EQ(std::memcmp(a, b, size_t(lengthA) + 1), 0) << "line " << line;
        }
      }
      // The handle is closed before the next round writes other bytes to the same file.
      KitDeleteHandle(handle);
    }
  }
}

}  // namespace
