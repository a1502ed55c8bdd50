#include "graphics/graphics.h"

#include "console/stop.h"

// Placeholder until the graphics layer lands: graphics mode always starts and
// nothing is drawn.

namespace mathsol::graphics {

Graphics::Graphics(std::filesystem::path drive_c) : drive_c_(std::move(drive_c)) {}
Graphics::~Graphics() = default;

void Graphics::initgraph(Integer& driver, Integer& mode, std::string_view) {
  frame_.clear();
  texts_.clear();
  colour_ = 15;
  font_ = 0;
  size_ = 1;
  justify_h_ = 0;
  justify_v_ = 2;
  driver = 9;
  mode = 2;
  bool was_active = active_;
  active_ = true;
  if (!was_active && observer_) observer_->graphics_entered();
}

void Graphics::require_graphics() const {
  if (!active_) throw Stop(StopKind::kGraphicsStop);
}

void Graphics::setcolor(int colour) {
  require_graphics();
  colour_ = colour;
}

void Graphics::outtextxy(int x, int y, std::string_view text) {
  require_graphics();
  texts_.push_back({std::string(text), x, y, colour_, font_, size_, x, y, 0, 0});
}

void Graphics::settextjustify(int horizontal, int vertical) {
  require_graphics();
  justify_h_ = horizontal;
  justify_v_ = vertical;
}

void Graphics::settextstyle(int font, int, int size) {
  require_graphics();
  font_ = font;
  size_ = size;
}

int Graphics::getmaxx() {
  require_graphics();
  return Framebuffer::kWidth - 1;
}

int Graphics::getmaxy() {
  require_graphics();
  return Framebuffer::kHeight - 1;
}

void Graphics::closegraph() {
  if (!active_) return;
  active_ = false;
  if (observer_) observer_->graphics_left();
}

void Graphics::restorecrtmode() {}

}  // namespace mathsol::graphics
