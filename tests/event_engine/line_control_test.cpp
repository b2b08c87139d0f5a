// Moving from line to line: one line a frame, comments, jumps and their
// search window, the fades with the fade-out's same-frame continuation, and
// the keywords whose commands are not built yet.
#include "event_engine/event_fixture.h"

namespace {

using LineControlTest = EventTest;

std::vector<std::string> Comments(int n) {
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) lines.push_back("//\t" + std::to_string(i));
  return lines;
}

TEST_F(LineControlTest, ACommentTakesOneFrameAndAJumpResumesAfterItsLabel) {
  auto engine = Start({"//", "//", "goto\tL", "L", "end"});
  const int expected[] = {1, 2, 4};
  for (int line : expected) {
    RunFrames(*engine, 1);
    EXPECT_EQ(engine->currentLine, line);
  }
}

TEST_F(LineControlTest, LabelsHoldTheEvent) {
  struct Case {
    std::vector<std::string> lines;
    int16_t after5Runs;
  };
  const Case cases[] = {
      {{"goto\tgoto", "end"}, 1},                 // the jumping line is its own label
      {{"goto\tNOWHERE", "end"}, 0},              // no label: the line holds
      {{"goto", "end"}, 0},                       // an empty label is found nowhere
      {{"// blank, not a TAB", "end"}, 0},        // not a keyword: a label, which holds
      {{"//\tx", "L", "end"}, 1},                 // a label reached by ordinary flow
      {{"goto\tL", "L", "//\tfirst", "L", "end"}, 3},  // the first of two labels wins, then a label holds
      {{"//\ta", "//\tb"}, 2},                    // past the last line nothing runs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    auto engine = Start(c.lines);
    RunFrames(*engine, 5);
    EXPECT_EQ(engine->currentLine, c.after5Runs);
  }
}

TEST_F(LineControlTest, AJumpLooksAtMost1000LinesAhead) {
  // The label 1000 lines after the jump is found, 1001 lines after is not.
  for (int gap : {999, 1000}) {
    SCOPED_TRACE(gap);
    std::vector<std::string> lines = {"goto\tFAR"};
    for (const std::string& line : Comments(gap)) lines.push_back(line);
    lines.push_back("FAR");
    lines.push_back("end");
    auto engine = Start(lines);
    RunFrames(*engine, 1);
    EXPECT_EQ(engine->currentLine, gap == 999 ? 1001 : 0);
  }
}

TEST_F(LineControlTest, AJumpNeverLooksBack) {
  auto engine = Start({"L", "//\tx", "goto\tL", "end"});
  engine->currentLine = 1;
  RunFrames(*engine, 3);
  EXPECT_EQ(engine->currentLine, 2);
}

TEST_F(LineControlTest, AJumpResetsTheLineCounters) {
  auto engine = Start({"goto\tL", "L", "end"});
  engine->lineStart = 0;
  engine->keyLatch = 1;
  engine->subStep = 7;
  engine->lineTimer = 9;
  RunFrames(*engine, 1);
  EXPECT_EQ(engine->currentLine, 2);
  EXPECT_EQ(engine->lineStart, 1);
  EXPECT_EQ(engine->keyLatch, 0);
  EXPECT_EQ(engine->subStep, 0);
  EXPECT_EQ(engine->lineTimer, 9);  // the timed commands' counter is not a line counter
}

TEST_F(LineControlTest, AFinishedFadeOutLetsTheNextLineRunInTheSameFrame) {
  auto engine = Start({"fade_out", "fade_out", "goto\tX", "X", "end"});
  RunFrames(*engine, 51);
  EXPECT_EQ(engine->currentLine, 1);  // a second fade-out starts in the next frame
  EXPECT_EQ(engine->fadeLevel, 255);
  RunFrames(*engine, 1);
  // Run 53 shows the level run 52 left.
  const auto calls = TraceOfRun(*engine);
  const auto boxes = Only(calls, "KitDrawRectangle");
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].args, (std::vector<double>{0, 0, 1024, 768, 0, 1}));
  EXPECT_EQ(boxes[0].blendMode, int(KitBlendMode::Alpha));
  EXPECT_EQ(boxes[0].blendParam, 5);
  RunFrames(*engine, 48);
  EXPECT_EQ(engine->currentLine, 1);  // after 101 runs
  RunFrames(*engine, 1);
  EXPECT_EQ(engine->currentLine, 4);  // the goto ran in run 102
}

TEST_F(LineControlTest, TheContinuationTestsTheNextLineFromFadeInOn) {
  // A command after the fade-out runs at once and then ends the frame.
  auto engine = Start({"fade_out", "set_mist", "//\tx", "end"});
  RunFrames(*engine, 51);
  EXPECT_EQ(engine->currentLine, 2);
  engine = Start({"fade_out", "fade_in", "end"});
  RunFrames(*engine, 51);
  EXPECT_EQ(engine->currentLine, 1);
  EXPECT_EQ(engine->fadeLevel, 250);  // the fade-in began in the same frame
}

TEST_F(LineControlTest, FadeInLastsFiftyFramesAndLeavesAFaintBlackLayer) {
  auto engine = Start({"fade_in", "goto\tX", "X", "end"});
  RunFrames(*engine, 50);
  EXPECT_EQ(engine->currentLine, 1);
  RunFrames(*engine, 1);
  EXPECT_EQ(engine->currentLine, 3);  // the goto ran in run 51
  for (int run = 0; run < 5; ++run) {
    const auto boxes = Only(TraceOfRun(*engine), "KitDrawRectangle");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].blendParam, 5);
  }
}

TEST_F(LineControlTest, AFadeOutFromAClearScreenShowsFiveTo250WhileItRuns) {
  auto engine = Start({"fade_out", "end"});
  std::vector<int> shown;
  for (int run = 0; run < 52; ++run) {
    for (const KitTraceEvent& box : Only(TraceOfRun(*engine), "KitDrawRectangle")) shown.push_back(box.blendParam);
  }
  ASSERT_EQ(shown.size(), 51u);  // nothing in the first frame
  EXPECT_EQ(shown.front(), 5);
  EXPECT_EQ(shown[49], 250);
  EXPECT_EQ(shown.back(), 255);  // the frame after it ended
}

TEST_F(LineControlTest, KeywordsNotBuiltYetMoveOnAndTheEndingOnesHold) {
  for (const char* keyword : {"create_block\t1\t2\t3", "dot_size\t1\tBIG", "foot_sound\t0", "add_hp\t5"}) {
    SCOPED_TRACE(keyword);
    auto engine = Start({keyword, "L"});
    RunFrames(*engine, 3);
    EXPECT_EQ(engine->currentLine, 1);
  }
  for (const char* keyword : {"end", "finish", "change_event"}) {
    SCOPED_TRACE(keyword);
    auto engine = Start({keyword, "//\tx"});
    RunFrames(*engine, 3);
    EXPECT_EQ(engine->currentLine, 0);
  }
}

TEST_F(LineControlTest, KeywordsAreCaseSensitive) {
  auto engine = Start({"GOTO\tL", "L"});
  RunFrames(*engine, 3);
  EXPECT_EQ(engine->currentLine, 0);
}

}  // namespace
