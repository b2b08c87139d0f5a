// What the field draws behind and in front of its objects: the stage
// header's choices, the 3D backdrop's camera, the parallax pictures, the
// mist and the movies.
#pragma once
#include <cstdint>

#include "platform/kit_types.h"
#include "platform/owned_handle.h"

// The scene's copy of the stage file's header bytes.
struct StageHeaderCopy {
  uint8_t music = 1;           // "res/bgm/stage_%d.ogg"
  uint8_t unread = 0;          // kept, read by nothing
  uint8_t backdropMovie1 = 0;  // 0 = none
  uint8_t backdropMovie2 = 0;
  uint8_t foregroundMovie = 0;
  uint8_t backgroundSet = 1;
  uint8_t darkening = 0;
};

struct FieldBackdrop {
  OwnedHandle backdropModel{kKitNoHandle};  // nothing loads a model into it
  // Camera of the 3D backdrop.
  float cameraPosition[3] = {};
  float cameraDirection[3] = {};
  float cameraTarget[3] = {};
  OwnedHandle mistPictures[5];  // the first two: bg_1 and bg_3
  int32_t mistX[4] = {0, 1024, 0, -1024};
  int32_t mistY[4] = {};
  int16_t mistPulse = 0;          // 0..512
  OwnedHandle backdropPictures[10];  // P0..P6 used
  int32_t parallaxX[10] = {};
  int32_t parallaxY[10] = {};
  StageHeaderCopy stageHeader;
  // Backdrop movies 1 and 2, the foreground movie.
  OwnedHandle moviePictures[3];
  int16_t moviePulses[2] = {};   // backdrop movie 2, the foreground movie
};
