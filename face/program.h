#pragma once
// What every face is handed: the program, to run on the console and the graphics
// layer that the face has made. A face knows nothing of the menus; app/main.cpp
// wires the program into the face it picks.

#include <functional>

#include "console/console.h"
#include "console/stop.h"
#include "graphics/graphics.h"

namespace mathsol {

/// Runs the program on a console and a graphics layer until it stops; returns
/// how, or throws the stop where it happened (the face takes either alike).
using Program = std::function<Stop(Console&, graphics::Graphics&)>;

}  // namespace mathsol
