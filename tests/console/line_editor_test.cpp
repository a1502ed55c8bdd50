/*
 * Feeds key codes to a LineEditor over an in-memory screen and checks both results of editing: the
 * line handed back and the cells and cursor left behind. The type helper runs one full round,
 * start, then feed for each key, then finish, and keeps the last step and the number of refusals.
 * Line and screen are compared separately because one character may fill several cells, as a tab
 * or a control key in caret form does.
 */
#include "console/line_editor.h"

#include <gtest/gtest.h>

#include "console/devices.h"

namespace mathsol {
namespace {

// The offset keeps these codes apart from plain characters: 75 alone would be the letter K.
constexpr int kLeft = kExtendedKey + 75;
constexpr int kUp = kExtendedKey + 72;

struct Typed {
  std::string line;
  LineEditor::Step last = LineEditor::Step::kEditing;
  int refused = 0;
};

/// Types keys on a screen whose cursor stands after "prompt> ".
Typed type(TextScreen& s, const std::vector<int>& keys) {
  LineEditor ed(s);
  ed.start();
  Typed t;
  for (int k : keys) {
    t.last = ed.feed(k);
    if (t.last == LineEditor::Step::kRefused) ++t.refused;
    // Keys behind the one that ends the line are not fed. With {4, 'x'} the loop stops at 4, and
    // finish gives an empty line.
    if (t.last == LineEditor::Step::kDone || t.last == LineEditor::Step::kEnded) break;
  }
  t.line = ed.finish();
  return t;
}

// Each char becomes an int as it is, so a byte above 0x7F turns negative where char is signed.
// Such keys are therefore listed as numbers in the cases.
std::vector<int> keys_of(std::string_view text) { return {text.begin(), text.end()}; }

TEST(LineEditor, EchoesAndEditsOnTheScreen) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::string line;
    std::string row0, row1;
    int cursor_row, cursor_column;
  } cases[] = {
      {"echo and Enter", keys_of("12 ab\r"), "12 ab\n", "> 12 ab", "", 1, 0},
      {"line feed ends a line too", keys_of("7\n"), "7\n", "> 7", "", 1, 0},
      {"Backspace erases", keys_of("12\b3\r"), "13\n", "> 13", "", 1, 0},
      {"Backspace stops at the start", keys_of("\b\bx\r"), "x\n", "> x", "", 1, 0},
      {"Left erases as Backspace does", {'a', 'b', kLeft, kUp, '\r'}, "a\n", "> a", "", 1, 0},
      {"Escape erases the line", {'a', 'b', 27, 'c', 13}, "c\n", "> c", "", 1, 0},
      {"Ctrl-Z is shown as ^Z",
       {'5', 26, '6', 13},
       "5\x1a"
       "6\n",
       "> 5^Z6",
       "",
       1,
       0},
      {"Backspace over ^Z erases both cells", {'5', 26, 8, 13}, "5\n", "> 5", "", 1, 0},
      {"control keys in caret form", {1, 31, 13}, "\x01\x1f\n", "> ^A^_", "", 1, 0},
      {"a tab and its Backspace", {'a', 9, 'b', 8, 8, 'c', 13}, "ac\n", "> ac", "", 1, 0},
      {"a tab to the stop", {9, 'z', 13}, "\tz\n", ">       z", "", 1, 0},
      {"PC glyphs", {0x82, 0xC4, 13}, "\x82\xc4\n", "> \x82\xc4", "", 1, 0},
      {"Ctrl-D at the start ends input", {4, 'x'}, "", "> ^D", "", 1, 0},
      {"Ctrl-D later is a character", {'x', 4, 13}, "x\x04\n", "> x^D", "", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TextScreen s;
    // The prompt puts editing at column 2, so a tab reaches column 8 by filling six cells, yet one
    // Backspace removes it whole.
    s.put("> ");
    Typed t = type(s, c.keys);
    EXPECT_EQ(t.line, c.line);
    EXPECT_EQ(s.row_text(0), c.row0);
    EXPECT_EQ(s.row_text(1), c.row1);
    EXPECT_EQ(s.cursor_row(), c.cursor_row);
    EXPECT_EQ(s.cursor_column(), c.cursor_column);
  }
}

// Of 515 nines, 511 are held and 4 refused; Enter still ends the full line.
TEST(LineEditor, HoldsAt511CharactersAndRefusesMore) {
  TextScreen s;
  std::vector<int> keys(515, '9');
  keys.push_back(13);
  Typed t = type(s, keys);
  EXPECT_EQ(t.refused, 4);
  EXPECT_EQ(t.line, std::string(511, '9') + "\n");
  EXPECT_EQ(t.last, LineEditor::Step::kDone);
  // Backspace still works on a full line, and then there is room again.
  TextScreen s2;
  keys.assign(511, '1');
  // Backspace frees one place, '2' takes it and '3' is refused.
  keys.insert(keys.end(), {8, '2', '3', 13});
  Typed t2 = type(s2, keys);
  EXPECT_EQ(t2.refused, 1);
  EXPECT_EQ(t2.line, std::string(510, '1') + "2\n");
}

TEST(LineEditor, BackspaceGoesBackOverWrapsAndScrolls) {
  TextScreen s;
  // Puts the cursor on row 24, the bottom one. The scroll moves the line's start up to row 23, and
  // the four Backspaces must follow it there to leave only the "a".
  for (int i = 0; i < 24; ++i) s.put("\n");
  s.put(std::string(78, '.'));
  // Five characters from column 78 of the last row: the third wraps and scrolls.
  std::vector<int> keys = keys_of("abcde");
  keys.insert(keys.end(), {8, 8, 8, 8, 13});
  Typed t = type(s, keys);
  EXPECT_EQ(t.line, "a\n");
  EXPECT_EQ(s.row_text(23), std::string(78, '.') + "a");
  EXPECT_EQ(s.row_text(24), "");
  EXPECT_EQ(s.cursor_row(), 24);
}

TEST(LineEditor, IgnoresKeysAfterTheLineEnds) {
  TextScreen s;
  LineEditor ed(s);
  ed.start();
  EXPECT_EQ(ed.feed('1'), LineEditor::Step::kEditing);
  EXPECT_EQ(ed.feed(13), LineEditor::Step::kDone);
  EXPECT_EQ(ed.feed('2'), LineEditor::Step::kDone);
  EXPECT_EQ(ed.finish(), "1\n");
  EXPECT_EQ(s.row_text(0), "1");
  // A second start drops the finished "1", and codes that are no keys add nothing. Without Enter,
  // finish gives no line end.
  ed.start();
  EXPECT_EQ(ed.feed(-1), LineEditor::Step::kEditing);
  EXPECT_EQ(ed.feed(999), LineEditor::Step::kEditing);
  EXPECT_EQ(ed.finish(), "");
}

}  // namespace
}  // namespace mathsol
