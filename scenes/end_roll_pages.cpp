#include "scenes/end_roll_pages.h"

namespace {

// The text sheet holds page 0's double-height strip, then one 100-high
// strip per page from y 200 on; page 0's strip covers page 1, which is
// therefore skipped. The picture sheet holds three 280 x 200 pictures a row.
constexpr EndRollPage kPages[kEndRollPageCount] = {
    {{0, 0, 400, 200, 500, 330}, {0, 0, 280, 200, 170, 220}, 2},
    {{0, 100, 400, 100, 500, 380}, {280, 0, 280, 200, 170, 220}, 2},
    {{0, 200, 400, 100, 500, 380}, {560, 0, 280, 200, 170, 220}, 3},
    {{0, 300, 400, 100, 500, 380}, {0, 200, 280, 200, 170, 220}, 4},
    {{0, 400, 400, 100, 500, 380}, {280, 200, 280, 200, 170, 220}, 5},
    {{0, 500, 400, 100, 500, 380}, {560, 200, 280, 200, 170, 220}, 6},
    {{0, 600, 400, 100, 500, 380}, {0, 400, 280, 200, 170, 220}, 7},
    {{0, 700, 400, 100, 500, 380}, {280, 400, 280, 200, 170, 220}, 8},
    {{0, 800, 400, 100, 500, 380}, {560, 400, 280, 200, 170, 220}, 9},
    {{0, 900, 400, 100, 500, 380}, {0, 600, 280, 200, 170, 220}, 10},
    {{0, 1000, 400, 100, 500, 380}, {280, 600, 280, 200, 170, 220}, 11},
    {{0, 1100, 400, 100, 500, 380}, {560, 600, 280, 200, 170, 220}, kEndRollLastPage},
};

}  // namespace

const EndRollPage& EndRollPageAt(int page) {
  const int row = page % kEndRollPageCount;
  return kPages[row < 0 ? row + kEndRollPageCount : row];
}
