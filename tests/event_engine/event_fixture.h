// What the event engine tests share: a game folder the scripts are written
// into (as "patch1/evx/<n>.txt", CR LF line ends), the headless kit, and
// runs of the engine through the harness with the kit calls of one frame.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/game_folder.h"
#include "core/game_state.h"
#include "event/event_script.h"
#include "platform/harness/harness.h"
#include "platform/kit.h"

class EventTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    ASSERT_TRUE(kit_.ok());
  }
  void TearDown() override { ResetGame(); }

  void WriteScriptBytes(int number, const std::string& bytes) const {
    folder_.Write("patch1/evx/" + std::to_string(number) + ".txt", std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
  void WriteScript(int number, const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    WriteScriptBytes(number, bytes);
  }
  // A new engine (no owner) over the script of these lines.
  std::unique_ptr<EventScript> Start(const std::vector<std::string>& lines, int number = 1) const {
    WriteScript(number, lines);
    return std::make_unique<EventScript>(static_cast<uint8_t>(number), nullptr);
  }

  // n frames, each running the engine once.
  static void RunFrames(EventScript& engine, int n) {
    kit_harness::RunFrames(n, [&](int) { engine.Run(nullptr); });
  }
  // Frames until the engine leaves its current line (max + 1 when it never
  // does within max).
  static int FramesOnLine(EventScript& e, int max = 2000) {
    const int16_t line = e.currentLine;
    for (int frame = 1; frame <= max; ++frame) {
      RunFrames(e, 1);
      if (e.currentLine != line) return frame;
    }
    return max + 1;
  }
  // One frame; the kit calls the engine made in it.
  static std::vector<KitTraceEvent> TraceOfRun(EventScript& engine) {
    std::vector<KitTraceEvent> calls;
    kit_harness::RunFrames(1, [&](int) {
      kit_harness::ClearTrace();
      engine.Run(nullptr);
      calls = kit_harness::Trace();
    });
    return calls;
  }
  static std::vector<KitTraceEvent> Only(const std::vector<KitTraceEvent>& calls, const std::string& op) {
    std::vector<KitTraceEvent> out;
    for (const KitTraceEvent& e : calls) {
      if (e.op == op) out.push_back(e);
    }
    return out;
  }
  static std::vector<std::string> Ops(const std::vector<KitTraceEvent>& calls) {
    std::vector<std::string> ops;
    for (const KitTraceEvent& e : calls) ops.push_back(e.op);
    return ops;
  }
  // A loaded 1x1 picture (a new handle each time).
  KitHandle Picture() const {
    if (!folder_.Exists("p.bmp")) folder_.WritePicture("p.bmp");
    return KitLoadImage("p.bmp");
  }

  // A one-triangle model "<name>.obj" of one colour, with its material
  // file: the right angle at the model's origin, one unit on each side.
  void WriteModel(const std::string& name, const char* diffuse) const {
    const std::string obj = "mtllib " + name + ".mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nusemtl c\nf 1 2 3\n";
    const std::string mtl = std::string("newmtl c\nKd ") + diffuse + "\n";
    folder_.Write(name + ".obj", std::vector<uint8_t>(obj.begin(), obj.end()));
    folder_.Write(name + ".mtl", std::vector<uint8_t>(mtl.begin(), mtl.end()));
  }
  // A loaded model (a new handle each time).
  KitHandle Model() const {
    if (!folder_.Exists("m.obj")) WriteModel("m", "1 0 0");
    return KitLoadModel("m.obj");
  }

  GameFolder folder_;
  kit_harness::HeadlessKit kit_;
};
