// Where the skill screen cuts its cells and puts them.
#pragma once
#include <cstdint>

namespace customize_layout {

struct Cell {
  int x, y, width, height;
};

// Sheet 1 (custom_01): the title, the exit button with its highlight and
// glow, the slot cursor and the slot frames. The exit button and the slot
// cursor start at the same corner.
constexpr Cell kTitle = {0, 0, 320, 64};
constexpr Cell kExitButton = {0, 384, 192, 64};
constexpr Cell kExitHighlight = {0, 448, 192, 64};
constexpr Cell kExitGlow = {320, 448, 192, 64};
constexpr Cell kSlotCursor = {0, 384, 80, 80};
constexpr Cell kNotBoughtFrame = {128, 384, 64, 64};
constexpr Cell kActiveFrame = {0, 512, 64, 64};
constexpr Cell kActiveGlow = {192, 512, 64, 64};
constexpr Cell kBoughtFrame = {448, 384, 64, 64};
// Sheet 2 (custom_02): the page window, its foot and the money frame.
constexpr Cell kPageWindow = {0, 0, 640, 384};
constexpr Cell kPageFoot = {0, 512, 640, 64};
constexpr Cell kMoneyFrame = {256, 384, 128, 64};
// The overview's row highlights (custom_04).
constexpr Cell kPageRowHighlight = {0, 0, 680, 86};
constexpr Cell kItemRowHighlight = {0, 120, 327, 86};
// The dialogs (custom_05): the two dialogs, their choice highlights with
// glows, and the three messages.
constexpr Cell kBuyDialog = {0, 0, 256, 192};
constexpr Cell kItemDialog = {256, 0, 256, 192};
constexpr Cell kBuyChoice = {0, 384, 128, 64};
constexpr Cell kBuyChoiceGlow = {192, 384, 128, 64};
constexpr Cell kItemChoice = {0, 448, 158, 64};
constexpr Cell kItemChoiceGlow = {192, 448, 158, 64};
constexpr Cell kNoMoneyMessage = {0, 192, 256, 64};
constexpr Cell kStockFullMessage = {0, 256, 256, 64};
constexpr Cell kNoStockMessage = {0, 320, 256, 64};
// The skill-point pips (custom_06).
constexpr Cell kFullPip = {0, 0, 64, 64};
constexpr Cell kEmptyPip = {64, 0, 64, 64};
constexpr Cell kPipGlow = {0, 64, 64, 64};

// Every cell above by sheet, for checks over the sheets.
constexpr Cell kSheet1Cells[] = {kTitle, kExitButton, kExitHighlight, kExitGlow, kSlotCursor,
                                 kNotBoughtFrame, kActiveFrame, kActiveGlow, kBoughtFrame};
constexpr Cell kSheet2Cells[] = {kPageWindow, kPageFoot, kMoneyFrame};
constexpr Cell kRowCells[] = {kPageRowHighlight, kItemRowHighlight};
constexpr Cell kDialogCells[] = {kBuyDialog, kItemDialog, kBuyChoice, kBuyChoiceGlow, kItemChoice,
                                 kItemChoiceGlow, kNoMoneyMessage, kStockFullMessage, kNoStockMessage};
constexpr Cell kPointCells[] = {kFullPip, kEmptyPip, kPipGlow};

// Icons are 48 x 48, five a row, two rows a page; names 118 x 20, one
// column a page.
constexpr int kIconSize = 48;
constexpr int kNameWidth = 118;
constexpr int kNameHeight = 20;

// The portrait slides in from the left until it passes -30.
constexpr int16_t kPortraitStartX = -300;
constexpr int kPortraitStopBelowX = -30;
constexpr int kPortraitStep = 20;
constexpr int kPortraitWidth = 596;

constexpr int kTitleX = 18;
constexpr int kTitleY = 18;
constexpr int kExitX = 842;
constexpr int kExitY = 686;
constexpr int kRowHighlightX = 355;
constexpr int kRowHighlightY = 200;
constexpr int kOverviewRowPitch = 100;
// The active skills on the overview rows.
constexpr int kActiveRowY = 195;
constexpr int kActiveX = 530;
constexpr int kActivePitch = 60;
// The skill points: ten pips, then "used / 10" and the HP and MP pips.
constexpr int kPipX = 432;
constexpr int kPipY = 85;
constexpr int kPipPitch = 50;
constexpr int kCountEndX = 943;
constexpr int kBudgetX = 957;
constexpr int kMoneyFrameX = 436;
constexpr int kMoneyFrameY = 700;
constexpr int kMoneyX = 575;
constexpr int kMoneyY = 710;
// A page.
constexpr int kPageWindowX = 372;
constexpr int kPageWindowY = 233;
constexpr int kPageFootY = 603;
constexpr int kNameX = 435;
constexpr int kNameY = 262;
constexpr int kPreviewX = 495;
constexpr int kPreviewY = 365;
constexpr double kPreviewScale = 1.7;
constexpr int kDescriptionX = 436;
constexpr int kDescriptionY = 456;
constexpr int kDescriptionPitch = 22;
constexpr int kSlotFrameX = 584;
constexpr int kSlotFrameY = 275;
constexpr int kSlotPitchX = 77;
constexpr int kSlotRowPitchY = 83;
constexpr int kSlotCursorX = 580;
constexpr int kSlotCursorY = 271;
constexpr int kSlotPitchY = 84;
constexpr int kBoughtFrameX = 568;
constexpr int kBoughtFrameY = 611;
constexpr int kPriceX = 575;
constexpr int kPriceY = 620;
constexpr int kCostX = 840;
// The dialogs.
constexpr int kDialogX = 658;
constexpr int kDialogY = 265;
constexpr int kMessageX = 642;
constexpr int kMessageY = 365;

// The bonus skills and the flags (GameState::gameFlags) that unlock them;
// -1 for none.
struct BonusUnlock {
  int page, slot;
  int flags[2];
};
constexpr BonusUnlock kBonusUnlocks[] = {
    {1, 5, {59, -1}},
    {4, 7, {52, 53}},
    {4, 8, {58, -1}},
};

}  // namespace customize_layout
