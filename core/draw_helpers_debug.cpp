// The debug-key help box: which key does what while debug mode is on.
#include "core/draw_helpers.h"
#include "core/game_state.h"
#include "platform/kit_graphics.h"

namespace {

// Shift-JIS bytes; line 4 holds the fixed route of the human-ghost gauge.
constexpr const char* kHelpLines[] = {
    "F1 : \x93\x96\x82\xBD\x82\xE8\x94\xBB\x92\xE8\x95\x5C\x8E\xA6\x81@ON/OFF",  // F1 : 当たり判定表示　ON/OFF
    "F2 : \x90l\x97H\x83Q\x81[\x83W\x82\xF0\x90l\x82\xC9" "10\x83v\x83\x89\x83X",  // F2 : 人幽ゲージを人に10プラス
    "F3 : \x90l\x97H\x83Q\x81[\x83W\x82\xF0\x97H\x82\xC9" "10\x83v\x83\x89\x83X",  // F3 : 人幽ゲージを幽に10プラス
    "F4 : \x90l\x97H \x8Am\x92\xE8\x8F\xF3\x91\xD4\x82\xCC\x95\xCF\x8DX\x81i\x8C\xBB\x8D\xDD\x81" "F%d\x81j",  // F4 : 人幽 確定状態の変更（現在：%d）
    "F5 : \x83\x5C\x83" "E\x83\x8B\x82\xCC\x95\xE2\x8F[",  // F5 : ソウルの補充
    "F6 : \x83S\x81[\x83X\x83g\x8F\xF3\x91\xD4\x90\xD8\x82\xE8\x91\xD6\x82\xA6",  // F6 : ゴースト状態切り替え
    "F7 : ",  // F7 : 
    "F8 : \x93\xC5\x82\xCCON/OFF",  // F8 : 毒のON/OFF
    "F9 : \x83" "f\x83o\x83" "b\x83O\x95\x5C\x8E\xA6 ON/OFF",  // F9 : デバッグ表示 ON/OFF
    "F11: \x8C\xBB\x8D\xDD\x83X\x83" "e\x81[\x83W\x82\xCC\x95W\x93I\x82\xF0\x91S\x94j\x89\xF3",  // F11: 現在ステージの標的を全破壊
    "F12: \x8C\xBB\x8D\xDD\x83X\x83" "e\x81[\x83W\x82\xCC\x8F\xF2\x89\xBB\x82\xF0\x91S\x82\xC4\x8A\xAE\x97\xB9",  // F12: 現在ステージの浄化を全て完了
    "0  : \x83X\x83L\x83\x8B\x83\x8C\x83x\x83\x8B 0",  // 0  : スキルレベル 0
    "1  : \x83X\x83L\x83\x8B\x83\x8C\x83x\x83\x8B 1",  // 1  : スキルレベル 1
    "2  : \x83X\x83L\x83\x8B\x83\x8C\x83x\x83\x8B 2",  // 2  : スキルレベル 2
    "u  : 1\x83N\x83\x8A\x83" "A\x92\xBC\x8C\xE3\x82\xCC\x8F\xF3\x91\xD4\x82\xC9",  // u  : 1クリア直後の状態に
    "i  : 7\x83X\x83" "e\x81[\x83W\x83N\x83\x8A\x83" "A\x92\xBC\x8C\xE3\x82\xCC\x8F\xF3\x91\xD4\x82\xC9\x82\xB7\x82\xE9",  // i  : 7ステージクリア直後の状態にする
    "o  : 9\x83X\x83" "e\x81[\x83W\x83N\x83\x8A\x83" "A\x92\xBC\x8C\xE3\x82\xCC\x8F\xF3\x91\xD4\x82\xC9\x82\xB7\x82\xE9",  // o  : 9ステージクリア直後の状態にする
    "p  : \x83X\x83" "e\x81[\x83W\x83N\x83\x8A\x83" "A\x8F\xF3\x8B\xB5\x82\xF0\x88\xEA\x82\xC2\x82\xB8\x82\xC2\x89\xC1\x8EZ",  // p  : ステージクリア状況を一つずつ加算
};
constexpr int kRouteLine = 3;

}  // namespace

void DrawDebugHelp() {
  SetAlphaBlend(142);
  KitDrawRectangle(0, 0, 380, 365, KitMakeColor(0, 0, 0), 1);
  ResetBlend();
  const KitColor white = KitMakeColor(255, 255, 255);
  int y = 5;
  for (int i = 0; i < int(sizeof kHelpLines / sizeof kHelpLines[0]); ++i, y += 20) {
    if (i == kRouteLine) {
      KitDrawFormattedText(5, y, white, kHelpLines[kRouteLine], int(Game().humanGhostRoute));
    } else {
      KitDrawFormattedText(5, y, white, "%s", kHelpLines[i]);
    }
  }
}
