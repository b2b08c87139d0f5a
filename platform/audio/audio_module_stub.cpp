// Placeholder until the audio module lands: lets KitInit link.
#include "platform/kit_internal.h"
int KitAudioStart() { return 0; }
void KitAudioStop() {}
