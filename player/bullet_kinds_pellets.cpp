/*
 * Accepts a shot and its scene and leaves both unchanged.
 */
#include "player/bullet_kinds_pellets.h"

#include "field/scene_field.h"
#include "player/bullet.h"

void UpdatePelletKind(Bullet& shot, SceneField* scene) {
  (void)shot;
  (void)scene;
}
