// libFuzzer target: OpenArchiveImage on arbitrary bytes, then look-ups,
// directory changes, listings, decoding of compressed files, and the close,
// which must give the image back byte for byte.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "archive/archive.h"
#include "archive/lz_block.h"
#include "tools/fuzz_archive/fuzz_inputs.h"

namespace {

// Decodes an entry only if its data can be located and is stored compressed; the decoder's result
// is dropped, since a refused block is as acceptable here as a decoded one.
void ReadFile(Archive* archive, const ArchiveFileEntry& entry) {
  const uint8_t* stored = ArchiveImageData(archive, entry);
  if (stored == nullptr || !IsArchiveFileCompressed(archive, entry)) return;
  const uint64_t length = ArchiveStoredLength(archive, entry);
  // The size comes from the input, so it is capped at 1 MiB before it decides an allocation.
  if (entry.size > kFuzzMaxDecoded) return;
  std::unique_ptr<uint8_t[]> out(new uint8_t[static_cast<size_t>(entry.size)]);
  DecodeLzBlock(stored, length, out.get(), entry.size);
}

// Lists a directory and the directories below it, a bounded number of them.
void List(Archive* archive, uint64_t directory, int depth, int* budget) {
  ArchiveDirectoryEntry dir;
  if (depth > 8 || !ReadArchiveDirectoryEntry(archive, directory, &dir)) return;
  for (uint64_t i = 0; i < dir.entryCount && (*budget)-- > 0; ++i) {
    ArchiveFileEntry entry;
    if (!ReadArchiveDirectoryItem(archive, dir, i, &entry)) return;
    ArchiveNameEntry name;
    ReadArchiveNameEntry(archive, entry.nameOffset, &name);
    if (IsArchiveDirectory(entry))
      List(archive, entry.dataOffset, depth + 1, budget);
    else
      ReadFile(archive, entry);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> image(data, data + size);
  image.shrink_to_fit();
  Archive archive;
  // Both passes use the same image buffer, so the second one, with a null key, relies on the first
  // having put the bytes back.
  for (const char* key : {kFuzzArchiveKey, static_cast<const char*>(nullptr)}) {
    if (OpenArchiveImage(&archive, image.data(), image.size(), key) != 0) {
      if (size && memcmp(image.data(), data, size) != 0) abort();  // a failed open restores
      continue;
    }
    static const char* const kPaths[] = {"GSX\\BULLET_01.PNG", "GSX\\RPG\\INFO.PNG", "README.TXT", "GSX",
                                         "GSX\\NOPE\\X",        "\\STG\\STG_1-1",     "A\\B\\C\\D",  "..\\X"};
    // The archive stays open across the paths, so each look-up follows the directory changes tried
    // for earlier ones.
    for (const char* path : kPaths) {
      ArchiveFileEntry entry;
      if (FindArchiveFile(&archive, path, &entry)) ReadFile(&archive, entry);
      uint32_t position, length;
      GetArchiveFileInfo(&archive, path, &position, &length);
      ChangeArchiveDirectory(&archive, path, 0, nullptr);
      ChangeArchiveDirectory(&archive, "..", 1, nullptr);
    }
    int budget = 4096;
    List(&archive, 0, 0, &budget);
    CloseArchive(&archive);
    // The size test keeps memcmp away from the possibly null pointers of an empty input.
    if (size && memcmp(image.data(), data, size) != 0) abort();  // the close restores
  }
  return 0;
}
