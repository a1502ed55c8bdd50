// mathsol_make_stroke_font IN.jhf OUT: converts a Hershey font in its text form
// into the stroked font file OUT (see graphics/stroke_font.h).

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "graphics/stroke_font.h"
#include "tools/hershey_reader.h"
#include "tools/output_file.h"

namespace {

bool read_text(const char* path, std::string& text, std::string* err) {
  // Binary mode keeps the bytes as they are; the record reader skips both "\r" and "\n" itself.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  // A file that did not open leaves in failed. An empty one marks all instead and passes on as
  // empty text.
  if (!in) {
    *err = std::string("cannot read ") + path;
    return false;
  }
  text = all.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mathsol_make_stroke_font IN.jhf OUT.stf\n");
    return 2;
  }
  std::string text, err;
  mathsol::graphics::StrokeFont font, check;
  if (!read_text(argv[1], text, &err) || !mathsol::tools::read_hershey(text, font, &err)) {
    std::fprintf(stderr, "mathsol_make_stroke_font: %s: %s\n", argv[1], err.c_str());
    return 1;
  }
  std::vector<unsigned char> bytes = mathsol::graphics::serialize_stroke_font(font);
  // The bytes are parsed back before anything is written, so a font that parse_stroke_font refuses
  // leaves OUT untouched. check only receives the result, and err holds the reason of whichever
  // step failed first.
  if (!mathsol::graphics::parse_stroke_font(bytes, check, &err) ||
      !mathsol::tools::write_output_file(argv[2], bytes, &err)) {
    std::fprintf(stderr, "mathsol_make_stroke_font: %s\n", err.c_str());
    return 1;
  }
  return 0;
}
