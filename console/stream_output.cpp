#include "console/stream_output.h"

namespace mathsol {

void StreamOutput::write_error(std::string_view bytes) {
  // On the PC the screen showed every character at once, so what was printed
  // comes out before the error text that follows it.
  out_.flush();
  err_.write(bytes);
  err_.flush();
}

}  // namespace mathsol
