// The faults every routing table's check has to catch, tried on a real set
// of family tables: a kind left without an entry, a kind routed twice and a
// kind routed while listed without behaviour. Each fault is made from the
// real tables and the check has to name it, and nothing else.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/kind_routes.h"

namespace kind_route_checks {

// The ranges with one kind taken out.
inline std::vector<KindRange> Without(std::span<const KindRange> ranges, int16_t kind) {
  std::vector<KindRange> out;
  for (const KindRange& r : ranges) {
    if (kind < r.first || kind > r.last) {
      out.push_back(r);
      continue;
    }
    if (r.first < kind) out.push_back({r.first, int16_t(kind - 1)});
    if (kind < r.last) out.push_back({int16_t(kind + 1), r.last});
  }
  return out;
}

inline bool Listed(std::span<const KindRange> ranges, int16_t kind) {
  for (const KindRange& r : ranges)
    if (kind >= r.first && kind <= r.last) return true;
  return false;
}

// sample is any function of the family's type, for the made-up entries.
template <class Fn>
void ExpectChecksCatchFaults(std::span<const KindFamily<Fn>> families, int count,
                             std::span<const KindRange> without, Fn sample) {
  ASSERT_TRUE(KindRouteProblems(families, count, without).empty());
  // A routed kind when there is one, else a kind listed without behaviour.
  int16_t routed = -1;
  for (const KindFamily<Fn> family : families)
    if (routed < 0 && !family.empty()) routed = family.front().kind;
  int16_t listed = -1;
  for (int16_t kind = 0; kind < count && listed < 0; ++kind)
    if (Listed(without, kind)) listed = kind;
  const int16_t some = routed >= 0 ? routed : listed;
  ASSERT_GE(some, 0);

  struct Fault {
    const char* name;
    std::vector<std::vector<KindRoute<Fn>>> families;
    std::vector<KindRange> without;
    std::string problem;
  };
  std::vector<std::vector<KindRoute<Fn>>> copied;
  for (const KindFamily<Fn> family : families) copied.emplace_back(family.begin(), family.end());
  const std::vector<KindRange> listedAsIs(without.begin(), without.end());

  std::vector<Fault> faults;
  {
    // The kind's entry dropped (or, with none, its listing).
    Fault f{"no entry", copied, Without(without, some), "no entry: " + std::to_string(some)};
    for (auto& family : f.families) std::erase_if(family, [&](const KindRoute<Fn>& e) { return e.kind == some; });
    faults.push_back(f);
  }
  {
    Fault f{"routed twice", copied, Without(without, some), "routed more than once: " + std::to_string(some)};
    f.families.push_back({{some, sample}});
    if (routed < 0) f.families.push_back({{some, sample}});
    faults.push_back(f);
  }
  if (listed >= 0) {
    Fault f{"routed and listed", copied, listedAsIs,
            "routed and listed without behaviour: " + std::to_string(listed)};
    f.families.push_back({{listed, sample}});
    faults.push_back(f);
  }
  {
    Fault f{"out of range", copied, listedAsIs, "routed kind out of range: " + std::to_string(count)};
    f.families.push_back({{int16_t(count), sample}});
    faults.push_back(f);
  }
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    std::vector<KindFamily<Fn>> spans(f.families.begin(), f.families.end());
    EXPECT_EQ(KindRouteProblems(std::span<const KindFamily<Fn>>(spans), count, std::span<const KindRange>(f.without)),
              std::vector<std::string>{f.problem});
  }
}

}  // namespace kind_route_checks
