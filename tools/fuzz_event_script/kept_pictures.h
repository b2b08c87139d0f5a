// The pictures the field-event fuzz target keeps for its whole run: the
// common tables, the first character's sheets, the stage pictures of the
// first sets and every enemy's sheets. They are loaded once (decoding them
// costs more than an input's frames) and handed to each input's fresh game
// state, so that every input starts with the same pictures in place.
#pragma once
#include <span>
#include <vector>

#include "platform/kit_types.h"

struct GameState;

class KeptPictures {
 public:
  // Loads them into the game state and keeps their handles.
  void Load();
  // Before ResetGame: the entries that still hold a kept picture are
  // emptied, so that the reset releases only what the input loaded.
  void Withdraw();
  // After ResetGame: the kept pictures go back into their entries; when the
  // input released one of them, all are loaded again first (and the state
  // reset once more).
  void Restore();

 private:
  static std::vector<std::span<KitHandle>> Tables(GameState& game);

  std::vector<std::vector<KitHandle>> kept_;
};
