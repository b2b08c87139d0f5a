/*
 * Gathers the paths from the game's tables, the sound loaders and the other demo modules into one
 * sorted list without duplicates. CollectDemoFiles passes a single FileList through the Add...
 * helpers and then adds the remaining lists itself, so the order of those calls decides which
 * spelling of a path survives. Most sources are plain tables that are only read, but the sound
 * step runs game code, switches tracing and resets the game state.
 */
#include "tools/demo_data/demo_files.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

#include "core/game_state.h"
#include "core/picture_tables.h"
#include "core/sound.h"
#include "event/field_commands/event_enemy_tables.h"
#include "platform/kit_trace.h"
#include "tools/demo_data/demo_backdrop_model.h"
#include "tools/demo_data/demo_events.h"
#include "tools/demo_data/demo_field_scene.h"
#include "tools/demo_data/demo_overlay_windows.h"
#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/demo_stages.h"
#include "tools/demo_data/movies.h"
#include "tools/demo_data/scene_files.h"

namespace {

class FileList {
 public:
  // The upper-cased copy serves only as the key: after "data/a.png", a later "./DATA/A.PNG" is
  // dropped and the first spelling stays.
  void Add(const char* path) {
    std::string name = DemoPath(path);
    std::string key = name;
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (keys_.insert(key).second) files_.push_back(std::move(name));
  }
  // Call this once, last: it moves the paths out but leaves the keys, so a path added again
  // afterwards would be ignored. The sort is by the kept spelling, with upper case before lower
  // case.
  std::vector<std::string> Take() {
    std::sort(files_.begin(), files_.end());
    return std::move(files_);
  }

 private:
  std::set<std::string> keys_;
  std::vector<std::string> files_;
};

void AddPictureTables(FileList& list) {
  for (const CommonPictureTable& table : CommonPictureTables())
    for (const PictureFile& file : table.files) list.Add(file.path);
  list.Add(kLoadingPictureH);
  list.Add(kLoadingPictureX);
  for (int character = 1; character <= 3; ++character) {
    for (const PictureFile& file : PlayerPictureFiles(character)) list.Add(file.path);
    // A character without a bar picture gives null, which must not reach Add.
    if (const char* bar = HpBarPicture(character)) list.Add(bar);
  }
  for (int type = 1; type <= kLastEnemyType; ++type)
    for (const PictureFile& file : EnemyPictureFiles(type)) list.Add(file.path);
  for (int set : DemoSkinSets())
    for (const PictureFile& file : BlockSkinFormats()) {
      // Here the table's path is a printf format that takes the set number; a result over 63
      // characters would be cut short silently.
      char path[64];
      std::snprintf(path, sizeof path, file.path, set);
      list.Add(path);
    }
  for (int set : DemoBackgroundSets()) {
    for (int i = 1; i <= kFarBackgroundFiles; ++i) {
      char path[64];
      std::snprintf(path, sizeof path, kFarBackgroundFormat, set, i);
      list.Add(path);
    }
    // These files count from 0, whereas the far backgrounds above count from 1.
    for (int i = 0; i < kBgChipFiles; ++i) {
      char path[64];
      std::snprintf(path, sizeof path, kBgChipFormat, set, i);
      list.Add(path);
    }
  }
}

// The sound tables live inside the sound loaders, so the loaders are run
// with the kit stopped (every load fails at once) and the kit's record of
// calls tells which files they asked for.
void AddSoundTables(FileList& list) {
  // The caller's tracing state is saved here and restored below; the clear before the loaders
  // keeps earlier calls out of the list.
  const bool wasTracing = KitTraceEnabled();
  KitTraceSetEnabled(true);
  KitTraceClear();
  LoadSounds();
  for (int16_t bossType : {int16_t{87}, int16_t{95}}) LoadBossVoices(bossType);
  // The names are copied out before the record is cleared.
  std::vector<std::string> sounds;
  for (const KitTraceEvent& event : KitTraceEvents())
    if (event.op == "KitLoadSound") sounds.push_back(event.text);
  KitTraceClear();
  KitTraceSetEnabled(wasTracing);
  ResetGame();
  for (const std::string& path : sounds) list.Add(path.c_str());
}

// What field events preload: the pictures of create_enemy and load_enemy.
void AddEventEnemyPictures(FileList& list) {
  for (const EventEnemyName& name : EventEnemyNames())
    for (const EnemyPicturePreload& p : name.pictures) list.Add(p.path);
  for (const EventPictureGroup& group : EventPictureGroups())
    for (const EnemyPicturePreload& p : group.pictures) list.Add(p.path);
}

}  // namespace

std::string DemoPath(const char* path) {
  std::string name = path;
  while (name.rfind("./", 0) == 0) name.erase(0, 2);
  return name;
}

std::vector<std::string> CollectDemoFiles() {
  FileList list;
  AddPictureTables(list);
  AddSoundTables(list);
  AddEventEnemyPictures(list);
  for (const char* path : SceneFiles()) list.Add(path);
  for (const std::string& path : DemoNumberedMoviePaths()) list.Add(path.c_str());
  for (const std::string& path : DemoStagePaths()) list.Add(path.c_str());
  for (const std::string& path : DemoEventPaths()) list.Add(path.c_str());
  for (const std::string& path : DemoEventPictures()) list.Add(path.c_str());
  for (const char* path : DemoOverlayWindowFiles()) list.Add(path);
  for (const std::string& path : DemoFieldSceneFiles()) list.Add(path.c_str());
  for (const std::string& path : DemoBackdropFiles()) list.Add(path.c_str());
  return list.Take();
}
