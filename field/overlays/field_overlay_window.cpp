// The overlay window's reset, its pictures and the per-frame dispatch on the
// field's overlay mode.
#include "field/overlays/field_overlay_window.h"

#include <algorithm>
#include <iterator>

#include "field/field_world.h"
#include "platform/kit_graphics.h"

namespace {

// Order matters: Reset puts entry i into slot i + 1, so the parts picture lands in pictures[1] and
// the last one in pictures[3].
constexpr const char* kShopPictures[] = {
    "./data/gsx/system/stone_shop_parts.png",
    "./data/gsx/system/stone_shop_string.png",
    "./patch1/gsx/system/stone_shop_string2.png",
};
constexpr const char* kMusicBoxPictures[] = {
    "./patch2/gsx/system/music_box_parts.png",
    "./patch2/gsx/system/music_box_string.png",
};

}  // namespace

void FieldOverlayWindow::DeletePictures() {
  for (OwnedHandle& picture : pictures) picture.reset();
}

void FieldOverlayWindow::Reset() {
  gameOverDarkness = 0;
  gameOverCursor = 0;
  blinkCounter = 0;
  subWindow = 0;
  pauseCursor = 0;
  panelState = 0;
  itemWindowState = 0;
  panelAlpha = 0;
  itemWindowAlpha = 0;
  slideX = overlay_layout::pause::kSlideClosed;
  panelY = overlay_layout::pause::kPanelY;
  musicColumn = 0;
  listCursor = 0;
  subCursor = 0;
  cutInCounter = 0;
  // Each pair starts one strip width apart and moves at one speed, so it scrolls without a gap: at
  // 20 a frame, after 40 frames the first strip reaches -800 and wraps to 800 just as the second
  // reaches 0.
  static constexpr int32_t kStripStarts[6] = {0, 800, 0, 800, 0, 800};
  std::copy(std::begin(kStripStarts), std::end(kStripStarts), std::begin(stripX));
  // The spell cast's start, sliding left; UpdateCutIn replaces it with -600 for the other cut-in
  // while cutInCounter is still 0.
  frontStripX = 800;
  frontStripSpeed = 22;
  flashAlpha = 0;
  subMenuOpen = 0;
  itemChosen = 0;
  shopState = 0;
  popupTimer = 0;
  confirmCursor = 0;

  // Comes before the owner check, so old pictures go even without an owner, and a music box never
  // keeps the shop's third picture.
  DeletePictures();
  if (owner == nullptr) return;
  // A window's own pictures go into the slots from 1 on.
  const auto load = [this](const auto& paths) {
    for (std::size_t i = 0; i < std::size(paths); ++i) pictures[i + 1].reset(KitLoadImage(paths[i]));
  };
  const uint8_t mode = owner->GetOverlayMode();
  if (mode == ToByte(OverlayMode::StoneShop)) {
    load(kShopPictures);
  } else if (mode == ToByte(OverlayMode::MusicBox)) {
    load(kMusicBoxPictures);
  }
}

void FieldOverlayWindow::Update() {
  if (owner == nullptr) return;
  // The mode is read once per call, so when a handler changes it, as UpdateCutIn does at its end,
  // the new mode's window first runs on the next Update.
  switch (static_cast<OverlayMode>(owner->GetOverlayMode())) {
    case OverlayMode::Pause: UpdatePause(); break;
    case OverlayMode::GameOver: UpdateGameOver(); break;
    case OverlayMode::LeaveRoom: UpdateLeaveRoom(); break;
    case OverlayMode::TrialFailed: UpdateTrialFailed(); break;
    case OverlayMode::SpellCast: UpdateCutIn(OverlayMode::SpellCast); break;
    case OverlayMode::CutInFlash: UpdateCutIn(OverlayMode::CutInFlash); break;
    case OverlayMode::StoneShop: UpdateStoneShop(); break;
    case OverlayMode::MusicBox: UpdateMusicBox(); break;
    case OverlayMode::None:
    case OverlayMode::Talk:
      break;
  }
}
