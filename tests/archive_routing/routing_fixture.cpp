#include "tests/archive_routing/routing_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "archive/routing_cache.h"
#include "archive/stream_table.h"

namespace routing_test {

TempGameFolder::TempGameFolder() {
  char cwd[PATH_MAX];
  if (getcwd(cwd, sizeof cwd)) previous_ = cwd;
  char name[] = "/tmp/mc_routing_XXXXXX";
  if (mkdtemp(name)) path_ = name;
  EXPECT_FALSE(path_.empty());
  EXPECT_EQ(chdir(path_.c_str()), 0);
  ResetArchiveLayer();
}

// The order matters: the layer lets go of its idle archives first, then the process leaves the
// folder, and only then is the folder deleted.
TempGameFolder::~TempGameFolder() {
  ResetArchiveLayer();
  if (!previous_.empty()) {
    EXPECT_EQ(chdir(previous_.c_str()), 0);
  }
  // With an error_code, remove_all reports a file-system failure here instead of throwing out of
  // the destructor.
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

// The name must be relative: joining an absolute path with operator/ would drop path_ and write
// outside the folder. A failed ASSERT returns from Write alone, so the calling test keeps running.
void TempGameFolder::Write(const std::string& relative, const std::string& bytes) const {
  const std::filesystem::path file = std::filesystem::path(path_) / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(out.good()) << file;
}

// Archives still held by an open file or search are not idle and stay cached, so tests close their
// handles before the fixture goes away.
void ResetArchiveLayer() {
  ReleaseIdleArchives();
  ClearArchiveProbeCache();
  SetArchivePlainFunctions(nullptr);
  SetArchiveRouting(1);
  InstallStreamFunctions(nullptr);
  SetArchiveExtension(nullptr);
  SetArchiveKeyString(nullptr);
}

// The result depends only on size and seed. Of each 97 bytes the first 40 come from the
// generator's top byte; the rest are i / 7, which repeats a value up to seven times: bytes 40 and
// 41 are 5, bytes 42 to 48 are 6. The state advances on every byte, used or not, so a shorter
// string is a prefix of a longer one with the same seed.
std::string PatternBytes(size_t size, uint32_t seed) {
  std::string bytes(size, '\0');
  uint32_t state = seed * 2654435761u + 1;
  for (size_t i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    // Runs and repeats, so the compressed copy really uses copies.
    bytes[i] = static_cast<char>((i % 97 < 40) ? (state >> 24) : (i / 7) & 0xFF);
  }
  return bytes;
}

namespace {
// Walks the path one name at a time and creates what is absent. For "gsx/sub" the first slash is
// at 3, giving "gsx" and start 4; then no slash is found, min() turns npos into the length 7, and
// "sub" ends the loop. Empty names are skipped, so doubled or trailing slashes do no harm and an
// empty path yields root. Names compare with case.
PackNode* FolderNode(PackNode* root, const std::string& path) {
  PackNode* node = root;
  size_t start = 0;
  while (start < path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, end - start);
    start = end + 1;
    if (name.empty()) continue;
    PackNode* next = nullptr;
    for (PackNode& child : node->children) {
      if (child.directory && child.name == name) next = &child;
    }
    if (!next) {
      PackNode folder;
      folder.name = name;
      folder.directory = true;
      node->children.push_back(std::move(folder));
      next = &node->children.back();
    }
    node = next;
  }
  return node;
}
}  // namespace

void AddPackFolder(PackNode* root, const std::string& path) { FolderNode(root, path); }

// Entries are appended in call order with no check for duplicates; the listing tests rely on that
// order.
void AddPackFile(PackNode* root, const std::string& path, const std::string& bytes, PackStorage storage) {
  const size_t slash = path.rfind('/');
  PackNode* folder = slash == std::string::npos ? root : FolderNode(root, path.substr(0, slash));
  PackNode file;
  file.name = slash == std::string::npos ? path : path.substr(slash + 1);
  file.data.assign(bytes.begin(), bytes.end());
  file.storage = storage;
  file.creationTime = 116444736000000000ull;  // 1970-01-01 00:00:00 UTC
  // One day after creation, in units of 100 ns: 10,000,000 per second times 86,400 seconds. Time
  // zones behind UTC therefore still see a local date in 1970.
  file.lastWriteTime = 116444736000000000ull + 10000000ull * 86400;
  folder->children.push_back(std::move(file));
}

void WriteArchive(const TempGameFolder& folder, const std::string& relative, const PackNode& root,
                  const PackOptions& options) {
  std::vector<uint8_t> image;
  std::string error;
  ASSERT_TRUE(PackArchive(root, options, &image, &error)) << error;
  folder.Write(relative, std::string(image.begin(), image.end()));
}

void UseGameSettings() {
  SetArchiveExtension("qrv");
  SetArchiveKeyString(MISTCHASER_ARCHIVE_KEY);
}

// ---- The counting stand-in ----
namespace {
int gCountingOpen = 0;
// Starts at 1 because a handle of 0 means a failed open.
KitStream gCountingNext = 1;

// The initialisers are positional, so their order has to follow the members of
// StreamFunctionTable.
const StreamFunctionTable kCountingSet = {
    [](const char*, int, int, int) -> KitStream {
      ++gCountingOpen;
      return gCountingNext++;
    },
    [](KitStream) {
      --gCountingOpen;
      return 0;
    },
    [](KitStream) -> int64_t { return 0; },
    [](KitStream, int64_t, int) { return 0; },
    [](void*, size_t, size_t, KitStream) -> size_t { return 0; },
    [](KitStream) { return -1; },
    [](KitStream) { return 1; },
    [](const char*) { return 0; },
    [](char* buffer) {
      buffer[0] = '\0';
      return 0;
    },
    [](const char*, KitFileInfo*) -> intptr_t { return -1; },
    [](intptr_t, KitFileInfo*) { return -1; },
    [](intptr_t) { return 0; },
};

// ---- The busy stand-in ----
int gBusyPolls = 0;
int gBusySeen = 0;
// Polls still to be answered "busy", per stream. The map is allocated once and never destroyed, so
// it stays usable while other statics are torn down at exit.
std::map<KitStream, int>& BusyLeft() {
  static auto* left = new std::map<KitStream, int>;
  return *left;
}
const StreamFunctionTable& Kit() { return *KitPlainStreamFunctions(); }

// Forwards to the kit's set and keeps a countdown per stream, refilled by open and read. With
// busyPolls 2, the idle check after a read answers 0, 0, then 1 until the next read.
const StreamFunctionTable kBusySet = {
    [](const char* path, int cache, int blockRead, int async) -> KitStream {
      const KitStream stream = Kit().open(path, cache, blockRead, async);
      if (stream) BusyLeft()[stream] = gBusyPolls;
      return stream;
    },
    [](KitStream stream) {
      BusyLeft().erase(stream);
      return Kit().close(stream);
    },
    [](KitStream stream) { return Kit().tell(stream); },
    [](KitStream stream, int64_t offset, int origin) { return Kit().seek(stream, offset, origin); },
    [](void* buffer, size_t size, size_t count, KitStream stream) -> size_t {
      BusyLeft()[stream] = gBusyPolls;
      return Kit().read(buffer, size, count, stream);
    },
    [](KitStream stream) { return Kit().eof(stream); },
    [](KitStream stream) {
      ++gBusySeen;
      int& left = BusyLeft()[stream];
      if (left > 0) {
        --left;
        return 0;
      }
      return 1;
    },
    [](const char* path) { return Kit().changeDirectory(path); },
    [](char* buffer) { return Kit().getDirectory(buffer); },
    [](const char* pattern, KitFileInfo* out) { return Kit().findFirst(pattern, out); },
    [](intptr_t search, KitFileInfo* out) { return Kit().findNext(search, out); },
    [](intptr_t search) { return Kit().findClose(search); },
};
}  // namespace

const StreamFunctionTable* CountingPlainSet() { return &kCountingSet; }
int CountingPlainOpenFiles() { return gCountingOpen; }

// Each call restarts the shared state behind the one table. Streams already open lose their
// countdown and report idle until their next read.
const StreamFunctionTable* BusyPlainSet(int busyPolls) {
  gBusyPolls = busyPolls;
  gBusySeen = 0;
  BusyLeft().clear();
  return &kBusySet;
}
// Counts every idle check, including those answered "idle".
int BusyPlainPollsSeen() { return gBusySeen; }

}  // namespace routing_test
