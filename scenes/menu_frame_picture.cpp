#include "scenes/menu_frame_picture.h"

#include "core/draw_helpers.h"
#include "platform/kit_graphics.h"
#include "platform/kit_system.h"

KitHandle MenuPicture::Load(const char* path) {
  Release();
  handle_ = KitLoadImage(path);
  return handle_;
}

void MenuPicture::Release() {
  if (loaded()) KitDeleteHandle(handle_);
  handle_ = -1;
}

void DrawMenuCell(KitHandle picture, int srcX, int srcY, int width, int height, int x, int y,
                  int transparent, int mirror) {
  DrawImageRectShaken(static_cast<float>(x), static_cast<float>(y), picture, srcX, srcY, width, height,
                      transparent, mirror, 1);
}

void ReleasePictures(std::span<KitHandle> pictures) {
  for (KitHandle& picture : pictures) {
    if (picture != -1 && picture != 0) KitDeleteHandle(picture);
    picture = -1;
  }
}
