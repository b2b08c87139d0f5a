#include "scenes/menu_frame_picture.h"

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
