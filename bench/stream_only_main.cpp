// mathsol with the stream face alone: no terminal face and none of its
// libraries, to compare start-up with (see startup.cpp).

#include <filesystem>

#include "shell/shell.h"
#include "term/stream/stream_face.h"

int main() { return mathsol::run_stream_face(MATHSOL_BENCH_DRIVE_C, mathsol::run_mathsol); }
