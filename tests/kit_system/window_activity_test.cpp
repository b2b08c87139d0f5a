/*
 * Builds SDL window events by hand and feeds them to WindowActivity through Apply, then compares
 * what ShouldWait and closed answer. One test replays a table of event sequences, each on a fresh
 * object, so the order of the events in a row is what decides its answer. The other checks that a
 * quit or a close marks the window closed and that gaining focus later does not take this back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/system/window/window_activity.h"

namespace {

SDL_Event WindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}

}  // namespace

TEST(WindowActivity, WhenThePumpWaits) {
  struct Case {
    const char* name;
    std::vector<SDL_WindowEventID> events;
    bool waits;
  };
  // Losing focus counts only after focus was gained, so the second row does not wait while the
  // fourth does. Restoring a minimised window is not enough when focus was lost meanwhile.
  const Case cases[] = {
      {"fresh window", {}, false},
      {"never focused, then lost focus", {SDL_WINDOWEVENT_FOCUS_LOST}, false},
      {"focused", {SDL_WINDOWEVENT_FOCUS_GAINED}, false},
      {"focused then lost", {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST}, true},
      {"focus back", {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
      {"minimised without focus", {SDL_WINDOWEVENT_MINIMIZED}, true},
      {"restored", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, false},
      {"hidden", {SDL_WINDOWEVENT_HIDDEN}, true},
      {"shown again", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, false},
      {"restored but in the background",
       {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED},
       true},
      {"closed while minimised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_CLOSE}, false},
  };
  for (const Case& c : cases) {
    WindowActivity activity;
    for (auto id : c.events) activity.Apply(WindowEvent(id));
    EXPECT_EQ(activity.ShouldWait(), c.waits) << c.name;
  }
}

TEST(WindowActivity, QuitAndCloseAreFinal) {
  WindowActivity byQuit;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  byQuit.Apply(quit);
  EXPECT_TRUE(byQuit.closed());

  WindowActivity byClose;
  byClose.Apply(WindowEvent(SDL_WINDOWEVENT_CLOSE));
  byClose.Apply(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_TRUE(byClose.closed());
  EXPECT_FALSE(byClose.ShouldWait());

  // An event of another type must leave the window open.
  WindowActivity other;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  other.Apply(key);
  EXPECT_FALSE(other.closed());
}
