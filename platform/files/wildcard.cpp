// File-name wildcards as the Windows file search reads them.
#include "platform/files/wildcard.h"

#include <cstring>
#include <string>

#include "platform/files/sjis_scan.h"
#include "platform/kit_files.h"

namespace {
// Only a to z change, so other bytes compare exactly.
char FoldAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// A two-byte character must match byte for byte, because its second byte can equal an ASCII letter
// that folding would change.
bool SameCharacter(const char* a, size_t lengthA, const char* b, size_t lengthB) {
  if (lengthA != lengthB) return false;
  if (lengthA == 2) return a[0] == b[0] && a[1] == b[1];
  return FoldAscii(a[0]) == FoldAscii(b[0]);
}

// Glob matching with backtracking to the last "*".
bool MatchFrom(const char* name, const char* pattern) {
  const int charSet = KitGetCharSet();
  size_t n = 0, p = 0;
  size_t starPattern = std::string::npos, starName = 0;
  // With the name a.b.c and the pattern *.c, the star first takes nothing, then "a"; the dots
  // match but b is not c, so the star widens to "a." and then "a.b", after which .c matches the
  // rest.
  while (name[n] != '\0') {
    const size_t nameLength = SjisCharLength(name, n, charSet);
    const size_t patternLength = SjisCharLength(pattern, p, charSet);
    if (patternLength == 1 && pattern[p] == '*') {
      starPattern = ++p;
      starName = n;
      continue;
    }
    if (patternLength != 0 &&
        ((patternLength == 1 && pattern[p] == '?') ||
         SameCharacter(name + n, nameLength, pattern + p, patternLength))) {
      n += nameLength;
      p += patternLength;
      continue;
    }
    if (starPattern == std::string::npos) return false;
    // Let the last "*" take one more character of the name and retry.
    p = starPattern;
    starName += SjisCharLength(name, starName, charSet);
    n = starName;
  }
  while (pattern[p] == '*') ++p;
  // Any character other than a star left over in the pattern means the name was too short.
  return pattern[p] == '\0';
}
}  // namespace

bool KitWildcardMatch(const char* name, const char* pattern) {
  if (name == nullptr || pattern == nullptr) return false;
  if (MatchFrom(name, pattern)) return true;
  const size_t length = std::strlen(pattern);
  // For README the pattern *.* fails for want of a dot, and its stem * then matches.
  if (length >= 2 && pattern[length - 2] == '.' && pattern[length - 1] == '*') {
    const std::string stem(pattern, length - 2);
    return MatchFrom(name, stem.c_str());
  }
  return false;
}
