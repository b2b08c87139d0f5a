// The OBJ check's table of cases: files the kit must keep from the importer
// library and files it must let through. The check's own test holds the
// check to each verdict, and obj_check_vs_library holds each verdict to
// what the library itself does with the file (a refused file leaks or
// fails there; a file let through never leaks).
#pragma once
#include <string>
#include <vector>

struct ObjCheckCase {
  const char* name;
  std::string file;
  bool refused;
};

const std::vector<ObjCheckCase>& ObjCheckCases();

// Files whose name or first bytes decide whether the importer reads them
// as OBJ.
struct ObjFormatCase {
  const char* path;
  std::string bytes;
  bool obj;
};

const std::vector<ObjFormatCase>& ObjFormatCases();
