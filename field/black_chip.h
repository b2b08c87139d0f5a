// PLACEHOLDER: a black chip (codes 241-248) until the background-tile module lands
// (see field/chip_stand_in.h).
#pragma once

#include "field/chip_stand_in.h"

class BlackChip : public ChipStandIn {
 public:
  using ChipStandIn::ChipStandIn;
};
