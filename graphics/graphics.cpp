#include "graphics/graphics.h"

#include <algorithm>
#include <climits>

#include "console/stop.h"
#include "graphics/bitmap_text.h"
#include "graphics/file_bytes.h"
#include "graphics/stroke_text.h"

namespace mathsol::graphics {

namespace {

// Far more than any well-formed file holds; a larger file is refused unread.
constexpr std::size_t kDriverReadLimit = 64 * 1024;
constexpr std::size_t kFontReadLimit = 256 * 1024;
constexpr int kMaxSize = 10;

int clamp_to_int(long long v) {
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

/// Where a box of length extent starts against its point: 0 the point starts
/// it, 1 the point is its centre, 2 the point ends it.
long long place(int point, long long extent, int justify) {
  if (justify == 1) return point - extent / 2;
  if (justify == 2) return point - extent;
  return point;
}

}  // namespace

Graphics::Graphics(std::filesystem::path drive_c) : fs_(std::move(drive_c)) {}
Graphics::~Graphics() = default;

std::optional<std::filesystem::path> Graphics::locate(std::string_view directory,
                                                      std::string_view file) const {
  if (!directory.empty()) {
    std::string path(directory);
    path += '\\';
    path += file;
    if (auto found = fs_.find(path)) return found;
  }
  return fs_.find(file);
}

const Graphics::DriverSlot& Graphics::driver_for(std::string_view directory) {
  auto it = drivers_.find(directory);
  if (it != drivers_.end()) return it->second;
  DriverSlot& slot = drivers_[std::string(directory)];
  std::optional<std::filesystem::path> path = locate(directory, kDriverFile);
  std::vector<unsigned char> bytes;
  Driver driver;
  if (!path) {
    slot.error = std::string(kDriverFile) + ": not found";
  } else if (!read_file_bytes(*path, kDriverReadLimit, bytes, &slot.error)) {
    slot.error = std::string(kDriverFile) + ": " + slot.error;
  } else if (!parse_driver(bytes, driver, &slot.error)) {
    slot.failure = kDriverInvalid;
    slot.error = std::string(kDriverFile) + ": " + slot.error;
  } else {
    slot.driver = driver;
  }
  return slot;
}

const StrokeFont* Graphics::gothic_font() {
  auto it = fonts_.find(directory_);
  if (it == fonts_.end()) {
    FontSlot& slot = fonts_[directory_];
    std::optional<std::filesystem::path> path = locate(directory_, kGothicFontFile);
    std::vector<unsigned char> bytes;
    StrokeFont font;
    if (!path) {
      slot.error = "not found";
    } else if (read_file_bytes(*path, kFontReadLimit, bytes, &slot.error) &&
               parse_stroke_font(bytes, font, &slot.error)) {
      slot.font = std::move(font);
    }
    if (!slot.font) slot.error = std::string(kGothicFontFile) + ": " + slot.error;
    it = fonts_.find(directory_);
  }
  if (!it->second.font) {
    last_error_ = it->second.error;
    return nullptr;
  }
  gothic_ = &*it->second.font;
  return gothic_;
}

void Graphics::reset_settings() {
  texts_.clear();
  origins_.clear();
  rendered_ = 0;
  stale_ = true;
  gothic_ = nullptr;
  colour_ = 15;
  font_ = 0;
  size_ = 1;
  stroke_ = nullptr;
  justify_h_ = 0;
  justify_v_ = 2;
}

void Graphics::initgraph(Integer& driver, Integer& mode, std::string_view directory) {
  const DriverSlot& slot = driver_for(directory);
  if (!slot.driver) {
    driver = slot.failure;
    mode = 0;
    last_error_ = slot.error;
    leave_graphics();
    return;
  }
  driver_ = &*slot.driver;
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
  DrawnText t{std::string(text), x, y, colour_, font_, size_};
  TextExtent extent;
  if (stroke_) {
    extent = stroke_text_extent(*stroke_, text, stroke_scale(size_));
  } else {
    t.font = 0;
    if (font_ != 0) t.size = 1;  // a stroked font that did not load
    extent = bitmap_text_extent(text, t.size);
  }
  // justify_v_ counts from the bottom (0) to the top (2); place counts the other way.
  long long left = place(x, extent.width, justify_h_);
  long long top = place(y, extent.height, 2 - justify_v_);
  t.left = clamp_to_int(left);
  t.top = clamp_to_int(top);
  t.width = clamp_to_int(extent.width);
  t.height = clamp_to_int(extent.height);
  texts_.push_back(std::move(t));
  origins_.emplace_back(left, top);
}

const Framebuffer& Graphics::frame() const {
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
  stroke_ = font == kGothicFont ? gothic_font() : nullptr;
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
  stroke_ = nullptr;
  if (observer_) observer_->graphics_left();
}

void Graphics::closegraph() { leave_graphics(); }

void Graphics::restorecrtmode() { leave_graphics(); }

}  // namespace mathsol::graphics
