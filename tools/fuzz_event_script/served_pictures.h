// A file layer for the field-event fuzz target: every picture the game asks for
// (a path ending in .png, .bmp, .jpg or .jpeg, any letter case) is served from
// memory, a picture made here of the size the demo data set gives the file (up
// to 128 pixels a side), so that the field's draws reach the kit's own software
// drawing without a data set on disk. Every other file is read from the plain
// file system as without the layer.
#pragma once

// Registers the layer for the next KitInit.
void ServeMadePictures();
