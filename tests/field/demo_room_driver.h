// A player driven through a demo room by pad input on the field fixture:
// the room's stage and the demo field events are written into the folder,
// the field starts with a prepared slot loaded (by default the first
// character's: every skill but (1, 1), so a tap of strike strokes), and
// each frame a policy picks
// the pad mask the frame reads. Along the way it notes which enemies
// attacked: an enemy's shot appeared beside it, or its body touched the
// player where a touch hurts.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/field_fixture.h"

inline constexpr int kPadJump = kPadButton2;
inline constexpr int kPadStrike = kPadButton1;  // also decide

class DemoRoomDriver {
 public:
  // slot 1 or 2: the prepared slot of that character.
  DemoRoomDriver(int area, int stage, int slot = 1);

  FieldFixture& fixture() { return fixture_; }
  SceneField& field() { return fixture_.field(); }
  Player& player() { return fixture_.field().player; }

  // The pad mask of a frame, from the field as the last frame left it.
  using PadPolicy = std::function<int(SceneField&)>;
  // Runs at most `frames` frames, the player's hit points kept full (a
  // witness that never falls), until `done` says so. Returns frames run.
  int Run(int frames, const PadPolicy& pad, const std::function<bool(SceneField&)>& done = {});

  // Enemies seen attacking so far.
  bool Attacked(const Enemy* enemy) const { return attackers_.count(enemy) != 0; }

  // Right held, a jump held for 16 frames whenever the walk has stood
  // still for 10 frames (a step, a wall, a pit's side): the plainest walk
  // through a room. One call a frame.
  int PlainWalkRight();

 private:
  void NoteAttacks(SceneField& field);

  struct Place {
    const Enemy* enemy;
    float x, y;  // the hit rectangle's centre
  };

  FieldFixture fixture_;
  int walkFrame_ = 0;
  int jumpUntil_ = -10;
  int stillFrames_ = 0;
  float lastX_ = 0.0f;
  std::set<const Bullet*> knownShots_;
  std::set<const Enemy*> attackers_;
  std::vector<Place> lastPlaces_;
};

// A label for an enemy in failure messages: its type and place.
std::string Describe(const Enemy& enemy);
