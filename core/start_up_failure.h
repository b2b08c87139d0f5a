// Start-up pictures that do not load: each is said on stderr, naming the
// file (and the archive it comes from), and the game shows the error screen
// instead of going on without it.
#pragma once

struct GameState;

// One line on stderr for the picture at path; what is "start-up picture"
// or "version picture".
void ReportStartUpPicture(const char* what, const char* path);

// Asks for the error screen with the file texts: the next frame shows it.
void RequestFileErrorScreen(GameState& game);
