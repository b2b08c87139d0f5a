// The boundary between the kit's movie pictures and the video decoder. The
// decoder lives in a module of its own (libmc_movie_ffmpeg.so) that the kit
// loads on the first movie it opens: the codec libraries and the hundred
// libraries they pull in are then not mapped at every start of the game,
// only when a movie is shown. Nothing here names a decoder library's types.
#pragma once
#include <cstddef>
#include <cstdint>

// The containers the game's movies come in: each is the file extension the
// kit takes for a movie and the name of the demuxer that reads it
// (QuickTime's also reads MP4).
inline constexpr const char* kMovieContainers[] = {"avi", "mov"};

// The most pixels a movie's declared picture may have: a little over the
// 1024x768 screen the game's movies cover, whose frames then decode on one
// core within a frame or two of the game's. Every frame is held to the
// declared size, so no frame of a movie costs more than it declares.
inline constexpr int64_t kMoviePixelBudget = 1280 * 1024;

// Where a movie's bytes come from: a plain file by its real name, or, when
// `path` is null, the kit's own reads (a file inside a data archive).
struct MovieSource {
  const char* path = nullptr;
  // The name the game gave, for the container probe of an archived file.
  const char* name = "";
  void* opaque = nullptr;
  // Bytes read into buffer, 0 at the end of the file.
  int (*read)(void* opaque, uint8_t* buffer, int size) = nullptr;
  // Origin 0 (start), 1 (current), 2 (end); the new position or -1.
  int64_t (*seek)(void* opaque, int64_t offset, int origin) = nullptr;
  int64_t (*size)(void* opaque) = nullptr;
  // The most pixels the declared picture may have.
  int64_t maxPixels = kMoviePixelBudget;
};

// What decoding the next frame gave.
enum class MovieStep {
  Frame,  // the slot holds the next frame
  // The packets allowed were sent and the frame is not out yet: the next
  // call for the same slot goes on with it.
  Later,
  // The end of the track, or a damaged or truncated packet that ends it.
  End,
  // A frame of another size than the movie declares; one larger is refused
  // before its pixels are allocated. The movie cannot be played on.
  WrongSize,
  // A frame that would cost more to decode than a movie's frame may (too
  // many packets, bytes or scans for one frame), refused before the decoder
  // sees it; refusal() says why. The movie cannot be played on.
  TooCostly,
};

// One movie file opened for decoding, with two frame slots (0 and 1) the
// player alternates between: the frame shown and the one decoded ahead.
class MovieDecoder {
 public:
  virtual ~MovieDecoder() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // How long one frame stays up, from the track's frame rate.
  virtual int64_t frameMs() const = 0;
  // Decodes the next frame into the slot, sending the codec at most
  // maxPackets packets.
  virtual MovieStep Next(int slot, int maxPackets) = 0;
  // Why the last step was TooCostly.
  virtual const char* refusal() const = 0;
  // Packets handed to the codec since the open, rewinds included.
  virtual int64_t packetsSent() const = 0;
  // Frees the slot's frame.
  virtual void Drop(int slot) = 0;
  // The slot's frame start in milliseconds from the start of the track.
  virtual int64_t StartMs(int slot) = 0;
  // Goes back to the start of the track; false when the file cannot seek.
  virtual bool Rewind() = 0;
  // The slot's frame as width * height ARGB pixels, row by row; false when
  // the frame does not match the movie's size or cannot be converted.
  virtual bool ToArgb(int slot, uint32_t* argb) = 0;
};

// The module's one entry point: the decoder for the source, or null with
// the reason written (NUL-terminated) into error.
using MovieOpenFunction = MovieDecoder* (*)(const MovieSource* source, char* error, size_t errorSize);
inline constexpr const char kMovieOpenSymbol[] = "McOpenMovieDecoder";
inline constexpr const char kMovieModuleName[] = "libmc_movie_ffmpeg.so";
