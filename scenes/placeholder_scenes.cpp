// PLACEHOLDER scenes until their modules land (see the header).
#include "scenes/placeholder_scenes.h"

#include "core/game_state.h"

namespace placeholder {

namespace {
constexpr const char* kMenuBackdrop1 = "res/gsx/bg/common/bg_1.png";
constexpr const char* kMenuBackdrop3 = "res/gsx/bg/common/bg_3.png";
}  // namespace

PictureScene::PictureScene(Nemesis* owner, std::initializer_list<const char*> paths) {
  frame = owner;
  for (const char* path : paths) pictures.LoadPicture(path);
}

// Load runs after the base constructor has set the frame and loaded both pictures.
SceneEndRoll::SceneEndRoll(Nemesis* owner) : PictureScene(owner, {kMenuBackdrop1, kMenuBackdrop3}) {
  Load();
}

// A Load override in a class derived from this one is not reached here, because that part is not
// yet built.
SceneLoadingInConstructor::SceneLoadingInConstructor(Nemesis* owner) {
  frame = owner;
  Load();
}

}  // namespace placeholder
