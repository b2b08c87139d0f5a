// The loaders against picture_paths.tsv, a list of their files written down
// apart from the code. Every listed file is written with a size of its own,
// so that the picture in an entry tells which file went there; the kit's
// trace tells which paths were asked for, in which order and spelling.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "picture_tables/picture_fixture.h"
#include "tools/demo_data/movies.h"

namespace {

// The list is read once into rows of this type. The loader tests pick the rows of one loader, run
// it over generated files and compare twice: the traced paths against the rows in list order, and
// the size of the picture in each table entry against the size its file was written with. Two
// swapped files or a changed load order therefore both show up. The entry stays -1 where the
// column holds "-", and the path may contain a %d that Expand fills in.
struct ListedPicture {
  std::string loader;
  std::string which;
  std::string table;
  int entry = -1;
  std::string path;
};

std::vector<ListedPicture> ReadList() {
  std::vector<ListedPicture> list;
  const std::string file = MC_SOURCE_DIR "/tests/picture_tables/picture_paths.tsv";
  std::ifstream in(file);
  // A non-fatal check, because the fatal ASSERT macros can't be used in a function that returns a
  // value. An unreadable file gives an empty list, and the assertion in SetUp then stops the
  // tests.
  EXPECT_TRUE(in) << file;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream columns(line);
    for (std::string field; std::getline(columns, field, '\t');) fields.push_back(field);
    // The indexing below needs exactly five fields, so any other row is reported and skipped. A
    // row that ends in a tab with nothing after it counts as four, since getline yields no empty
    // last field.
    if (fields.size() != 5) {
      ADD_FAILURE() << "not five columns: " << line;
      continue;
    }
    ListedPicture p{fields[0], fields[1], fields[2], fields[3] == "-" ? -1 : std::stoi(fields[3]), fields[4]};
    list.push_back(p);
  }
  return list;
}

const std::vector<ListedPicture>& List() {
  // Read on the first call and shared by all tests in the process, so a malformed row is reported
  // in whichever test comes first.
  static const std::vector<ListedPicture> list = ReadList();
  return list;
}

// Rows keep their order in the file. The tests compare that order with the order of the loads, so
// moving a row in the list changes what is expected.
std::vector<ListedPicture> Rows(const std::string& loader, const std::string& which = "-") {
  std::vector<ListedPicture> rows;
  for (const ListedPicture& p : List())
    if (p.loader == loader && p.which == which) rows.push_back(p);
  return rows;
}

// "4,62" or "15-17,19": the numbers it names.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  std::stringstream items(text);
  for (std::string item; std::getline(items, item, ',');) {
    // For "15-17,19" the first item has its dash at 2 and gives 15, 16 and 17. The second has no
    // dash, so substr takes the whole item and first and last are both 19.
    const size_t dash = item.find('-');
    const int first = std::stoi(item.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
    for (int n = first; n <= last; ++n) numbers.push_back(n);
  }
  return numbers;
}

// The entries of a table named as in the list.
std::span<KitHandle> Table(const std::string& name) {
  GameState& g = Game();
  // The spans view the game state's own tables, so a write through one, as in ReleaseTable,
  // changes the game.
  const std::map<std::string, std::span<KitHandle>> tables = {
      {"bulletSheets", g.bulletSheets},     {"explosionSheets", g.explosionSheets},
      {"uiSheets", g.uiSheets},             {"effectSheets", g.effectSheets},
      {"particleSheets", g.particleSheets}, {"moviePictures", g.moviePictures},
      {"playerSprites", g.playerSprites},   {"enemySprites", g.enemySprites},
      {"blockSkins", g.blockSkins},         {"farBackgrounds", g.farBackgrounds},
      {"bgChipPictures", g.bgChipPictures},
  };
  const auto found = tables.find(name);
  EXPECT_NE(found, tables.end()) << name;
  // An unknown name fails the test but still returns an empty span, so the loops of the callers
  // run zero times instead of using the end iterator.
  return found == tables.end() ? std::span<KitHandle>() : found->second;
}

