// The sprite characters: their cells by layout, animation and phase, the
// phase's course, footsteps, hovering and the thirteen commands, checked
// through the kit trace.
#include "event/dots/dot_animations.h"
#include "event_engine/event_fixture.h"
#include "core/sound.h"
#include "platform/kit_test_control.h"

namespace {

// "右", "左", "待機", "歩き", "起き上がり", "ポロローン", "MC死亡2".
const std::string kRight = "\x89\x45";
// These words are kept as CP932 bytes, since the commands compare them with the bytes of the
// script line.
const std::string kLeft = "\x8d\xb6";
const std::string kIdle = "\x91\xd2\x8b\x40";
const std::string kWalk = "\x95\xe0\x82\xab";
const std::string kGetUp = "\x8b\x4e\x82\xab\x8f\xe3\x82\xaa\x82\xe8";
const std::string kDefeated = "\x83\x7c\x83\x8d\x83\x8d\x81\x5b\x83\x93";
// The literal is split before the 2 because a hex escape takes every hex digit that follows:
// "\x532" would be read as a single escape.
const std::string kDead2 = "MC\x8e\x80\x96\x53" "2";

// The value only has to differ from the other sound handles in the trace, so that a footstep can
// be told from any other sound.
constexpr KitHandle kFootHandle = 0x7F0024;

using Cells = std::vector<std::vector<double>>;

// Drawn and Steps both run the engine while they measure, so every call moves the animation on.
// The order of the calls in a test is therefore part of what it checks.
class DotTest : public EventTest {
 protected:
  // The engine draws slot 0 as the lines leave it; a held label at the end.
  std::unique_ptr<EventScript> StartDots(std::vector<std::string> lines) {
    lines.push_back("HOLD");
    auto e = Start(lines);
    // Set after Start, and it is also the key by which Drawn picks out this slot's draws.
    e->dotSheets[0].reset(Picture());
    return e;
  }
  // The cell draws of slot 0's sheet in one frame: (x, y, srcX, srcY, w, h,
  // mirror).
  static Cells Drawn(EventScript& e) {
    // Runs one frame and keeps the draws whose handle, args[6], is slot 0's sheet. An empty result
    // means that the character was not drawn in that frame.
    Cells cells;
    for (const KitTraceEvent& c : Only(TraceOfRun(e), "KitDrawImageRect")) {
      if (c.args[6] == double(e.dotSheets[0].get())) cells.push_back({c.args[0], c.args[1], c.args[2], c.args[3], c.args[4], c.args[5], c.args[8]});
    }
    return cells;
  }
  static std::vector<double> Cell(double x, double y, double sx, double sy, double w, double h, double mirror = 0) {
    return {x, y, sx, sy, w, h, mirror};
  }
  // Footsteps played over the frames.
  int Steps(EventScript& e, int frames) {
    // Only plays of the Foot1 handle are counted; the comparison adds 1 or 0 for each sound in the
    // trace.
    int steps = 0;
    for (int i = 0; i < frames; ++i) {
      for (const KitTraceEvent& c : Only(TraceOfRun(e), "KitPlaySound")) {
        steps += c.args[0] == double(Game().soundEffects[int(SoundEffect::Foot1)]);
      }
    }
    return steps;
  }
  // The base set-up goes first, so the handle written here is not replaced by it.
  void SetUp() override {
    EventTest::SetUp();
    Game().soundEffects[int(SoundEffect::Foot1)] = kFootHandle;  // the trace names it
  }
};

TEST_F(DotTest, AShownCharacterPastItsRangesIsUnseenOnceThenStartsItsLoop) {
  auto e = StartDots({"dot_size\t0\tSMALL", "set_char_dot\t0"});
  RunFrames(*e, 1);
  // Queued after dot_size has run and just before set_char_dot, which takes it as the starting
  // phase. 45 lies past the loop, so the first frame draws nothing and sets the phase to 0; the
  // next one shows the first cell and leaves it at 1.
  KitTestQueueRandom({45});
  RunFrames(*e, 1);  // set_char_dot runs after the frame's drawing
  EXPECT_EQ(e->dotPhase[0], 45);
  EXPECT_TRUE(Drawn(*e).empty());
  EXPECT_EQ(e->dotPhase[0], 0);
  EXPECT_EQ(Drawn(*e), (Cells{Cell(0, 0, 120, 0, 120, 108)}));
  EXPECT_EQ(e->dotPhase[0], 1);
}

TEST_F(DotTest, UnknownWordsRestartTheAnimationOrChangeNothing) {
  auto e = StartDots({"char_dot_anime\t0\tnope", "dot_size\t0\tHUGE", "dot_size\t12\tSMALL", "char_dot_dir\t0\tup"});
  // Values other than the defaults, so that a command that wrongly falls back to a default would
  // show. An unknown animation word keeps Walk but still clears the phase of 17.
  e->dotSize[0] = int16_t(DotSize::Small);
  e->dotAnim[0] = int16_t(DotAnim::Walk);
  e->dotPhase[0] = 17;
  RunFrames(*e, 4);
  EXPECT_EQ(e->dotAnim[0], int16_t(DotAnim::Walk));
  EXPECT_EQ(e->dotPhase[0], 0);
  EXPECT_EQ(e->dotSize[0], int16_t(DotSize::Small));
  EXPECT_EQ(e->dotFacing[0], 0);
  EXPECT_EQ(e->currentLine, 4);  // a slot outside 0..9 moves on too
}

TEST_F(DotTest, AWalkerIsDrawnScrolledMirroredAndOffsetWithItsFootsteps) {
  auto e = StartDots({"dot_size\t0\tSMALL", "char_dot_anime\t0\t" + kWalk, "char_dot_dir\t0\t" + kLeft,
                      "setpos_char_dot_x\t0\t300", "setpos_char_dot_y\t0\t200"});
  // One frame for each of the five lines; the character is still hidden, so its phase has not
  // moved when it is shown below.
  RunFrames(*e, 5);
  e->dotVisible[0] = 1;
  e->scrollX = 50;
  e->scrollY = 10;
  // Across, the scroll is subtracted: 300 - 50 = 250. Down, it is added together with the cell's
  // own offset: 200 + 10 + 1 = 211. The last 1 is the mirroring for facing left.
  EXPECT_EQ(Drawn(*e), (Cells{Cell(250, 211, 120, 432, 120, 108, 1)}));
  // Phase 1 to 34, then phase 0 again: steps at phases 20 and 0.
  EXPECT_EQ(Steps(*e, 35), 2);
  // The walk has 35 phases, so each run of 35 frames ends where it began and the counts of the
  // runs can be compared.
  e->footstepsOn = 0;
  EXPECT_EQ(Steps(*e, 35), 0);
  e->dotSize[0] = int16_t(DotSize::Small2);  // its steps ignore the switch
  EXPECT_EQ(Steps(*e, 35), 2);
  e->dotSize[0] = int16_t(DotSize::Big);  // a silent walk
  e->footstepsOn = 1;
  // The small layouts left their phase behind; the big walk is measured from its start.
  e->dotPhase[0] = 0;
  EXPECT_EQ(Steps(*e, 48), 0);
}

// A script may place a character and scroll anywhere: the sums of place,
// scroll and the cell's offset wrap at the ends of the int range.
TEST_F(DotTest, PlacesAtTheEndsOfTheIntRangeWrap) {
  auto e = StartDots({"dot_size\t0\tSMALL", "char_dot_anime\t0\t" + kWalk, "setpos_char_dot_x\t0\t-2147483648",
                      "setpos_char_dot_y\t0\t2147483647"});
  RunFrames(*e, 5);
  e->dotVisible[0] = 1;
  // One pixel is enough to pass the lower end across, and the cell's offset alone passes the upper
  // end down.
  e->scrollX = 1;
  e->scrollY = 0;
  e->dotPhase[0] = 0;
  const Cells cells = Drawn(*e);
  // The trace holds doubles, which represent every 32-bit int exactly, so the wrapped values can
  // be compared without a tolerance.
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0][0], 2147483647.0);   // -2^31 - 1
  EXPECT_EQ(cells[0][1], -2147483648.0);  // 2^31 - 1 + the cell's 1
}

