// Where a placed cell's corners land on screen once turned, and how much of
// the back buffer the cell covers.
#pragma once
#include <SDL.h>

#include <cstdint>

// The corners of the destination rectangle in the order top-left, top-right,
// bottom-right, bottom-left (before the turn).
struct KitCellCorners {
  SDL_FPoint point[4];
};

// The destination's corners turned clockwise on screen by angleDegrees
// about centre (a screen point), as the renderer turns a copy.
KitCellCorners KitTurnCorners(const SDL_FRect& dest, SDL_FPoint centre, double angleDegrees);
// The unturned corners of the destination.
KitCellCorners KitPlainCorners(const SDL_FRect& dest);

// The area of the quadrilateral the corners make, clipped to the back
// buffer, in pixels (rounded down); 0 when it lies outside.
uint64_t KitClippedArea(const KitCellCorners& corners);
