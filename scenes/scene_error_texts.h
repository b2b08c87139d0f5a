// The error screen's lines: where each goes, its colour and its Shift-JIS
// text.
#pragma once
#include <span>

struct ErrorLine {
  int x;
  int y;
  bool pink;  // else white
  const char* text;
};

// The explanation when the resources are older than this version.
std::span<const ErrorLine> VersionErrorLines();
// The explanation when a file does not load.
std::span<const ErrorLine> FileErrorLines();
// Below either: where to download the update, the maker's web site and how
// to end the game. The web-site line is the build's MISTCHASER_WEBSITE.
std::span<const ErrorLine> ErrorFooterLines();
