#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/harness/harness.h"

namespace kit_harness {

void InputScript::Set(int first, int last, const FrameInput& input) {
  ranges_.push_back({first, last, input});
}

FrameInput InputScript::At(int frame) const {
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

bool ParseNumber(const std::string& text, long max, long* out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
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
  if (!ParseNumber(range.substr(0, dash), InputScript::kToEnd - 1, &a)) {
    *why = "bad frame range \"" + range + "\"";
    return false;
  }
  if (dash == std::string::npos) {
    b = a;
  } else if (dash + 1 == range.size()) {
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
      if (!ParseNumber(word.substr(4), 0xFFF, &value)) {
        *why = "bad pad mask \"" + word + "\"";
        return false;
      }
      input->padMask = static_cast<int>(value);
    } else if (word.rfind("keys=", 0) == 0) {
      std::istringstream codes(word.substr(5));
      std::string code;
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

bool InputScript::Parse(const std::string& text, InputScript* out, std::string* error) {
  InputScript script;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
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
  text << file.rdbuf();
  return Parse(text.str(), out, error);
}

}  // namespace kit_harness
