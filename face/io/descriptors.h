#pragma once
// The file descriptors a face runs on.

namespace mathsol {

/// Standard input, output and error: 0, 1 and 2 unless a test gives others.
struct Descriptors {
  int in = 0;
  int out = 1;
  int err = 2;
};

}  // namespace mathsol
