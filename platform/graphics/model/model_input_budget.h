// What a model's files may still take of the input it may read (the model
// file, its related files, its pictures and the data the kit makes for the
// importer, counted together), and the one way the refusals say a file or
// the kit's own data goes over it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/kit_graphics.h"

struct ModelInputBudget {
  // A budget of `left` bytes out of the model's whole `total`.
  ModelInputBudget(uint64_t left, size_t total = kKitModelMaxInputBytes) : left(left), total(total) {}

  bool Fits(uint64_t bytes) const { return bytes <= left; }
  // What a refusal says its subject takes the model over: "over 64 MiB of
  // input".
  std::string Over() const { return "over " + std::to_string(total >> 20) + " MiB of input"; }

  uint64_t left;
  size_t total;
};
