#include "graphics/graphics.h"

#include <algorithm>
#include <climits>

#include "console/stop.h"
#include "graphics/bitmap_text.h"
#include "graphics/stroke_text.h"

namespace mathsol::graphics {

namespace {

constexpr int kMaxSize = 10;

int clamp_to_int(long long v) {
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

/// Where a box of length extent starts against its point: 0 the point starts
/// it, 1 the point is its centre, 2 the point ends it.
long long start_of(int point, long long extent, int justify) {
  if (justify == 1) return point - extent / 2;
  if (justify == 2) return point - extent;
  return point;
}

}  // namespace

Graphics::Graphics(std::filesystem::path drive_c) : files_(std::move(drive_c)) {}
Graphics::~Graphics() = default;

const StrokeFont* Graphics::gothic_font() const {
  const DataFiles::FontOutcome& outcome = files_.gothic_font(directory_);
  if (!outcome.font) {
    last_error_ = outcome.error;
    return nullptr;
  }
  gothic_ = &*outcome.font;
  return gothic_;
}

void Graphics::reset_settings() {
  texts_.clear();
  origins_.clear();
  unplaced_.clear();
  rendered_ = 0;
  stale_ = true;
  gothic_ = nullptr;
  colour_ = 15;
  font_ = 0;
  size_ = 1;
  justify_h_ = 0;
  justify_v_ = 2;
}

void Graphics::initgraph(Integer& driver, Integer& mode, std::string_view directory) {
  const DataFiles::DriverOutcome& outcome = files_.driver(directory);
  if (!outcome.driver) {
    // The texts drawn so far stay: placed now, so that a font error of theirs
    // comes before this one, as the order of the calls has it.
    place_gothic_texts();
    driver = outcome.malformed ? kDriverInvalid : kDriverNotFound;
    mode = 0;
    last_error_ = outcome.error;
    leave_graphics();
    return;
  }
  driver_ = &*outcome.driver;
  directory_ = directory;
  last_error_.clear();
  reset_settings();
  driver = kDetectedDriver;
  mode = kDetectedMode;
  bool was_active = active_;
  active_ = true;
  if (!was_active && observer_) observer_->graphics_entered();
}

void Graphics::require_graphics() const {
  if (!active_) throw Stop(StopKind::kGraphicsStop);
}

void Graphics::setcolor(int colour) {
  require_graphics();
  colour_ = colour & 15;
}

void Graphics::outtextxy(int x, int y, std::string_view text) {
  require_graphics();
  texts_.push_back(DrawnText{std::string(text), x, y, colour_, font_, size_});
  origins_.emplace_back(x, y);
  if (font_ == kGothicFont)
    unplaced_.push_back({texts_.size() - 1, justify_h_, justify_v_});
  else
    place(texts_.size() - 1, nullptr, justify_h_, justify_v_);
}

void Graphics::place(std::size_t index, const StrokeFont* font, int justify_h,
                     int justify_v) const {
  DrawnText& t = texts_[index];
  TextExtent extent;
  if (font) {
    extent = stroke_text_extent(*font, t.text, stroke_scale(t.size));
  } else {
    if (t.font != 0) t.size = 1;  // a stroked font that did not load
    t.font = 0;
    extent = bitmap_text_extent(t.text, t.size);
  }
  // justify_v counts from the bottom (0) to the top (2); start_of counts the other way.
  long long left = start_of(t.x, extent.width, justify_h);
  long long top = start_of(t.y, extent.height, 2 - justify_v);
  t.left = clamp_to_int(left);
  t.top = clamp_to_int(top);
  t.width = clamp_to_int(extent.width);
  t.height = clamp_to_int(extent.height);
  origins_[index] = {left, top};
}

void Graphics::place_gothic_texts() const {
  if (unplaced_.empty()) return;
  const StrokeFont* font = gothic_font();
  for (const Unplaced& u : unplaced_) place(u.index, font, u.justify_h, u.justify_v);
  unplaced_.clear();
}

const std::vector<DrawnText>& Graphics::texts() const {
  place_gothic_texts();
  return texts_;
}

const std::string& Graphics::last_error() const {
  place_gothic_texts();
  return last_error_;
}

const Framebuffer& Graphics::frame() const {
  place_gothic_texts();
  if (!frame_) {
    frame_ = std::make_unique<Framebuffer>();
    stale_ = false;
  }
  if (stale_) {
    frame_->clear();
    stale_ = false;
  }
  render(*frame_, rendered_);
  rendered_ = texts_.size();
  return *frame_;
}

void Graphics::render(Framebuffer& fb, std::size_t from) const {
  for (std::size_t i = from; i < texts_.size(); ++i) {
    const DrawnText& t = texts_[i];
    auto [left, top] = origins_[i];
    auto colour = static_cast<std::uint8_t>(t.colour);
    // A text is only ever recorded in font 4 while the gothic font is loaded.
    if (t.font == kGothicFont && gothic_)
      draw_stroke_text(fb, *gothic_, left, top, t.text, colour, stroke_scale(t.size));
    else if (driver_)
      draw_bitmap_text(fb, driver_->glyphs, left, top, t.text, colour, t.size);
  }
}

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

int Graphics::getmaxx() {
  require_graphics();
  return driver_->width - 1;
}

int Graphics::getmaxy() {
  require_graphics();
  return driver_->height - 1;
}

void Graphics::leave_graphics() {
  if (!active_) return;
  active_ = false;
  if (observer_) observer_->graphics_left();
}

void Graphics::closegraph() { leave_graphics(); }

void Graphics::restorecrtmode() { leave_graphics(); }

}  // namespace mathsol::graphics
