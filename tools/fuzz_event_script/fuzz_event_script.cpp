// libFuzzer target: arbitrary bytes as an event script. They are loaded
// through the byte line source into a fresh engine's tables; then every
// line jumps to each of its arguments, reads each as a number and runs its
// command once. The tables must stay within their limits and every text
// NUL-terminated inside its field.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "event/event_script.h"
#include "event/script_line_source.h"
#include "event/script_number.h"
#include "tools/fuzz_archive/check_code.h"
#include "tools/fuzz_archive/exact_buffer.h"

namespace {

// A plain loop rather than memchr: most fields are empty, and for them a
// byte's test costs less than the intercepted call.
MC_CHECK_CODE bool Terminated(const char* text, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    if (text[i] == '\0') return true;
  }
  return false;
}

MC_CHECK_CODE void CheckTables(const EventScript& engine) {
  if (engine.lineCount < 0 || engine.lineCount > kMaxScriptLines) std::abort();
  for (int line = 0; line < kMaxScriptLines; ++line) {
    if (!Terminated(engine.lines.commands[line], kScriptCommandSize)) std::abort();
    for (int a = 0; a < kScriptArgumentCount; ++a) {
      if (!Terminated(engine.lines.arguments[a][line], kScriptArgumentSize)) std::abort();
    }
  }
  if (!Terminated(engine.lineBuffer, sizeof engine.lineBuffer)) std::abort();
}

MC_CHECK_CODE void CheckLine(const EventScript& engine) {
  if (engine.currentLine < 0 || engine.currentLine > engine.lineCount) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An exact copy, so the sanitizer sees any read past the script.
  static ExactBuffer script;
  uint8_t* const bytes = script.Take(size);
  if (size) std::memcpy(bytes, data, size);
  // A fresh engine each time, built in one place so that no megabyte is
  // allocated per input; it looks for no script file of its own.
  alignas(EventScript) static unsigned char storage[sizeof(EventScript)];
  std::unique_ptr<EventScript, void (*)(EventScript*)> engine(
      new (storage) EventScript(0, nullptr, EventScript::Unloaded{}), [](EventScript* e) { e->~EventScript(); });
  ByteLineSource source(bytes, size);
  engine->LoadFrom(source);
  CheckTables(*engine);
  for (int line = 0; line < engine->lineCount; ++line) {
    for (int n = 1; n <= kScriptArgumentCount; ++n) {
      engine->currentLine = static_cast<int16_t>(line);
      engine->JumpToLabel(engine->lines.Argument(line, n));
      CheckLine(*engine);
      (void)ReadScriptNumber(engine->lines.Argument(line, n));
    }
    engine->currentLine = static_cast<int16_t>(line);
    engine->lineStart = 1;
    engine->ExecuteLine(nullptr);
    CheckLine(*engine);
  }
  return 0;
}
