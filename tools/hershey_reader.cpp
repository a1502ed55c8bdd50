#include "tools/hershey_reader.h"

#include <algorithm>
#include <optional>

namespace mathsol::tools {

namespace {

using graphics::StrokeFont;
using graphics::StrokeGlyph;
using graphics::StrokePoint;

bool fail(std::string* err, const std::string& why) {
  if (err) *err = why;
  return false;
}

/// The characters of a .jhf text, with the line ends inside records skipped.
class RecordCursor {
 public:
  explicit RecordCursor(std::string_view text) : text_(text) {}

  /// Skips the line ends between records; false at the end of the text.
  bool next_record() {
    while (pos_ < text_.size() && is_line_end(text_[pos_])) ++pos_;
    return pos_ < text_.size();
  }
  /// The next character of the record, or nullopt when the text has run out.
  std::optional<char> next() {
    while (pos_ < text_.size() && is_line_end(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return std::nullopt;
    return text_[pos_++];
  }

 private:
  static bool is_line_end(char c) { return c == '\n' || c == '\r'; }

  std::string_view text_;
  std::size_t pos_ = 0;
};

/// A field of digits, possibly with leading blanks.
bool read_number(RecordCursor& in, int width, int& value) {
  value = 0;
  bool digits = false;
  for (int i = 0; i < width; ++i) {
    std::optional<char> c = in.next();
    if (!c) return false;
    if (*c == ' ' && !digits) continue;
    if (*c < '0' || *c > '9') return false;
    value = value * 10 + (*c - '0');
    digits = true;
  }
  return digits;
}

/// A coordinate character: printable ASCII, as an offset from "R".
bool read_coordinate(char c, std::int8_t& v) {
  if (c < ' ' || c > '~') return false;
  v = static_cast<std::int8_t>(c - 'R');
  return true;
}

bool read_record(RecordCursor& in, StrokeFont& font, std::string* err) {
  int number = 0, pairs = 0;
  if (!read_number(in, 5, number) || !read_number(in, 3, pairs) || pairs < 1)
    return fail(err, "bad record header at glyph " + std::to_string(font.glyphs.size()));
  StrokeGlyph g;
  g.first = static_cast<std::uint16_t>(font.points.size());
  for (int i = 0; i < pairs; ++i) {
    std::optional<char> a = in.next(), b = in.next();
    if (!a || !b) return fail(err, "record truncated at glyph " + std::to_string(number));
    StrokePoint p;
    if (*a == ' ' && *b == 'R' && i > 0) {
      p = {StrokePoint::kPenUp, StrokePoint::kPenUp};
    } else if (!read_coordinate(*a, p.x) || !read_coordinate(*b, p.y)) {
      return fail(err, "bad coordinate in glyph " + std::to_string(number));
    }
    if (i == 0) {
      g.left = p.x;
      g.right = p.y;
    } else {
      font.points.push_back(p);
    }
  }
  g.count = static_cast<std::uint16_t>(pairs - 1);
  font.glyphs.push_back(g);
  return true;
}

/// The capitals' top and the baseline: the highest and lowest points of "H".
bool read_metrics(StrokeFont& font, std::string* err) {
  const StrokeGlyph* h = font.glyph('H');
  if (!h || h->count == 0) return fail(err, "the font has no glyph for H");
  int top = 127, baseline = -128, bottom = -128;
  for (const StrokePoint& p : font.points_of(*h)) {
    if (p.pen_up()) continue;
    top = std::min<int>(top, p.y);
    baseline = std::max<int>(baseline, p.y);
  }
  for (const StrokePoint& p : font.points)
    if (!p.pen_up()) bottom = std::max<int>(bottom, p.y);
  font.top = static_cast<std::int8_t>(top);
  font.baseline = static_cast<std::int8_t>(baseline);
  font.bottom = static_cast<std::int8_t>(bottom);
  return true;
}

}  // namespace

bool read_hershey(std::string_view text, graphics::StrokeFont& out, std::string* err) {
  StrokeFont font;
  font.first_code = 32;
  RecordCursor in(text);
  while (in.next_record()) {
    if (font.glyphs.size() == 256u - font.first_code) return fail(err, "too many glyphs");
    if (!read_record(in, font, err)) return false;
    if (font.points.size() > 65535) return fail(err, "too many points");
  }
  if (!read_metrics(font, err)) return false;
  if (!graphics::valid_stroke_font(font, err)) return false;
  out = std::move(font);
  return true;
}

}  // namespace mathsol::tools
