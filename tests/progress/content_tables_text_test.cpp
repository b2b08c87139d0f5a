// The checked-in text tables are what their generator writes: a text edited
// in the generator but not regenerated (or edited in the output by hand)
// fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/harness/harness.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ContentTablesText, MatchesWhatItsGeneratorWrites) {
  kit_harness::TempDir dir;
  const std::string generator = MC_SOURCE_DIR "/core/content_tables_text_gen.py";
  const std::string out = dir.File("content_tables_text.cpp");
  const std::string command = "python3 '" + generator + "' '" + out + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command << " failed (is python3 installed?)";
  const std::string made = ReadFile(out);
  const std::string checkedIn = ReadFile(MC_SOURCE_DIR "/core/content_tables_text.cpp");
  ASSERT_FALSE(made.empty());
  EXPECT_TRUE(made == checkedIn) << "core/content_tables_text.cpp is not what "
                                    "core/content_tables_text_gen.py writes: run the generator again";
}

}  // namespace
