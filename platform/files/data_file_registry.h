// The data files open through KitOpenFile (internal to the files module).
#pragma once

// Closes the stream of every open data file, so none is left on a file
// layer that is about to end; their handles stay and read as at the end.
void KitCloseAllDataFiles();
