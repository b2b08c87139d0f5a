// The last positions of a moving object, newest first, for its
// after-images and trails.
#pragma once

template <int N>
struct PositionTrail {
  static constexpr int kLength = N;
  float x[N] = {};
  float y[N] = {};

  // The older positions move one back (the oldest drops out) and (newX,
  // newY) comes first.
  void Push(float newX, float newY) {
    for (int i = N - 1; i > 0; --i) {
      x[i] = x[i - 1];
      y[i] = y[i - 1];
    }
    x[0] = newX;
    y[0] = newY;
  }
  // Every entry at (atX, atY).
  void Fill(float atX, float atY) {
    for (int i = 0; i < N; ++i) {
      x[i] = atX;
      y[i] = atY;
    }
  }
};
