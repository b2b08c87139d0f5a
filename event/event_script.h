// The event engine: one heap object per running event, made by the story
// scene or by the field with an event number and its owner. It loads the
// script "patch1/evx/<number>.txt" at once; then, once a frame, Run draws
// its picture layers on top of what the owner drew and executes the line it
// stands on. The owner ends it by deleting it, which releases its handles.
#pragma once
#include <cstdint>

#include "event/event_types.h"
#include "event/script_lines.h"
#include "platform/kit_types.h"
#include "platform/owned_handle.h"

class SceneBase;
class ScriptLineSource;

constexpr int kPortraitSlots = 4;
constexpr int kPortraitFaces = 5;
constexpr int kDotSlots = 10;
constexpr int kMistCopies = 4;
constexpr int kEventSoundSlots = 3;
constexpr int kSpeakerNameSize = 20;

class EventScript {
 public:
  // Resets every member to its start value, then loads the script (a
  // missing or unreadable one leaves no line: the engine draws and waits).
  EventScript(uint8_t eventNumber, SceneBase* owner);
  // For tools that fill the tables from a line source of their own: the
  // same engine with no line, and no script file looked for.
  struct Unloaded {};
  EventScript(uint8_t eventNumber, SceneBase* owner, Unloaded);
  // Releases every handle still held, in Release's order.
  ~EventScript();
  EventScript(const EventScript&) = delete;
  EventScript& operator=(const EventScript&) = delete;

  // Fills the line tables from the script file and closes it.
  void Load();
  // Fills the line tables from a line source: lineCount lines, the empty
  // and TAB-only lines left out, at most 1024.
  void LoadFrom(ScriptLineSource& source);

  // One frame: every layer is drawn, then the current line runs. The scene
  // is the field for field events and none for the story scene.
  void Run(SceneBase* scene);
  // The drawing half of Run.
  void DrawLayers();
  // The executing half of Run.
  void ExecuteLine(SceneBase* scene);

  // The current line is done: on to the next one from its start.
  void NextLine();
  // Moves to the line after the first line, from the current one on and at
  // most 1000 lines after it, whose command is the label. Without one the
  // engine stays on the current line.
  void JumpToLabel(const char* label);

  // Deletes every kit handle the engine holds, in a fixed order, and leaves
  // the slots 0. The destructor calls it, so that order is kept.
  void Release();

  // The texts of the current line: its command and argument n (1..4).
  const char* Command() const;
  // The keyword of the current line, -1 when it has none.
  int Keyword() const;
  const char* Argument(int n) const;
  // Argument n read as a number.
  int32_t NumberArgument(int n) const;

  // ---- Members, in their order of declaration ----
  SceneBase* owner = nullptr;  // receives the effects some commands request
  OwnedHandle scriptFile;      // the script file while it loads
  uint8_t eventNumber = 0;
  OwnedHandle windowPicture;
  OwnedHandle namePlatePicture;
  OwnedHandle portraitPictures[kPortraitSlots][kPortraitFaces];  // [slot - 1][PortraitFace]
  OwnedHandle dotSheets[kDotSlots];
  OwnedHandle backPicture;
  OwnedHandle telopPicture;
  uint8_t portraitFace[kPortraitSlots] = {};  // PortraitFace

  // Sprite characters, by slot.
  int16_t dotSize[kDotSlots] = {};  // DotSize
  CharDotPos dotPos[kDotSlots];
  uint8_t dotVisible[kDotSlots] = {};
  int16_t dotAnim[kDotSlots] = {};  // DotAnim
  int16_t dotPhase[kDotSlots] = {};
  int16_t dotFacing[kDotSlots] = {};  // 1 = mirrored
  int16_t dotMoveDistance[kDotSlots] = {};
  uint8_t dotBobDown[kDotSlots] = {};
  uint8_t dotBobTimer[kDotSlots] = {};
  float dotBobSteps[kDotSlots] = {};

  // Where a field event was triggered (0 in story scenes).
  float originX = 0.0f;
  float originY = 0.0f;

  // Mist: two pictures, four drifting copies.
  OwnedHandle mistPictures[2];
  int32_t mistX[kMistCopies] = {};
  int32_t mistY[kMistCopies] = {};
  uint8_t mistOn = 0;

  // White flash.
  uint8_t flashMode = 0;  // FlashMode
  int16_t flashTimer = 0;

  // Event scroll: subtracted from x and added to y of the sprite characters
  // and the 2D backdrop.
  int32_t scrollX = 0;
  int32_t scrollY = 0;
  int32_t scrollMoveDistance = 0;

  // Loader work space: the line read and the tokeniser's place in it.
  char lineBuffer[kScriptLineBufferSize] = {};
  int32_t tokenPos = 0;

  ScriptLineTables lines;

  // Talk text.
  int32_t lineAlpha[2] = {255, 255};
  uint8_t keyLatch = 0;
  char lineText[2][kScriptArgumentSize] = {};
  uint8_t windowShown = 0;
  char speakerName[kSpeakerNameSize] = {};

  // Switches.
  uint8_t nameShown = 0;
  uint8_t letterboxOn = 0;
  uint8_t blackOn = 0;
  uint8_t telopRunning = 0;
  uint8_t telopRow = 0;  // 0 = none
  uint8_t backdrop3DOn = 0;
  OwnedHandle backdropModel;

  int16_t lineCount = 0;
  int16_t currentLine = 0;

  int32_t windowAlpha = 0;
  // Entry s - 1 holds the x of portrait slot s; the fifth is not used.
  PortraitPos portraitPos[kPortraitSlots + 1] = {{-640, 0}, {1040, 0}, {-640, 0}, {1040, 0}, {0, 0}};
  uint8_t portraitFocus[kPortraitSlots] = {};

  int16_t subStep = 0;
  uint8_t lineStart = 1;
  int16_t lineTimer = 0;

  int16_t fadeLevel = 0;
  uint8_t fadeOn = 0;
  uint8_t backOn = 0;
  uint8_t darkText = 0;

  OwnedHandle eventSounds[kEventSoundSlots];
  uint8_t footstepsOn = 1;
};
