// What the archive fuzz targets and their seed maker share.
#pragma once

// The key string the seed archives are packed with and the target opens
// them with (a fixed one, so the corpus does not depend on the build's key).
constexpr const char* kFuzzArchiveKey = "fuzzkey";
// Largest output a target decodes; bigger claims are only size-checked.
constexpr unsigned long long kFuzzMaxDecoded = 1u << 20;
