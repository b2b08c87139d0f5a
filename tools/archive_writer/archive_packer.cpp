/*
 * Turns a tree of files and directories held in memory into one archive image. PackArchive first
 * plans the directories breadth first, which fixes the order of the entry list; the name offsets,
 * the stored files and both tables are all built by index from that list. The table block and the
 * file data are then placed behind the header, and the key is applied last, over the finished
 * bytes. Offsets inside the tables are relative to their own block, so the block order can change
 * without touching them.
 */
#include "tools/archive_writer/archive_packer.h"

#include <cstring>
#include <limits>
#include <set>

#include "archive/archive.h"
#include "archive/archive_bytes.h"
#include "archive/lz_block.h"
#include "tools/archive_writer/lz_encoder.h"

namespace {

// Appends to a vector owned by the caller, which must outlive the writer. It keeps a pointer to
// the vector and not to its bytes, so growth does no harm.
class ByteWriter {
 public:
  explicit ByteWriter(std::vector<uint8_t>* out) : out_(out) {}
  // Lowest byte first, dropping whatever does not fit: Put(0x1234, 2) appends 34 12. `bytes` may
  // be at most 8, the width of the value.
  void Put(uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out_->push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  void PutBytes(const void* data, size_t size) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    out_->insert(out_->end(), p, p + size);
  }
  // Pads to a multiple of four of the whole vector, so a block starting at 0 keeps its records
  // aligned: size 18 grows to 20.
  void Align4() {
    while (out_->size() % 4) out_->push_back(0);
  }
  size_t size() const { return out_->size(); }

 private:
  std::vector<uint8_t>* out_;
};

struct Layout {
  bool wide;              // 64-bit layout
  int field;              // bytes of an offset/size field: 4 or 8
  uint32_t headerSize;
  uint32_t fileEntrySize;
  uint32_t directoryEntrySize;
};

// The sizes change at different versions: version 3 has the V0 header but V2 file entries, and
// version 5 still uses 32-bit fields with the V4 header.
Layout LayoutOf(int version) {
  if (version >= 6) return {true, 8, kArchiveHeaderSizeV6, kArchiveFileEntrySizeV6, kArchiveDirectoryEntrySize64};
  return {false, 4, version >= 4 ? kArchiveHeaderSizeV4 : kArchiveHeaderSizeV0,
          version >= 2 ? kArchiveFileEntrySizeV2 : kArchiveFileEntrySizeV0, kArchiveDirectoryEntrySize32};
}

struct StoredFile {
  std::vector<uint8_t> bytes;  // as stored (raw or LZ block), before the key
  // Length before compression. It goes into the file entry and, from version 5, is also the key
  // position of the file's bytes.
  uint64_t size = 0;
  bool compressed = false;
  // Relative to the start of the file data, not to the image.
  uint64_t dataOffset = 0;
};

// A directory in breadth-first order: its entries lie at firstEntry.
struct PlannedDirectory {
  // Points into the caller's tree, which must not change while the archive is packed.
  const PackNode* node;
  uint64_t parent;     // index in the plan, or none for the root
  uint64_t ownEntry;   // file-table offset of its own entry, none for the root
  uint64_t firstEntry = 0;
};

// Chooses between raw and compressed. Versions 0 and 1 store raw even when Compressed is asked
// for, since their entries have no field for a compressed size.
bool Prepare(const PackNode& node, const PackOptions& options, StoredFile* out, std::string* error) {
  out->size = node.data.size();
  out->bytes = node.data;
  const bool canCompress = options.version >= 2;
  if (node.storage == PackStorage::Stored || !canCompress) return true;
  if (node.storage == PackStorage::Default && !options.compress) return true;
  std::vector<uint8_t> block;
  if (!EncodeLzBlock(node.data.data(), node.data.size(), &block)) {
    *error = "file too large to compress: " + node.name;
    return false;
  }
  // Compressed takes the block even if it grew; Default takes it only when strictly smaller, so
  // 100 bytes that encode to 100 stay raw.
  if (node.storage == PackStorage::Compressed || block.size() < node.data.size()) {
    out->bytes = std::move(block);
    out->compressed = true;
  }
  return true;
}

// Compares only the children of one directory, so the same name may occur in different
// directories.
bool CheckNames(const PackNode& directory, const Archive& charSetHolder, std::string* error) {
  std::set<std::string> seen;
  for (const PackNode& child : directory.children) {
    // A zero byte is refused because the names are passed on as C strings and would end there.
    if (child.name.empty() || child.name.size() >= kArchiveNameBufferSize - 1 ||
        child.name.find('\0') != std::string::npos) {
      *error = "unusable name in " + (directory.name.empty() ? std::string("the root") : directory.name);
      return false;
    }
    PackedArchiveName packed;
    int length = 0;
    PackArchiveName(child.name.c_str(), &packed, &charSetHolder, &length);
    // Packing stops at a separator, so a length shorter than the name gives one away.
    if (static_cast<size_t>(length) != child.name.size()) {
      *error = "name holds a separator: " + child.name;
      return false;
    }
    // Built from the packed, upper-cased form, so "Readme" and "README" collide. The length is
    // given explicitly, as the packed bytes may contain zeros.
    std::string key(reinterpret_cast<const char*>(packed.bytes), packed.unitCount * 4u);
    // Keeps a file and a directory of the same name apart; only two of the same sort clash.
    key.push_back(child.directory ? 'd' : 'f');
    if (!seen.insert(key).second) {
      *error = "names differ only in case: " + child.name;
      return false;
    }
  }
  return true;
}

}  // namespace

