// Writes seed inputs for the archive fuzz targets: LZ blocks of every token
// form and small archives of every layout, packed with kFuzzArchiveKey.
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/archive_writer/archive_packer.h"
#include "tools/archive_writer/lz_encoder.h"
#include "tools/archive_writer/sample_data.h"
#include "tools/fuzz_archive/fuzz_inputs.h"

namespace {

// False when the file cannot be opened or written. An ofstream makes no folders, so both folders
// on the command line must exist already.
bool Write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

PackNode Node(const std::string& name, std::vector<uint8_t> data) {
  PackNode n;
  n.name = name;
  n.data = std::move(data);
  return n;
}

// Each assignment to children copies the nodes, so a folder has to be filled before it goes into
// its parent: RPG before gsx, and gsx and stg before the root.
PackNode Tree() {
  PackNode root;
  root.directory = true;
  PackNode gsx;
  gsx.name = "gsx";
  gsx.directory = true;
  PackNode rpg;
  rpg.name = "RPG";
  rpg.directory = true;
  rpg.children = {Node("info.png", TextLikeSample(200, 2))};
  // The last name's second byte is 0x5C, the ASCII backslash, so path code that goes byte by byte
  // would take it for a separator.
  gsx.children = {Node("Bullet_01.png", PictureLikeSample(300, 1)), rpg, Node("\x83\x5C.txt", {'s', 'o'})};
  PackNode stg;
  stg.name = "stg";
  stg.directory = true;
  stg.children = {Node("stg_1-1", ShiftedRepeatSample(400, 3)), Node("empty", {})};
  root.children = {gsx, stg, Node("readme.txt", TextLikeSample(150, 4))};
  return root;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: make_fuzz_seeds LZ_FOLDER ARCHIVE_FOLDER\n");
    return 2;
  }
  const std::string lz = argv[1], arc = argv[2];
  int n = 0;
  const std::vector<std::vector<uint8_t>> samples = {
      {}, TextLikeSample(300, 1), PictureLikeSample(600, 2), ShiftedRepeatSample(500, 3),
      RandomSampleBytes(300, 4), std::vector<uint8_t>(9000, 'z')};
  // The samples become seed0 to seed5 in list order; the first is the empty input.
  for (const auto& s : samples) {
    std::vector<uint8_t> block;
    EncodeLzBlock(s.data(), s.size(), &block);
    if (!Write(lz + "/seed" + std::to_string(n++), block)) return 1;
  }
  n = 0;
  for (int version : {1, 4, 5, 6}) {
    for (bool compress : {false, true}) {
      // Version 1 is packed only uncompressed, which leaves seven archives: v1s, then an s and a c
      // file for each of 4, 5 and 6.
      if (version == 1 && compress) continue;
      PackOptions o;
      o.version = version;
      o.compress = compress;
      // Tied to compress, so both table positions are covered without doubling the number of
      // seeds.
      o.tableFirst = compress;
      o.keyString = std::string(kFuzzArchiveKey);
      std::vector<uint8_t> image;
      std::string error;
      if (!PackArchive(Tree(), o, &image, &error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
      if (!Write(arc + "/v" + std::to_string(version) + (compress ? "c" : "s"), image)) return 1;
      ++n;
    }
  }
  return 0;
}
