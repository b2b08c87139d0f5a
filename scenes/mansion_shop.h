// The shop window of the mansion floor map: goods with their prices, the
// money, the owned count and limit of the selected good, its description, a
// yes/no confirmation and result popups. Consumables are bought up to a
// per-character limit, accessories once each.
#pragma once
#include <cstdint>

#include "core/scene_resources.h"
#include "platform/kit_types.h"

class SceneStageSelect;

class MansionShop {
 public:
  enum Popup : uint8_t { kList = 0, kConfirm = 1, kNoMoney = 2, kAtLimit = 3, kOwned = 4 };
  enum Choice : uint8_t { kYes = 0, kNo = 1 };
  // The first accessory row; rows below it are the consumables 1..7.
  static constexpr int kFirstAccessoryRow = 7;

  explicit MansionShop(SceneStageSelect* owner);
  MansionShop(const MansionShop&) = delete;
  MansionShop& operator=(const MansionShop&) = delete;

  // Sets the stock for the character and (re)loads what the window needs:
  // its pictures only while the open flag is set, the purchase sound always.
  void Open();
  // One frame of the open window: drawing, then input.
  void Update();
  // The value (1 to 6 digits) right-aligned at rightX with the item-string
  // digit cells, 14 pixels apart.
  void DrawNumber(int value, int rightX, int y) const;
  void DrawConfirm();
  void DrawResult();
  void Release();

  // The row's price, limit (consumables) and accessory id (accessories).
  int Price(int row) const;
  int Limit(int row) const;
  int AccessoryId(int row) const;
  KitHandle PurchaseSound() const { return sounds_[kPurchase]; }

  SceneStageSelect* owner = nullptr;
  uint8_t open = 0;
  uint8_t cursor = 0;
  uint8_t popup = kList;
  float zoom = 0.0f;
  uint8_t choice = kYes;
  uint8_t itemCount = 0;

 private:
  enum Picture { kParts, kItemStrings, kDescriptions, kPictureCount = 10 };
  enum Sound { kPurchase, kSoundCount = 5 };

  void DrawList();
  void DrawSelectedCount();
  // The popup frame at the zoom, advancing the zoom; true while the content
  // shows.
  bool DrawPopupFrame();
  void ReadInput();
  void DecideInList();
  void Purchase();
  int Character() const;

  SceneResources resources_;
  KitHandle pictures_[kPictureCount] = {};
  KitHandle sounds_[kSoundCount] = {};
};