// On failure *image is left as it was, since it is first written after the last check. `error` may
// be null. The root's own name and times are not stored, only its children.
bool PackArchive(const PackNode& root, const PackOptions& options, std::vector<uint8_t>* image, std::string* error) {
  std::string ignored;
  if (!error) error = &ignored;
  if (options.version < 0 || options.version > kArchiveMaxVersion) {
    *error = "unknown archive version";
    return false;
  }
  const Layout layout = LayoutOf(options.version);
  Archive charSetHolder;  // packs names with the archive's character set
  charSetHolder.charSet = options.version >= 4 ? archive_detail::CharSetOfCodePage(options.codePage) : 0;

  // Plan the directories breadth first, so each directory's entries are
  // contiguous in the file table.
  std::vector<PlannedDirectory> dirs;
  dirs.push_back({&root, kArchiveNone, kArchiveNone});
  std::vector<const PackNode*> entries;  // file-table order
  std::vector<uint64_t> entryDirectory;  // for a directory entry: its plan index
  // Walks by index because the loop itself appends to dirs, which may move its elements.
  for (size_t d = 0; d < dirs.size(); ++d) {
    if (!CheckNames(*dirs[d].node, charSetHolder, error)) return false;
    dirs[d].firstEntry = entries.size() * layout.fileEntrySize;
    for (const PackNode& child : dirs[d].node->children) {
      if (child.directory) {
        // entries.size() is still this child's own index here, so the directory must be planned
        // before the child is appended below.
        dirs.push_back({&child, d, entries.size() * layout.fileEntrySize});
        entryDirectory.push_back(dirs.size() - 1);
      } else {
        // Files get a filler, so entryDirectory keeps the same indices as entries.
        entryDirectory.push_back(kArchiveNone);
      }
      entries.push_back(&child);
    }
  }

  // Name table.
  std::vector<uint8_t> names;
  ByteWriter nameWriter(&names);
  std::vector<uint64_t> nameOffsets;
  for (const PackNode* node : entries) {
    PackedArchiveName packed;
    PackArchiveName(node->name.c_str(), &packed, &charSetHolder, nullptr);
    // Taken before the record is written, so it marks the record's start.
    nameOffsets.push_back(names.size());
    // Each record holds unit count, parity, packed name, then the name as written with its zero
    // byte. Two units and a 5-byte name make 2 + 2 + 8 + 6 = 18 bytes, padded to 20.
    nameWriter.Put(packed.unitCount, 2);
    nameWriter.Put(packed.parity, 2);
    nameWriter.PutBytes(packed.bytes, packed.unitCount * 4u);
    nameWriter.PutBytes(node->name.c_str(), node->name.size() + 1);
    nameWriter.Align4();
  }

  // File data.
  std::vector<StoredFile> stored(entries.size());
  uint64_t dataSize = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    // Directories keep an empty StoredFile, so `stored` shares its indices with entries.
    if (entries[i]->directory) continue;
    if (!Prepare(*entries[i], options, &stored[i], error)) return false;
    // Files lie back to back without padding: sizes 10 and 7 give offsets 0 and 10 and a dataSize
    // of 17.
    stored[i].dataOffset = dataSize;
    dataSize += stored[i].bytes.size();
  }

  // Tables.
  const uint64_t fileTableOffset = names.size();
  const uint64_t directoryTableOffset = fileTableOffset + entries.size() * layout.fileEntrySize;
  std::vector<uint8_t> table = names;
  ByteWriter tw(&table);
  // The fields of one entry must add up to layout.fileEntrySize, because the offsets planned above
  // count in that size.
  for (size_t i = 0; i < entries.size(); ++i) {
    const PackNode& node = *entries[i];
    const bool isDir = node.directory;
    tw.Put(nameOffsets[i], layout.field);
    tw.Put(isDir ? kArchiveAttributeDirectory : 0x20 /* archive bit */, layout.field);
    tw.Put(node.creationTime, 8);
    tw.Put(node.lastAccessTime, 8);
    tw.Put(node.lastWriteTime, 8);
    // The same field means two things: for a directory the offset of its record in the directory
    // table, for a file the offset of its bytes in the data.
    tw.Put(isDir ? entryDirectory[i] * layout.directoryEntrySize : stored[i].dataOffset, layout.field);
    tw.Put(isDir ? 0 : stored[i].size, layout.field);
    // kArchiveNone in this field marks a file stored raw.
    if (options.version >= 2)
      tw.Put(!isDir && stored[i].compressed ? stored[i].bytes.size() : kArchiveNone, layout.field);
  }
  // Written in plan order, so plan index times the entry size is a directory's offset.
  for (const PlannedDirectory& d : dirs) {
    tw.Put(d.ownEntry, layout.field);
    // The root's marker must go out as it is; multiplied, it would no longer read as "none".
    tw.Put(d.parent == kArchiveNone ? kArchiveNone : d.parent * layout.directoryEntrySize, layout.field);
    tw.Put(d.node->children.size(), layout.field);
    tw.Put(d.firstEntry, layout.field);
  }
  // The header gives the table size 4 bytes in every version, so this limit holds for the 64-bit
  // layout too.
  if (table.size() > std::numeric_limits<uint32_t>::max()) {
    *error = "table block too large";
    return false;
  }

  // Placement: header, then table and data in either order.
  const uint64_t tableSize = table.size();
  // With 1000 bytes of data and 200 of tables, the tables start 1000 bytes after the header, or
  // right after it when tableFirst is set, which moves the data 200 bytes back.
  const uint64_t tableStart = options.tableFirst ? layout.headerSize : layout.headerSize + dataSize;
  const uint64_t dataStart = options.tableFirst ? layout.headerSize + tableSize : layout.headerSize;
  const uint64_t total = layout.headerSize + tableSize + dataSize;
  if (!layout.wide && total > std::numeric_limits<uint32_t>::max()) {
    *error = "archive too large for a 32-bit layout";
    return false;
  }

  image->assign(total, 0);
  {
    // What is put here must fill layout.headerSize, where the next block begins. With 4-byte
    // fields that is 8 + 4 x 4 = 24 bytes, and 28 from version 4 with the code page.
    std::vector<uint8_t> header;
    ByteWriter hw(&header);
    hw.Put(kArchiveMagic, 2);
    hw.Put(static_cast<uint64_t>(options.version), 2);
    hw.Put(tableSize, 4);
    hw.Put(dataStart, layout.field);
    hw.Put(tableStart, layout.field);
    hw.Put(fileTableOffset, layout.field);
    hw.Put(directoryTableOffset, layout.field);
    if (options.version >= 4) hw.Put(options.codePage, layout.field);
    memcpy(image->data(), header.data(), header.size());
  }
  memcpy(image->data() + tableStart, table.data(), table.size());
  // Directories and empty files are skipped: they have nothing to copy, and an empty vector's
  // data() may be null.
  for (size_t i = 0; i < entries.size(); ++i)
    if (!stored[i].bytes.empty())
      memcpy(image->data() + dataStart + stored[i].dataOffset, stored[i].bytes.data(), stored[i].bytes.size());

  // The key: versions 0 to 4 scramble every byte at its file offset; from
  // version 5 the header and the table block start at position 0 and each
  // file's stored bytes at its size.
  ArchiveKey key;
  // fallbackKey wins over any key string given.
  if (options.fallbackKey)
    key = FallbackArchiveKey();
  else
    DeriveArchiveKey(options.keyString ? options.keyString->c_str() : nullptr, &key);
  // Runs only after everything is in place, since the key depends on each byte's final offset in
  // the image.
  if (options.version <= 4) {
    ApplyArchiveKey(image->data(), image->size(), 0, key);
  } else {
    ApplyArchiveKey(image->data(), layout.headerSize, 0, key);
    ApplyArchiveKey(image->data() + tableStart, tableSize, 0, key);
    // A file of 1000 bytes compressed to 600 has those 600 bytes scrambled from key position 1000,
    // so a reader needs the entry's original size before it can decode the data.
    for (size_t i = 0; i < entries.size(); ++i)
      if (!entries[i]->directory)
        ApplyArchiveKey(image->data() + dataStart + stored[i].dataOffset, stored[i].bytes.size(), stored[i].size,
                        key);
  }
  return true;
}
