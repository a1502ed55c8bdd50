#pragma once
// The texts of one screen (what was drawn since an initgraph) and what is worked
// out from them only when they are looked at: each text is recorded as it is
// drawn, placed (its box worked out) when the texts are next looked at, and put
// into the pixels when the frame is next asked for, each text once. The gothic
// font is looked for when the first text in it is placed, at most once a screen,
// so that a run that never looks at its texts never reads the font. Until then a
// text is its characters in one buffer of the screen's and a few numbers: a run
// that never looks (the stream face) allocates nothing for its screens once the
// first has made the room.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/data_files.h"
#include "graphics/driver_file.h"
#include "graphics/framebuffer.h"
#include "graphics/stroke_font.h"

namespace mathsol::graphics {

/// The font number of the gothic stroked font; every other one but 0 is drawn
/// in the 8x8 font at size 1.
constexpr int kGothicFont = 4;

/// One text drawn since the last initgraph, as it was asked for and where it went.
/// The box of a stroked text runs from its capitals' top down to its baseline;
/// ascenders and descenders reach beyond it.
struct DrawnText {
  std::string text;
  int x = 0, y = 0;  ///< the point given to outtextxy
  int colour = 15;
  int font = 0;           ///< the font drawn in, 0: the 8x8 font; 4: the gothic stroked font
  int size = 1;           ///< the magnification drawn at
  int left = 0, top = 0;  ///< the box the text covers on the framebuffer
  int width = 0, height = 0;
};

/// A text as outtextxy was asked to draw it, with the settings then in force.
struct AskedText {
  std::string_view text;
  int x = 0, y = 0;
  int colour = 15, font = 0, size = 1;
  int justify_h = 0,
      justify_v = 2;  ///< horizontal 0 left, 1 centre, 2 right; vertical 0 bottom, 1 centre, 2 top
};

class ScreenTexts {
 public:
  /// files: where the gothic font is loaded from.
  explicit ScreenTexts(DataFiles& files) : files_(files) {}

  /// Starts a new screen with no texts, its font in directory (a DOS path), and
  /// a blank frame.
  void clear(std::string_view directory);
  /// Records a text as it was asked for.
  void add(const AskedText& asked);

  /// The texts, placed, in the order drawn.
  const std::vector<DrawnText>& placed();
  /// The screen with every text drawn in it; glyphs: the 8x8 font (null while no
  /// driver was loaded, and so no text drawn).
  const Framebuffer& frame(const GlyphSet8x8* glyphs);
  /// Why the gothic font could not be loaded, once a text needed it; else empty.
  const std::string& font_error() const;

 private:
  /// A text not placed yet: as it was asked for, its characters in chars_.
  struct Unplaced {
    std::size_t at, length;  ///< of its characters in chars_
    int x, y, colour, font, size, justify_h, justify_v;
  };
  /// Where a placed text's drawing starts: its box's corner before it was held to int.
  struct Origin {
    long long left, top;
  };

  /// The gothic font of the screen's directory, loaded when first asked for;
  /// null when it cannot be.
  const StrokeFont* gothic_font();
  /// Works out the box of a text, in font when given, else in the 8x8 font.
  void place(const Unplaced& u, const StrokeFont* font);
  /// Draws the placed texts that are not in the frame yet.
  void render(const GlyphSet8x8* glyphs);

  DataFiles& files_;
  std::string directory_;
  const DataFiles::FontOutcome* gothic_ = nullptr;  // looked for on this screen

  std::vector<Unplaced> unplaced_;      // drawn after the last text placed
  std::string chars_;                   // the characters of unplaced_
  std::vector<DrawnText> texts_;        // placed
  std::vector<Origin> origins_;         // of texts_
  std::unique_ptr<Framebuffer> frame_;  // made when first asked for
  std::size_t rendered_ = 0;            // texts_ already in frame_
  bool stale_ = false;                  // frame_ shows an earlier screen
};

}  // namespace mathsol::graphics
