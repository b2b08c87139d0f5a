// The record of kit calls the test harness asserts on (internal to
// platform/; off unless a test turns it on).
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/kit_types.h"

struct KitTraceEvent {
  std::string op;             // the kit call, e.g. "KitDrawImageRect"
  std::vector<double> args;   // its numeric arguments in order
  std::string text;           // a path or the drawn text (Shift-JIS bytes)
  int blendMode = 0;          // draw state in force for draws
  int blendParam = 0;
  int red = 255, green = 255, blue = 255;
};

// The most calls the trace keeps: a long replay with the trace on records
// every draw of every frame, and would otherwise grow without end. Calls
// past it are counted and dropped.
constexpr size_t kKitTraceCapacity = 500000;

bool KitTraceEnabled();
void KitTraceSetEnabled(bool on);
// Records one call with the current draw state (read from the graphics
// module when it is running). The text is copied only while the trace is
// on.
void KitTrace(const char* op, std::initializer_list<double> args, std::string_view text = {});
const std::vector<KitTraceEvent>& KitTraceEvents();
// The calls dropped since the last clear because the trace was full.
size_t KitTraceDropped();
// Empties the trace and its count of dropped calls.
void KitTraceClear();

// The graphics module's current draw state, for the trace.
void KitCurrentDrawState(int* blendMode, int* blendParam, int* red, int* green, int* blue);
