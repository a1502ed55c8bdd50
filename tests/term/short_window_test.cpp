// A window of fewer rows than the PC's 25 (80x24 is most terminals' default):
// every item's first prompt stays in view, also after a screen that waited with
// the cursor on the PC's last row, and the rows shown are the model's own.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pty_terminal.h"

namespace mathsol {
namespace {

using testing::PtyOptions;
using testing::PtyTerminal;

/// A wrong choice in the calculation menu, whose screen then waits at the
/// back-to-previous prompt on the PC's last row.
constexpr const char* kWrongChoice = " yA\r99\r";
/// Then yes: the calculation menu again.
constexpr const char* kCalculationAgain = "y";
/// Or no, then yes to the main menu. That takes the line end left pending as its
/// choice and asks to start again: yes, and through the title screens and the
/// start question to the main menu, where the item's menu letter is typed.
constexpr const char* kMainMenuAgain = "ny yy y";

struct Item {
  char menu;           // the main menu's letter
  int choice;          // the item's number in its menu
  const char* prompt;  // the first text of the item's screen
};

/// The keys to the item after kWrongChoice: the calculation menu again, or the
/// main menu again and the item's menu.
std::string keys_to(const Item& item) {
  std::string keys =
      item.menu == 'A' ? kCalculationAgain : kMainMenuAgain + std::string(1, item.menu) + "\r";
  return keys + std::to_string(item.choice) + "\r";
}

// Each item's first text, most of them on the first row after a clear.
constexpr Item kItems[] = {
    {'A', 1, "Enter no of operands for addition"},
    {'A', 2, "Enter two number for subtraction..."},
    {'A', 3, "Enter no of operands for multiplication"},
    {'A', 4, "Enter two values for division"},
    {'A', 5, "<<<Simple Interest>>>"},
    {'A', 6, "<<<COMPOUND INTEREST>>>"},
    {'A', 7, "<<<Area of a Triangle>>>"},
    {'A', 8, "Enter Radious"},
    {'A', 9, "<<<Circumference of a Circle>>>"},
    {'A', 10, "<<<Surface area of a Cylinder>>>"},
    {'A', 11, "<<<MULTIPLICATION TABLE>>>"},
    {'A', 12, "<<<Armstrong Digit>>>"},
    {'A', 13, "Fibbonaccy Series is ->"},
    {'A', 14, "<<<Sorting Array elements ascending & descending order>>>"},
    {'A', 15, "<<<Matrix Multiplication>>>"},
    {'A', 16, "Enter a number to check for prime or not"},
    {'A', 17, "<<<Transpose of Matrix>>>"},
    {'B', 1, "STACK(LIFO)"},
    {'B', 2, "Enter an integer data"},
    {'C', 1, "**********Deciamal to Binary*********"},
    {'C', 2, "*********** Binary to Decimal**********"},
    {'D', 1, "Enter word"},
    {'D', 2, "Enter a word to count vowel"},
    {'D', 3, "***********ASCII CHART***********"},
    {'D', 4, "Enter first string"},
    {'D', 5, "Enter a string"},
    {'D', 6, "Enter a string"},
};

/// What a window of rows shows once the item's first text is up: its rows and the cursor.
struct View {
  std::vector<std::string> rows;
  int cursor_row = 0, cursor_column = 0;
};

View view_of_item(const Item& item, int rows) {
  PtyOptions options;
  options.rows = rows;
  PtyTerminal t(options);
  View view;
  // Keys typed once the program has the terminal, not to the shell's line editing.
  EXPECT_TRUE(t.wait_for("Press any key to start....")) << t.screen();
  t.type(kWrongChoice);
  // Shown and waited on (keys typed ahead are taken without a paint between).
  EXPECT_TRUE(t.wait_for("<<<||| BACK TO PREVIOUS PRESS Y/N|||>>>")) << t.screen();
  t.settle(50);
  t.type(keys_to(item));
  EXPECT_TRUE(t.wait_for(item.prompt)) << rows << " rows:\n" << t.screen();
  t.settle(50);
  for (int r = 0; r < rows; ++r) view.rows.push_back(t.row(r));
  view.cursor_row = t.cursor_row();
  view.cursor_column = t.cursor_column();
  t.send_signal(SIGTERM);
  t.wait_exit();
  return view;
}

void PrintTo(const Item& item, std::ostream* os) { *os << item.menu << item.choice; }

class ShortWindow : public ::testing::TestWithParam<Item> {};

// The short window shows the whole screen's rows from the one that puts the
// cursor on its last row, or from row 0 when the cursor is near the top.
TEST_P(ShortWindow, ShowsTheItemsPromptAndTheRowsAboveTheCursor) {
  const Item& item = GetParam();
  View whole = view_of_item(item, 25);
  for (int rows : {24, 20}) {
    SCOPED_TRACE(std::to_string(rows) + " rows");
    View view = view_of_item(item, rows);
    int top = std::max(0, whole.cursor_row - rows + 1);
    EXPECT_EQ(view.cursor_row, whole.cursor_row - top);
    EXPECT_EQ(view.cursor_column, whole.cursor_column);
    for (int r = 0; r < rows; ++r) EXPECT_EQ(view.rows[r], whole.rows[top + r]) << "row " << r;
  }
}

INSTANTIATE_TEST_SUITE_P(TerminalFace, ShortWindow, ::testing::ValuesIn(kItems),
                         [](const ::testing::TestParamInfo<Item>& info) {
                           return info.param.menu + std::to_string(info.param.choice);
                         });

}  // namespace
}  // namespace mathsol
