// Windows-style file-name wildcards (internal to the files module).
#pragma once

// "*" any run of characters, "?" any one character, letters without case,
// Shift-JIS pairs as single characters compared exactly; a pattern ending
// in ".*" also matches the name without an extension, so "*.*" matches
// every name.
bool KitWildcardMatch(const char* name, const char* pattern);
