// The size and cell layout of each demo picture, by file name pattern. The
// game's code cuts fixed cells out of its sprite sheets, so each sheet must
// be at least as large as its cells reach; the grid drawn in follows the
// cell size so that a misplaced cell shows on a screenshot.
#pragma once
#include <span>
#include <string>

enum class PictureStyle {
  Sheet,   // translucent cells with their index, grid and name
  Screen,  // a full opaque screen: flat colour, grid and name
  Faint,   // dark and translucent: drawn additively over whole screens
  Digits,  // the digit sheet: real digit glyphs in the exact cells
  Mist,    // transparent but for rows of soft white clouds (demo_field_scene.h)
  Mansion, // the mansion's floors and map frames (demo_mansion_pictures.h)
  Arrows,  // an up and a down arrowhead in two cells one above the other
  Twinkles, // transparent but for a small twinkle at the corner of each cell of the first row
  Dark,    // one flat dark colour, opaque: a base the game writes its own
           // text on, or lays its map over
  Panels,  // opaque cells in a near-black shade, their tints alone marking
           // them (no grid, number or name): the windows of words
  Pane,    // each cell a flat light pane, translucent: laid over a menu's
           // chosen row, it lights the row's words through it
};

// One cell of a sheet whose cells are not a grid.
struct PictureCell {
  int x, y, width, height;
};

// The level dim words are drawn at where a picture names none.
constexpr int kDimLevel = 150;

// Words a picture of text shows in a rectangle (a menu's row label), drawn
// over the cells and centred in it. Dim words are grey: those of a cell the
// game shows for every row, over which it lays the chosen row's own cell
// with the words bright.
struct PictureLabel {
  int x, y, width, height;
  const char* text;
  bool dim = false;
};

// How a panel looks.
enum class PanelLook {
  Cell,        // a cell of its own, numbered
  Hollow,      // only its border: a frame the game lays around what shows through it
  Outline,     // the same in white between black edges: a cursor that shows on any colour
  Star,        // a four-pointed star filling the cut, gold with a dark edge
  PointRight,  // an arrowhead filling the cut, pointing right (at the chosen row's words)
  PointLeft,   // the same, pointing left
  Pane,        // a light pane with a white border (PictureStyle::Pane's), laid over a chosen row
};

// A part of a sheet the game cuts whole (a window's panel): drawn over the
// cells as one cell of its own, `shownWidth` wide from the cut's left edge;
// the rest of the cut stays transparent, for a cut the game places so that
// it runs past the screen's right edge.
struct PicturePanel {
  PictureCell cut;
  int shownWidth;
  PanelLook look = PanelLook::Cell;
};

struct PictureSize {
  // A path as written without "./"; '*' matches any run of characters other
  // than '/'. Compared without regard to case.
  const char* pattern;
  int width;
  int height;
  int cellWidth;  // 0: one cell, the whole picture
  int cellHeight;
  PictureStyle style = PictureStyle::Sheet;
  // When set, the cells drawn instead of the grid.
  std::span<const PictureCell> cells = {};
  // Each cell also shows its pixel origin ("x,y") under its number and
  // name, so a capture tells which cell a sprite was cut from.
  bool originLabels = false;
  // When set, cell i also carries title i in large letters across its
  // middle: the text a picture of text (the telop's strips) shows.
  std::span<const char* const> titles = {};
  // Drawn last: words as the game draws its own text (the kit's default
  // font, white with a black edge), each centred in its rectangle over the
  // cell; such a picture leaves its name out of its cells, where the words
  // go, and a cell that holds words bears no number.
  std::span<const PictureLabel> words = {};
  // Drawn over the cells, before the words; numbered on from its cells (a
  // hollow one or an arrowhead bears no number).
  std::span<const PicturePanel> panels = {};
  // Left transparent after the cells are drawn, before the panels: a
  // highlight the game lays over a menu's rows, which shows the rows through
  // it.
  std::span<const PictureCell> clear = {};
  // The game writes its own text, or lays menu words, over this picture: it
  // is drawn in a dark shade, its cells marked by their tints alone (no grid
  // lines), and only its first cell bears its number and the picture's name
  // (none across the middle).
  bool wordsOver = false;
  // How grey its dim words are: the kit's white at this level (0 to 255),
  // its black edge kept black.
  int dimLevel = kDimLevel;
};

// The default for a file no pattern names.
constexpr PictureSize kDefaultPictureSize = {"*", 256, 256, 64, 64, PictureStyle::Sheet};

// The first pattern matching the path (without "./"), else the default.
const PictureSize& PictureSizeFor(const std::string& path);
std::span<const PictureSize> PictureSizeTable();
bool MatchesPattern(const char* pattern, const std::string& path);

// The skin and background sets the demo provides (the stage files name
// them; 19 is where set 9 goes for character 2 and the ghost route).
std::span<const int> DemoSkinSets();
std::span<const int> DemoBackgroundSets();
