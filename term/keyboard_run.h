#pragma once
// How the faces that take a terminal's keyboard only (the keyboard face and the
// plain face) run the program: the keyboard session opened on standard input,
// keys one at a time through the PC's line editor (term/keys/plain_echo_keyboard.h),
// the output the face's own; whatever ends the program, the terminal's modes
// are given back (term/guarded_run.h). Standard input that is not a terminal
// gets the stream face.

#include <filesystem>

#include "console/before_wait.h"
#include "console/devices.h"
#include "face/graphics_shown.h"
#include "face/io/descriptors.h"
#include "face/program.h"

namespace mathsol {

/// What such a face shows the program on.
struct KeyboardFaceScreen {
  OutputDevice& output;                ///< where the program prints; its stop is told here
  BeforeWait before_wait;              ///< run before every wait for a key
  GraphicsScreen* graphics = nullptr;  ///< shown the graphics layer; nullptr: nothing of it
};

/// Runs program on the keyboard of the terminal on fds.in and on screen; returns
/// the exit status, or dies of an ending signal with the terminal given back.
/// drive_c is the folder that the DOS drive "c:" stands for.
int run_on_keyboard(const std::filesystem::path& drive_c, const Program& program, Descriptors fds,
                    const KeyboardFaceScreen& screen);

}  // namespace mathsol
