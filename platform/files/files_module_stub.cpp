// Placeholder until the files module lands: lets KitInit link.
#include "platform/kit_internal.h"
int KitFilesStart() { return 0; }
void KitFilesStop() {}
