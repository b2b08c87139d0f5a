// Named views over an enemy's general-purpose slots.
//
// Enemy keeps a handful of counters and flags (timerA-timerF, flagA-flagC,
// spare1, spare2) that each type uses for its own ends. A type that uses
// them declares a small view naming each slot after what it holds, so its
// code reads `slots.step` rather than `e.timerC`:
//
//   template <class E>
//   struct ChiakiSlots {
//     explicit ChiakiSlots(E& e) : step(e.timerA), clock(e.timerB) {}
//     SlotRef<E, int16_t> step;   // timerA: step of the move
//     SlotRef<E, int16_t> clock;  // timerB: attack and intro counter
//   };
//
//   ChiakiSlots slots(e);  // E is Enemy or const Enemy, deduced
//
// The view holds references only: it changes no layout, no value and no
// order of writes, and a view over a const enemy reads without writing.
#pragma once
#include <type_traits>

// A reference to a slot of type T that is const when the enemy E is.
template <class E, class T>
using SlotRef = std::conditional_t<std::is_const_v<E>, const T&, T&>;
