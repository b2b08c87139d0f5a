// Whether a start may try Wayland: only where its client library can find
// a display, so a start without one hears that no display was found, not
// the library's line about the runtime folder.
#include <gtest/gtest.h>

#include "platform/system/window/wayland_display.h"

TEST(WaylandDisplay, ADisplayIsFoundByAnAbsoluteSocketOrANameInAnAbsoluteRuntimeFolder) {
  const struct {
    const char* display;
    const char* runtime;
    bool connects;
  } cases[] = {
      // A `su` or `sudo` shell of a Wayland session: the session's socket by
      // its path, no runtime folder of its own.
      {"/run/user/1000/wayland-0", nullptr, true},
      {"/run/user/1000/wayland-0", "", true},
      {"/run/user/1000/wayland-0", "relative", true},
      // The library's default name, or a given one, in the runtime folder.
      {nullptr, "/run/user/1000", true},
      {"wayland-1", "/run/user/1000", true},
      {"", "/run/user/1000", true},
      // Nowhere to look.
      {nullptr, nullptr, false},
      {"wayland-0", nullptr, false},
      {"wayland-0", "", false},
      {"wayland-0", "run/user/1000", false},
      {"", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(KitWaylandCanConnect(c.display, c.runtime), c.connects)
        << "WAYLAND_DISPLAY=" << (c.display ? c.display : "(unset)")
        << " XDG_RUNTIME_DIR=" << (c.runtime ? c.runtime : "(unset)");
  }
}
