#pragma once
// The graphics layer: a 640x480 16-colour framebuffer and the graphics operations
// the title screens use (initgraph, setcolor, outtextxy, settextjustify,
// settextstyle, getmaxx, getmaxy, closegraph, restorecrtmode).
//
// initgraph looks for its driver file in the given DOS directory and then in the
// current directory. The DOS drive "c:" is a folder of the host that the caller
// names; the rest of a DOS path is looked up below it case-insensitively, with
// backslashes as separators. When the driver file cannot be loaded graphics mode
// is not entered, and the first drawing operation that follows is the graphics
// stop. A gothic font file that cannot be loaded falls back to the 8x8 font.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/numbers.h"
#include "graphics/framebuffer.h"

namespace mathsol::graphics {

/// One text drawn since the last initgraph, as it was asked for and where it went.
struct DrawnText {
  std::string text;
  int x = 0, y = 0;          ///< the point given to outtextxy
  int colour = 15;
  int font = 0;              ///< 0: the 8x8 font; 4: the gothic stroked font
  int size = 1;              ///< magnification
  int left = 0, top = 0;     ///< the box the text covers on the framebuffer
  int width = 0, height = 0;
};

/// Told when graphics mode begins and ends (the terminal face shows the frame).
class GraphicsObserver {
 public:
  virtual ~GraphicsObserver() = default;
  virtual void graphics_entered() = 0;
  virtual void graphics_left() = 0;
};

class Graphics {
 public:
  /// drive_c: the host folder that the DOS drive "c:" stands for.
  explicit Graphics(std::filesystem::path drive_c);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  /// Enters graphics mode with a blank screen and the default settings (colour 15,
  /// font 0 at size 1, horizontal, top-left placement). driver 0 asks for
  /// detection; the driver and mode found come back in both.
  void initgraph(Integer& driver, Integer& mode, std::string_view directory);
  void setcolor(int colour);
  void outtextxy(int x, int y, std::string_view text);
  void settextjustify(int horizontal, int vertical);
  void settextstyle(int font, int direction, int size);
  int getmaxx();
  int getmaxy();
  /// Leaves graphics mode, back to the text mode it was entered from.
  void closegraph();
  void restorecrtmode();

  /// True while graphics mode is on.
  bool active() const { return active_; }
  const Framebuffer& frame() const { return frame_; }
  /// The texts drawn since the last initgraph, in order.
  const std::vector<DrawnText>& texts() const { return texts_; }
  void set_observer(GraphicsObserver* observer) { observer_ = observer; }

 private:
  /// The graphics stop when graphics mode was not entered.
  void require_graphics() const;

  std::filesystem::path drive_c_;
  Framebuffer frame_;
  std::vector<DrawnText> texts_;
  GraphicsObserver* observer_ = nullptr;
  bool active_ = false;
  int colour_ = 15;
  int font_ = 0;
  int size_ = 1;
  int justify_h_ = 0, justify_v_ = 2;
};

}  // namespace mathsol::graphics
