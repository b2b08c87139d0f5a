// The single files the scenes and the start-up name (pictures, music, sounds
// and movies outside the game's tables). Each screen's author appends the
// files of their screen to the list in scene_files.cpp.
#pragma once
#include <span>

std::span<const char* const> SceneFiles();
