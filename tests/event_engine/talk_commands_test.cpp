// Portraits, the talk window, the speaker name and the talk lines: script
// lines and what they leave in the engine and on the screen.
#include <cstring>

#include "core/input_action.h"
#include "event/event_portraits.h"
#include "event_engine/event_fixture.h"

namespace {

// CP932 words.
const std::string kSorane = "\x8b\xf3\x89\xb9";                    // 空音
// These words are raw CP932 bytes, because the script text and the expression lookup are compared
// byte by byte. Re-saving them as UTF-8 characters would make every lookup miss.
const std::string kTroubled = "\x94\x59\x82\xdd";                  // 悩み
const std::string kSad = "\x94\xdf\x82\xb5\x82\xdd";               // 悲しみ
const std::string kSmile = "\x8f\xce\x8a\xe7";                     // 笑顔

// Each test builds an event from a few script lines, overwrites the fields it cares about after
// Start, runs frames and reads the fields or the kit trace back. The tested command is always
// followed by a further line, so that leaving it shows as a change of currentLine.
class TalkTest : public EventTest {
 protected:
  // Writes the action's flag straight into the shared game state. It stays down until Hold is
  // called with false, so a one-frame press is Hold on, one frame, Hold off.
  static void Hold(InputAction action, bool on) { Game().actionFlags[ActionIndex(action)] = on ? 1 : 0; }
};

// The frame counts pin both the speed and the edge test. From -640, char1_on needs 15 frames at 40
// pixels each to reach -40.
TEST_F(TalkTest, PortraitsSlideUntilTheirEdgeAndEnd) {
  struct Case {
    const char* line;
    // Written over the positions after Start, so every case begins exactly here whatever Start
    // left behind.
    std::vector<int> startX;  // slots 1..4
    int frames;
    std::vector<int> endX;
  };
  // The edges differ by side. Slot 1 sliding out stands at -640 after 15 frames and still takes a
  // sixteenth to -680, while slot 2 stops on 1040 exactly. In char_all_off both slots move until
  // slot 1 has passed its edge: 12 frames of 40 take -200 to -680 and 600 to 1080.
  const Case cases[] = {
      {"char1_on", {-640, 1040, -640, 1040}, 15, {-40, 1040, -640, 1040}},
      {"char1_on", {-40, 1040, -640, 1040}, 1, {0, 1040, -640, 1040}},  // already in: once more
      {"char3_on", {-640, 1040, -640, 1040}, 15, {-640, 1040, -40, 1040}},
      {"char2_on", {-640, 1040, -640, 1040}, 15, {-640, 440, -640, 1040}},
      {"char4_on", {-640, 1040, -640, 1040}, 15, {-640, 1040, -640, 440}},
      {"char1_off", {-40, 440, -640, 1040}, 16, {-680, 440, -640, 1040}},
      {"char3_off", {-40, 440, -40, 1040}, 16, {-40, 440, -680, 1040}},
      {"char2_off", {-40, 440, -640, 1040}, 15, {-40, 1040, -640, 1040}},
      {"char4_off", {-40, 440, -640, 440}, 15, {-40, 440, -640, 1040}},
      {"char_all_off", {-200, 600, -40, 440}, 12, {-680, 1080, -40, 440}},  // slots 3 and 4 stay
      {"gra_change\t2", {-40, 440, -640, 1040}, 40, {-40, 400, -640, 1040}},  // out to 820, back to 400
      {"gra_change\t1", {-40, 440, -640, 1040}, 1, {-40, 440, -640, 1040}},   // changes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " from " + std::to_string(c.startX[0]) + "," + std::to_string(c.startX[1]));
    auto e = Start({c.line, "L"});
    for (int s = 0; s < 4; ++s) e->portraitPos[s].x = c.startX[size_t(s)];
    EXPECT_EQ(FramesOnLine(*e), c.frames);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(e->portraitPos[s].x, c.endX[size_t(s)]) << "slot " << s + 1;
  }
}

// Splits the 40 frames of the swap at its turn. Going out takes 19 frames of 20 pixels, 440 to
// 820, and coming back takes 21, down to 400.
TEST_F(TalkTest, TheSwapTurnsAtTheRightEdge) {
  auto e = Start({"gra_change\tx", "L"});
  e->portraitPos[1].x = 440;
  RunFrames(*e, 19);
  EXPECT_EQ(e->portraitPos[1].x, 820);
  // Step 1 is the way back; it is entered in the same frame that reaches 820.
  EXPECT_EQ(e->subStep, 1);
  RunFrames(*e, 20);
  EXPECT_EQ(e->portraitPos[1].x, 420);
  // At 420 the swap is not over yet. The command holds its line until the next step reaches 400.
  EXPECT_EQ(e->currentLine, 0);
}

// Two frames run the first two lines only, so the five loads all belong to load_char_1 and the
// unknown name adds none. The third line, which would load five more, is not reached.
TEST_F(TalkTest, APortraitSetLoadsItsFivePicturesAndAnUnknownNameNothing) {
  auto e = Start({"load_char_1\t" + kSorane, "load_char_3\tnobody", "load_char_2\t" + kSorane, "L"});
  kit_harness::ClearTrace();
  RunFrames(*e, 2);
  const auto loads = kit_harness::TraceOf("KitLoadImage");
  ASSERT_EQ(loads.size(), 5u);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(loads[size_t(k)].text, "data/evx/ojyou_" + std::to_string(k + 1) + ".png");
  for (const OwnedHandle& h : e->portraitPictures[2]) EXPECT_EQ(h.get(), 0);
  // A second set in a slot releases the first.
  const int live = kit_harness::LiveHandleCount();
  // Rewinding runs load_char_1 again on a slot that is already filled. An unchanged handle count
  // means as many handles were released as were taken.
  e->currentLine = 0;
  RunFrames(*e, 1);
  EXPECT_EQ(kit_harness::LiveHandleCount(), live);
}

TEST_F(TalkTest, EveryPortraitSetNamesFivePicturesUnderTheEventFolder) {
  ASSERT_EQ(PortraitSets().size(), 8u);
  for (const PortraitSet& set : PortraitSets()) {
    // rfind with position 0 looks for a match at the very start only, so this is a prefix test.
    for (const char* picture : set.pictures) EXPECT_EQ(std::string(picture).rfind("data/evx/", 0), 0u) << picture;
  }
  // The lookup returns a pointer into the table, so this also fixes the order of the two
  // neighbouring entries. Moving or inserting a set between them fails here.
  EXPECT_EQ(FindPortraitSet("\x83\x7e\x83\x8b\x83\x65"), FindPortraitSet(kSorane.c_str()) - 1);  // ミルテ, same files
  EXPECT_STREQ(FindPortraitSet("\x93\x94\x97\xa2")->pictures[4], "data/evx/akari_1.png");       // 灯里: one file
  EXPECT_EQ(FindPortraitSet(""), nullptr);
}

// The word must match in full: a smile with a trailing space falls back to picture 0, as the empty
// and the unknown word do. Two different words share picture 4.
TEST_F(TalkTest, ExpressionWordsPickThePictureDrawn) {
  struct Case {
    std::string word;
    int picture;
  };
  const Case cases[] = {{kSmile, 1},       {"\x93\x7b\x82\xe8", 2}, {"\x8b\xc1\x82\xab", 3}, {kTroubled, 4},
                        {kSad, 4},         {kSmile + " ", 0},       {"", 0},                 {"smile", 0}};
  folder_.WritePicture("data/evx/ojyou_1.png");
  for (int k = 2; k <= 5; ++k) folder_.WritePicture("data/evx/ojyou_" + std::to_string(k) + ".png");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    auto e = Start({"load_char_4\t" + kSorane, "face_4\t" + c.word, "L"});
    // One frame for the load line and one for the face line.
    RunFrames(*e, 2);
    EXPECT_EQ(e->portraitFace[3], c.picture);
    const auto draws = Only(TraceOfRun(*e), "KitDrawImageRect");  // the portrait, then the name plate
    ASSERT_EQ(draws.size(), 2u);
    // The seventh argument of this draw is the picture handle, which ties the chosen index to what
    // reaches the screen.
    EXPECT_EQ(draws[0].args[6], double(e->portraitPictures[3][c.picture].get()));
  }
}

