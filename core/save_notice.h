// The line that tells the player a save, settings or record file could not
// be written: its state. The writer that failed starts it, from one place
// (core/player_files); the frame draws it and counts it down
// (core/save_notice_drawing.h). The file and the system's reason go to
// stderr from the write itself.
#pragma once
#include <cstdint>

struct GameState;

constexpr int16_t kSaveNoticeFrames = 150;

// Starts (or restarts) the notice.
void NoteSaveFailure(GameState& game);
