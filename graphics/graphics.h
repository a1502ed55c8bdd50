#pragma once
// The graphics layer: a 640x480 16-colour framebuffer and the graphics operations
// the title screens use (initgraph, setcolor, outtextxy, settextjustify,
// settextstyle, getmaxx, getmaxy, closegraph, restorecrtmode).
//
// initgraph looks for its driver file (vga16.drv) in the given DOS directory and
// then in the current directory; the first place that has the file is the one
// used. The DOS drive "c:" is a folder of the host that the caller names; the rest
// of a DOS path is looked up below it case-insensitively, with backslashes as
// separators (see DosFileSystem). When the driver file cannot be loaded (missing,
// unreadable or not well formed) graphics mode is not entered, and the first
// graphics operation that follows, whichever it is, is the graphics stop.
//
// The gothic stroked font (font 4, gothic.stf) is looked for in the same two
// places when a text in it is first looked at (its box or its pixels). When it
// cannot be loaded, and for every other font number but 0, texts are drawn in
// the 8x8 font at size 1 instead, with the same justification.
//
// Each file is looked for and loaded once in the life of a Graphics object (for
// each directory given to initgraph; see DataFiles); what was found then, or not
// found, holds from there on. A run that goes round the menus often reads no file
// again.
//
// The texts are placed (their boxes worked out) when the texts, the frame or
// last_error are next looked at, and go into the pixels of the framebuffer when
// frame() is next asked for (see ScreenTexts). A run that never shows the frame,
// as through pipes, spends nothing on the gothic font or on pixels, not even
// their memory; a layer made knowing that nothing will ever look at what is
// drawn (Viewing::kNeverLooked) does not even record the texts.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/numbers.h"
#include "graphics/data_files.h"
#include "graphics/driver_file.h"
#include "graphics/framebuffer.h"
#include "graphics/palette.h"
#include "graphics/screen_texts.h"

namespace mathsol::graphics {

/// Told when graphics mode begins and ends (the terminal face shows the frame).
class GraphicsObserver {
 public:
  virtual ~GraphicsObserver() = default;
  virtual void graphics_entered() = 0;
  virtual void graphics_left() = 0;
};

/// Whether anything will look at what a Graphics draws: its texts, its frame or
/// the font part of its last_error.
enum class Viewing { kLooked, kNeverLooked };

class Graphics {
 public:
  /// The driver and mode initgraph reports for the 640x480 16-colour display.
  static constexpr Integer kDetectedDriver = 9;
  static constexpr Integer kDetectedMode = 2;
  /// What initgraph reports as the driver when graphics mode is not entered:
  /// no driver file found or readable, or a driver file not well formed (mode 0).
  static constexpr Integer kDriverNotFound = -3;
  static constexpr Integer kDriverInvalid = -4;
  /// The data files' DOS names.
  static constexpr std::string_view kDriverFile = DataFiles::kDriverFile;
  static constexpr std::string_view kGothicFontFile = DataFiles::kGothicFontFile;
  /// The font number of the gothic stroked font.
  static constexpr int kGothicFont = graphics::kGothicFont;
  /// The largest magnification of a text.
  static constexpr int kMaxSize = 10;

  /// drive_c: the host folder that the DOS drive "c:" stands for. With
  /// Viewing::kNeverLooked nothing drawn is recorded: texts() stays empty, frame()
  /// blank, and the gothic font is never looked for; every mode switch, setting,
  /// driver outcome and graphics stop is as it is otherwise.
  explicit Graphics(std::filesystem::path drive_c, Viewing viewing = Viewing::kLooked);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  /// Enters graphics mode with a blank screen and the default settings (colour 15,
  /// font 0 at size 1, horizontal, top-left placement), also when graphics mode is
  /// already on. Any driver number asks for the one display there is; the driver
  /// and mode found come back in both. When the driver file cannot be loaded,
  /// graphics mode is left off (back to text mode if it was on) and driver gets
  /// kDriverNotFound or kDriverInvalid.
  void initgraph(Integer& driver, Integer& mode, std::string_view directory);
  // The calls a title screen makes at each restart are defined here, written
  // into the caller: most are a check and a store, and a check it has made
  // before it can leave out.

