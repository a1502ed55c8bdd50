#include "graphics/graphics.h"

#include "console/stop.h"

namespace mathsol::graphics {

namespace {

const std::string kNoError;

}  // namespace

Graphics::Graphics(std::filesystem::path drive_c, Viewing viewing)
    : files_(std::move(drive_c)),
      driver_error_(&kNoError),
      recording_(viewing == Viewing::kLooked) {}
Graphics::~Graphics() = default;

void Graphics::reset_settings() {
  colour_ = 15;
  font_ = 0;
  size_ = 1;
  justify_h_ = 0;
  justify_v_ = 2;
}

void Graphics::initgraph(Integer& driver, Integer& mode, std::string_view directory) {
  const DataFiles::DriverOutcome& outcome = files_.driver(directory);
  driver_error_ = &outcome.error;  // empty when the driver loaded
  if (!outcome.contents) return stay_in_text_mode(driver, mode, outcome);
  driver_ = &*outcome.contents;
  if (recording_) screen_.clear(directory);
  reset_settings();
  driver = kDetectedDriver;
  mode = kDetectedMode;
  bool was_active = active_;
  active_ = true;
  if (!was_active && observer_) observer_->graphics_entered();
}

void Graphics::stay_in_text_mode(Integer& driver, Integer& mode,
                                 const DataFiles::DriverOutcome& outcome) {
  // The texts drawn so far stay, as does the font they are placed in.
  driver = outcome.malformed ? kDriverInvalid : kDriverNotFound;
  mode = 0;
  leave_graphics();
}

void Graphics::graphics_stop() const {
  // The PC's text alone does not say which file was wanted: the stop tells why.
  throw Stop(StopKind::kGraphicsStop, *driver_error_);
}

void Graphics::record(int x, int y, std::string_view text) {
  screen_.add({text, x, y, colour_, font_, size_, justify_h_, justify_v_});
}

const std::vector<DrawnText>& Graphics::texts() const { return screen_.placed(); }

// A font error comes before that of a driver which fails to load after it, as the
// order of the calls has it; the driver's is the last one then.
const std::string& Graphics::last_error() const {
  if (!driver_error_->empty()) return *driver_error_;
  screen_.placed();
  return screen_.font_error();
}

const Framebuffer& Graphics::frame() const { return screen_.frame(glyphs()); }

}  // namespace mathsol::graphics
