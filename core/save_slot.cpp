#include "core/save_slot.h"

#include <cstdio>
#include <cstring>

#include "core/progress.h"
#include "core/player_files.h"
#include "platform/kit_files.h"
#include "platform/kit_system.h"

namespace {

namespace O = SaveSlotOffset;

constexpr int kWriteWaitMs = 500;

void FormatSlotPath(char (&path)[32], int slot) {
  std::snprintf(path, sizeof path, "save/save%d.dat", slot);
}

uint16_t ReadBig16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }

uint32_t ReadBig32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

void WriteBig16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 8);
  p[1] = static_cast<uint8_t>(v);
}

void WriteBig32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

// The nine one-byte members stored from the bomb gauge on, in file order.
constexpr uint8_t ProgressValues::*kStatMembers[9] = {
    &ProgressValues::bombGauge, &ProgressValues::maxHp,  &ProgressValues::hp,
    &ProgressValues::maxMp,     &ProgressValues::mp,     &ProgressValues::selectedSpell,
    &ProgressValues::stones,    &ProgressValues::mansionArrivalCount,
    &ProgressValues::encounterLevel};

}  // namespace

void PackSaveSlot(const ProgressValues& p, const KitDateTime& when, uint8_t* image) {
  image[O::kYearHigh] = static_cast<uint8_t>(when.year >> 8);
  image[O::kYearLow] = static_cast<uint8_t>(when.year);
  image[O::kMonth] = static_cast<uint8_t>(when.month);
  image[O::kDay] = static_cast<uint8_t>(when.day);
  image[O::kHour] = static_cast<uint8_t>(when.hour);
  image[O::kMinute] = static_cast<uint8_t>(when.minute);
  image[O::kSecond] = static_cast<uint8_t>(when.second);

  image[O::kCharacter] = p.character;
  image[O::kQuickItem] = static_cast<uint8_t>(p.selectedQuickItem);
  for (int i = 0; i < 2; ++i) image[O::kAccessories + i] = static_cast<uint8_t>(p.equippedAccessories[i]);
  for (int i = 0; i < 20; ++i) image[O::kItemCounts + i] = static_cast<uint8_t>(p.itemCounts[i]);
  for (int i = 0; i < 45; ++i) image[O::kPurchaseFlags + i] = static_cast<uint8_t>(p.purchaseFlags[i]);
  std::memcpy(image + O::kDoorKeys, p.doorKeys, sizeof p.doorKeys);
  std::memcpy(image + O::kEventFlags, p.eventFlags, sizeof p.eventFlags);
  std::memcpy(image + O::kMansionState, p.mansionStateFlags, sizeof p.mansionStateFlags);
  image[O::kArea] = p.areaId;
  image[O::kStage] = p.stageId;
  image[O::kRoom] = p.roomId;
  image[O::kRoomPart] = p.roomPart;
  image[O::kEntryDoor] = p.entryDoor;
  // The best combo keeps only its low 16 bits; money is stored whole.
  WriteBig16(image + O::kMaxCombo, static_cast<uint32_t>(p.maxCombo));
  WriteBig32(image + O::kMoney, static_cast<uint32_t>(p.money));
  for (int i = 0; i < 9; ++i) image[O::kBombGauge + i] = p.*kStatMembers[i];
  int at = O::kInventory;
  for (int n = 0; n < 7; ++n) {
    std::memcpy(image + at, p.inventory.Array(n), InventoryArrays::kSizes[n]);
    at += InventoryArrays::kSizes[n];
  }
  std::memcpy(image + O::kDollsSealed, p.dollsSealed, 5);
  std::memcpy(image + O::kDollsSealed + 5, p.dollsSealedAfter, 5);
  image[O::kRetryCount] = p.retryCount;
  image[O::kItemUseCount] = p.itemUseCount;
  std::memcpy(image + O::kAreaBossState, p.areaBossState, sizeof p.areaBossState);
  std::memcpy(image + O::kSkillStates, p.skillStates, sizeof p.skillStates);
  image[O::kHumanGhostGauge] = p.humanGhostGauge;
  image[O::kHumanGhostGauge + 1] = p.humanGhostGaugeAfter;
  std::memcpy(image + O::kQuickItemStock, p.quickItemStock, sizeof p.quickItemStock);
  image[O::kHumanGhostRoute] = p.humanGhostRoute;
  for (int a = 0; a < kAreaCount; ++a) {
    for (int s = 0; s < kStagesPerAreaMax; ++s) {
      image[O::kStageStates + kStagesPerAreaMax * a + s] = StageState(p, a, s);
    }
  }
}