// The second line shows that a nonzero argument is stored as 1 and not as the 7 it was given.
TEST_F(DotTest, FootSoundSwitchesTheSharedFlag) {
  auto e = StartDots({"foot_sound\t0", "foot_sound\t7"});
  RunFrames(*e, 1);
  EXPECT_EQ(e->footstepsOn, 0);
  RunFrames(*e, 1);
  EXPECT_EQ(e->footstepsOn, 1);
}

TEST_F(DotTest, StillPicturesAndOddCellsKeepTheirPhase) {
  struct Case {
    DotSize size;
    DotAnim anim;
    Cells cells;
  };
  // Cells are placed relative to (100, 50): Defeated sits 15 to the left, FaceDown 23 lower. An
  // empty list means that the layout has no cell for this animation.
  const Case cases[] = {
      {DotSize::Big, DotAnim::Defeated, {Cell(85, 50, 330, 180, 150, 180)}},
      {DotSize::Big, DotAnim::FaceDown, {Cell(100, 73, 360, 0, 120, 180)}},
      {DotSize::Small, DotAnim::Dead2, {Cell(100, 50, 0, 0, 180, 150)}},
      {DotSize::Big, DotAnim::GetUp, {}},      // nothing for the big layout
      {DotSize::Small, DotAnim::Upright, {}},
  };
  for (const Case& c : cases) {
    // Size and animation share one number in the failure message: size times 100 plus animation.
    SCOPED_TRACE(int(c.size) * 100 + int(c.anim));
    auto e = StartDots({});
    e->dotVisible[0] = 1;
    e->dotPos[0] = {100, 50};
    e->dotSize[0] = int16_t(c.size);
    e->dotAnim[0] = int16_t(c.anim);
    e->dotPhase[0] = 7;
    // Drawn twice on purpose: the second frame must match the first, and the phase must still be
    // 7.
    EXPECT_EQ(Drawn(*e), c.cells);
    EXPECT_EQ(Drawn(*e), c.cells);
    EXPECT_EQ(e->dotPhase[0], 7);
  }
}

