#pragma once
// The machine the program's routines run on: its console and its graphics layer,
// and the few values that live as long as the run does. Every routine takes it
// as its one argument, so a test can run any routine on scripted keys.

#include "console/console.h"
#include "console/numbers.h"
#include "graphics/graphics.h"

namespace mathsol {

/// The program's static variables: set when the run starts, never reset.
struct ProgramStatics {
  Integer running_sum = 0;      ///< add's static m
  Integer running_product = 1;  ///< mul's static b
};

struct Pc {
  Console& con;
  graphics::Graphics& gfx;
  ProgramStatics statics{};
};

}  // namespace mathsol