void UnpackSaveSlot(const uint8_t* image, ProgressValues& p) {
  p.character = image[O::kCharacter];
  p.selectedQuickItem = image[O::kQuickItem];
  for (int i = 0; i < 2; ++i) p.equippedAccessories[i] = image[O::kAccessories + i];
  for (int i = 0; i < 20; ++i) p.itemCounts[i] = static_cast<int8_t>(image[O::kItemCounts + i]);
  for (int i = 0; i < 45; ++i) p.purchaseFlags[i] = image[O::kPurchaseFlags + i];
  std::memcpy(p.doorKeys, image + O::kDoorKeys, sizeof p.doorKeys);
  std::memcpy(p.eventFlags, image + O::kEventFlags, sizeof p.eventFlags);
  std::memcpy(p.mansionStateFlags, image + O::kMansionState, sizeof p.mansionStateFlags);
  p.areaId = image[O::kArea];
  p.stageId = image[O::kStage];
  p.roomId = image[O::kRoom];
  p.roomPart = image[O::kRoomPart];
  p.entryDoor = image[O::kEntryDoor];
  p.maxCombo = ReadBig16(image + O::kMaxCombo);
  p.money = static_cast<int32_t>(ReadBig32(image + O::kMoney));
  for (int i = 0; i < 9; ++i) p.*kStatMembers[i] = image[O::kBombGauge + i];
  int at = O::kInventory;
  for (int n = 0; n < 7; ++n) {
    std::memcpy(p.inventory.Array(n), image + at, InventoryArrays::kSizes[n]);
    at += InventoryArrays::kSizes[n];
  }
  std::memcpy(p.dollsSealed, image + O::kDollsSealed, 5);
  std::memcpy(p.dollsSealedAfter, image + O::kDollsSealed + 5, 5);
  p.retryCount = image[O::kRetryCount];
  p.itemUseCount = image[O::kItemUseCount];
  std::memcpy(p.areaBossState, image + O::kAreaBossState, sizeof p.areaBossState);
  std::memcpy(p.skillStates, image + O::kSkillStates, sizeof p.skillStates);
  p.humanGhostGauge = image[O::kHumanGhostGauge];
  p.humanGhostGaugeAfter = image[O::kHumanGhostGauge + 1];
  std::memcpy(p.quickItemStock, image + O::kQuickItemStock, sizeof p.quickItemStock);
  p.humanGhostRoute = image[O::kHumanGhostRoute];
  for (int a = 0; a < kAreaCount; ++a) {
    for (int s = 0; s < kStagesPerAreaMax; ++s) {
      StageState(p, a, s) = image[O::kStageStates + kStagesPerAreaMax * a + s];
    }
  }
}

bool WriteSaveSlot(GameState& game, int slot) {
  PackSaveSlot(game.snapshot, KitGetLocalDateTime(), game.slotFileImage);
  char path[32];
  FormatSlotPath(path, slot);
  // The folder is created when missing, so a save is never lost for the
  // want of it. The file is replaced atomically, so an interrupted write
  // never leaves a short or empty slot. A write that fails leaves the old
  // file; the player is told and the game goes on.
  KitMakeGameDirectory("save");
  const bool written = WritePlayerFile(game, PlayerFile::Slot, path, game.slotFileImage, kSaveSlotFileSize);
  KitWaitMs(kWriteWaitMs);
  return written;
}

SlotFileState ReadSlotFile(int slot, uint8_t (&image)[kSaveSlotFileSize]) {
  char path[32];
  FormatSlotPath(path, slot);
  // One byte more than a slot holds, to tell a longer file from a whole one.
  uint8_t bytes[kSaveSlotFileSize + 1] = {};
  size_t count = 0;
  const KitGameFileRead read = KitReadGameFile(path, bytes, sizeof bytes, &count);
  if (read == KitGameFileRead::Missing) return SlotFileState::Missing;
  std::memcpy(image, bytes, kSaveSlotFileSize);
  // The game writes every slot whole, so a file of any other size is torn
  // or foreign: no part of it is trusted to load. One that exists but will
  // not open or read (no permission, no plain file) is damaged too, so
  // that nothing is written over it unless the player deletes it.
  if (read == KitGameFileRead::Unreadable || count != kSaveSlotFileSize) return SlotFileState::Damaged;
  const uint8_t character = image[O::kCharacter];
  if (character == 0) return SlotFileState::Empty;
  return character <= kLastSlotCharacter ? SlotFileState::Used : SlotFileState::Damaged;
}

int ReadSaveSlot(GameState& game, int slot) {
  uint8_t image[kSaveSlotFileSize];
  switch (ReadSlotFile(slot, image)) {
    case SlotFileState::Missing:
      WriteSaveSlot(game, slot);
      return -1;
    case SlotFileState::Damaged:
      // Loading it would mix its bytes with whatever the image last held;
      // the file is left for the player to delete.
      return -2;
    case SlotFileState::Empty:
    case SlotFileState::Used:
      break;
  }
  std::memcpy(game.slotFileImage, image, kSaveSlotFileSize);
  UnpackSaveSlot(game.slotFileImage, game);
  TakeSnapshot(game, 0, slot);
  return 0;
}
