// What the gameplay scene reads besides a stage's own sheets: the stage
// music, the two mist pictures, the stage-name pictures, the parallax
// backdrop pictures of skin sets 5 to 7, and the movie numbers of area 4's
// stage headers.
#pragma once
#include <span>
#include <string>
#include <vector>

#include "tools/demo_data/picture_writer.h"
#include "tools/stage_writer/stage_writer.h"

// Every such file: "res/bgm/stage_N.ogg" for each music number the demo
// stages name, the mist, stage-name and backdrop pictures.
std::vector<std::string> DemoFieldSceneFiles();

// The sizes and looks of those pictures (looked up before the general
// table): stage names 400 x 500 in five labelled 400 x 100 bands, the mist
// 1024 x 768 and mostly transparent, the backdrop layers at the sizes they
// are drawn at, each with transparent areas so the layers behind show.
std::span<const PictureSize> DemoFieldScenePictureSizes();

// A mist picture: transparent but for soft white clouds along two rows (the
// two pictures in different rows so they never overlap), no letters.
void DrawDemoMist(Canvas& canvas, const std::string& path);

// The stages of area 4 show backdrop movie 1 behind the room and
// foreground movie 2 over it; no demo stage darkens.
void AddDemoFieldSceneHeader(StageSpec& spec, int area);
