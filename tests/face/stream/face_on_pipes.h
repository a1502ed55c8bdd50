#pragma once
// A face run in-process on pipes: its input written to a pipe, its standard
// output and error read from pipes, for the tests that hand a face a small
// program of their own instead of the menus.

#include <functional>
#include <string>
#include <string_view>

#include "face/io/descriptors.h"

namespace mathsol::testing {

/// What a face printed and returned.
struct FaceRun {
  std::string out;
  std::string err;
  int status = -1;
};

/// Runs face on three pipes: input, written whole (at most a pipe's 64 KiB) and
/// closed before the face starts, and the output and error, read while it runs.
FaceRun run_on_pipes(std::string_view input, const std::function<int(Descriptors)>& face);

}  // namespace mathsol::testing
