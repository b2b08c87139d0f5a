// PLACEHOLDER: a background chip (codes 150-160) until the background-tile module lands
// (see field/chip_stand_in.h).
#pragma once

#include "field/chip_stand_in.h"

class BGChip : public ChipStandIn {
 public:
  using ChipStandIn::ChipStandIn;
};
