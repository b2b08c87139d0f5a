// Whether Wayland's client library can find a display to connect to, from
// the two variables it reads: WAYLAND_DISPLAY, an absolute socket path or a
// name in XDG_RUNTIME_DIR (the folder itself must be absolute). Without
// either it cannot connect, and before failing it prints a line of its own
// ("error: XDG_RUNTIME_DIR is invalid or not set in the environment.") that
// points away from the cause a player must hear of: no display was found.
// An absolute WAYLAND_DISPLAY needs no runtime folder, as in a `su` or
// `sudo` shell of a Wayland session that names the session's socket.
#pragma once

// Either may be null (unset).
bool KitWaylandCanConnect(const char* waylandDisplay, const char* runtimeFolder);
