#pragma once
// What the terminal shows: the text screen in text mode, the framebuffer in
// graphics mode. The key reader calls show() each time the program is about to
// wait, so that the terminal is brought up to date once per wait and not once
// per character printed.
//
// In graphics mode the frame is presented as a picture where the terminal takes
// one (sixel, kitty, iTerm2; see picture_kind.h), at the frame's own size or
// larger, never larger than the terminal takes (picture_fit.h), centred: ESC [ 2 J
// (the whole screen erased, so that nothing of a larger picture before a resize
// stays), ESC [ r ; c H to its top-left cell, the picture, ESC [ H, so that the
// cursor is back where ncurses left it. Elsewhere, and where the picture would
// have to be scaled below the frame's size (its 8x8 texts would be garbled), it
// is the block picture (block_picture.h), laid out on the terminal's size. A
// frame is presented again only when it changed or the terminal was resized or
// continued.
//
// A window smaller than the PC's 80x25 screen gets a notice of it, once, in
// reverse video: "The PC screen needs 80x25 (here CxR).", on the last row (the
// first when the cursor is there, and over a block picture; under a real
// picture, on the row it leaves free). It goes at the next key, or when the
// window grows to 80x25.
//
// Leaving graphics mode blanks the text screen, as the PC's mode switch did,
// removes the picture (kitty: ESC _ G a=d,d=A,q=2 ESC \; the others by a clear
// of the terminal) and paints the text screen.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "console/text_screen.h"
#include "face/graphics_shown.h"
#include "graphics/driver_file.h"
#include "graphics/graphics.h"
#include "term/picture/picture_kind.h"
#include "term/screen/painter.h"
#include "term/session/terminal_session.h"

namespace mathsol {

class Display : public TextModeScreen {
 public:
  Display(TerminalSession& session, TextScreen& screen, const graphics::Graphics& gfx);

  void set_picture_kind(PictureKind kind) { kind_ = kind; }
  /// The largest sixel picture the terminal takes (kAssumedSixelLimit until told).
  void set_sixel_limit(PictureLimit limit) { sixel_limit_ = limit; }

  /// Brings the terminal up to date with the text screen or the frame.
  void show();
  /// The terminal was resized or continued: everything is drawn anew at the next show.
  void redraw_all();
  /// How many keys the program has taken: a key hides the notice of a small window.
  void keys_taken(std::uint64_t count);
  void beep() { painter_.beep(); }

  void graphics_entered() override;

 protected:
  /// The picture removed and the blanked text screen painted.
  void back_in_text_mode() override { show(); }

 private:
  /// Puts up the notice when the window has just become smaller than the PC's
  /// screen, takes it down when it has grown.
  void check_size();
  /// "The PC screen needs 80x25 (here CxR)."
  std::string notice_text() const;
  void show_frame();
  void show_blocks();
  void remove_picture();
  /// The picture's escapes for the frame, fitted; empty when it cannot be encoded.
  std::string picture_bytes(const graphics::Framebuffer& frame, const PictureFit& fit);
  /// The driver's glyphs, for block letters.
  const graphics::GlyphSet8x8& glyphs() const;

  TerminalSession& session_;
  TextScreen& screen_;
  const graphics::Graphics& gfx_;
  Painter painter_;
  PictureKind kind_ = PictureKind::kBlocks;
  PictureLimit sixel_limit_ = kAssumedSixelLimit;
  bool picture_shown_ = false;           // a real picture is on the terminal
  bool frame_stale_ = true;              // the frame is to be presented at the next show
  std::vector<std::uint8_t> presented_;  // the pixels presented last
  std::vector<unsigned char> png_;       // the PNG of the frame presented last
  bool png_stale_ = true;
  bool small_ = false;   // the window was smaller than 80x25 at the last show
  bool notice_ = false;  // the small window's notice is up
  std::uint64_t keys_taken_ = 0;
};

}  // namespace mathsol
