// The save slots "save/save1.dat" to "save/save3.dat": 2048 bytes each, the
// save date and time and the progress snapshot, multi-byte numbers
// big-endian. Written and read whole through GameState::slotFileImage.
#pragma once
#include <cstdint>

#include "core/game_state.h"
#include "platform/kit_types.h"

constexpr int kSaveSlotFileSize = 2048;
static_assert(kSaveSlotFileSize == kSlotFileImageSize);

// Byte offsets of the slot file.
namespace SaveSlotOffset {
constexpr int kYearHigh = 90;
constexpr int kYearLow = 91;
constexpr int kMonth = 92;
constexpr int kDay = 93;
constexpr int kHour = 94;
constexpr int kMinute = 95;
constexpr int kSecond = 96;
constexpr int kCharacter = 99;
constexpr int kQuickItem = 100;
constexpr int kAccessories = 101;     // 2
constexpr int kItemCounts = 103;      // 20
constexpr int kPurchaseFlags = 123;   // 45
constexpr int kDoorKeys = 168;        // 40
constexpr int kEventFlags = 208;      // 1024
constexpr int kMansionState = 1232;   // 5
constexpr int kArea = 1237;
constexpr int kStage = 1238;
constexpr int kRoom = 1239;
constexpr int kRoomPart = 1240;
constexpr int kEntryDoor = 1241;
constexpr int kMaxCombo = 1242;       // 2, big-endian
constexpr int kMoney = 1244;          // 4, big-endian
constexpr int kBombGauge = 1248;      // then max HP, HP, max MP, MP, spell, stones, arrivals, encounter
constexpr int kInventory = 1257;      // 90: the seven arrays in order
constexpr int kDollsSealed = 1547;    // 10
constexpr int kRetryCount = 1557;
constexpr int kItemUseCount = 1558;
constexpr int kAreaBossState = 1559;  // 13
constexpr int kSkillStates = 1572;    // 80, group 1 first
constexpr int kHumanGhostGauge = 1652;  // 2
constexpr int kQuickItemStock = 1654;   // 16
constexpr int kHumanGhostRoute = 1670;
constexpr int kStageStates = 1671;    // 108: 1671 + 9 x area index + stage index
}  // namespace SaveSlotOffset

// Stores the date and the progress values at their offsets. The reserved
// bytes keep what the image held.
void PackSaveSlot(const ProgressValues& progress, const KitDateTime& when, uint8_t* image);
// Loads every stored field into the block: item counts sign-extended, the
// other 16-bit members zero-extended. Members the file does not hold (the
// ghost meter, the ghost state, the ailment) keep their values.
void UnpackSaveSlot(const uint8_t* image, ProgressValues& progress);

// Writes the snapshot with the current local date and time into the slot's
// file, then waits 500 ms. False when the file could not be written: the old
// file is kept and the could-not-save notice started.
bool WriteSaveSlot(GameState& game, int slot);

// What a slot file holds, by the one rule the slot screen and the load both
// read it with.
enum class SlotFileState {
  Missing,  // it does not exist
  Empty,    // 2048 bytes, character 0
  Used,     // 2048 bytes, a character the game has (1 to 3)
  Damaged,  // any other size, no open or read, no plain file, or a character the game lacks
};
constexpr uint8_t kLastSlotCharacter = 3;

// Reads the slot's file into image: the file's bytes, zeros past a short
// file's end (never what the image held before), untouched when it is
// missing.
SlotFileState ReadSlotFile(int slot, uint8_t (&image)[kSaveSlotFileSize]);

// Loads the slot's file into the live block and takes a snapshot; returns 0.
// When the file does not exist, writes it from the snapshot, leaves the live
// block as it was and returns -1. A damaged file is left as it is, as are the
// live block and GameState::slotFileImage, and the result is -2.
int ReadSaveSlot(GameState& game, int slot);
