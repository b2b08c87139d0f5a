/*
 * Turns a text of frame ranges into scripted input and answers what is held on a given frame. Load
 * reads a file and passes its text to Parse, which strips comments, has ParseLine read one line at
 * a time and adds the results through Set. Ranges keep the order they were added in, and At
 * depends on that order to settle overlaps.
 */
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/harness/harness.h"

namespace kit_harness {

// Appends without checking or merging, so earlier ranges stay stored and are merely hidden where
// this one covers them.
void InputScript::Set(int first, int last, const FrameInput& input) {
  ranges_.push_back({first, last, input});
}

FrameInput InputScript::At(int frame) const {
  // Searches from the newest range back, so the later one wins. Its input replaces the older one
  // whole: with 0-99 holding a pad bit and 60-60 holding a key, frame 60 has the key and no pad
  // bit.
  for (auto it = ranges_.rbegin(); it != ranges_.rend(); ++it) {
    if (frame >= it->first && frame <= it->last) return it->input;
  }
  return {};
}

int InputScript::LastFrame() const {
  int last = -1;
  for (const Range& range : ranges_) last = std::max(last, range.last);
  return last;
}

namespace {

// Accepts a whole string that is a number from 0 to max, and leaves *out alone on failure.
bool ParseNumber(const std::string& text, long max, long* out) {
  // strtol would turn an empty string into 0 with nothing left over, which the checks below would
  // accept.
  if (text.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success, so an old error would look
  // like a new one.
  errno = 0;
  char* end = nullptr;
  // Base 0 lets the prefix choose: 0x10 is 16, 10 is ten and 010 is octal, 8.
  const long value = strtol(text.c_str(), &end, 0);
  if (errno != 0 || *end != '\0' || value < 0 || value > max) return false;
  *out = value;
  return true;
}

// One line: "<first>[-<last>] [pad=..] [keys=..] [close]".
bool ParseLine(const std::string& line, int* first, int* last, FrameInput* input, std::string* why) {
  std::istringstream words(line);
  std::string range;
  words >> range;
  const size_t dash = range.find('-');
  long a = 0, b = 0;
  // Without a dash, substr takes the whole word. A leading dash, as in "-5", leaves an empty first
  // number and is refused. The limit is one below kToEnd, so a written frame number cannot be
  // mistaken for the open end.
  if (!ParseNumber(range.substr(0, dash), InputScript::kToEnd - 1, &a)) {
    *why = "bad frame range \"" + range + "\"";
    return false;
  }
  if (dash == std::string::npos) {
    b = a;
  } else if (dash + 1 == range.size()) {
    // "300-" has nothing after its dash, so it runs from 300 to kToEnd.
    b = InputScript::kToEnd;
  } else if (!ParseNumber(range.substr(dash + 1), InputScript::kToEnd - 1, &b) || b < a) {
    *why = "bad frame range \"" + range + "\"";
    return false;
  }
  *first = static_cast<int>(a);
  *last = static_cast<int>(b);
  std::string word;
  while (words >> word) {
    long value = 0;
    if (word.rfind("pad=", 0) == 0) {
      // The mask has twelve bits, so 0xFFF is the largest value taken. A second pad word on the
      // line replaces the first, whereas key lists add up.
      if (!ParseNumber(word.substr(4), 0xFFF, &value)) {
        *why = "bad pad mask \"" + word + "\"";
        return false;
      }
      input->padMask = static_cast<int>(value);
    } else if (word.rfind("keys=", 0) == 0) {
      std::istringstream codes(word.substr(5));
      std::string code;
      // An empty code between commas, as in "44,,1", is refused by ParseNumber; a bare "keys="
      // yields no codes and is accepted.
      while (std::getline(codes, code, ',')) {
        if (!ParseNumber(code, 127, &value)) {
          *why = "bad scan code \"" + code + "\"";
          return false;
        }
        input->keys.push_back(static_cast<int>(value));
      }
    } else if (word == "close") {
      input->closeWindow = true;
    } else {
      *why = "unknown word \"" + word + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace

const char* InputScript::FormatHelp() {
  return "Input file: one line per range of frames; frames count from 0 (a frame's\n"
         "number is the number of flips before it):\n"
         "  <first>[-<last>] [pad=<mask>] [keys=<code>[,<code>...]] [close]\n"
         "  # a comment; blank lines are ignored\n"
         "<last> is inclusive; \"<first>-\" with no last runs to the end of the run.\n"
         "pad is a mask (decimal or 0x hex) of pad 1's bits, held on those frames:\n"
         "  0x1 down, 0x2 left, 0x4 right, 0x8 up, 0x10 to 0x800 buttons 1 to 8\n"
         "  (keyboard Z X C A S D Q W; with the default key configuration button 1\n"
         "  decides and strikes, 2 cancels and jumps, 6 pauses).\n"
         "keys are classic scan codes, held on those frames: 1 Esc, 2-11 digits 1..0,\n"
         "16-25 Q..P, 30-38 A..L, 44-50 Z..M, 59-68 F1..F10, 87 F11, 88 F12; keys also\n"
         "feed the pad mask through the kit's key map (44 = Z = button 1).\n"
         "close closes the window from that frame on (the game ends as if the user\n"
         "had closed it). Where ranges overlap, the later line wins; a frame no line\n"
         "covers holds nothing. Example:\n"
         "  0-59      pad=0x4          # walk right for one second\n"
         "  60        keys=44          # Z: button 1\n"
         "  61-89     pad=0x4 keys=44\n"
         "  300       keys=1           # Esc: the game ends\n";
}

bool InputScript::Parse(const std::string& text, InputScript* out, std::string* error) {
  // The script is built aside and moved to *out at the end, so a bad line leaves the caller's
  // script unchanged.
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Blank and comment lines count too, so the number in an error matches the line in the file.
    ++number;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    // The carriage return is in this list because Load reads in binary, which keeps the line ends
    // of a CRLF file. Within a line, ParseLine's word splitting treats it as a space.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    int first = 0, last = 0;
    FrameInput input;
    std::string why;
    if (!ParseLine(line, &first, &last, &input, &why)) {
      if (error != nullptr) *error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
    script.Set(first, last, input);
  }
  *out = std::move(script);
  return true;
}

bool InputScript::Load(const std::string& path, InputScript* out, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error != nullptr) *error = "cannot open " + path;
    return false;
  }
  std::ostringstream text;
  // An empty file gives an empty text, which Parse accepts as a script with no ranges.
  text << file.rdbuf();
  return Parse(text.str(), out, error);
}

}  // namespace kit_harness
