// Writes the whole demo data set into a folder: every file of
// CollectDemoFiles in its format, each top folder (data, res, patch1,
// patch2) packed into its ".qrv" archive, an empty save/ folder, and the
// prepared slots in demo-saves/ (see demo_saves.h).
#pragma once
#include <string>
#include <vector>

struct DemoSetOptions {
  // Keep the plain folders (and write no archives) instead of packing.
  bool plain = false;
};

struct DemoSetResult {
  bool ok = false;
  std::string error;
  int files = 0;
  std::vector<std::string> archives;  // the archive files written
};

// The bytes of one demo file, by its path (stages, events, the map grid) or
// its extension (pictures, sounds, movies).
bool MakeDemoFile(const std::string& path, std::vector<uint8_t>* bytes, std::string* error);

DemoSetResult GenerateDemoSet(const std::string& folder, const DemoSetOptions& options = {});
