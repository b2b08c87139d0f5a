// A demo picture drawn as it is but with every word empty: where it differs
// from the picture itself is where its words are.
#pragma once
#include <string>
#include <vector>

#include "tools/demo_data/picture_sizes.h"
#include "tools/demo_data/picture_writer.h"

inline Canvas DrawWithEmptyWords(const std::string& file, std::string* error = nullptr) {
  const PictureSize& size = PictureSizeFor(file);
  std::vector<PictureLabel> empty(size.words.begin(), size.words.end());
  for (PictureLabel& word : empty) word.text = "";
  PictureSize bare = size;
  bare.words = empty;
  return DrawDemoPicture(file, bare, error);
}
