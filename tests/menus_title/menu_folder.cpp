/*
 * Generates the files the menu tests run against and reads back what a run did. MenuFolder makes
 * each picture and WAV in code inside its own directory, creating parent folders on the way, and
 * WriteTitleSet uses both writers to lay out a whole start-up set. The query functions work on the
 * kit's shared trace instead: CallsOf numbers calls by the flips before them, and FramesOf and
 * FramesWithText reduce its list to frame numbers. A test writes its files first, then runs, then
 * queries.
 */
#include "menu_folder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

// Puts the low byte first, as WAV fields need, whatever the byte order of the host. Only the
// lowest bytes asked for go out: 0xFE0C with 2 gives 0C FE.
void AppendLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

MenuFolder::MenuFolder() { std::filesystem::create_directories(dir_.path() + "/save"); }

void MenuFolder::WritePicture(const std::string& relative, uint32_t argb, int width,
                              int height) const {
  const std::filesystem::path path = dir_.File(relative);
  std::filesystem::create_directories(path.parent_path());
  std::vector<uint32_t> pixels(static_cast<size_t>(width * height), argb);
  kit_harness::WritePng(path.string(), pixels.data(), width, height);
}

void MenuFolder::WriteSound(const std::string& relative) const {
  constexpr uint32_t kRate = 22050;
  constexpr uint32_t kFrames = 441;  // 20 ms
  std::vector<uint8_t> bytes;
  const uint32_t dataSize = kFrames * 2;
  bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own 8-byte head: 4 for WAVE, 24 for the fmt chunk, 8 for the data
  // head and 882 of samples give 918.
  AppendLe(bytes, 36 + dataSize, 4);
  bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  AppendLe(bytes, 16, 4);
  AppendLe(bytes, 1, 2);  // PCM
  AppendLe(bytes, 1, 2);  // mono
  AppendLe(bytes, kRate, 4);
  // 44100 bytes per second, then 2 bytes per frame and 16 bits per sample. The three depend on
  // each other, so a change of format must touch them together.
  AppendLe(bytes, kRate * 2, 4);
  AppendLe(bytes, 2, 2);
  AppendLe(bytes, 16, 2);
  bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
  AppendLe(bytes, dataSize, 4);
  // A square wave with a period of 20 samples; 0xFE0C is -500 as a signed 16-bit value.
  for (uint32_t i = 0; i < kFrames; ++i) AppendLe(bytes, (i % 20) < 10 ? 500 : 0xFE0C, 2);
  const std::filesystem::path path = dir_.File(relative);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Has to come after WriteTitleSet, which would write the file again. A file that is not there is
// no error.
void MenuFolder::Remove(const std::string& relative) const {
  std::filesystem::remove(dir_.File(relative));
}

void MenuFolder::WriteTitleSet() const {
  WritePicture("patch1/gsx/patch100.bmp");
  WritePicture("data/gsx/bullet_01.png");
  WritePicture("res/gsx/bg/common/bg_1.png", 0xFF204060u);
  WritePicture("res/gsx/bg/common/bg_3.png", 0xFF602040u);
  WritePicture("data/gsx/system/logo.png", 0xFF2080C0u, 1024, 768);
  for (const char* name : {"res/gsx/system/wall_01.png", "res/gsx/system/title_back.png",
                           "res/gsx/system/title_01.png", "res/gsx/system/title_p_01.png",
                           "res/gsx/system/title_p_02.png", "res/gsx/system/title_p_03.png",
                           "data/gsx/system/title_02.png", "patch1/gsx/system/TitleMenu.png",
                           "patch1/gsx/system/TitleCursor.png", "data/gsx/system/loading.png"}) {
    WritePicture(name);
  }
  for (const char* name :
       {"data/efx/17_select_01.wav", "data/efx/18_select_02.wav", "data/efx/19_select_03.wav",
        "res/efx/g_08_hardmode_01.ogg", "res/voice/normal/v_800_0.ogg",
        "res/voice/ghost/v_800_1.ogg", "res/voice/chiaki/v_800_0.ogg", "res/bgm/title.ogg"}) {
    WriteSound(name);
  }
}

std::vector<TracedCall> CallsOf(const std::string& op) {
  std::vector<TracedCall> calls;
  int flips = 0;
  for (const KitTraceEvent& event : kit_harness::Trace()) {
    if (event.op == op) calls.push_back({flips, event});
    // Counted after the match, so a flip belongs to the frame it ends.
    if (event.op == "KitFlipScreen") ++flips;
  }
  return calls;
}

std::vector<int> FramesOf(const std::string& op, double firstArg) {
  std::vector<int> frames;
  for (const TracedCall& call : CallsOf(op)) {
    // A frame is listed once per matching call, so a repeat within one frame shows up as a
    // duplicate.
    if (!call.event.args.empty() && call.event.args[0] == firstArg) frames.push_back(call.frame);
  }
  return frames;
}

std::vector<int> FramesWithText(const std::string& op, const std::string& text) {
  std::vector<int> frames;
  for (const TracedCall& call : CallsOf(op)) {
    if (call.event.text == text) frames.push_back(call.frame);
  }
  return frames;
}
