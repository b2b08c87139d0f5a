// The could-not-save line as the frame draws it: on top of whatever screen
// is running, in the field's message-banner style centred on the screen,
// for as long as a banner shows, while the game goes on. Its state is
// core/save_notice.h's.
#pragma once

struct GameState;

// "保存できませんでした" (could not save), CP932.
extern const char kSaveFailedText[];

// Draws the notice while it runs and counts it down; once a frame.
void DrawSaveNotice(GameState& game);
