#include "core/start_up_failure.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "archive/stream_table.h"
#include "core/game_state.h"
#include "core/scene_id.h"
#include "platform/kit_files.h"

namespace {

// The folders the game's data comes in, each a plain folder or an archive
// beside it with the archive extension.
constexpr const char* kDataFolders[] = {"data", "res", "patch1", "patch2"};

constexpr int kFolderNameSize = 4096;

// The folder list as a player reads it: "data/, res/, patch1/ or patch2/"
// and, with suffix ".qrv", "data.qrv, res.qrv, patch1.qrv or patch2.qrv".
std::string DataFolderList(const std::string& suffix) {
  std::string list;
  constexpr size_t kCount = std::size(kDataFolders);
  for (size_t i = 0; i < kCount; ++i) {
    if (i > 0) list += i + 1 == kCount ? " or " : ", ";
    list += kDataFolders[i] + suffix;
  }
  return list;
}

// True when the working directory holds an entry of that name, in any
// letter case: looked up as a plain name, so that no archive is opened yet.
bool InWorkingDirectory(const std::string& name) {
  KitFileInfo found{};
  const intptr_t search = KitFindFirstPlainFile(("./" + name).c_str(), &found);
  if (search == -1) return false;
  KitFindClosePlainFile(search);
  return true;
}

// True when the working directory's file, or folder, of exactly that name
// opens, or lists.
bool OpensByName(const std::string& name) {
  return KitCheckPlainFile(("./" + name).c_str()).access == KitFileAccess::Opens;
}
bool ListsByName(const std::string& name) {
  return KitCheckFolder(("./" + name).c_str()).access == KitFileAccess::Opens;
}

}  // namespace

void ReportStartUpPicture(const char* what, const char* path) {
  const KitFileCheck check = KitCheckDataFile(path);
  std::string reason;
  switch (check.access) {
    case KitFileAccess::Opens:
      reason = "does not load";
      break;
    case KitFileAccess::Missing:
      reason = "missing";
      break;
    case KitFileAccess::Unreadable:
      reason = "cannot be read: " + check.reason;
      break;
  }
  reason += "; the error screen is shown";
  KitReportDataFileProblem(what, path, reason.c_str());
}

void RequestFileErrorScreen(GameState& game) {
  game.versionCheckFailed = 0;
  game.nextSceneId = ToInt(SceneId::Error);
}

bool CheckGameDataFolder() {
  const std::string archive = std::string(".") + ArchiveExtension();
  for (const char* folder : kDataFolders) {
    if (InWorkingDirectory(folder) || InWorkingDirectory(folder + archive)) return true;
    // A folder that may be entered but not listed still opens its data by
    // the names given.
    if (ListsByName(folder) || OpensByName(folder + archive)) return true;
  }
  char here[kFolderNameSize] = {};
  const bool named = KitGetCurrentDirectory(here, sizeof here) == 0;
  const char* folderName = named ? here : "the working directory";
  // A folder the player may not read may well hold the game: it is not
  // said to hold none.
  const KitFileCheck folder = KitCheckFolder(".");
  if (folder.access == KitFileAccess::Unreadable) {
    KitReportFileProblem("game folder", folderName, ("cannot be read: " + folder.reason).c_str());
    return false;
  }
  const std::string reason = "no " + DataFolderList("/") + " folder and no " +
                             DataFolderList(archive) +
                             " archive; start the game from its own folder";
  KitReportFileProblem("no game data in", folderName, reason.c_str());
  return false;
}
