#include "platform/movie/movie_player.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "platform/graphics/graphics_state.h"
#include "platform/kit_files.h"
#include "platform/kit_internal.h"
#include "platform/movie/movie_registry.h"
#include "platform/system/kit_state.h"

namespace {

// What one call may decode on the real clock: enough to keep up after a
// long frame, few enough that a stall costs the game a few milliseconds.
// The packets bound the work of frames the decoder is slow to hand out
// (one packet a frame for the game's movies, and a few held back by a
// decoder that reorders frames); each packet is held to what a frame may
// cost by the decoder.
constexpr MoviePlayer::DecodeBudget kRealClockBudget = {3, 6};
constexpr MoviePlayer::DecodeBudget kUnbounded = {INT_MAX, INT_MAX};

}  // namespace

std::unique_ptr<MoviePlayer> MoviePlayer::Load(const char* path) {
  std::string error;
  std::unique_ptr<MovieStream> stream = MovieStream::Open(path, &error);
  if (stream == nullptr) {
    KitReportDataFileProblem("movie", path, error.c_str());
    return nullptr;
  }
  std::unique_ptr<MoviePlayer> player(new MoviePlayer());
  player->path_ = path;
  player->width_ = stream->width();
  player->height_ = stream->height();
  player->stream_ = std::move(stream);
  player->generation_ = KitGfx().generation;
  KitMovieRegistry().insert(player.get());
  if (!player->ShowFirstFrame()) {
    // A movie given up has been said already.
    if (!player->givenUp()) KitReportDataFileProblem("movie", path, "no frame can be decoded");
    return nullptr;
  }
  return player;
}

void MoviePlayer::GiveUp(const char* reason) {
  KitReportDataFileProblem("movie", path_.c_str(), reason);
  Release();
}

MoviePlayer::~MoviePlayer() {
  Release();
  KitMovieRegistry().erase(this);
}

void MoviePlayer::Release() {
  if (KitGraphicsReady() && generation_ == KitGfx().generation) {
    for (SDL_Texture*& texture : textures_) {
      if (texture != nullptr) SDL_DestroyTexture(texture);
    }
  }
  textures_[0] = textures_[1] = nullptr;
  if (stream_ != nullptr) packetsSentBefore_ += stream_->packetsSent();
  stream_.reset();
  state_ = MovieState::GivenUp;
  haveAhead_ = false;
  lastDecoded_ = true;
}

int64_t MoviePlayer::packetsSent() const {
  return packetsSentBefore_ + (stream_ != nullptr ? stream_->packetsSent() : 0);
}

int64_t MoviePlayer::Position(uint64_t nowMs) const {
  if (state_ != MovieState::Playing) return stoppedPositionMs_;
  return startPositionMs_ + int64_t(nowMs - startClockMs_);
}

MoviePlayer::FrameResult MoviePlayer::NextFrame(int slot, int* packets) {
  const int64_t sentBefore = stream_->packetsSent();
  const MovieStep step = stream_->Next(slot, *packets);
  *packets -= int(std::min<int64_t>(stream_->packetsSent() - sentBefore, *packets));
  switch (step) {
    case MovieStep::Frame:
      ++framesDecoded_;
      return FrameResult::Frame;
    case MovieStep::Later:
      return FrameResult::Later;
    case MovieStep::End:
      return FrameResult::None;
    case MovieStep::TooCostly:
      GiveUp(stream_->refusal());
      return FrameResult::None;
    case MovieStep::WrongSize:
      break;
  }
  const std::string reason =
      "a frame is not the " + std::to_string(width_) + "x" + std::to_string(height_) + " the movie declares";
  GiveUp(reason.c_str());
  return FrameResult::None;
}

bool MoviePlayer::ShowFirstFrame() {
  haveAhead_ = false;
  lastDecoded_ = false;
  argbFresh_ = fresh_[0] = fresh_[1] = false;
  int packets = kUnbounded.packets;
  if (NextFrame(shown_, &packets) != FrameResult::Frame) {
    lastDecoded_ = true;
    return false;
  }
  shownMs_ = stream_->StartMs(shown_);
  return true;
}

