#include "term/screen/display.h"

#include "graphics/png_writer.h"
#include "term/picture/iterm_image.h"
#include "term/picture/kitty_image.h"
#include "term/picture/sixel_image.h"

namespace mathsol {

namespace {

using graphics::Framebuffer;

// The cursor goes back to the top-left corner after the picture, where ncurses
// left it. (Not ESC 7 and ESC 8: the alternate screen's switch keeps the shell's
// cursor in the same place, which they would overwrite.)
constexpr std::string_view kHome = "\x1b[H";
// The whole screen erased before a picture, whatever ncurses believes is on it:
// no strip of a larger picture drawn before a shrink stays beside the new one.
constexpr std::string_view kEraseScreen = "\x1b[2J";

/// The cursor to a cell (from 0), where the picture's top-left corner goes.
std::string cursor_to(int row, int column) {
  return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

/// The cursor to the start of a row (from 0).
std::string row_to(int row) { return cursor_to(row, 0); }

}  // namespace

Display::Display(TerminalSession& session, TextScreen& screen, const graphics::Graphics& gfx)
    : TextModeScreen(screen),
      session_(session),
      screen_(screen),
      gfx_(gfx),
      painter_(session.colours(), session.glyphs()) {}

void Display::show() {
  check_size();
  if (gfx_.active()) return show_frame();
  remove_picture();
  painter_.paint(screen_);
}

void Display::redraw_all() {
  painter_.invalidate();
  frame_stale_ = true;
}

void Display::keys_taken(std::uint64_t count) {
  if (count == keys_taken_) return;
  keys_taken_ = count;
  if (notice_) painter_.set_notice({});
  // Under a picture the notice's row is the free one below it: erased there.
  if (notice_ && picture_shown_)
    session_.write(row_to(session_.size().rows - 1) + "\x1b[2K" + std::string(kHome));
  notice_ = false;
}

void Display::check_size() {
  const TerminalSize& size = session_.size();
  bool small = size.rows < TextScreen::kRows || size.columns < TextScreen::kColumns;
  if (small && !small_) notice_ = true;
  if (!small) notice_ = false;
  small_ = small;
  painter_.set_notice(notice_ ? notice_text() : std::string());
}

std::string Display::notice_text() const {
  const TerminalSize& size = session_.size();
  return "The PC screen needs 80x25 (here " + std::to_string(size.columns) + "x" +
         std::to_string(size.rows) + ").";
}

void Display::graphics_entered() { frame_stale_ = true; }

void Display::show_frame() {
  const Framebuffer& frame = gfx_.frame();
  if (!frame_stale_ && frame.pixels() == presented_) return;
  if (frame.pixels() != presented_) png_stale_ = true;
  presented_ = frame.pixels();
  frame_stale_ = false;
  PictureFit fit = fit_picture(session_.size(), Framebuffer::kWidth, Framebuffer::kHeight,
                               kind_ == PictureKind::kSixel ? sixel_limit_ : PictureLimit{});
  // Scaled down, a picture drops rows and columns of the frame, and the title
  // screens' 8x8 texts (the key prompt among them) come out garbled. The block
  // picture is chosen then: every text in it is read at any window size, where
  // a notice in the texts' place would only say that they cannot be.
  std::string bytes =
      kind_ == PictureKind::kBlocks || !fit.full_size() ? std::string() : picture_bytes(frame, fit);
  if (bytes.empty()) {
    remove_picture();
    return show_blocks();
  }
  if (picture_shown_ && kind_ == PictureKind::kKitty) session_.write(kitty_remove());
  painter_.invalidate();
  painter_.blank();
  std::string out(kEraseScreen);
  out += cursor_to(fit.top, fit.left);
  out += bytes;
  // The notice of a small window on the row the picture leaves free, in reverse video.
  if (notice_) {
    std::string notice = notice_text().substr(0, static_cast<std::size_t>(session_.size().columns));
    out += row_to(session_.size().rows - 1) + "\x1b[7m" + notice + "\x1b[m";
  }
  out += kHome;
  session_.write(out);
  picture_shown_ = true;
}

void Display::show_blocks() {
  // On a terminal smaller than the PC's 80x25 the picture is laid out on its size.
  const TerminalSize& size = session_.size();
  painter_.paint(BlockPicture(gfx_.texts(), glyphs(), size.rows, size.columns));
}

void Display::remove_picture() {
  if (!picture_shown_) return;
  if (kind_ == PictureKind::kKitty) session_.write(kitty_remove());
  painter_.invalidate();
  picture_shown_ = false;
}

std::string Display::picture_bytes(const Framebuffer& frame, const PictureFit& fit) {
  std::string out;
  if (kind_ == PictureKind::kSixel) {
    if (!encode_sixel(frame, gfx_.palette(), fit.width, fit.height, out, nullptr)) out.clear();
    return out;
  }
  if (png_stale_) {
    png_.clear();
    if (!graphics::encode_png(frame, png_, nullptr, gfx_.palette())) return {};
    png_stale_ = false;
  }
  return kind_ == PictureKind::kKitty ? kitty_image(png_, fit) : iterm_image(png_, fit);
}

const graphics::GlyphSet8x8& Display::glyphs() const {
  // Without a driver there are no glyphs: large texts are then plain text.
  static constexpr graphics::GlyphSet8x8 kNone{};
  const graphics::GlyphSet8x8* loaded = gfx_.glyphs();
  return loaded ? *loaded : kNone;
}

}  // namespace mathsol
