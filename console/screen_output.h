#pragma once
// Output into the 80x25 text screen model, for the faces that show the model (the
// terminal, the page): formatted output on the screen, and the error stream on
// the screen too, as the PC's showed it, and kept besides, to be shown once the
// program has ended.

#include <string>
#include <string_view>

#include "console/devices.h"
#include "console/text_screen.h"

namespace mathsol {

class ScreenOutput : public OutputDevice {
 public:
  explicit ScreenOutput(TextScreen& screen) : screen_(screen) {}

  void write(std::string_view bytes) override { screen_.put(bytes); }
  void clear_screen() override { screen_.clear(); }
  void write_error(std::string_view bytes) override {
    screen_.put(bytes);
    errors_ += bytes;
  }

  /// Everything written to the error stream so far.
  const std::string& errors() const { return errors_; }

 private:
  TextScreen& screen_;
  std::string errors_;
};

}  // namespace mathsol
