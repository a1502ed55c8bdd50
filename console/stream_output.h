#pragma once
// The screen of the stream face: formatted output goes to standard output as it
// was formatted, every clrscr is one form feed, and error texts go to the error
// stream after everything printed before them.

#include "console/devices.h"

namespace mathsol {

class StreamOutput : public OutputDevice {
 public:
  StreamOutput(ByteSink& out, ByteSink& err) : out_(out), err_(err) {}

  void write(std::string_view bytes) override { out_.write(bytes); }
  void clear_screen() override { out_.write(clear_screen_text()); }
  std::string_view clear_screen_text() const override { return "\f"; }
  void write_error(std::string_view bytes) override;
  void flush() override { out_.flush(); }
  char* reserve(std::size_t n) override { return out_.reserve(n); }
  void commit(std::size_t n) override { out_.commit(n); }
  OutputRoom* room() override { return out_.room(); }

 private:
  ByteSink& out_;
  ByteSink& err_;
};

}  // namespace mathsol