void MoviePlayer::DecodeUpTo(int64_t position, DecodeBudget budget) {
  for (;;) {
    if (!haveAhead_) {
      if (lastDecoded_ || budget.frames-- <= 0) break;
      const FrameResult got = NextFrame(ahead_, &budget.packets);
      if (got == FrameResult::Later) break;
      if (got == FrameResult::None) {
        lastDecoded_ = true;
        break;
      }
      aheadMs_ = stream_->StartMs(ahead_);
      haveAhead_ = true;
    }
    if (aheadMs_ > position) break;
    std::swap(shown_, ahead_);
    stream_->Drop(ahead_);
    shownMs_ = aheadMs_;
    haveAhead_ = false;
    argbFresh_ = fresh_[0] = fresh_[1] = false;
  }
}

void MoviePlayer::Advance(uint64_t nowMs) {
  if (state_ != MovieState::Playing) return;
  const int64_t position = Position(nowMs);
  DecodeUpTo(position, KitVirtualClock() ? kUnbounded : kRealClockBudget);
  if (givenUp()) return;
  // Ended once the last frame has had its time on screen.
  if (lastDecoded_ && !haveAhead_ && position >= shownMs_ + stream_->frameMs()) {
    state_ = MovieState::Ended;
    stoppedPositionMs_ = position;
  }
}

bool MoviePlayer::Start(uint64_t nowMs) {
  switch (state_) {
    case MovieState::GivenUp: return false;
    case MovieState::Playing: return true;
    case MovieState::Stopped:
    case MovieState::Ended: break;
  }
  state_ = MovieState::Playing;
  startClockMs_ = nowMs;
  startPositionMs_ = stoppedPositionMs_;
  Advance(nowMs);
  return !givenUp();
}

bool MoviePlayer::Seek(uint64_t nowMs, int64_t positionMs) {
  if (givenUp()) return false;
  if (!stream_->Rewind()) {
    // A file the container cannot seek in starts over from a fresh open.
    std::string error;
    std::unique_ptr<MovieStream> again = MovieStream::Open(path_.c_str(), &error);
    if (again == nullptr || again->width() != width_ || again->height() != height_) {
      GiveUp("cannot go back to the start");
      return false;
    }
    packetsSentBefore_ += stream_->packetsSent();
    stream_ = std::move(again);
  }
  if (!ShowFirstFrame()) {
    // It showed a first frame when it was loaded.
    if (!givenUp()) GiveUp("no frame can be decoded after going back to the start");
    return false;
  }
  const int64_t position = std::max<int64_t>(positionMs, 0);
  // An explicit seek may take its time: it decodes up to the frame it names.
  if (position > 0) DecodeUpTo(position, kUnbounded);
  if (givenUp()) return false;
  // Playing goes on from the new position; an ended movie is stopped there.
  if (state_ == MovieState::Ended) state_ = MovieState::Stopped;
  stoppedPositionMs_ = position;
  startPositionMs_ = position;
  startClockMs_ = nowMs;
  return true;
}

bool MoviePlayer::Playing(uint64_t nowMs) {
  Advance(nowMs);
  return state_ == MovieState::Playing;
}

SDL_Texture* MoviePlayer::Texture(uint64_t nowMs, bool mirrored) {
  Advance(nowMs);
  return Upload(mirrored) ? textures_[mirrored] : nullptr;
}

bool MoviePlayer::Upload(bool mirrored) {
  if (givenUp() || !KitGraphicsReady() || generation_ != KitGfx().generation) return false;
  SDL_Texture*& texture = textures_[mirrored];
  if (texture == nullptr) {
    texture = SDL_CreateTexture(KitRenderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_,
                                height_);
    if (texture == nullptr) {
      KitReportSdlError("creating a movie texture");
      return false;
    }
    fresh_[mirrored] = false;
  }
  if (fresh_[mirrored]) return true;
  if (!argbFresh_) {
    argb_.resize(size_t(width_) * height_);
    if (!stream_->ToArgb(shown_, argb_.data())) {
      GiveUp("a frame cannot be converted");
      return false;
    }
    argbFresh_ = true;
  }
  const uint32_t* pixels = argb_.data();
  std::vector<uint32_t> flipped;
  if (mirrored) {
    flipped = argb_;
    for (int y = 0; y < height_; ++y) {
      uint32_t* row = flipped.data() + size_t(y) * width_;
      std::reverse(row, row + width_);
    }
    pixels = flipped.data();
  }
  if (SDL_UpdateTexture(texture, nullptr, pixels, width_ * 4) != 0) {
    KitReportSdlError("uploading a movie frame");
    return false;
  }
  fresh_[mirrored] = true;
  return true;
}
