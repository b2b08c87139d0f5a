// A picture a menu scene owns: loaded by the scene, released when the scene
// goes (a release after the kit has ended is a harmless no-op).
#pragma once
#include <span>

#include "platform/kit_types.h"

class MenuPicture {
 public:
  MenuPicture() = default;
  MenuPicture(const MenuPicture&) = delete;
  MenuPicture& operator=(const MenuPicture&) = delete;
  ~MenuPicture() { Release(); }

  // Loads the file in place of the picture held so far; the handle is -1
  // when the file does not load.
  KitHandle Load(const char* path);
  void Release();

  KitHandle handle() const { return handle_; }
  bool loaded() const { return handle_ != -1 && handle_ != 0; }

 private:
  KitHandle handle_ = -1;
};

// A cell of a menu picture with its top-left at (x, y) plus the shake
// offsets; transparent and unmirrored unless asked otherwise.
void DrawMenuCell(KitHandle picture, int srcX, int srcY, int width, int height, int x, int y,
                  int transparent = 1, int mirror = 0);

// Releases each loaded picture of a scene's table and leaves every entry -1.
void ReleasePictures(std::span<KitHandle> pictures);
