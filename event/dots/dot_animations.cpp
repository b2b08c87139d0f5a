/*
 * Builds the sprite animations as constant tables in three layers: cells with phase ranges,
 * sequences that give a list of cells a length and an ending, and rows that tie a sequence to a
 * layout and animation. Drawing code asks FindDotSequence for the pair's sequence, then
 * FindDotCell for the picture at the character's phase. Nothing here changes at run time: the
 * phase is kept and moved on by the caller. The lookups hand out references and pointers into
 * these tables, which stay valid for the whole run.
 */
#include "event/dots/dot_animations.h"

namespace {

constexpr int16_t kAnyAnim = -1;

struct CellSize {
  int16_t width;
  int16_t height;
};
constexpr CellSize kBig{120, 180};
constexpr CellSize kSmall{120, 108};
constexpr CellSize kKaede{240, 240};
constexpr CellSize kRuri{120, 180};

// The casts are needed because braces refuse to narrow an int. Cell(12, 17, 240, 360, kBig, 1)
// becomes {12, 17, 240, 360, 120, 180, 0, 1}: phases 12 to 17, drawn one pixel lower.
constexpr DotCell Cell(int first, int last, int x, int y, CellSize size, int dy = 0) {
  return {int16_t(first), int16_t(last), int16_t(x), int16_t(y), size.width, size.height, 0, int16_t(dy)};
}
// Covers phases 0 to 32767, because a still sequence never moves its phase on and must show at
// whatever phase the character carries. With a random start of 73, a cell ending at phase 0 would
// not be found.
constexpr DotCell Still(int x, int y, CellSize size, int dx = 0, int dy = 0) {
  return {0, kDotOpenEnded, int16_t(x), int16_t(y), size.width, size.height, int16_t(dx), int16_t(dy)};
}

// ---- Big (120 x 180) ----
constexpr DotCell kBigIdle[] = {
    Cell(0, 99, 0, 0, kBig), Cell(100, 104, 120, 0, kBig), Cell(105, 109, 240, 0, kBig),
    Cell(110, 114, 120, 0, kBig)};
constexpr DotCell kBigWalk[] = {
    Cell(0, 5, 0, 360, kBig),       Cell(6, 11, 120, 360, kBig),    Cell(12, 17, 240, 360, kBig, 1),
    Cell(18, 23, 360, 360, kBig, 1), Cell(24, 29, 480, 360, kBig),  Cell(30, 35, 600, 360, kBig),
    Cell(36, 41, 0, 540, kBig, 1),  Cell(42, 47, 120, 540, kBig, 1)};
constexpr DotCell kBigBlownAway[] = {Still(360, 0, kBig)};
constexpr DotCell kBigUpright[] = {Still(0, 180, kBig)};
// The picture is 30 pixels wider than kBig, so it starts 15 further left and spans -15 to 135,
// keeping its centre at 60.
constexpr DotCell kBigDefeated[] = {Still(330, 180, {150, 180}, -15)};
constexpr DotCell kBigSideways[] = {Still(0, 360, kBig)};
// The same source picture as kBigBlownAway, drawn 23 pixels lower.
constexpr DotCell kBigFaceDown[] = {Still(360, 0, kBig, 0, 23)};

// ---- Small (120 x 108) ----
constexpr DotCell kSmallIdle[] = {
    Cell(0, 7, 120, 0, kSmall), Cell(8, 15, 240, 0, kSmall), Cell(16, 23, 360, 0, kSmall),
    Cell(24, 31, 0, 108, kSmall), Cell(32, 39, 120, 108, kSmall)};
constexpr DotCell kSmallWalk[] = {
    Cell(0, 4, 120, 432, kSmall, 1),  Cell(5, 9, 240, 432, kSmall),    Cell(10, 14, 360, 432, kSmall, 1),
    Cell(15, 19, 0, 540, kSmall, 2),  Cell(20, 24, 120, 540, kSmall, 1), Cell(25, 29, 240, 540, kSmall),
    Cell(30, 34, 360, 540, kSmall, 1)};
// The pictures run backwards through the sheet. The open-ended last cell also covers a phase that
// starts past 24, which is drawn once before the character goes idle.
constexpr DotCell kSmallGetUp[] = {
    Cell(0, 4, 0, 756, kSmall), Cell(5, 9, 360, 648, kSmall), Cell(10, 14, 240, 648, kSmall),
    Cell(15, 19, 120, 648, kSmall), Cell(20, kDotOpenEnded, 0, 648, kSmall)};
constexpr DotCell kSmallDead[] = {Still(0, 864, kSmall)};
constexpr DotCell kSmallSit[] = {
    Cell(0, 239, 0, 864, kSmall), Cell(240, 243, 120, 864, kSmall), Cell(244, 247, 240, 864, kSmall),
    Cell(248, kDotOpenEnded, 120, 864, kSmall)};
constexpr DotCell kSmallDead2[] = {Still(0, 0, {180, 150})};

// ---- Small2 and Small3: one short loop for every animation but Small2's walk ----
constexpr DotCell kSmall2Loop[] = {
    Cell(0, 7, 120, 0, kSmall), Cell(8, 15, 240, 0, kSmall), Cell(16, 23, 120, 0, kSmall)};

// ---- Kaede (240 x 240) and Ruri (120 x 180) ----
constexpr DotCell kKaedeLoop[] = {
    Cell(0, 99, 0, 0, kKaede), Cell(100, 107, 0, 240, kKaede), Cell(108, 115, 0, 480, kKaede),
    Cell(116, 123, 0, 240, kKaede)};
constexpr DotCell kRuriLoop[] = {
    Cell(0, 99, 0, 0, kRuri), Cell(100, 107, 120, 0, kRuri), Cell(108, 115, 240, 0, kRuri),
    Cell(116, 123, 120, 0, kRuri)};

// The length must be one more than the last phase meant to show: kBigIdle ends at 114, so it takes
// 115. A greater length reaches a phase with no cell and blanks a frame; a smaller one cuts the
// last picture short.
constexpr DotSequence Loop(std::span<const DotCell> cells, int length,
                           DotFootsteps footsteps = DotFootsteps::None, bool hovers = false) {
  return {cells, int16_t(length), DotEnd::Repeats, footsteps, hovers};
}
constexpr DotSequence StillPicture(std::span<const DotCell> cells) {
  return {cells, 1, DotEnd::Still, DotFootsteps::None, false};
}

// The empty cell list makes the drawing code skip both the picture and the phase step.
constexpr DotSequence kNothing{{}, 1, DotEnd::Still, DotFootsteps::None, false};

constexpr DotSequence kSeqBigIdle = Loop(kBigIdle, 115);
constexpr DotSequence kSeqBigWalk = Loop(kBigWalk, 48);  // silent
constexpr DotSequence kSeqBigBlownAway = StillPicture(kBigBlownAway);
constexpr DotSequence kSeqBigUpright = StillPicture(kBigUpright);
constexpr DotSequence kSeqBigDefeated = StillPicture(kBigDefeated);
constexpr DotSequence kSeqBigSideways = StillPicture(kBigSideways);
constexpr DotSequence kSeqBigFaceDown = StillPicture(kBigFaceDown);
constexpr DotSequence kSeqSmallIdle = Loop(kSmallIdle, 40);
constexpr DotSequence kSeqSmallWalk = Loop(kSmallWalk, 35, DotFootsteps::WhenOn);
constexpr DotSequence kSeqSmallGetUp{kSmallGetUp, 25, DotEnd::OnceThenIdle, DotFootsteps::None, false};
constexpr DotSequence kSeqSmallDead = StillPicture(kSmallDead);
// The last cell is open-ended, so this length alone ends it: phases 248 to 251 show it, then the
// run restarts at 0.
constexpr DotSequence kSeqSmallSit = Loop(kSmallSit, 252);
constexpr DotSequence kSeqSmallDead2 = StillPicture(kSmallDead2);
constexpr DotSequence kSeqSmall2Walk = Loop(kSmallWalk, 35, DotFootsteps::Always);
constexpr DotSequence kSeqSmall2Loop = Loop(kSmall2Loop, 24);
constexpr DotSequence kSeqSmall3Loop = Loop(kSmall2Loop, 24, DotFootsteps::None, true);
constexpr DotSequence kSeqKaede = Loop(kKaedeLoop, 124);
constexpr DotSequence kSeqRuri = Loop(kRuriLoop, 124);

// The first row of the layout whose animation matches (or is any) gives
// the sequence; a pair no row names draws nothing.
constexpr DotSequenceRow kRows[] = {
    {DotSize::Big, int16_t(DotAnim::Idle), &kSeqBigIdle},
    {DotSize::Big, int16_t(DotAnim::Walk), &kSeqBigWalk},
    {DotSize::Big, int16_t(DotAnim::BlownAway), &kSeqBigBlownAway},
    {DotSize::Big, int16_t(DotAnim::Upright), &kSeqBigUpright},
    {DotSize::Big, int16_t(DotAnim::Defeated), &kSeqBigDefeated},
    {DotSize::Big, int16_t(DotAnim::Sideways), &kSeqBigSideways},
    {DotSize::Big, int16_t(DotAnim::FaceDown), &kSeqBigFaceDown},
    {DotSize::Small, int16_t(DotAnim::Idle), &kSeqSmallIdle},
    {DotSize::Small, int16_t(DotAnim::Walk), &kSeqSmallWalk},
    {DotSize::Small, int16_t(DotAnim::GetUp), &kSeqSmallGetUp},
    {DotSize::Small, int16_t(DotAnim::Dead), &kSeqSmallDead},
    {DotSize::Small, int16_t(DotAnim::Sit), &kSeqSmallSit},
    {DotSize::Small, int16_t(DotAnim::Jump), &kSeqSmallSit},
    {DotSize::Small, int16_t(DotAnim::Dead2), &kSeqSmallDead2},
    {DotSize::Small2, int16_t(DotAnim::Walk), &kSeqSmall2Walk},
    {DotSize::Small2, kAnyAnim, &kSeqSmall2Loop},
    {DotSize::Small3, kAnyAnim, &kSeqSmall3Loop},
    {DotSize::Kaede, kAnyAnim, &kSeqKaede},
    {DotSize::Ruri, kAnyAnim, &kSeqRuri},
};

}  // namespace

const DotSequence& FindDotSequence(int16_t size, int16_t anim) {
  for (const DotSequenceRow& row : kRows) {
    // Rows are tried in order, so Small2's walk row has to stand before its row for any animation,
    // or the walk would never be chosen. Sizes are compared as numbers, so one outside the enum
    // matches no row.
    if (int16_t(row.size) == size && (row.anim == anim || row.anim == kAnyAnim)) return *row.sequence;
  }
  return kNothing;
}

// Both ends of a range count, so phase 99 of kBigIdle is still its first cell and 100 the second.
// A negative phase finds nothing; on null the drawing code resets the phase to 0.
const DotCell* FindDotCell(const DotSequence& sequence, int16_t phase) {
  for (const DotCell& cell : sequence.cells) {
    if (phase >= cell.first && phase <= cell.last) return &cell;
  }
  return nullptr;
}

std::span<const DotSequenceRow> DotSequenceRows() { return kRows; }
