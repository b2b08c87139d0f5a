// Loading a script: each line is split at TABs (a run of TABs is one
// separator, leading TABs are skipped) into a command and up to four
// arguments; further fields are dropped.
#include <cstdio>
#include <cstring>

#include "event/event_keywords.h"
#include "event/event_script.h"
#include "event/script_line_source.h"
#include "event/sjis_prefix.h"
#include "platform/kit_files.h"

namespace {

// The next field of the line from *pos: its start and length. False when
// only TABs (or nothing) are left.
bool NextField(const char* line, int length, int32_t* pos, int* start, int* size) {
  int at = *pos;
  while (at < length && line[at] == '\t') ++at;
  if (at >= length) {
    *pos = at;
    return false;
  }
  *start = at;
  const void* tab = std::memchr(line + at, '\t', static_cast<size_t>(length - at));
  at = tab ? static_cast<int>(static_cast<const char*>(tab) - line) : length;
  *size = at - *start;
  *pos = at;
  return true;
}

// Copies a field into a text of the tables, cut to fit.
void CopyField(char* out, int outSize, const char* text, int size) {
  const int kept = size < outSize - 1 ? size : outSize - 1;
  std::memcpy(out, text, static_cast<size_t>(kept));
  out[kept] = '\0';
}

}  // namespace

void EventScript::Load() {
  char path[32];
  std::snprintf(path, sizeof path, "patch1/evx/%d.txt", eventNumber);
  scriptFile.reset(KitOpenFile(path));
  KitFileLineSource source(scriptFile.get());
  LoadFrom(source);
  scriptFile.reset();
}

void EventScript::LoadFrom(ScriptLineSource& source) {
  lineCount = 0;
  while (source.IsEnd() == 0) {
    // Lines past the table are ignored.
    if (lineCount >= kMaxScriptLines) break;
    const int read = source.ReadLine(lineBuffer, sizeof lineBuffer);
    if (read < 0) break;
    // The line ends at its first NUL byte, if it holds one.
    const int length = static_cast<int>(strnlen(lineBuffer, static_cast<size_t>(read)));
    tokenPos = 0;
    int start = 0;
    int size = 0;
    // Empty and TAB-only lines make no entry, so they neither hold an event
    // nor count towards a jump's search.
    if (!NextField(lineBuffer, length, &tokenPos, &start, &size)) continue;
    const int line = lineCount;
    // An over-long command is cut at a character boundary (as a label it
    // then matches nothing).
    const int commandSize = size < kScriptCommandSize
                                ? size
                                : static_cast<int>(WholeCharacterPrefix(lineBuffer + start, static_cast<size_t>(size),
                                                                        kScriptCommandSize - 1));
    CopyField(lines.commands[line], kScriptCommandSize, lineBuffer + start, commandSize);
    lines.keywords[line] = static_cast<int16_t>(FindEventKeyword(lines.commands[line]));
    lines.commandStarts[line] = lines.commands[line][0];
    for (int a = 0; a < kScriptArgumentCount; ++a) {
      char* argument = lines.arguments[a][line];
      if (NextField(lineBuffer, length, &tokenPos, &start, &size)) {
        CopyField(argument, kScriptArgumentSize, lineBuffer + start, size);
      } else {
        argument[0] = '\0';
      }
    }
    lineCount = static_cast<int16_t>(line + 1);
  }
}