// char_forcus gives the focus to one slot and takes it from the others, while the _on and _off
// forms change their own slot alone. The odd spelling is the script's command word and has to
// stay.
TEST_F(TalkTest, FocusCommandsTouchOnlySlotsOneToFour) {
  struct Case {
    const char* line;
    std::vector<int> focus;  // from 1, 0, 1, 0
  };
  // With slot 5 or 0 the old focus on slots 1 and 3 survives, so the range has to be checked
  // before the other slots are cleared.
  const Case cases[] = {
      {"char_forcus\t2", {0, 1, 0, 0}}, {"char_forcus\t5", {1, 0, 1, 0}}, {"char_forcus\t0", {1, 0, 1, 0}},
      {"char_forcus_on\t4", {1, 0, 1, 1}}, {"char_forcus_on\t5", {1, 0, 1, 0}},
      {"char_forcus_off\t1", {0, 0, 1, 0}}, {"char_forcus_off\t-1", {1, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto e = Start({c.line, "L"});
    e->portraitFocus[0] = e->portraitFocus[2] = 1;
    RunFrames(*e, 1);
    // A slot out of range is skipped, not waited on: the script still moves on after one frame.
    EXPECT_EQ(e->currentLine, 1);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(e->portraitFocus[s], c.focus[size_t(s)]) << "slot " << s + 1;
  }
}

// Both fades land exactly on 255 or 0 even when the start value is no whole number of steps away.
// A window already in its end state still costs one frame.
TEST_F(TalkTest, TheWindowFadesInAndOut) {
  struct Case {
    const char* line;
    int startAlpha;
    int frames;
    int endAlpha;
    int shown;
  };
  const Case cases[] = {
      {"window_on", 0, 12, 255, 1}, {"window_on", 255, 1, 255, 1}, {"window_on", 230, 1, 255, 1},
      {"window_off", 255, 13, 0, 0}, {"window_off", 0, 1, 0, 0},   {"window_off", 29, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line) + " from " + std::to_string(c.startAlpha));
    auto e = Start({c.line, "L"});
    e->windowAlpha = c.startAlpha;
    // Starts from the opposite of the expected flag, so a command that never writes it fails.
    e->windowShown = uint8_t(1 - c.shown);
    EXPECT_EQ(FramesOnLine(*e), c.frames);
    EXPECT_EQ(e->windowAlpha, c.endAlpha);
    EXPECT_EQ(e->windowShown, c.shown);
  }
}

TEST_F(TalkTest, TheWindowLoadsNameItsPictures) {
  auto e = Start({"window_load", "window_load_ending", "L"});
  kit_harness::ClearTrace();
  RunFrames(*e, 2);
  std::vector<std::string> paths;
  for (const auto& load : kit_harness::TraceOf("KitLoadImage")) paths.push_back(load.text);
  // The whole list is compared, so the order counts too: each load line asks for its window
  // picture first and then for its etc2 picture.
  EXPECT_EQ(paths, (std::vector<std::string>{"res/evx/talk_window.png", "data/evx/etc2.png",
                                             "res/evx/talk_window_ending.png", "data/evx/etc2_ending.png"}));
}

TEST_F(TalkTest, AnExchangeShowsItsTextWaitsForAPressAndFadesTheNextLineIn) {
  folder_.WritePicture("res/evx/talk_window.png");
  folder_.WritePicture("data/evx/etc2.png");
  auto e = Start({"window_load", "window_on", "name\tAB", "talk_1\tfirst", "key_wait", "talk_2\tsecond", "L"});
  // One frame for window_load, twelve for the fade from 0 to 255, one for the name and one for
  // talk_1, which leaves the script on key_wait at index 4.
  RunFrames(*e, 1 + 12 + 1 + 1);  // the first talk_1 shows at once (its alpha starts at 255)
  ASSERT_EQ(e->currentLine, 4);
  EXPECT_STREQ(e->lineText[0], "first");
  EXPECT_STREQ(e->lineText[1], "");

  // No press: the line, name and text stay for good.
  RunFrames(*e, 299);
  // TraceOfRun runs a further frame itself and returns what that frame traced.
  const auto calls = TraceOfRun(*e);
  EXPECT_EQ(e->currentLine, 4);
  EXPECT_EQ(e->nameShown, 1);
  const auto window = Only(calls, "KitDrawImage");
  ASSERT_EQ(window.size(), 1u);
  EXPECT_EQ(window[0].args, (std::vector<double>{75, 490, double(e->windowPicture.get()), 1}));
  EXPECT_EQ(window[0].blendParam, 255);
  const auto text = Only(calls, "KitDrawEdgedText");
  ASSERT_EQ(text.size(), 4u);  // each line with its glow; line 2 empty
  EXPECT_EQ(text[2].text, "");
  EXPECT_EQ(text[0].text, "first");
  EXPECT_EQ(text[0].args[0], 120);
  EXPECT_EQ(text[0].args[1], 550);
  EXPECT_EQ(Only(calls, "KitDrawFormattedText").at(0).text, "AB");

  // A press latches: the text fades out over 16 frames and the name goes.
  Hold(InputAction::Decide, true);
  RunFrames(*e, 1);
  // The button is released after a single frame, yet the fade below runs to its end. The wait
  // therefore depends on the latch and not on the button still being down.
  Hold(InputAction::Decide, false);
  EXPECT_EQ(e->nameShown, 0);
  EXPECT_EQ(e->lineAlpha[0], 240);
  // The alpha falls by 15 a frame: 255 to 240 in the frame of the press, then fifteen more frames
  // to 15. The wait ends there and not at 0, and 15 is where talk_2 picks up.
  EXPECT_EQ(FramesOnLine(*e), 15);
  EXPECT_EQ(e->lineAlpha[0], 15);
  EXPECT_EQ(e->lineAlpha[1], 15);

  // talk_2 keeps line 1 and fades line 2 in from 15, moving on at 255.
  std::vector<int> shown;
  int frames = 0;
  // The limit of 100 keeps a line that never finishes from hanging the test.
  while (e->currentLine == 5 && frames < 100) {
    const auto draws = Only(TraceOfRun(*e), "KitDrawEdgedText");
    if (frames > 0) shown.push_back(draws.at(1).blendParam);
    ++frames;
  }
  // Fifteen steps of 15 from 15 make only 240, so the line also has to lift the alpha to full as
  // it ends.
  EXPECT_EQ(frames, 15);
  EXPECT_STREQ(e->lineText[0], "first");
  EXPECT_STREQ(e->lineText[1], "second");
  EXPECT_EQ(e->lineAlpha[1], 255);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), 30);  // the frame before drew 15
}

