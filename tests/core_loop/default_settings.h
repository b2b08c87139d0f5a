// The settings file as the game first writes it, for the tests to compare
// with and to start their own files from.
#pragma once
#include <cstdint>
#include <vector>

// The 100 bytes a missing settings file is created with.
std::vector<uint8_t> DefaultSettingsBytes();
