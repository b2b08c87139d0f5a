// A movie picture: one decoder per handle (two handles on one file play
// independently) and the frame textures the draws read.
//
// The frame shown is a function of the play position alone: the position
// runs with the kit clock while the movie plays, and the frame shown is the
// last one that starts at or before it. Frames are decoded on the game
// thread as the position reaches them, one frame ahead (the stream table
// the files come through belongs to the game thread). On the real clock a
// call decodes at most a few frames and hands the decoder at most a few
// packets (a frame left unfinished is taken up by the next call), so a slow
// spell makes the movie lag rather than the game stall; on the harness's
// virtual clock it always catches up, so a run is the same every time. Each
// packet is held to what a frame may cost (its bytes, its JPEG scans, the
// packets in one frame's time), counted by the decoder, not timed.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/kit_handles.h"
#include "platform/movie/movie_stream.h"

// Where a movie is in its life. A movie that fails (a frame of another size
// than it declares, a frame that costs more to decode than a frame may, a
// frame that cannot be converted, no way back to its start) is said once
// and given up: its decoder is freed, it shows nothing and stays stopped,
// and starts and seeks are refused without touching the file. Only a new
// load (the scene that plays it starting again) tries the file again. A
// movie that ends, even at a damaged packet, can be rewound and played
// again. The kit's end releases every movie as given up.
enum class MovieState {
  Stopped,  // showing a frame, its position held (loaded, or sought)
  Playing,  // its position runs with the kit clock
  Ended,    // its last frame has had its time on screen
  GivenUp,
};

class MoviePlayer : public KitResource {
 public:
  // nullptr (with the reason on stderr) for a movie that cannot be played.
  static std::unique_ptr<MoviePlayer> Load(const char* path);
  ~MoviePlayer() override;
  MoviePlayer(const MoviePlayer&) = delete;
  MoviePlayer& operator=(const MoviePlayer&) = delete;

  const std::string& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Frames decoded since the load, rewinds included (for tests and
  // benchmarks: what the decoder really did, not what the clock implies).
  int64_t framesDecoded() const { return framesDecoded_; }
  // Packets handed to the decoder since the load, rewinds included.
  int64_t packetsSent() const;
  MovieState state() const { return state_; }

  // The most one call may decode: frames handed out and packets sent.
  struct DecodeBudget {
    int frames;
    int packets;
  };

  // False when the movie has been given up.
  bool Start(uint64_t nowMs);
  // To the frame showing at positionMs (0: the first frame); playing goes
  // on from there if it was on. False when the movie cannot go back (it is
  // then stopped).
  bool Seek(uint64_t nowMs, int64_t positionMs);
  bool Playing(uint64_t nowMs);
  SDL_Texture* Texture(uint64_t nowMs, bool mirrored);
  // Frees the decoder and textures while the kit's files and renderer are
  // still up (the kit's end); the player then shows nothing and is stopped.
  void Release();

 private:
  MoviePlayer() = default;
  int64_t Position(uint64_t nowMs) const;
  bool givenUp() const { return state_ == MovieState::GivenUp; }
  // Says why the movie fails and gives it up.
  void GiveUp(const char* reason);
  enum class FrameResult {
    Frame,  // the slot holds the next frame, counted
    Later,  // the packets allowed are spent, the frame not out yet
    None,   // the end, or the movie is given up
  };
  // The next frame of the stream, sending at most *packets packets (which
  // it takes off).
  FrameResult NextFrame(int slot, int* packets);
  bool ShowFirstFrame();
  // Shows the last frame starting at or before `position`, decoding within
  // the budget.
  void DecodeUpTo(int64_t position, DecodeBudget budget);
  void Advance(uint64_t nowMs);
  bool Upload(bool mirrored);

  std::string path_;
  std::unique_ptr<MovieStream> stream_;
  // The decoder's frame slots: the frame shown and the one decoded ahead.
  int shown_ = 0;
  int ahead_ = 1;  // decoded, not yet reached
  int64_t shownMs_ = 0;
  int64_t aheadMs_ = 0;
  bool haveAhead_ = false;
  bool lastDecoded_ = false;  // the decoder has no frame after `ahead_` / `shown_`
  MovieState state_ = MovieState::Stopped;
  uint64_t startClockMs_ = 0;
  int64_t startPositionMs_ = 0;
  int64_t stoppedPositionMs_ = 0;
  int width_ = 0;
  int height_ = 0;
  // [mirrored]; each is made on first need and refreshed when stale.
  SDL_Texture* textures_[2] = {};
  bool fresh_[2] = {};
  std::vector<uint32_t> argb_;
  bool argbFresh_ = false;
  uint32_t generation_ = 0;
  int64_t framesDecoded_ = 0;
  // The packets sent by the streams a seek replaced.
  int64_t packetsSentBefore_ = 0;
};
