#pragma once
// The terminal face: the program in a terminal that both standard input and
// standard output are. The text screen and the title screens are shown as the
// PC showed them (term/screen/display.h), keys come as the PC's keyboard gave them
// (term/keys/screen_keyboard.h), and whatever ends the program, the terminal is
// given back as it was found (term/session/terminal_session.h, term/guarded_run.h).
//
// After the terminal is given back, the last screen stays on its normal screen,
// as the PC's stayed on its console (the text screen's rows up to the last that
// is not blank; in graphics mode the frame's texts; none after Ctrl-C), and
// below it the texts of the stop that ended the program, written to the real
// standard output and error; so is anything the program wrote to its error
// stream while it ran. An ending
// signal ends the process by that signal. A terminal that cannot be taken over
// gets a one-line notice on standard error, and the plain face runs instead
// (term/plain/plain_face.h; off a terminal, that is the stream face). Which
// terminals get which face: term/terminal_type.h.

#include <filesystem>
#include <string>

#include "face/io/descriptors.h"
#include "face/program.h"

namespace mathsol {

/// Runs program on the descriptors fds (0, 1 and 2 by default), whose input and
/// output are terminals, driven by the terminfo entry named entry; returns the
/// exit status. drive_c is the folder that the DOS drive "c:" stands for.
int run_terminal_face(const std::filesystem::path& drive_c, const Program& program,
                      const std::string& entry, Descriptors fds = {});

}  // namespace mathsol
