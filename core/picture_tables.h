// The shared picture tables and their loaders.
#pragma once

struct GameState;

// Loads the shared picture tables. Sets GameState::assetLoadFailed when the
// first shot sheet, the one picture tested, failed to load.
void LoadCommonGraphics(GameState& game);