TEST_F(DotTest, GettingUpShowsFiveCellsOnceThenIdles) {
  auto e = StartDots({"dot_size\t0\tSMALL", "char_dot_anime\t0\t" + kGetUp});
  RunFrames(*e, 2);
  e->dotVisible[0] = 1;
  std::vector<double> sources;
  // Five cells of five frames each make 25 frames; the source corner is noted at the first frame
  // of each cell.
  for (int frame = 0; frame < 25; ++frame) {
    const auto cells = Drawn(*e);
    ASSERT_EQ(cells.size(), 1u) << frame;
    if (frame % 5 == 0) sources.insert(sources.end(), {cells[0][2], cells[0][3]});
  }
  // Pairs of source x and y. After the last pair the animation has switched itself to Idle at
  // phase 0 without any script line.
  EXPECT_EQ(sources, (std::vector<double>{0, 756, 360, 648, 240, 648, 120, 648, 0, 648}));
  EXPECT_EQ(e->dotAnim[0], int16_t(DotAnim::Idle));
  EXPECT_EQ(e->dotPhase[0], 0);
  EXPECT_EQ(Drawn(*e)[0][2], 120);  // the idle loop's first cell
}

// A full hover takes 242 frames, 121 up to 289 and 121 back. The position itself is changed, not
// just the place of drawing, so the way back has to end exactly on 300.
TEST_F(DotTest, AHoveringCharacterRisesElevenPixelsAndComesBack) {
  auto e = StartDots({"dot_size\t0\tSMALL3", "setpos_char_dot_y\t0\t300"});
  RunFrames(*e, 2);
  e->dotVisible[0] = 1;
  RunFrames(*e, 121);
  EXPECT_EQ(e->dotPos[0].y, 289);
  RunFrames(*e, 121);
  EXPECT_EQ(e->dotPos[0].y, 300);
  e->dotSize[0] = int16_t(DotSize::Small2);  // no other layout hovers
  RunFrames(*e, 30);
  EXPECT_EQ(e->dotPos[0].y, 300);
}

