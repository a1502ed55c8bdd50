#pragma once
// How a face shows the graphics layer: its screen is told of every mode switch,
// and of the layer itself for as long as it is shown, for a screen that reads
// the frame (its texts) when it presents it. Every face attaches its screen
// this one way.

#include "console/text_screen.h"
#include "graphics/graphics.h"

namespace mathsol {

/// A face's screen for the graphics layer.
class GraphicsScreen : public graphics::GraphicsObserver {
 public:
  /// The layer now shown on this screen; nullptr when it no longer is.
  virtual void show_graphics_of(const graphics::Graphics* gfx) { (void)gfx; }
};

/// A face's screen that shows the PC's text screen in text mode. Leaving graphics
/// mode leaves the text screen blank, the cursor at the top-left corner, as the
/// PC's mode switch did.
class TextModeScreen : public GraphicsScreen {
 public:
  explicit TextModeScreen(TextScreen& text) : text_(text) {}
  void graphics_left() final {
    text_.clear();
    back_in_text_mode();
  }

 protected:
  /// Just after the text screen was blanked on leaving graphics mode.
  virtual void back_in_text_mode() {}

 private:
  TextScreen& text_;
};

/// The graphics layer shown on a screen while this lives.
class GraphicsShown {
 public:
  GraphicsShown(graphics::Graphics& gfx, GraphicsScreen& screen) : gfx_(gfx), screen_(screen) {
    screen_.show_graphics_of(&gfx_);
    gfx_.set_observer(&screen_);
  }
  ~GraphicsShown() {
    gfx_.set_observer(nullptr);
    screen_.show_graphics_of(nullptr);
  }
  GraphicsShown(const GraphicsShown&) = delete;
  GraphicsShown& operator=(const GraphicsShown&) = delete;

 private:
  graphics::Graphics& gfx_;
  GraphicsScreen& screen_;
};

}  // namespace mathsol
