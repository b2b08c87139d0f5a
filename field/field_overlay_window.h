// PLACEHOLDER: the field's overlay window (pause, game over, leave room),
// until the overlay-window module lands. It keeps its owner and counts the
// calls the field makes; it draws nothing and never changes the mode.
#pragma once

class SceneField;

class FieldOverlayWindow {
 public:
  explicit FieldOverlayWindow(SceneField* owner_) : owner(owner_) {}
  FieldOverlayWindow(const FieldOverlayWindow&) = delete;
  FieldOverlayWindow& operator=(const FieldOverlayWindow&) = delete;

  // Puts every window value back to its start; deletes the held pictures.
  void Reset() { ++resets; }
  // One frame of the window of the owner's overlay mode.
  void Update() { ++updates; }
  // Deletes the held pictures (the field calls it before freeing the window).
  void DeletePictures() { ++pictureDeletes; }

  SceneField* owner = nullptr;
  int resets = 0;
  int updates = 0;
  int pictureDeletes = 0;
};