// The two sets differ so that a loader using the other one's number asks for a path that is not in
// the list. The skin set must also not be 9, which LoadBlockSkin can turn into 19.
constexpr int kSkinSet = 7;
constexpr int kBackgroundSet = 3;

// The path with the stage's set in place of %d.
std::string Expand(const ListedPicture& p) {
  std::string path = p.path;
  // Just the first %d is replaced: with the skin set 7, "a/%d/b.png" becomes "a/7/b.png". A path
  // without one is returned as listed.
  const size_t at = path.find("%d");
  if (at != std::string::npos)
    path.replace(at, 2, std::to_string(p.loader == "blockSkin" ? kSkinSet : kBackgroundSet));
  return path;
}

bool IsMovie(const std::string& path) {
  return path.ends_with(".mov") || path.ends_with(".avi");
}

// SetUp gives each listed file a distinct size and remembers it in sizes_; ExpectEntries later
// identifies a loaded picture by that size alone.
class IndependentListTest : public PictureTest {
 protected:
  void SetUp() override {
    PictureTest::SetUp();
    ASSERT_FALSE(List().empty());
    // Pictures are at most 27 wide, movies at least 32: no two files match.
    int pictures = 0, movies = 0;
    for (const ListedPicture& p : List()) {
      // These rows name enemy types that have no sheets, so there is no file to write.
      if (p.loader == "enemyNone") continue;
      const std::string file = DemoPath(Expand(p).c_str());
      // A file listed in several rows is written once and keeps its first size.
      if (sizes_.count(file) != 0) continue;
      if (IsMovie(file)) {
        // Widths run 32, 48, 64 and so on, while the height stays 32.
        const int width = 32 + 16 * movies++;
        WriteMovie(file, width, 32);
        sizes_[file] = {width, 32};
      } else {
        // Picture 0 is 4x4, picture 23 is 27x4 and picture 24 starts the next height at 4x5, so no
        // pair of width and height comes twice.
        const int width = 4 + pictures % 24, height = 4 + pictures / 24;
        ++pictures;
        WritePicture(file, Rgba(10, 20, 30, 255), width, height);
        sizes_[file] = {width, height};
      }
    }
  }

