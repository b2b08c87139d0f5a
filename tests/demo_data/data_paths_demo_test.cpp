// The data's paths stay inside the game folder: an event script that names
// a file by an absolute path, or by one climbing out of the game folder, has
// it refused with one line naming it, even when the file is there; the
// demo set's own paths, in any letter case and with either separator, load.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "demo_data/demo_fixture.h"
#include "tools/demo_data/demo_backdrop_model.h"

namespace {

constexpr int kDecide = 0x10;
constexpr char kPrologue[] = "patch1/evx/1.txt";

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The prologue as the demo writes it, with its 3D backdrop line naming
// `model` instead of the demo's own.
void NameTheBackdrop(const DemoFolder& demo, const std::string& original, const std::string& model) {
  std::string script = original;
  const std::string line = std::string("load_3D_back\t").append(kDemoBackdropObj).append("\r\n");
  const size_t at = script.find(line);
  ASSERT_NE(at, std::string::npos) << "the prologue no longer loads the backdrop";
  script.replace(at, line.size(), "load_3D_back\t" + model + "\r\n");
  std::ofstream(demo.path() + "/" + kPrologue, std::ios::binary | std::ios::trunc) << script;
}

// A new game from the title to the prologue's first lines; what the run
// said on stderr.
std::string PlayIntoThePrologue(const DemoFolder& demo) {
  InFolder in(demo.path());
  EXPECT_TRUE(in.ok());
  ReplayOptions options;
  options.frameLimit = 500;
  options.drawing = false;
  options.input.Set(0, 3, {.padMask = kDecide, .keys = {}});
  for (int frame = 40; frame < options.frameLimit; frame += 40)
    options.input.Set(frame, frame, {.padMask = kDecide, .keys = {}});
  testing::internal::CaptureStderr();
  RunReplay(options);
  return testing::internal::GetCapturedStderr();
}

size_t CountLinesWith(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(DataPathsDemo, AnEventScriptNamingAFileOutsideTheGameFolderIsRefusedWithOneLine) {
  // A copy of the backdrop model beside the game folder, so that only the
  // path, not a missing file, can stop it.
  const DemoFolder demo(true);
  ASSERT_TRUE(demo.result().ok) << demo.result().error;
  const std::filesystem::path game = demo.path();
  kit_harness::TempDir outside;
  ASSERT_EQ(std::filesystem::path(outside.path()).parent_path(), game.parent_path());
  std::filesystem::copy(game / "data/3d", outside.path(), std::filesystem::copy_options::recursive);
  const std::string name = std::filesystem::path(kDemoBackdropObj).filename().string();
  const std::filesystem::path outsideName = std::filesystem::path(outside.path()).filename();
  const std::string original = ReadText(demo.path() + "/" + kPrologue);

  const struct {
    const char* what;
    std::string model;
    bool refused;
  } cases[] = {
      {"absolute", outside.path() + "/" + name, true},
      {"climbing out", "data/../../" + outsideName.string() + "/" + name, true},
      {"climbing out with Windows separators", "..\\" + outsideName.string() + "\\" + name, true},
      // The game folder's own model, written as a set copied from Windows
      // may name it, and with an inner ".." that stays inside.
      {"inside, Windows style", ".\\DATA\\3D\\..\\3d\\BACKDROP.OBJ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NameTheBackdrop(demo, original, c.model);
    const std::string said = PlayIntoThePrologue(demo);
    const std::vector<KitTraceEvent> loads = kit_harness::TraceOf("KitLoadModel");
    ASSERT_EQ(loads.size(), 1u) << "the run did not reach the prologue's backdrop";
    EXPECT_EQ(loads[0].text, c.model);
    // One line names the path, and nothing else is said about it.
    EXPECT_EQ(CountLinesWith(said, c.model), c.refused ? 1u : 0u) << said;
    if (c.refused) {
      EXPECT_NE(said.find("data file " + c.model + ": refused"), std::string::npos) << said;
    }
    // The next case starts a new game again.
    std::filesystem::remove_all(game / "save");
    std::filesystem::create_directories(game / "save");
    kit_harness::ClearTrace();
  }
}

}  // namespace
