#include "enemy/gimmicks/talk_area_gates.h"

namespace {

// Only areas 1 to 7 are counted, so the gates needing 8 or 9 (events 91,
// 101 and 191) never open; the last pair is stored but never scanned.
constexpr TalkAreaGate kGates[] = {
    {150, 1}, {151, 2}, {152, 3}, {81, 7},  {91, 8},  {101, 9}, {180, 0}, {181, 1},
    {182, 2}, {183, 3}, {184, 4}, {185, 5}, {186, 6}, {190, 7}, {191, 8}, {192, 9},
};

}  // namespace

std::span<const TalkAreaGate> TalkAreaGates() { return kGates; }
