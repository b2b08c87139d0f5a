// The windows drawn over a frozen field: the pause panel with its menu and
// item window, the game-over menu, the fade out of a room being left, the
// trial failure screen, the two cut-ins, the stone shop and the music box.
// One object per field holds the state of all of them; Update runs once per
// field frame and draws the window of the field's overlay mode.
#pragma once
#include <cstdint>

#include "field/overlays/overlay_menu_layout.h"
#include "platform/kit_types.h"
#include "platform/owned_handle.h"

class FieldWorld;

// FieldWorld::overlayMode. Only None to LeaveRoom are opened by the game;
// an opener resets the window first, then sets the mode.
enum class OverlayMode : uint8_t {
  None = 0,         // the field runs
  Pause = 1,        // pause panel: pause menu or item window
  GameOver = 2,
  Talk = 3,         // no window; the field's event runs
  LeaveRoom = 4,    // fade to black, then the next scene
  TrialFailed = 5,
  SpellCast = 6,    // cut-in, then a spell cast
  CutInFlash = 7,   // cut-in only
  StoneShop = 8,
  MusicBox = 9,
};

constexpr uint8_t ToByte(OverlayMode mode) { return static_cast<uint8_t>(mode); }

class FieldOverlayWindow {
 public:
  explicit FieldOverlayWindow(FieldWorld* owner_) : owner(owner_) {}
  FieldOverlayWindow(const FieldOverlayWindow&) = delete;
  FieldOverlayWindow& operator=(const FieldOverlayWindow&) = delete;
  ~FieldOverlayWindow() { DeletePictures(); }

  // Every window value back to its start; the held pictures are deleted and,
  // when the owner's mode already is the stone shop or the music box, that
  // window's pictures loaded.
  void Reset();
  // One frame of the window of the owner's overlay mode; nothing without an
  // owner.
  void Update();
  // Deletes the held pictures front to back (Reset, and the destructor,
  // which so keeps that order rather than the members' back to front).
  void DeletePictures();

  // The pause menu's hint, input and choices (inside the pause panel).
  void UpdatePauseMenu();
  // The item window inside the open pause panel (sub-window 1).
  void UpdateItemMenu();
  // Stone shop and its popups.
  void UpdateStoneShop();
  void DrawShopConfirm();
  void DrawShopResult();
  // Up to six decimal digits ending just before rightX: the digits start at
  // rightX - 14 x (number of digits), 14 apart, from the shop's strings picture.
  void DrawShopDigits(int32_t value, int rightX, int y);
  void UpdateMusicBox();

  FieldWorld* owner = nullptr;
  // Loaded by Reset for the shop (1 parts, 2 strings, 3 descriptions) and the
  // music box (1 parts, 2 strings); 0 = none.
  OwnedHandle pictures[10];

  int32_t gameOverDarkness = 0;    // 0..128
  int16_t gameOverCursor = 0;      // 0 retry, 1 title, 2 quit
  int16_t blinkCounter = 0;        // 0..99; the fade alpha of leave room and trial failed
  uint8_t subWindow = 0;           // 0 pause menu, 1 item window
  uint8_t pauseCursor = 0;         // 0 resume, 1 retry, 2 back, 3 title
  uint8_t panelState = 0;          // 0 fading in, 1 open, 2 fading out
  int16_t panelAlpha = 0;
  uint8_t itemWindowState = 0;     // 0 fading in, 1 open, 2 fading out
  int16_t itemWindowAlpha = 0;
  int16_t listCursor = 0;          // item rows 0..11 and 12 back; shop and music rows 0..6
  int16_t subCursor = 0;           // 0 quick item, 1 use, 2 cancel
  uint8_t subMenuOpen = 0;
  uint8_t itemChosen = 0;
  int32_t slideX = overlay_layout::pause::kSlideClosed;  // down to the panel's rest
  int32_t panelY = overlay_layout::pause::kPanelY;
  uint8_t musicColumn = 0;
  int16_t cutInCounter = 0;
  int32_t stripX[6] = {0, 800, 0, 800, 0, 800};
  int32_t frontStripX = 800;
  int32_t frontStripSpeed = 22;
  int16_t flashAlpha = 0;
  uint8_t shopState = 0;           // 0 browsing, 1 confirm, 2 too few stones, 4 bought, 6 at maximum
  int16_t popupTimer = 0;
  uint8_t confirmCursor = 0;       // 0 yes, 1 no

 private:
  void UpdatePause();
  void UpdateGameOver();
  void UpdateLeaveRoom();
  void UpdateTrialFailed();
  void UpdateCutIn(OverlayMode mode);
  // The shop's purchase of the row under the cursor, after a yes.
  void BuyShopGood();
  // The popup frame zooming with the popup timer; true while at full size,
  // when the caller draws the content.
  bool DrawShopPopupFrame();
};