TEST_F(DotTest, MovesPassTheirDistanceByUpToOneStep) {
  struct Case {
    std::string line;
    int frames;
    int32_t x, y;
  };
  // A move ends once the distance covered is greater than the one asked for. 100 by 30 goes 30,
  // 60, 90, 120 and takes 4 frames; 10 by 5 does not stop at 10 but at 15; a distance of 0 still
  // makes one step. The sign of the distance gives the direction.
  const Case cases[] = {
      {"char_dot_move_x\t3\t100\t30", 4, 120, 0},
      {"char_dot_move_x\t3\t-100\t30", 4, -120, 0},
      {"char_dot_move_y\t3\t10\t5", 3, 0, 15},
      {"char_dot_move_x\t3\t0\t1", 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto e = StartDots({c.line});
    // If the old count were kept, 999 would already be past every distance here and the move would
    // end after a single step.
    e->dotMoveDistance[3] = 999;  // restarts at 0 with the line
    EXPECT_EQ(FramesOnLine(*e), c.frames);
    EXPECT_EQ(e->dotPos[3].x, c.x);
    EXPECT_EQ(e->dotPos[3].y, c.y);
  }
  // Slots run from 0 to 9; for slot 10 the line is passed in one frame instead of holding the
  // script.
  auto e = StartDots({"char_dot_move_x\t10\t100\t30"});  // no such slot
  EXPECT_EQ(FramesOnLine(*e), 1);
}

TEST_F(DotTest, PlacesSheetsAndVisibility) {
  folder_.WritePicture("dots.bmp");
  auto e = StartDots({"load_char_dot\t2\tdots.bmp", "set_char_dot\t2", "off_char_dot\t2", "offsetpos_char_dot_x\t2\t-5",
                      "offsetpos_char_dot_y\t2\t7", "char_dot_dir\t2\t" + kLeft, "char_dot_dir\t2\t" + kRight,
                      "load_char_dot\t-1\tdots.bmp"});
  // The origin is added to the offset before the sum is cut to an int, hence the fractions here.
  e->originX = 10.7f;
  e->originY = -0.5f;
  RunFrames(*e, 1);
  EXPECT_NE(e->dotSheets[2].get(), kKitNoHandle);
  // Taken by set_char_dot in the next frame as the phase the character starts from.
  KitTestQueueRandom({100});
  RunFrames(*e, 1);
  EXPECT_EQ(e->dotVisible[2], 1);
  EXPECT_EQ(e->dotPhase[2], 100);
  RunFrames(*e, 1);
  EXPECT_EQ(e->dotVisible[2], 0);
  RunFrames(*e, 2);
  EXPECT_EQ(e->dotPos[2].x, 5);  // -5 + 10.7 truncated
  EXPECT_EQ(e->dotPos[2].y, 6);  // 7 - 0.5 truncated
  RunFrames(*e, 1);
  EXPECT_EQ(e->dotFacing[2], 1);
  RunFrames(*e, 2);
  EXPECT_EQ(e->dotFacing[2], 0);
  EXPECT_EQ(e->currentLine, 8);
}

TEST_F(DotTest, TheKeywordsNameTheirAnimations) {
  auto e = StartDots({"char_dot_anime\t0\t" + kDefeated, "char_dot_anime\t1\t" + kDead2, "dot_size\t1\tRURI",
                      "char_dot_anime\t2\t" + kIdle});
  // Idle is the starting value, so the slot is first set to Walk; otherwise the keyword could fail
  // unnoticed.
  e->dotAnim[2] = int16_t(DotAnim::Walk);
  RunFrames(*e, 4);
  EXPECT_EQ(e->dotAnim[0], int16_t(DotAnim::Defeated));
  EXPECT_EQ(e->dotAnim[1], int16_t(DotAnim::Dead2));
  EXPECT_EQ(e->dotSize[1], int16_t(DotSize::Ruri));
  EXPECT_EQ(e->dotAnim[2], int16_t(DotAnim::Idle));
}

}  // namespace
