/*
 * Runs WebKeyboard, and then a whole WebMachine, on scripted keys. Reads take keys from the
 * KeyQueue; when it is empty, the ScriptedWaiter adds one key per wait, until it has none left and
 * the reads report the end of input. Typed lines also appear on the TextScreen.
 */
#include "web/web_keyboard.h"

#include <gtest/gtest.h>

#include "console/line_editor.h"
#include "shell/shell.h"
#include "web/web_machine.h"
#include "web_test_support.h"

namespace mathsol::web {
namespace {

using testing::ScriptedWaiter;

TEST(WebKeyboard, KeysComeOneWaitAtATimeAndThenNoMore) {
  TextScreen screen;
  KeyQueue keys;
  ScriptedWaiter waiter({'a', kExtendedKey + 59});
  WebKeyboard keyboard(keys, waiter, screen);
  keys.push_key('q');  // already there: no wait
  EXPECT_EQ(keyboard.read_key(), 'q');
  EXPECT_EQ(keyboard.read_key(), 'a');
  EXPECT_EQ(keyboard.read_key(), kExtendedKey + 59);
  EXPECT_EQ(keyboard.read_key(), kNoKey);
  EXPECT_EQ(keyboard.read_key(), kNoKey);
}

TEST(WebKeyboard, LinesAreTypedWithTheLineEditor) {
  TextScreen screen;
  KeyQueue keys;
  // The 8 rubs out the '2', so the text is "13"; the key 13 then ends the line as a newline and
  // leaves 'x' and 'y' for the next read.
  ScriptedWaiter waiter({'1', '2', 8, '3', 13, 'x', 'y'});
  WebKeyboard keyboard(keys, waiter, screen);
  std::string line;
  ASSERT_TRUE(keyboard.read_line(line));
  EXPECT_EQ(line, "13\n");
  EXPECT_EQ(screen.row_text(0), "13");
  // Keys run out in the middle of a line: what was typed is the last line.
  std::string rest;
  EXPECT_TRUE(keyboard.read_line(rest));
  EXPECT_EQ(rest, "xy");
  std::string none;
  EXPECT_FALSE(keyboard.read_line(none));
}

TEST(WebKeyboard, AKeyPastAFullLineRingsTheBell) {
  TextScreen screen;
  KeyQueue keys;
  // Two keys more than a line holds: each surplus '7' is dropped with one bell, and 13 still ends
  // the full line.
  std::vector<int> script(kMaxLineLength + 2, '7');
  script.push_back(13);
  ScriptedWaiter waiter(script);
  WebKeyboard keyboard(keys, waiter, screen);
  std::string line;
  ASSERT_TRUE(keyboard.read_line(line));
  EXPECT_EQ(line, std::string(kMaxLineLength, '7') + "\n");
  EXPECT_EQ(waiter.bells, 2);
}

TEST(WebMachine, RunsTheProgramAndLeavingGraphicsBlanksTheScreen) {
  // One snapshot per key: the graphics title, the start question, then the question about the main
  // menu.
  ScriptedWaiter waiter({' ', 'n', 'n'});
  WebMachine machine(MATHSOL_TEST_DRIVE_C, waiter);
  waiter.watch(machine);
  Stop stop = machine.run(run_mathsol);
  EXPECT_EQ(stop.status(), 1);
  ASSERT_EQ(waiter.snapshots.size(), 3u);
  EXPECT_TRUE(waiter.snapshots[0].graphics);
  // The title screen's text mode is left blank, then the question comes at the top.
  EXPECT_EQ(waiter.snapshots[1].text.rfind("\n\n                  Do you want to start", 0), 0u)
      << waiter.snapshots[1].text;
  EXPECT_NE(waiter.snapshots[2].text.find("BACK TO MAIN MENU PRESS Y/N"), std::string::npos);
}

}  // namespace
}  // namespace mathsol::web
