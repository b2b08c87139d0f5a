/*
 * Checks that KitWriteLog writes nothing to stderr until KitSetLogOutput(1), and that Shift-JIS
 * arguments then come out as UTF-8.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/harness/harness.h"
#include "platform/kit_system.h"

namespace {

// What the calls write to stderr.
template <class Calls>
std::string StderrOf(Calls calls) {
  kit_harness::TempDir dir;
  const std::string path = dir.File("stderr.txt");
  fflush(stderr);
  // Keeps a second descriptor for the real stderr, since dup2 below closes number 2 and it could
  // not be restored otherwise.
  const int saved = dup(2);
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, 2);
  close(file);
  calls();
  // Buffered text must go out while descriptor 2 still points at the file.
  fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(KitLog, OffByDefaultAndUtf8WhenOn) {
  EXPECT_EQ(StderrOf([] { KitWriteLog("quiet %d\n", 1); }), "");
  EXPECT_EQ(StderrOf([] {
              KitSetLogOutput(1);
              KitWriteLog("%s %d\n", "\x83\x7e\x83\x58\x83\x67", 42);
              KitSetLogOutput(0);
              KitWriteLog("off again\n");
            }),
            "ミスト 42\n");
}