TEST_F(TalkTest, HoldingSkipCompletesEachTalkLineAndWaitInOneFrame) {
  auto e = Start({"talk_1\ta", "key_wait", "talk_2\tb", "key_wait", "talk_1\tc", "L"});
  Hold(InputAction::Cancel, true);
  for (int line = 0; line < 5; ++line) {
    EXPECT_EQ(FramesOnLine(*e, 5), 1) << "line " << line;
  }
  EXPECT_EQ(e->lineAlpha[0], 255);
  EXPECT_EQ(e->lineAlpha[1], 0);
  EXPECT_STREQ(e->lineText[1], "");  // talk_1 empties line 2
}

TEST_F(TalkTest, AHeldDecideCountsAtOnceForEveryKeyWait) {
  auto e = Start({"key_wait", "key_wait", "L"});
  Hold(InputAction::Decide, true);
  // The fade runs even without any text, since the alpha starts at 255: 16 steps of 15 bring it to
  // 15.
  EXPECT_EQ(FramesOnLine(*e), 16);
  EXPECT_EQ(e->keyLatch, 0);  // cleared by the line change
  // The text is already faded out: the still-held button ends the second
  // wait in its first frame.
  EXPECT_EQ(FramesOnLine(*e), 1);
}

// The cut falls between characters, not bytes. After 18 letters a two-byte character would need
// bytes 19 and 20, so it is dropped whole, and the letters behind it are not pulled forward to
// fill the gap.
TEST_F(TalkTest, SpeakerNamesKeepWholeCharactersOfTheirFirstNineteenBytes) {
  struct Case {
    std::string name;
    std::string stored;
  };
  const std::string a18(18, 'a');
  const Case cases[] = {
      {a18 + "\x8b\xf3" + "bbbbb", a18},          // a pair on bytes 19 and 20 is left out
      {a18 + "b" + "\x8b\xf3" + "bbbb", a18 + "b"},  // 19 bytes fit
      {"AB", "AB"},
  };
  for (const Case& c : cases) {
    auto e = Start({"name\t" + c.name, "L"});
    // Filling the buffer first proves that the command writes the terminator itself; otherwise the
    // stale letters would show up in the comparison.
    std::memset(e->speakerName, 'z', sizeof e->speakerName);
    RunFrames(*e, 1);
    EXPECT_EQ(std::string(e->speakerName), c.stored);
    EXPECT_EQ(e->nameShown, 1);
  }
}

TEST_F(TalkTest, DarkTextOnlyForOne) {
  // Only the first element spells out std::pair. The bare braces after it take their type from
  // that one, so it cannot be shortened like the others.
  for (auto [line, dark] : {std::pair{"TextColorDark\t1", 1}, {"TextColorDark\t2", 0}, {"TextColorDark\t0", 0}}) {
    auto e = Start({line, "L"});
    // The flag starts at the opposite value, so 2 and 0 have to clear it actively.
    e->darkText = uint8_t(1 - dark);
    RunFrames(*e, 1);
    EXPECT_EQ(e->darkText, dark) << line;
  }
}

}  // namespace
