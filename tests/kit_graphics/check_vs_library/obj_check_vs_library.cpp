// Holds the kit's OBJ check to the importer library: every file of the
// model fuzz corpus that the importer reads as OBJ, and every case of the
// check's table, goes through the check and, in a child process, through
// the library alone (as the kit calls it) under LeakSanitizer. It fails
// when the check lets through a file the library leaks on or dies on, or
// refuses one the library reads cleanly (a scene, no error, no leak).
// Built with -fsanitize=leak, or within the address sanitizer, whose leak
// checker runs the same.
#include <fcntl.h>
#include <sanitizer/lsan_interface.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kit_graphics/obj_check_cases.h"
#include "platform/graphics/model/import/model_format.h"
#include "platform/graphics/model/import/model_import.h"
#include "platform/graphics/model/obj/obj_index_check.h"
#include "tools/fuzz_model/fuzz_model_name.h"
#include "tools/fuzz_model/one_model_file_reader.h"

namespace {

enum class Library { Clean, Fails, Leaks, Dies };

const char* Describe(Library verdict) {
  switch (verdict) {
    case Library::Clean:
      return "reads it cleanly";
    case Library::Fails:
      return "refuses it";
    case Library::Leaks:
      return "leaks";
    case Library::Dies:
      return "dies";
  }
  return "?";
}

__attribute__((noinline)) bool ImportAlone(const std::string& path, const std::string& bytes) {
  OneModelFileReader reader(path, bytes);
  std::string error;
  return ImporterGivesScene(path, &reader, &error);
}

// Overwrites the stack the import used, so that a pointer it left there
// does not hide a leak from the checker.
__attribute__((noinline)) void ClearStack() {
  volatile char area[1 << 16];
  std::memset(const_cast<char*>(area), 0, sizeof area);
}

// Runs `work` in a child process and says what became of it: whether it
// returned true, and whether it left memory unreachable.
template <typename Work>
Library InChild(Work work) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, 2);
    const bool done = work();
    ClearStack();
    const int leaked = __lsan_do_recoverable_leak_check();
    _exit(leaked != 0 ? 2 : done ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return Library::Dies;
  switch (WEXITSTATUS(status)) {
    case 0:
      return Library::Clean;
    case 1:
      return Library::Fails;
    case 2:
      return Library::Leaks;
    default:
      return Library::Dies;
  }
}

Library LibraryVerdict(const std::string& path, const std::string& bytes) {
  return InChild([&] { return ImportAlone(path, bytes); });
}

__attribute__((noinline)) bool LoseABlock() {
  volatile char* lost = static_cast<char*>(std::malloc(64));
  lost[0] = 1;
  return true;
}

// False, saying why, when the check and the library disagree.
bool Agree(const std::string& name, const std::string& path, const std::string& bytes) {
  const std::string refusal = ObjFileRefusal(bytes, kKitModelMaxTriangles);
  const Library library = LibraryVerdict(path, bytes);
  const bool fault = refusal.empty() ? (library == Library::Leaks || library == Library::Dies) : library == Library::Clean;
  if (fault) {
    std::fprintf(stderr, "%s: the check %s%s, the library %s\n", name.c_str(),
                 refusal.empty() ? "lets it through" : "refuses it: ", refusal.c_str(), Describe(library));
  }
  return !fault;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: obj_check_vs_library CORPUS_FOLDER\n");
    return 2;
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  if (files.empty()) {
    std::fprintf(stderr, "obj_check_vs_library: no files in %s\n", argv[1]);
    return 2;
  }
  // A sanitizer run with detect_leaks=0 would let every leak pass.
  if (InChild(LoseABlock) != Library::Leaks) {
    std::fprintf(stderr, "obj_check_vs_library: the leak checker does not see a lost block\n");
    return 1;
  }
  bool ok = true;
  size_t held = 0;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string path = FuzzModelNameFor(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    if (ModelFormatOf(path, bytes) != ModelFormat::Obj) continue;
    ok = Agree(file.filename().string(), path, bytes) && ok;
    ++held;
  }
  for (const ObjCheckCase& c : ObjCheckCases()) {
    ok = Agree(c.name, "case/model.obj", c.file) && ok;
    ++held;
  }
  std::printf("obj_check_vs_library: %zu files held to the library, %s\n", held, ok ? "all agree" : "some disagree");
  return ok ? 0 : 1;
}
