#pragma once
// The texts of a graphics frame as lines, for the faces that show a frame as
// text (the plain face's lines, the page's text). The two differ on purpose:
// the plain face writes a frame's new texts as they stand on the screen, top to
// bottom, which is how they read on a teletype; the page gives them in the
// order drawn, which is the order the program meant them to be read in.

#include <vector>

#include "graphics/graphics.h"

namespace mathsol {

enum class TextOrder {
  kAsDrawn,     ///< the order the program drew them in
  kTopToBottom  ///< by the middle of each text's height; texts level with each other as drawn
};

/// texts in the order given.
std::vector<graphics::DrawnText> texts_in_order(std::vector<graphics::DrawnText> texts,
                                                TextOrder order);

}  // namespace mathsol
