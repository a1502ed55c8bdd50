#pragma once
// Output into the 80x25 screen model, as the PC's console showed it. The error
// stream is kept apart (the terminal face shows it after the program ends).

#include <string>

#include "console/devices.h"
#include "console/text_screen.h"

namespace mathsol {

class ScreenOutput : public OutputDevice {
 public:
  explicit ScreenOutput(TextScreen& screen) : screen_(screen) {}

  void write(std::string_view bytes) override { screen_.put(bytes); }
  void clear_screen() override { screen_.clear(); }
  void write_error(std::string_view bytes) override { errors_ += bytes; }

  /// Everything written to the error stream so far.
  const std::string& errors() const { return errors_; }

 private:
  TextScreen& screen_;
  std::string errors_;
};

}  // namespace mathsol
