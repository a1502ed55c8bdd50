// The same program in both faces: one script of keys typed into the terminal
// face (the built mathsol in a pseudo-terminal) and given to the web face's core,
// and after each key the terminal shows what the web face's text screen holds,
// character for character, with the cursor in the same cell.

#include <gtest/gtest.h>
#include <signal.h>

#include "console/devices.h"
#include "shell/shell.h"
#include "term/pty_terminal.h"
#include "web_test_support.h"

namespace mathsol {
namespace {

using testing::PtyTerminal;
using testing::ScriptedWaiter;
using testing::WebSnapshot;

/// One key: the bytes a terminal sends for it, and the PC key the page gives.
struct Key {
  const char* terminal;
  int pc;
};

constexpr int kLeft = kExtendedKey + 75;
constexpr int kUp = kExtendedKey + 72;

// Through the title screen to the main menu; a choice edited with Backspace, Left,
// Tab, Escape and a control key; the calculation menu; an addition whose second
// line holds Ctrl-Z, and its result.
const Key kScript[] = {
    {" ", ' '}, {"y", 'y'},   {"B", 'B'},   {"x", 'x'},  {"\x1b[D", kLeft}, {"\x7f", 8},
    {"\t", 9},  {"q", 'q'},   {"\x1b", 27}, {"\x01", 1}, {"\x7f", 8},       {"A", 'A'},
    {"\r", 13}, {"1", '1'},   {"\r", 13},   {"2", '2'},  {"\x1b[A", kUp},   {"\r", 13},
    {"3", '3'}, {"\x1a", 26}, {"4", '4'},   {"\r", 13},
};

std::vector<WebSnapshot> web_snapshots() {
  std::vector<int> keys;
  for (const Key& k : kScript) keys.push_back(k.pc);
  ScriptedWaiter waiter(keys);
  web::WebMachine machine(MATHSOL_TEST_DRIVE_C, waiter);
  waiter.watch(machine);
  machine.run(run_mathsol);
  return waiter.snapshots;
}

TEST(SameProgram, TerminalFaceShowsTheWebFacesTextScreenAfterEveryKey) {
  std::vector<WebSnapshot> web = web_snapshots();
  // A wait before each key and one after the last.
  ASSERT_EQ(web.size(), std::size(kScript) + 1);
  ASSERT_TRUE(web[0].graphics);
  PtyTerminal t;
  ASSERT_TRUE(t.wait_for("Press any key to start....")) << t.screen();
  for (std::size_t i = 0; i < std::size(kScript); ++i) {
    t.type(kScript[i].terminal);
    const WebSnapshot& expected = web[i + 1];
    if (expected.graphics) continue;
    SCOPED_TRACE("after key " + std::to_string(i) + " (" + std::to_string(kScript[i].pc) + ")");
    bool same = t.wait_until([&] {
      return t.screen() == expected.text && t.cursor_row() == expected.cursor_row &&
             t.cursor_column() == expected.cursor_column;
    });
    ASSERT_TRUE(same) << "terminal:\n"
                      << t.screen() << "\ncursor " << t.cursor_row() << "," << t.cursor_column()
                      << "\nweb:\n"
                      << expected.text << "\ncursor " << expected.cursor_row << ","
                      << expected.cursor_column;
  }
  t.send_signal(SIGTERM);
  t.wait_exit();
}

}  // namespace
}  // namespace mathsol
