// A throw-away game folder for the menu tests: a temporary directory made
// the current directory while the object lives, filled with small pictures
// and sounds under the names the start-up, the logo and the title load.
#pragma once
#include <string>
#include <vector>

#include "common/entered_folder.h"
#include "platform/harness/harness.h"
#include "platform/kit_trace.h"

class MenuFolder {
 public:
  MenuFolder();

  // A small picture of one colour (0xAARRGGBB).
  void WritePicture(const std::string& relative, uint32_t argb = 0xFF808080u, int width = 8,
                    int height = 8) const;
  // A short, quiet 16-bit WAV (the kit reads sounds by content, so an
  // ".ogg" name is fine).
  void WriteSound(const std::string& relative) const;
  void Remove(const std::string& relative) const;
  // The real path of a file of the folder.
  std::string File(const std::string& relative) const { return dir_.File(relative); }

  // Everything a start reaching the title needs: the version picture, the
  // first shared picture, the logo scene's pictures, the title's pictures,
  // the cursor sounds, the jingle, the title voices and music.
  void WriteTitleSet() const;

 private:
  EnteredFolder dir_;
};

// The frame an event of the trace happened in: the flips before it.
struct TracedCall {
  int frame;
  KitTraceEvent event;
};
std::vector<TracedCall> CallsOf(const std::string& op);
// Frames in which op was called with the given first argument.
std::vector<int> FramesOf(const std::string& op, double firstArg);
// Frames of the calls of op whose text is the given one.
std::vector<int> FramesWithText(const std::string& op, const std::string& text);
