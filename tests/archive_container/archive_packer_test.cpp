// The packer on folders on disk, and the qrvpack command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "archive_fixture.h"
#include "tools/archive_writer/sample_data.h"

namespace fs = std::filesystem;

namespace {

// A folder like "data": gsx/Bullet_01.png, gsx/RPG/info.png, a Shift-JIS
// name, and readme.txt.
void MakeDataFolder(const TempFolder& temp) {
  fs::create_directories(temp.path() + "/data/gsx/RPG");
  // Sizes and second arguments are repeated in ExpectDataFolder, which generates the expected
  // bytes again instead of reading this folder. Change both places together.
  temp.Write("data/gsx/Bullet_01.png", PictureLikeSample(4000, 1));
  temp.Write("data/gsx/RPG/info.png", TextLikeSample(2500, 2));
  temp.Write("data/gsx/\x83\x5C.txt", {'s', 'o'});
  temp.Write("data/readme.txt", TextLikeSample(900, 3));
}

void ExpectDataFolder(const std::string& archivePath, const char* key) {
  Archive archive;
  ASSERT_EQ(OpenArchiveFile(&archive, archivePath.c_str(), key), 0) << archivePath;
  const SampleFile files[] = {
      {"GSX\\BULLET_01.PNG", PictureLikeSample(4000, 1)},
      {"GSX\\RPG\\INFO.PNG", TextLikeSample(2500, 2)},
      {"GSX\\\x83\x5C.TXT", {'s', 'o'}},
      {"README.TXT", TextLikeSample(900, 3)},
  };
  for (const SampleFile& f : files) {
    ArchiveFileEntry entry;
    Bytes bytes;
    ASSERT_TRUE(FindArchiveFile(&archive, f.path.c_str(), &entry)) << f.path;
    EXPECT_TRUE(ReadEntry(archive, entry, &bytes) && bytes == f.bytes) << f.path;
    // The time counts 100-nanosecond steps from 1601; 1970 lies 11644473600 seconds later, and
    // times 10000000 that is the number here.
    EXPECT_GT(entry.lastWriteTime, 116444736000000000ull) << "written after 1970";
  }
  ArchiveFileEntry entry;
  ASSERT_TRUE(FindArchiveFile(&archive, "GSX\\BULLET_01.PNG", &entry));
  ArchiveNameEntry name;
  // The lookup used the upper-case name; nameOffset leads from the entry to the name record, which
  // also holds the spelling found on disk.
  ASSERT_TRUE(ReadArchiveNameEntry(&archive, entry.nameOffset, &name));
  EXPECT_STREQ(name.writtenName, "Bullet_01.png") << "the name as written is kept for listings";
  CloseArchive(&archive);
}

TEST(ArchivePacker, PacksAFolder) {
  TempFolder temp;
  MakeDataFolder(temp);
  // The versions share one output path, so from the second round on the packer has to replace an
  // existing archive.
  for (int version : {1, 4, 5, 6}) {
    const std::string out = temp.path() + "/data.qrv";
    std::string error;
    ASSERT_TRUE(PackFolder(temp.path() + "/data", out, Options(version, true, "folderkey"), &error)) << error;
    EXPECT_FALSE(fs::exists(out + ".tmp"));
    ExpectDataFolder(out, "folderkey");
  }
}

TEST(ArchivePacker, RefusesNamesThatClashOnceUpperCased) {
  PackNode root;
  root.directory = true;
  PackNode a, b;
  a.name = "a.png";
  b.name = "A.PNG";
  // The list holds copies of a and b, so the renames below go through root.children; changing b
  // would have no effect. Both names become A.PNG when packed, and a lookup could not tell them
  // apart.
  root.children = {a, b};
  Bytes image;
  std::string error;
  EXPECT_FALSE(PackArchive(root, Options(5), &image, &error));
  EXPECT_NE(error.find("case"), std::string::npos) << error;
  root.children[1].name = "b.png";
  EXPECT_TRUE(PackArchive(root, Options(5), &image, &error)) << error;
  // A backslash ends a component in PackArchiveName, so a lookup would stop after "X" and could
  // not reach this name.
  root.children[1].name = "x\\y";
  EXPECT_FALSE(PackArchive(root, Options(5), &image, &error));
}

TEST(ArchivePacker, QrvpackCommand) {
  const std::string tool = std::string(MC_BINARY_DIR).append("/tools/qrvpack/qrvpack");
  if (!fs::exists(tool)) GTEST_SKIP() << "qrvpack not built in " << MC_BINARY_DIR;
  TempFolder temp;
  MakeDataFolder(temp);
  const std::string data = temp.path() + "/data", out = temp.path() + "/data.qrv";
  const std::string quiet = " 2>/dev/null";
  // A result of 0 from std::system means that the tool ran and exited with 0. The bytes are then
  // checked through the library, not the tool.
  EXPECT_EQ(std::system((tool + " --version 6 --key cmdkey --compress " + data + " " + out + quiet).c_str()), 0);
  ExpectDataFolder(out, "cmdkey");
  // Without --key the tool has to use the game's key, which is why the archive is opened with that
  // one.
  EXPECT_EQ(std::system((tool + " --version 4 --table-first " + data + " " + out + quiet).c_str()), 0);
  ExpectDataFolder(out, MISTCHASER_ARCHIVE_KEY);
  EXPECT_NE(std::system((tool + " --version 9 " + data + " " + out + quiet).c_str()), 0);
  EXPECT_NE(std::system((tool + " --bogus " + data + " " + out + quiet).c_str()), 0);
  EXPECT_NE(std::system((tool + " " + temp.path() + "/missing " + out + quiet).c_str()), 0);
}

}  // namespace
