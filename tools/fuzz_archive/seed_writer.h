// What the fuzz targets' seed writers share: the folder named on their
// command line, and one seed file written into it.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

// The seed folder from `tool FOLDER`, created; none (after the usage line)
// when the command line is not that.
inline std::optional<std::filesystem::path> SeedFolder(int argc, char** argv, const char* tool) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", tool);
    return std::nullopt;
  }
  std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  return folder;
}

// Writes the bytes as the file; false (with a message) when it fails.
inline bool WriteSeed(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}
