#include "event/event_script.h"

#include <algorithm>
#include <cstring>

#include "event/script_number.h"

namespace {
// A label is looked for on the jumping line and the 1000 lines after it.
constexpr int kLabelSearchLines = 1000;
}  // namespace

EventScript::EventScript(uint8_t number, SceneBase* ownerScene) : EventScript(number, ownerScene, Unloaded{}) {
  Load();
}

EventScript::EventScript(uint8_t number, SceneBase* ownerScene, Unloaded) : owner(ownerScene), eventNumber(number) {}

EventScript::~EventScript() { Release(); }

void EventScript::Run(SceneBase* scene) {
  DrawLayers();
  ExecuteLine(scene);
}

void EventScript::NextLine() {
  currentLine = static_cast<int16_t>(currentLine + 1);
  lineStart = 1;
  keyLatch = 0;
  subStep = 0;
}

void EventScript::JumpToLabel(const char* label) {
  // No stored command is empty, so an empty label is found nowhere.
  if (label == nullptr || label[0] == '\0') return;
  const int from = currentLine;
  // A line before the first or past the table has no command to match.
  const int first = std::max(from, 0);
  const int last = std::min({lineCount - 1, from + kLabelSearchLines, kMaxScriptLines - 1});
  if (first > last) return;
  const char* const starts = lines.commandStarts;
  const char* const end = starts + last + 1;
  // Only the lines whose command starts as the label does are compared.
  for (const char* at = starts + first; at < end; ++at) {
    at = static_cast<const char*>(std::memchr(at, label[0], static_cast<size_t>(end - at)));
    if (at == nullptr) return;
    const int line = static_cast<int>(at - starts);
    if (std::strcmp(lines.commands[line], label) == 0) {
      currentLine = static_cast<int16_t>(line + 1);
      lineStart = 1;
      keyLatch = 0;
      subStep = 0;
      return;
    }
  }
}

void EventScript::Release() {
  scriptFile.reset();
  backdropModel.reset();
  for (OwnedHandle& sound : eventSounds) sound.reset();
  windowPicture.reset();
  namePlatePicture.reset();
  for (auto& slot : portraitPictures) {
    for (OwnedHandle& picture : slot) picture.reset();
  }
  for (OwnedHandle& sheet : dotSheets) sheet.reset();
  backPicture.reset();
  for (OwnedHandle& mist : mistPictures) mist.reset();
  telopPicture.reset();
}

const char* EventScript::Command() const {
  return currentLine < lineCount ? lines.Command(currentLine) : "";
}

int EventScript::Keyword() const { return currentLine < lineCount ? lines.Keyword(currentLine) : -1; }

const char* EventScript::Argument(int n) const {
  return currentLine < lineCount ? lines.Argument(currentLine, n) : "";
}

int32_t EventScript::NumberArgument(int n) const { return ReadScriptNumber(Argument(n)); }
