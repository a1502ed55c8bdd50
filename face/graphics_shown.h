#pragma once
// How a face shows the graphics layer: its screen is told of every mode switch,
// and of the layer itself for as long as it is shown, for a screen that reads
// the frame (its texts) when it presents it. Every face attaches its screen
// this one way.

#include "graphics/graphics.h"

namespace mathsol {

/// A face's screen for the graphics layer.
class GraphicsScreen : public graphics::GraphicsObserver {
 public:
  /// The layer now shown on this screen; nullptr when it no longer is.
  virtual void show_graphics_of(const graphics::Graphics* gfx) { (void)gfx; }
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