  /// The colour of later texts: the low four bits of colour, a palette index.
  [[gnu::always_inline]] void setcolor(int colour) {
    require_graphics();
    colour_ = colour & 15;
  }
  /// Draws text at (x, y) in the current colour, font, size and justification;
  /// each byte is a character of code page 437.
  [[gnu::always_inline]] void outtextxy(int x, int y, std::string_view text) {
    require_graphics();
    if (recording_) record(x, y, text);
  }
  /// horizontal 0 left, 1 centre, 2 right; vertical 0 bottom, 1 centre, 2 top: where
  /// a text's box stands against its point. A value out of range leaves that
  /// setting as it was.
  [[gnu::always_inline]] void settextjustify(int horizontal, int vertical) {
    require_graphics();
    if (horizontal >= 0 && horizontal <= 2) justify_h_ = horizontal;
    if (vertical >= 0 && vertical <= 2) justify_v_ = vertical;
  }
  /// Font 0 (8x8) or 4 (gothic) at a magnification, which is held to 1..10. Texts
  /// are always horizontal: direction is not used.
  [[gnu::always_inline]] void settextstyle(int font, int /*direction*/, int size) {
    require_graphics();
    font_ = font;
    size_ = std::clamp(size, 1, kMaxSize);
  }
  [[gnu::always_inline]] int getmaxx() {
    require_graphics();
    return driver_->width - 1;
  }
  [[gnu::always_inline]] int getmaxy() {
    require_graphics();
    return driver_->height - 1;
  }
  /// Leaves graphics mode, back to the text mode it was entered from; does nothing
  /// when graphics mode is off. The frame and its texts stay readable until the
  /// next initgraph.
  void closegraph() { leave_graphics(); }
  /// Puts the display back in text mode: while graphics mode is on, the same as
  /// closegraph; right after closegraph (or whenever it is off), nothing.
  void restorecrtmode() { leave_graphics(); }

  /// True while graphics mode is on.
  bool active() const { return active_; }
  /// The screen, with everything drawn since the last initgraph.
  const Framebuffer& frame() const;
  /// The texts drawn since the last initgraph, in order.
  const std::vector<DrawnText>& texts() const;
  /// The 8x8 glyphs of the driver in use; null while no driver is loaded.
  const GlyphSet8x8* glyphs() const { return driver_ ? &driver_->glyphs : nullptr; }
  /// The colours of the display: the driver's palette once one was loaded.
  const Palette& palette() const { return driver_ ? driver_->palette : kPalette; }
  /// Why the last driver or font file could not be loaded (empty when all loaded).
  const std::string& last_error() const;
  void set_observer(GraphicsObserver* observer) { observer_ = observer; }

 private:
  /// The graphics stop when graphics mode was not entered.
  void require_graphics() const {
    if (!active_) graphics_stop();
  }
  [[noreturn]] void graphics_stop() const;
  /// Keeps a text drawn at (x, y) with the current settings.
  void record(int x, int y, std::string_view text);
  void reset_settings();
  /// The end of an initgraph whose driver did not load.
  void stay_in_text_mode(Integer& driver, Integer& mode, const DataFiles::DriverOutcome& outcome);
  void leave_graphics() {
    if (!active_) return;
    active_ = false;
    if (observer_) observer_->graphics_left();
  }

  DataFiles files_;
  const Driver* driver_ = nullptr;   // the one in use
  const std::string* driver_error_;  // why the last initgraph's driver did not load: its outcome's
  // What is worked out only when it is looked at (the texts' boxes, the font
  // they need, the pixels) is mutable: looking changes nothing that shows.
  mutable ScreenTexts screen_{files_};
  GraphicsObserver* observer_ = nullptr;
  bool recording_;  // what is drawn is kept for a look at it
  bool active_ = false;
  int colour_ = 15;
  int font_ = 0;
  int size_ = 1;
  int justify_h_ = 0, justify_v_ = 2;
};

}  // namespace mathsol::graphics
