// What every menu scene shares: the fades to and from black, the edge latch
// and hold-to-repeat over menu input, the cursor sounds, the music hand-over
// and leaving for the next scene.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "core/game_state.h"
#include "core/scene_id.h"

// ---- Fades ----

// A fade runs while its value climbs from 0 to 250.
constexpr int kFadeEnd = 250;
// The step of the menus; with it a fade lasts 25 frames.
constexpr int kMenuFadeStep = 10;

// The black cover over the whole screen at the alpha, which is clamped to
// 0..255; blending is set back to none afterwards. Drawn after everything
// else of the frame.
void DrawFadeCover(int alpha);

// One frame of a fade-in: the cover at 255 - fade, then fade += step. True in
// the frame the fade ends; fade is then back at 0 and the scene turns
// interactive.
bool StepFadeIn(int16_t& fade, int step = kMenuFadeStep);
// One frame of a fade-out: the cover at fade, then fade += step. True in the
// frame the fade ends (fade is left at 250 or more; the scene decides what
// to do with it), which is the frame the scene stores its target.
bool StepFadeOut(int16_t& fade, int step = kMenuFadeStep);

// ---- Menu input ----

enum class MenuInput : int { None = -1, Up, Down, Right, Left, Decide, Cancel };

// Whether the input is held in this frame: directions from
// GameState::inputMask, decide and cancel from GameState::actionFlags.
bool IsMenuInputDown(const GameState& game, MenuInput input);

// The edge latch over GameState::menuInputLatch. The first input of the
// order that is down acts when the latch is clear (the latch is then set)
// and nothing acts while it is set; with none of them down the latch is
// cleared. Returns the input that acts, or MenuInput::None.
MenuInput ReadLatchedInput(GameState& game, std::initializer_list<MenuInput> order);

// Hold-to-repeat of list menus over GameState::menuRepeatCounter and
// GameState::menuRepeatToggle. With none of the directions down the counter,
// the toggle and the latch are cleared and nothing acts. Otherwise the first
// direction of the order that is down acts at once, again 21 frames later and
// then every second frame. Returns the direction that acts, or
// MenuInput::None. Decide and cancel are read (latched) before this.
MenuInput ReadRepeatingDirection(GameState& game, std::initializer_list<MenuInput> directions);

// A list menu's frame: decide and cancel of the order first, edge-latched,
// then the directions with hold-to-repeat when neither is down.
MenuInput ReadListMenuInput(GameState& game, std::initializer_list<MenuInput> buttons,
                            std::initializer_list<MenuInput> directions);

// ---- Cursor sounds ----

// A direction press, also when the cursor cannot move further.
void PlayMoveSound(const GameState& game);
// Decide, confirm.
void PlayDecideSound(const GameState& game);
// Back, cancel, a refused choice.
void PlayBackSound(const GameState& game);

// ---- Music and leaving ----

// True when the scene that ran before this one (GameState::currentSceneId
// during Load) is one of the given scenes.
bool CameFrom(const GameState& game, std::initializer_list<SceneId> scenes);

// Asks for the next scene; the frame in which it is stored is this scene's
// last.
void LeaveTo(GameState& game, SceneId next);
// The same for a scene that plays the same music: the next music start is
// skipped so the piece keeps running.
void LeaveKeepingMusic(GameState& game, SceneId next);
