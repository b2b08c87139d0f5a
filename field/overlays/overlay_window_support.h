// What the overlay windows share: the inputs they watch with the edge latch
// and hold-to-repeat, sounds by name, and cells drawn with the screen shake.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "core/game_state.h"
#include "core/sound.h"
#include "field/overlays/overlay_menu_layout.h"
#include "platform/kit_types.h"

namespace overlay {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

enum class Key : int { None, Up, Down, Left, Right, Decide, Cancel, Action3, QuickItem, Pause };

// Whether the input is held in this frame: directions from the pad mask,
// the others from the action flags.
bool IsDown(const GameState& game, Key key);

// The edge latch over GameState::menuInputLatch: the first key of the order
// that is down acts when the latch is clear (and sets it); nothing acts while
// it is set; with none of them down the latch is cleared.
Key ReadLatched(GameState& game, std::initializer_list<Key> order);

// The buttons of the order first, latched as above; when none of them is
// down, the directions with hold-to-repeat: a held direction acts on its
// first frame, again on its 22nd and then every second frame. With nothing
// down the repeat counter, its toggle and the latch are cleared.
Key ReadListInput(GameState& game, std::initializer_list<Key> buttons,
                  std::initializer_list<Key> directions);

// The retry of the pause and game-over menus: back to the checkpoint, one
// retry more, and the restart scene rebuilds the field.
void RetryFromCheckpoint(GameState& game);

// A cell of a picture at (x, y) plus the screen shake, transparent.
void DrawCell(KitHandle picture, int srcX, int srcY, int width, int height, int x, int y);
void DrawCell(KitHandle picture, const overlay_layout::Cut& cut, int x, int y);
// A box over the whole screen (no shake) in the colour at the alpha; the
// blending stays alpha at that value.
void FullScreenBox(int alpha, int red = 0, int green = 0, int blue = 0);
// The box from (0, 0) to (800, 600) the shop and the music box dim with.
void ShopBox(int alpha);

// The menus' blink: the counter runs 0..99 and round again, and the cursor
// bar is drawn twice over, brighter, on every seventh count.
int16_t NextBlink(int16_t counter);
int CursorBarDraws(int16_t counter);

}  // namespace overlay
