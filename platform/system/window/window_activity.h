// Whether the window is closed, minimised or in the background: decides when
// the message pump returns -1 and when it waits.
#pragma once
#include <SDL.h>

class WindowActivity {
 public:
  // Applies one SDL event (window and quit events; others are ignored).
  void Apply(const SDL_Event& event);
  bool closed() const { return closed_; }
  // True while the pump should wait: minimised or hidden, or in the
  // background after the window has had the focus at least once. A window
  // that never got the focus (a display without a window manager) never
  // waits.
  bool ShouldWait() const { return !closed_ && (minimised_ || (hadFocus_ && !focused_)); }

 private:
  bool closed_ = false;
  bool minimised_ = false;
  bool focused_ = false;
  bool hadFocus_ = false;
};