  // Hides the inherited WriteMovie, which takes no size. The path here has already been through
  // DemoPath, so the bytes are written to it directly.
  static void WriteMovie(const std::string& file, int width, int height) {
    DemoMovieSpec spec;
    spec.width = width;
    spec.height = height;
    spec.frames = 2;
    if (file.ends_with(".mov")) {
      spec.container = "mov";
      spec.codec = DemoMovieCodec::Mpeg4;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(EncodeDemoMovieFile(spec, &bytes, &error)) << error;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // loader opens it.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                std::streamsize(bytes.size()));
  }

  // Each entry of the tables holds the picture of the file the expected
  // list puts there, and every other entry stays empty.
  void ExpectEntries(const std::vector<std::string>& tables,
                     const std::vector<ListedPicture>& expected) const {
    for (const std::string& name : tables) {
      SCOPED_TRACE(name);
      // Keyed by entry, so if two expected rows name the same entry the later one counts.
      std::map<int, std::string> want;
      for (const ListedPicture& p : expected)
        if (p.table == name) want[p.entry] = DemoPath(Expand(p).c_str());
      const std::span<KitHandle> entries = Table(name);
      for (size_t e = 0; e < entries.size(); ++e) {
        const auto found = want.find(int(e));
        if (found == want.end()) {
          EXPECT_EQ(entries[e], 0) << "entry " << e << " should be empty";
          continue;
        }
        int w = 0, h = 0;
        // Fatal, because without a size there is nothing to compare. It leaves the function, so
        // later entries and tables go unchecked.
        ASSERT_EQ(KitGetImageSize(entries[e], &w, &h), 0) << "entry " << e << ": " << found->second;
        // SetUp recorded a size for each file outside the enemyNone rows; at() would throw for a
        // path that was not written.
        const std::pair<int, int> size = sizes_.at(found->second);
        EXPECT_EQ(std::make_pair(w, h), size) << "entry " << e << " holds another file than " << found->second;
      }
    }
  }

  // The paths stay as the game spells them, without DemoPath, because the trace holds the text the
  // loader passed to the kit.
  static std::vector<std::string> PathsOf(const std::vector<ListedPicture>& rows) {
    std::vector<std::string> paths;
    for (const ListedPicture& p : rows) paths.push_back(Expand(p));
    return paths;
  }

  static void ReleaseTable(const std::string& name) {
    // Taken by reference so that the zero lands in the game's table and a later check can't be met
    // by an old handle.
    for (KitHandle& h : Table(name)) {
      KitDeleteHandle(h);
      h = 0;
    }
  }

 private:
  // Width and height by the DemoPath form of the expanded path, the same key ExpectEntries builds.
  std::map<std::string, std::pair<int, int>> sizes_;
};

TEST_F(IndependentListTest, TheListNamesEveryEnemyTypeOnce) {
  std::map<int, int> seen;
  for (const ListedPicture& p : List()) {
    if (p.loader == "enemyNone") {
      for (int t : Numbers(p.which)) ++seen[t];
    }
  }
  // A type with several sheets has several rows with the same which text, so the texts are
  // gathered in a set and counted once. A type named in two different texts still counts twice and
  // fails.
  std::set<std::string> rows;
  for (const ListedPicture& p : List())
    if (p.loader == "enemy") rows.insert(p.which);
  for (const std::string& row : rows)
    for (int t : Numbers(row)) ++seen[t];
  for (int t = 1; t <= kLastEnemyType; ++t) EXPECT_EQ(seen[t], 1) << "enemy type " << t;
  // The loop above has created a count for each type from 1 to the last, so a larger size means
  // the list names a type outside that range.
  EXPECT_EQ(seen.size(), size_t(kLastEnemyType));
}

TEST_F(IndependentListTest, TheCommonTablesHoldTheListedFiles) {
  const std::vector<std::string> tables = {"bulletSheets",   "explosionSheets", "uiSheets",
                                           "effectSheets",   "particleSheets",  "moviePictures"};
  struct Case {
    uint8_t h, x;
    const char* variant;  // the loader of entry 25's file, or nullptr
  };
  // With both flags set the H picture is expected, so H takes precedence over X.
  for (const Case c : {Case{0, 0, nullptr}, Case{1, 0, "loadingH"}, Case{0, 1, "loadingX"}, Case{1, 1, "loadingH"}}) {
    SCOPED_TRACE(c.variant ? c.variant : "plain loading picture");
    for (const std::string& t : tables) ReleaseTable(t);
    std::vector<ListedPicture> expected = Rows("common");
    ASSERT_FALSE(expected.empty());
    if (c.variant != nullptr) {
      const std::vector<ListedPicture> variant = Rows(c.variant);
      ASSERT_EQ(variant.size(), 1u);
      // The variant replaces the path in place. The row keeps its position, so the expected load
      // order is the same in all four cases.
      for (ListedPicture& p : expected)
        if (p.table == variant[0].table && p.entry == variant[0].entry) p.path = variant[0].path;
    }
    Game().loadingVariantH = c.h;
    Game().loadingVariantX = c.x;
    kit_harness::ClearTrace();
    LoadCommonGraphics(Game());
    EXPECT_EQ(LoadedPaths(), PathsOf(expected));
    ExpectEntries(tables, expected);
    EXPECT_EQ(Game().assetLoadFailed, 0);
  }
}

TEST_F(IndependentListTest, EachCharacterHoldsTheListedSheets) {
  for (int c : {1, 2, 3}) {
    SCOPED_TRACE(c);
    const std::vector<ListedPicture> expected = Rows("player", std::to_string(c));
    ASSERT_FALSE(expected.empty());
    Game().character = uint8_t(c);
    kit_harness::ClearTrace();
    LoadPlayerGraphics(Game());
    EXPECT_EQ(LoadedPaths(), PathsOf(expected));
    // The sprites are not released between characters, so this also requires the loader to empty
    // entries that the previous character used and this one does not.
    ExpectEntries({"playerSprites"}, expected);
    // The HP bar is the one interface entry the player loader touches.
    bool listsBar = false;
    for (const ListedPicture& p : expected) listsBar |= p.table == "uiSheets" && p.entry == kHpBarEntry;
    if (listsBar) {
      int w = 0, h = 0;
      ASSERT_EQ(KitGetImageSize(Game().uiSheets[kHpBarEntry], &w, &h), 0);
    } else {
      EXPECT_EQ(Game().uiSheets[kHpBarEntry], 0);
    }
    // The next character starts with the bar entry at 0, so a bar found there was loaded for that
    // character.
    ReleaseTable("uiSheets");
    ExpectEntries({"uiSheets"}, {});
    EXPECT_EQ(Game().assetLoadFailed, 0);
  }
}

TEST_F(IndependentListTest, TheFieldTablesHoldTheListedFilesOfTheStageSets) {
  struct Case {
    const char* loader;
    const char* table;
    void (*load)();
  };
  // The character has a say in which skin set LoadBlockSkin uses, so it is fixed here.
  Game().character = 1;
  for (const Case c : {Case{"blockSkin", "blockSkins", &LoadBlockSkin},
                       Case{"farBackground", "farBackgrounds", &LoadFarBackgrounds},
                       Case{"bgChip", "bgChipPictures", &LoadBGChipPictures}}) {
    SCOPED_TRACE(c.loader);
    // Set again for each case, because LoadBlockSkin can write a changed set back to the game
    // state.
    Game().stageSkinSet = kSkinSet;
    Game().stageBackgroundSet = kBackgroundSet;
    const std::vector<ListedPicture> expected = Rows(c.loader);
    ASSERT_FALSE(expected.empty());
    kit_harness::ClearTrace();
    c.load();
    EXPECT_EQ(LoadedPaths(), PathsOf(expected));
    ExpectEntries({c.table}, expected);
  }
}

TEST_F(IndependentListTest, EachEnemyTypeHoldsTheListedSheets) {
  std::map<int, std::vector<ListedPicture>> byType;
  for (const ListedPicture& p : List())
    if (p.loader == "enemy")
      for (int t : Numbers(p.which)) byType[t].push_back(p);
  // Type 4's rows are part of what is expected for each type below, so without them the comparison
  // would be too weak.
  ASSERT_FALSE(byType[4].empty());
  // The range goes past both ends on purpose: -1, 0 and the type after the last have no rows of
  // their own, so just the sheets of type 4 are expected for them.
  for (int type = -1; type <= kLastEnemyType + 1; ++type) {
    SCOPED_TRACE(type);
    ReleaseTable("enemySprites");
    // The large-fairy sheets first, then the type's own; an entry already
    // filled is not loaded again.
    std::vector<ListedPicture> loads;
    std::set<int> filled;
    // Looking up an unlisted type adds an empty vector, and a map insertion leaves the pointer to
    // type 4's rows valid. For type 4 itself both pointers are the same, and the second pass adds
    // nothing because its entries are already in filled.
    for (const std::vector<ListedPicture>* rows : {&byType[4], &byType[type]})
      for (const ListedPicture& p : *rows)
        if (filled.insert(p.entry).second) loads.push_back(p);
    kit_harness::ClearTrace();
    LoadEnemyGraphics(int16_t(type));
    EXPECT_EQ(LoadedPaths(), PathsOf(loads));
    ExpectEntries({"enemySprites"}, loads);
  }
}

}  // namespace
