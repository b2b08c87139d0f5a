#include "app/run_game.h"

#include <cstdio>
#include <string_view>

#include "archive/stream_table.h"
#include "app/nemesis.h"
#include "core/game_state.h"
#include "core/scene_id.h"
#include "core/settings_file.h"
#include "core/sound.h"
#include "platform/kit_files.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

namespace {

constexpr int kEscScanCode = 1;
constexpr uint8_t kVersion[3] = {1, 0, 0};
constexpr int kWindowIconResource = 101;

// "ミストチェイサー空音  ver%d.%d.%d" in Shift-JIS.
constexpr const char kTitleFormat[] =
    "\x83" "~" "\x83" "X" "\x83" "g" "\x83" "`" "\x83" "F" "\x83" "C" "\x83" "T" "\x81" "["
    "\x8B" "\xF3" "\x89" "\xB9" "  ver%d.%d.%d";

void ConfigureWindow(GameState& game) {
  if (game.fullScreen == 0) ChangeWindowMode(1);  // full screen is the kit's default
  KitSetLogOutput(0);
  KitSetGraphicsMode(1024, 768, 32, 60);
  KitSetWindowIcon(kWindowIconResource);
  for (int i = 0; i < 3; ++i) game.versionDigits[i] = kVersion[i];
  char title[64];
  std::snprintf(title, sizeof title, kTitleFormat, game.versionDigits[0], game.versionDigits[1],
                game.versionDigits[2]);
  KitSetWindowTitle(title);
}

void ConfigureArchives() {
  SetArchiveRouting(1);
  SetArchiveExtension("qrv");
  char key[64];
  BuildArchiveKeyString(key);
  SetArchiveKeyString(key);
}

void RunMainLoop(GameFrame& frame) {
  GameState& game = Game();
  for (;;) {
    if (KitPumpMessages() != 0) break;        // the window was closed
    if (KitCheckKey(kEscScanCode) != 0) break;  // Esc ends the game from any screen
    if (game.quitRequested != 0) break;
    frame.RunFrame();
    KitSleep(1);
  }
}

}  // namespace

namespace {

// The build's key string, cut at compile time into two pieces kept apart, so
// that the program file does not carry it as one string. At run time it is
// whole: BuildArchiveKeyString joins it into the caller's buffer, and the
// archive layer keeps that copy to unscramble every archive read.
constexpr std::string_view kKeySource = MISTCHASER_ARCHIVE_KEY;
constexpr size_t kKeyHalf = kKeySource.size() / 2;

struct KeyPieces {
  char first[kKeyHalf + 1] = {};
  char second[kKeySource.size() - kKeyHalf + 1] = {};
};

constexpr KeyPieces MakeKeyPieces() {
  KeyPieces pieces;
  for (size_t i = 0; i < kKeyHalf; ++i) pieces.first[i] = kKeySource[i];
  for (size_t i = kKeyHalf; i < kKeySource.size(); ++i) pieces.second[i - kKeyHalf] = kKeySource[i];
  return pieces;
}

constexpr KeyPieces kKeyPieces = MakeKeyPieces();
constexpr const char kKeyTemplate[] = "%s%s";

}  // namespace

void BuildArchiveKeyString(char (&buffer)[64]) {
  std::snprintf(buffer, sizeof buffer, kKeyTemplate, kKeyPieces.first, kKeyPieces.second);
}

namespace {

// The data's paths stay inside the game folder for the run, and only for
// it: the kit's other users (the tests in one process with a run) may pass
// real paths.
class DataPathsConfined {
 public:
  DataPathsConfined() { KitConfineDataPaths(true); }
  ~DataPathsConfined() { KitConfineDataPaths(false); }
  DataPathsConfined(const DataPathsConfined&) = delete;
  DataPathsConfined& operator=(const DataPathsConfined&) = delete;
};

}  // namespace

int RunGame() {
  GameState& game = Game();
  DataPathsConfined confined;
  SetDefaultButtonTable(game);
  ReadSettings(game);  // before the window: it decides the screen mode
  ConfigureWindow(game);
  KitSetFileLayer(GetArchiveFileLayer());
  if (KitInit() == -1) return kKitStartFailedStatus;
  ConfigureArchives();
  KitSetDrawTarget(KitScreen::Back);
  KitSetDefaultFontSize(20);
  KitSetDefaultFontThickness(9);

  // Destroyed on return, after KitEnd: its scene's releases are then no-ops.
  Nemesis frame;
  // The sounds decode while the pictures load; they are loaded after them,
  // in their order, as ever.
  StartUpSounds sounds;
  frame.Init();
  sounds.Finish();
  RunMainLoop(frame);
  KitEnd();
  // A game that could not start its data ends as a failure, however it is
  // left (Esc, as the screen asks, or the window closed), even before the
  // error screen it asked for has shown.
  const int error = ToInt(SceneId::Error);
  return game.currentSceneId == error || game.nextSceneId == error ? kErrorScreenStatus : 0;
}
