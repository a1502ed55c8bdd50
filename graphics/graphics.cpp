#include "graphics/graphics.h"

#include <algorithm>

#include "console/stop.h"

namespace mathsol::graphics {

namespace {

constexpr int kMaxSize = 10;

}  // namespace

Graphics::Graphics(std::filesystem::path drive_c, Viewing viewing)
    : files_(std::move(drive_c)), recording_(viewing == Viewing::kLooked) {}
Graphics::~Graphics() = default;

void Graphics::reset_settings() {
  colour_ = 15;
  font_ = 0;
  size_ = 1;
  justify_h_ = 0;
  justify_v_ = 2;
}

void Graphics::initgraph(Integer& driver, Integer& mode, std::string_view directory) {
  const DataFiles::DriverOutcome& outcome = files_.driver(directory);
  if (!outcome.contents) {
    // The texts drawn so far stay, as does the font they are placed in.
    driver = outcome.malformed ? kDriverInvalid : kDriverNotFound;
    mode = 0;
    driver_error_ = outcome.error;
    leave_graphics();
    return;
  }
  driver_ = &*outcome.contents;
  driver_error_.clear();
  if (recording_) screen_.clear(directory);
  reset_settings();
  driver = kDetectedDriver;
  mode = kDetectedMode;
  bool was_active = active_;
  active_ = true;
  if (!was_active && observer_) observer_->graphics_entered();
}

void Graphics::graphics_stop() const {
  // The PC's text alone does not say which file was wanted: the stop tells why.
  throw Stop(StopKind::kGraphicsStop, driver_error_);
}

void Graphics::record(int x, int y, std::string_view text) {
  screen_.add({text, x, y, colour_, font_, size_, justify_h_, justify_v_});
}

const std::vector<DrawnText>& Graphics::texts() const { return screen_.placed(); }

// A font error comes before that of a driver which fails to load after it, as the
// order of the calls has it; the driver's is the last one then.
const std::string& Graphics::last_error() const {
  if (!driver_error_.empty()) return driver_error_;
  screen_.placed();
  return screen_.font_error();
}

const Framebuffer& Graphics::frame() const { return screen_.frame(glyphs()); }

void Graphics::settextjustify(int horizontal, int vertical) {
  require_graphics();
  if (horizontal >= 0 && horizontal <= 2) justify_h_ = horizontal;
  if (vertical >= 0 && vertical <= 2) justify_v_ = vertical;
}

void Graphics::settextstyle(int font, int, int size) {
  require_graphics();
  font_ = font;
  size_ = std::clamp(size, 1, kMaxSize);
}

void Graphics::leave_graphics() {
  if (!active_) return;
  active_ = false;
  if (observer_) observer_->graphics_left();
}

void Graphics::closegraph() { leave_graphics(); }

void Graphics::restorecrtmode() { leave_graphics(); }

}  // namespace mathsol::graphics
