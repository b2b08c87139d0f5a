// A temporary game folder for each test: the test runs inside it, and the
// kit's tracked memory must be back to zero when it ends.
#pragma once
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kit_files.h"

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char here[PATH_MAX];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    previous_ = here;
    char pattern[] = "/tmp/kit_files_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    ASSERT_EQ(chdir(pattern), 0);
    char real[PATH_MAX];
    ASSERT_NE(getcwd(real, sizeof real), nullptr);
    folder_ = real;
  }

  void TearDown() override {
    EXPECT_EQ(KitOutstandingAllocations(), 0) << "a tracked block was not freed";
    EXPECT_EQ(chdir(previous_.c_str()), 0);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  // Writes bytes to a path relative to the test folder, making its folders.
  void Write(const std::string& path, const std::string& bytes) {
    const std::filesystem::path full = std::filesystem::path(folder_) / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << bytes;
  }

  std::string Read(const std::string& path) {
    std::ifstream in(std::filesystem::path(folder_) / path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::string Real(const std::string& path) const { return folder_ + "/" + path; }

  std::string folder_;

 private:
  std::string previous_;
};
