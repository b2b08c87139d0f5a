// Placeholder until the movie module lands: lets KitInit link.
#include "platform/kit_internal.h"
int KitMovieStart() { return 0; }
void KitMovieStop() {}
