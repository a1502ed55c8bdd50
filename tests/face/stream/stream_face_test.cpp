/*
 * Runs small programs through the stream, keyboard and terminal faces on pipes and compares
 * output, error text and status with one table of expected runs. expect_run takes a case from its
 * input to those three checks, so the same rows serve each face. A death test covers a stop that
 * ends the process where it happens.
 */
#include "face/stream/stream_face.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "console/console.h"
#include "console/stop.h"
#include "face_on_pipes.h"
#include "graphics/graphics.h"
#include "support.h"
#include "term/keyboard_face.h"
#include "term/terminal_face.h"

namespace mathsol {
namespace {

using testing::FaceRun;
using testing::run_on_pipes;

/// Small programs that show what a face does with what a program does: some
/// return their stops, others stop where they are, as the menus do.
Stop doubles_a_number(Console& con, graphics::Graphics&) {
  Integer n = 0;
  // Empty input fails the scan, so the program returns status 2 having written nothing.
  if (!con.scan_int(n)) return Stop(StopKind::kExit, 2);
  con.printf("%d doubled is %d\n", {n, 2 * n});
  con.write_error("note\n");
  // On a stream the cleared screen comes out as a form feed, the \f that ends the expected output.
  con.clrscr();
  return Stop(StopKind::kExit, 7);
}

Stop aborts_midway(Console& con, graphics::Graphics&) {
  con.printf("partial");
  // abort() does not come back, so no return follows; the expected run keeps "partial" and ends
  // with status 3.
  con.abort();
}

Stop exits_midway(Console& con, graphics::Graphics&) {
  con.printf("so far");
  con.exit(5);
}

Stop echoes_a_key(Console& con, graphics::Graphics&) {
  con.printf("key: %d\n", {con.getch()});
  return Stop(StopKind::kExit, 0);
}

Stop draws_without_graphics_mode(Console&, graphics::Graphics& gfx) {
  try {
    gfx.setcolor(4);
  } catch (const Stop& stop) {
    // The stop that setcolor throws is handed back as the return value; the face must still print
    // its text, here on standard output, and end with 255.
    return stop;
  }
  return Stop(StopKind::kExit, 0);
}

struct Case {
  const char* what;
  Program program;
  std::string input;
  FaceRun expected;
};

const Case kCases[] = {
    {"output, error and status", doubles_a_number, "21\n", {"21 doubled is 42\n\f", "note\n", 7}},
    {"no number, no output", doubles_a_number, "", {"", "", 2}},
    {"a stop's text on the error stream",
     aborts_midway,
     "",
     {"partial", "Abnormal program termination\n", 3}},
    {"an exit where it happens", exits_midway, "", {"so far", "", 5}},
    {"a key", echoes_a_key, "A", {"key: 65\n", "", 0}},
    {"the graphics stop's text on the output",
     draws_without_graphics_mode,
     "",
     {"\nBGI Error: Graphics not initialized (use 'initgraph')\n\n", "", 255}},
};

/// A face: each takes the program and its descriptors alike.
using Face = std::function<int(const std::filesystem::path&, const Program&, Descriptors)>;

// notice is what the face itself puts on the error stream ahead of the program's text: in the
// first case the terminal face's notice comes first, then "note".
void expect_run(const Face& face, const Case& c, const std::string& notice = "") {
  FaceRun run = run_on_pipes(
      c.input, [&](Descriptors fds) { return face(testing::test_drive_c(), c.program, fds); });
  EXPECT_EQ(run.out, c.expected.out);
  EXPECT_EQ(run.err, notice + c.expected.err);
  EXPECT_EQ(run.status, c.expected.status);
}

TEST(StreamFace, RunsTheProgramItIsHandedOnItsDescriptors) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    expect_run([](const std::filesystem::path& drive_c, const Program& program,
                  Descriptors fds) { return run_stream_face(drive_c, program, fds); },
               c);
  }
}

// _exit skips exit handlers and stdio flushing, so the stop's text must already be out on its
// descriptor by then.
[[noreturn]] void end_at_once(int status) { ::_exit(status); }

TEST(StreamFaceDeathTest, HandsTheStatusOfAStopWhereItHappensToWhoEndsTheProcess) {
  // The texts are told before the process ends; nothing after the stop runs.
  EXPECT_EXIT(
      {
        run_on_pipes("", [](Descriptors fds) {
          // Standard error is the real descriptor 2, not the pipe, because EXPECT_EXIT matches
          // what the child process writes there.
          return run_stream_face(
              testing::test_drive_c(),
              [](Console& con, graphics::Graphics&) -> Stop { con.abort(); }, {fds.in, fds.out, 2},
              &end_at_once);
        });
        std::fputs("not reached\n", stderr);
      },
      ::testing::ExitedWithCode(3), "^Abnormal program termination\n$");
}

TEST(StreamFace, IsWhatTheOtherFacesFallBackToOffATerminal) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    expect_run(run_keyboard_face, c);
    // The terminal face says why it runs without screen control.
    expect_run(
        [](const std::filesystem::path& drive_c, const Program& program, Descriptors fds) {
          return run_terminal_face(drive_c, program, "xterm-256color", fds);
        },
        c,
        "mathsol: not a terminal: Inappropriate ioctl for device; running without screen "
        "control\n");
  }
}

}  // namespace
}  // namespace mathsol
