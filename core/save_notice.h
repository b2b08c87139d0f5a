// The line that tells the player a save, settings or record file could not
// be written. The writer that failed starts it; the frame draws it on top of
// whatever screen is running, in the field's message-banner style centred
// on the screen, for as long as a banner shows, and the game goes on. The
// file and the system's reason go to stderr from the write itself. The
// player's files raise it from one place, core/player_files.
#pragma once
#include <cstdint>

struct GameState;

constexpr int16_t kSaveNoticeFrames = 150;

// "保存できませんでした" (could not save), CP932.
extern const char kSaveFailedText[];

// Starts (or restarts) the notice.
void NoteSaveFailure(GameState& game);
// Draws the notice while it runs and counts it down; once a frame.
void DrawSaveNotice(GameState& game);
