// The program: start-up, the main loop and shut-down. main() only calls it,
// so the replay tool runs exactly the same code.
#pragma once

// The program's exit status for a kit that fails to start (for example a
// second copy of the game already runs).
constexpr int kKitStartFailedStatus = 255;

// The program's exit status when it ends on the error screen (a start-up
// picture or the version picture did not load).
constexpr int kErrorScreenStatus = 1;

// Returns 0 after the main loop ends, kErrorScreenStatus when it ends on the
// error screen, kKitStartFailedStatus when the kit fails to start.
int RunGame();

// The archive key string, joined at run time from a template and two pieces
// so that the program file does not store it as one string (the buffer then
// holds it whole). Writes at most 63 characters and a NUL into buffer (64
// bytes).
void BuildArchiveKeyString(char (&buffer)[64]);
