// The loaded script: up to 1024 lines of a command and four arguments,
// kept as five parallel tables (every command, then every first argument,
// and so on). Texts are CP932 bytes, always NUL-terminated inside their
// field.
#pragma once
#include <cstdint>

constexpr int kMaxScriptLines = 1024;
constexpr int kScriptCommandSize = 32;   // at most 31 bytes
constexpr int kScriptArgumentSize = 256; // at most 255 bytes
constexpr int kScriptArgumentCount = 4;
constexpr int kScriptLineBufferSize = 256;

struct ScriptLineTables {
  char commands[kMaxScriptLines][kScriptCommandSize] = {};
  char arguments[kScriptArgumentCount][kMaxScriptLines][kScriptArgumentSize] = {};
  // Each command's place in the keyword order (-1: no keyword), found once
  // as the line loads rather than matched against every keyword each frame.
  int16_t keywords[kMaxScriptLines] = {};
  // The first byte of each command, side by side, so that a jump finds the
  // lines that may hold its label with one memchr instead of a test a line.
  char commandStarts[kMaxScriptLines] = {};

  // The command of a line; "" for an index outside the table.
  const char* Command(int line) const {
    return line >= 0 && line < kMaxScriptLines ? commands[line] : "";
  }
  // The keyword of a line; -1 for an index outside the table.
  int Keyword(int line) const { return line >= 0 && line < kMaxScriptLines ? keywords[line] : -1; }
  // Argument n (1..4) of a line; "" outside the table or for another n.
  const char* Argument(int line, int n) const {
    if (line < 0 || line >= kMaxScriptLines || n < 1 || n > kScriptArgumentCount) return "";
    return arguments[n - 1][line];
  }
};
