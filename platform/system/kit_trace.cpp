/*
 * Records kit calls in a bounded list while tracing is on. Events past the capacity are only
 * counted, so the oldest ones stay. KitTraceClear empties both but leaves tracing on or off.
 */
#include "platform/kit_trace.h"

#include "platform/kit_internal.h"
#include "platform/system/kit_state.h"

bool KitTraceEnabled() { return Kit().traceEnabled; }
void KitTraceSetEnabled(bool on) { Kit().traceEnabled = on; }

void KitTrace(const char* op, std::initializer_list<double> args, std::string_view text) {
  KitState& s = Kit();
  if (!s.traceEnabled) return;
  if (s.trace.size() >= kKitTraceCapacity) {
    ++s.traceDropped;
    return;
  }
  KitTraceEvent event;
  event.op = op;
  event.args.assign(args.begin(), args.end());
  event.text = text;
  // A failed KitInit is traced while not running, so its event keeps its initial draw state.
  if (s.running) {
    KitCurrentDrawState(&event.blendMode, &event.blendParam, &event.red, &event.green, &event.blue);
  }
  s.trace.push_back(std::move(event));
}

const std::vector<KitTraceEvent>& KitTraceEvents() { return Kit().trace; }
size_t KitTraceDropped() { return Kit().traceDropped; }

void KitTraceClear() {
  KitState& s = Kit();
  s.trace.clear();
  s.traceDropped = 0;
}
