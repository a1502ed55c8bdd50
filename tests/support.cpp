#include "support.h"

#include <algorithm>
#include <cstring>

#include "shell/navigation.h"
#include "shell/shell.h"

namespace mathsol::testing {

size_t StringSource::read(char* buf, size_t n) {
  size_t count = std::min({n, chunk_, data_.size() - pos_});
  std::memcpy(buf, data_.data() + pos_, count);
  pos_ += count;
  return count;
}

std::filesystem::path test_drive_c() { return MATHSOL_TEST_DRIVE_C; }

Machine::Machine(std::string keys, std::filesystem::path drive_c)
    : source_(std::move(keys)),
      input_(source_, &out_),
      output_(out_, err_),
      con_(input_, output_),
      gfx_(std::move(drive_c)),
      pc_{con_, gfx_} {}

std::optional<Stop> Machine::run(const std::function<void(Pc&)>& routine) {
  try {
    routine(pc_);
  } catch (const Stop& stop) {
    report_stop(stop, output_);
    return stop;
  }
  return std::nullopt;
}

RunResult Machine::run_program() {
  int status = report_stop(mathsol::run_program(pc_), output_);
  return {out_.text, err_.text, status};
}

TextScreen Machine::screen() const { return render(out_.text); }

RunResult run_keys(std::string keys) { return Machine(std::move(keys)).run_program(); }

TextScreen render(std::string_view out) {
  TextScreen screen;
  for (char c : out) {
    if (c == '\f') screen.clear();
    else screen.put(c);
  }
  return screen;
}

}  // namespace mathsol::testing
