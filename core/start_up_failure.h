// A start that cannot run says why on stderr: a working directory without
// any of the game's data first, in one line naming the folder; then each
// start-up picture that fails, named with the archive it comes from and
// said to be missing, or not to be readable (with the system's reason) when
// it, a folder on its way or its archive is there and may not be read, or,
// when it is there, not to load. The game then shows the error screen
// instead of going on without it.
#pragma once

struct GameState;

// One line on stderr for the picture at path; what is "start-up picture"
// or "version picture".
void ReportStartUpPicture(const char* what, const char* path);

// Asks for the error screen with the file texts: the next frame shows it.
void RequestFileErrorScreen(GameState& game);

// False, after one line on stderr naming the working directory and advising
// the game's own folder, when the working directory holds none of the
// game's data folders and none of their archives (a damaged archive counts
// as there: the archive layer says what is wrong with it); when the working
// directory itself cannot be read, the line names it with the system's
// reason instead. The archive extension must be set first.
bool CheckGameDataFolder();
