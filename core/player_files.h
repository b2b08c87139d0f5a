// The player's own files (the save slots, the settings, the best times, the
// trial record), read and written by one rule: only a file that does not
// exist is missing and may be made afresh. One that exists but cannot be
// read is never replaced during the run (a slot is damaged instead, and is
// replaced only when the player deletes it). Every write goes through the
// atomic write, and a write that fails or is refused starts the
// could-not-save notice.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/kit_files.h"

struct GameState;

// Which of the player's files a read or write is; each but the slots keeps
// a mark in GameState::unreadPlayerFiles once it could not be read.
enum class PlayerFile : uint8_t {
  Slot,  // the slot rule of core/save_slot keeps an unreadable slot
  Settings,
  BestTimes,
  TrialRecord,
};

// Reads at most size bytes of the file into buffer (*count gets how many).
// Unreadable (told on stderr by the kit) marks the file kept for the run.
KitGameFileRead ReadPlayerFile(GameState& game, PlayerFile which, const char* path, void* buffer, size_t size,
                               size_t* count);

// Writes the file whole; true when it is on disk. A kept file is not
// written (one stderr line says so). When the write fails or is refused
// the old file is left as it was and the could-not-save notice starts.
bool WritePlayerFile(GameState& game, PlayerFile which, const char* path, const void* data, size_t size);
