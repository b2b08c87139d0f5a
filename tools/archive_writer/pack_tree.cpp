// Reading a folder into a tree to pack, and packing a folder to a file.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/archive_writer/archive_packer.h"

namespace fs = std::filesystem;

namespace {

// Windows file time: 100 ns ticks since 1601-01-01 UTC.
uint64_t ToWindowsFileTime(fs::file_time_type time) {
  const auto system = std::chrono::file_clock::to_sys(time);
  const int64_t unixTicks =
      std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(system.time_since_epoch())
          .count();
  constexpr int64_t kEpochDifference = 116444736000000000;  // 1601 to 1970
  // Unix second 1 is 10000000 ticks and comes out as 116444736010000000.
  return static_cast<uint64_t>(unixTicks + kEpochDifference);
}

// An empty file is a success with no bytes; the vector is left alone if the file does not open.
bool ReadFileBytes(const fs::path& path, std::vector<uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Fills node->children depth first: a subfolder is loaded completely into a local child before
// that child is moved into its parent. The first failure stops the whole walk and leaves node
// partly filled.
bool LoadDirectory(const fs::path& folder, PackNode* node, int depth, std::string* error) {
  // The top folder is depth 0. The bound also ends the walk where a linked folder leads back to
  // one of its parents.
  if (depth > 64) {
    *error = "folders nested too deeply: " + folder.string();
    return false;
  }
  std::error_code ec;
  std::vector<fs::directory_entry> items;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) items.push_back(*it);
  if (ec) {
    *error = "cannot list " + folder.string() + ": " + ec.message();
    return false;
  }
  // The order in which a directory_iterator lists entries is unspecified; sorting by name gives
  // the same tree whatever that order was.
  std::sort(items.begin(), items.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
  for (const fs::directory_entry& item : items) {
    PackNode child;
    child.name = item.path().filename().string();
    const fs::file_time_type written = item.last_write_time(ec);
    // An unreadable time becomes 0 and the entry is still packed.
    const uint64_t time = ec ? 0 : ToWindowsFileTime(written);
    // std::filesystem offers only the last write time, so it stands in for all three.
    child.creationTime = child.lastAccessTime = child.lastWriteTime = time;
    if (item.is_directory(ec)) {
      child.directory = true;
      if (!LoadDirectory(item.path(), &child, depth + 1, error)) return false;
    } else if (item.is_regular_file(ec)) {
      if (!ReadFileBytes(item.path(), &child.data)) {
        *error = "cannot read " + item.path().string();
        return false;
      }
    } else {
      continue;  // sockets, devices and broken links are not data
    }
    node->children.push_back(std::move(child));
  }
  return true;
}

}  // namespace

bool LoadPackTree(const std::string& folder, PackNode* root, std::string* error) {
  std::string ignored;
  // Lets the code below write through error without testing for null.
  if (!error) error = &ignored;
  *root = PackNode{};
  root->directory = true;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    *error = "not a folder: " + folder;
    return false;
  }
  return LoadDirectory(folder, root, 0, error);
}

bool PackFolder(const std::string& folder, const std::string& outputPath, const PackOptions& options,
                std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  PackNode root;
  if (!LoadPackTree(folder, &root, error)) return false;
  std::vector<uint8_t> image;
  if (!PackArchive(root, options, &image, error)) return false;
  // Written beside the target and renamed over it, so a failed run leaves no
  // half-written archive.
  const std::string temporary = outputPath + ".tmp";
  {
    // The inner scope closes the stream before the rename, which Windows may refuse on an open
    // file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (!out) {
      *error = "cannot write " + temporary;
      std::error_code ec;
      fs::remove(temporary, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, outputPath, ec);
  if (ec) {
    *error = "cannot rename " + temporary + " to " + outputPath + ": " + ec.message();
    // This call overwrites ec, so the message has to be built first.
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}
