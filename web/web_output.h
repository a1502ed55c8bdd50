#pragma once
// The screen of the web face: formatted output into the 80x25 text screen model.
// The error stream shows on the screen too, as the PC's did, and is kept for the
// page to show once the program has ended.

#include <string>
#include <string_view>

#include "console/devices.h"
#include "console/text_screen.h"

namespace mathsol::web {

class WebOutput : public OutputDevice {
 public:
  explicit WebOutput(TextScreen& screen) : screen_(screen) {}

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

}  // namespace mathsol::web
