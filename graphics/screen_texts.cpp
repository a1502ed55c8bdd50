#include "graphics/screen_texts.h"

#include <algorithm>
#include <climits>

#include "graphics/bitmap_text.h"
#include "graphics/stroke_text.h"

namespace mathsol::graphics {

namespace {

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

bool in_gothic(const DrawnText& t) { return t.font == kGothicFont; }

}  // namespace

void ScreenTexts::clear(std::string_view directory) {
  directory_ = directory;
  gothic_ = nullptr;
  unplaced_.clear();
  chars_.clear();
  texts_.clear();
  origins_.clear();
  rendered_ = 0;
  stale_ = true;
}

void ScreenTexts::add(const AskedText& a) {
  unplaced_.push_back(
      {chars_.size(), a.text.size(), a.x, a.y, a.colour, a.font, a.size, a.justify_h, a.justify_v});
  chars_.append(a.text);
}

const StrokeFont* ScreenTexts::gothic_font() {
  if (!gothic_) gothic_ = &files_.gothic_font(directory_);
  return gothic_->contents ? &*gothic_->contents : nullptr;
}

const std::string& ScreenTexts::font_error() const {
  static const std::string kNone;
  return gothic_ ? gothic_->error : kNone;
}

const std::vector<DrawnText>& ScreenTexts::placed() {
  for (const Unplaced& u : unplaced_) {
    const StrokeFont* font = u.font == kGothicFont ? gothic_font() : nullptr;
    place(u, font);
  }
  unplaced_.clear();
  chars_.clear();
  return texts_;
}

void ScreenTexts::place(const Unplaced& u, const StrokeFont* font) {
  DrawnText t{chars_.substr(u.at, u.length), u.x, u.y, u.colour, u.font, u.size};
  TextExtent extent;
  if (font) {
    extent = stroke_text_extent(*font, t.text, stroke_scale(t.size));
  } else {
    if (t.font != 0) t.size = 1;  // a stroked font that did not load
    t.font = 0;
    extent = bitmap_text_extent(t.text, t.size);
  }
  // justify_v counts from the bottom (0) to the top (2); start_of counts the other way.
  long long left = start_of(t.x, extent.width, u.justify_h);
  long long top = start_of(t.y, extent.height, 2 - u.justify_v);
  t.left = clamp_to_int(left);
  t.top = clamp_to_int(top);
  t.width = clamp_to_int(extent.width);
  t.height = clamp_to_int(extent.height);
  texts_.push_back(std::move(t));
  origins_.push_back({left, top});
}

const Framebuffer& ScreenTexts::frame(const GlyphSet8x8* glyphs) {
  placed();
  if (!frame_) {
    frame_ = std::make_unique<Framebuffer>();
    stale_ = false;
  }
  if (stale_) {
    frame_->clear();
    stale_ = false;
  }
  render(glyphs);
  return *frame_;
}

void ScreenTexts::render(const GlyphSet8x8* glyphs) {
  for (; rendered_ < texts_.size(); ++rendered_) {
    const DrawnText& t = texts_[rendered_];
    auto [left, top] = origins_[rendered_];
    auto colour = static_cast<std::uint8_t>(t.colour);
    // A text keeps font 4 only when it was placed in the loaded gothic font.
    if (in_gothic(t))
      draw_stroke_text(*frame_, *gothic_->contents, left, top, t.text, colour,
                       stroke_scale(t.size));
    else if (glyphs)
      draw_bitmap_text(*frame_, *glyphs, left, top, t.text, colour, t.size);
  }
}

}  // namespace mathsol::graphics
