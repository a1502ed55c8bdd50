/*
 * Feeds strings to a fresh TextScreen in each test, then reads back rows, cells and the cursor,
 * fixing how line ends, tabs, wrapping, scrolling and control bytes act on a screen of 80 columns
 * and 25 rows.
 */
#include "console/text_screen.h"

#include <gtest/gtest.h>

namespace mathsol {
namespace {

TEST(TextScreen, LineEndsTabsAndBackspace) {
  TextScreen s;
  // \r goes to column 0 without erasing, so " X" replaces "cd"; the tab reaches column 8 for Y,
  // and two backspaces go from 9 to 7, where Z leaves Y standing.
  s.put("ab\ncd\r X\tY\b\bZ");
  EXPECT_EQ(s.row_text(0), "ab");
  EXPECT_EQ(s.row_text(1), " X     ZY");
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_column(), 8);
}

TEST(TextScreen, TabStopsEveryEightColumns) {
  TextScreen s;
  s.put("          \t A\n\t         B");
  EXPECT_EQ(s.row_text(0).find('A'), 17u);
  EXPECT_EQ(s.row_text(1).find('B'), 17u);
}

TEST(TextScreen, WrapsAtColumn80) {
  TextScreen s;
  s.put(std::string(80, 'x'));
  EXPECT_EQ(s.cursor_row(), 1);
  EXPECT_EQ(s.cursor_column(), 0);
  s.put("\n");  // a line end right after a full line leaves an empty line
  EXPECT_EQ(s.cursor_row(), 2);
  s.put(std::string(75, '-') + "\tT");
  EXPECT_EQ(s.row_text(3), "T");
}

TEST(TextScreen, ScrollsAtTheBottom) {
  TextScreen s;
  // Thirty line ends on 25 rows scroll six times, so 0 to 5 are gone.
  for (int i = 0; i < 30; ++i) s.put(std::to_string(i) + "\n");
  EXPECT_EQ(s.row_text(0), "6");
  EXPECT_EQ(s.row_text(23), "29");
  EXPECT_EQ(s.row_text(24), "");
  EXPECT_EQ(s.cursor_row(), 24);
}

TEST(TextScreen, ClearHomesTheCursor) {
  TextScreen s;
  s.put("hello\nworld");
  s.clear();
  EXPECT_EQ(s.to_string(), "");
  EXPECT_EQ(s.cursor_row(), 0);
  EXPECT_EQ(s.cursor_column(), 0);
}

TEST(TextScreen, ControlBytesAreGlyphs) {
  TextScreen s;
  s.put(std::string("\x01\f\a\x1a\xB0", 5));
  EXPECT_EQ(s.at(0, 0), 0x01);
  EXPECT_EQ(s.at(0, 1), 0x0C);
  EXPECT_EQ(s.at(0, 2), 0x1A);  // the bell shows nothing
  EXPECT_EQ(s.at(0, 3), 0xB0);
}

}  // namespace
}  // namespace mathsol
