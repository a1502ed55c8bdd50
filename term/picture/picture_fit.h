#pragma once
// Where a picture of the framebuffer goes on a terminal: scaled to the terminal's
// pixel size, its aspect kept, never larger than the largest picture the terminal
// takes, centred a text row short of the bottom, so that the cursor line after it
// never scrolls the screen.

#include "term/session/terminal_size.h"

namespace mathsol {

/// The largest picture a terminal takes, in pixels (0: no limit).
struct PictureLimit {
  int width = 0;
  int height = 0;
};

/// What a sixel terminal that does not tell its limit is taken to take (xterm's default).
inline constexpr PictureLimit kAssumedSixelLimit = {1000, 1000};

struct PictureFit {
  int width = 0;    ///< the picture's width in pixels
  int height = 0;   ///< its height in pixels, a whole number of sixel bands (6 rows)
  int columns = 0;  ///< the cells it covers
  int rows = 0;
  int top = 0;       ///< the cell row its top-left corner stands in (from 0)
  int left = 0;      ///< the cell column
  double scale = 0;  ///< the picture's pixels to one of the frame's, across and down
  /// False when the terminal is too small to show a picture at all.
  bool usable() const { return width >= 16 && height >= 12; }
  /// True when no row or column of the frame is dropped: an 8x8 text stays legible.
  bool full_size() const { return usable() && scale >= 1; }
};

/// Where the cell size is not told, a cell of 8x16 pixels is assumed.
inline constexpr int kAssumedCellWidth = 8;
inline constexpr int kAssumedCellHeight = 16;

/// Fits a picture of frame_width x frame_height pixels onto the terminal, within limit.
PictureFit fit_picture(const TerminalSize& size, int frame_width, int frame_height,
                       PictureLimit limit = {});

}  // namespace mathsol
