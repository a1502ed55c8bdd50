#include "strings/string_routines.h"

#include <gtest/gtest.h>

#include <string>

#include "strings_texts.h"
#include "support.h"

namespace mathsol {
namespace {

using namespace testing::strings_texts;
using Routine = void (*)(Pc&);

struct Case {
  const char* what;
  Routine routine;
  std::string keys;
  std::string out;
  std::string pending;  ///< what the routine left for the next read
};

void check(const Case& c) {
  SCOPED_TRACE(c.what);
  testing::Machine m(c.keys);
  EXPECT_FALSE(m.run(c.routine).has_value());
  EXPECT_EQ(m.out(), c.out);
  EXPECT_EQ(m.con().input().pending(), c.pending);
  EXPECT_EQ(m.err(), "");
}

std::string length_out(int n) {
  return length_prompt() + "The length of the string is=" + std::to_string(n) + "\n";
}
std::string vowel_out(int n) { return vowel_prompt() + "No of vowels=" + std::to_string(n); }
std::string join_out(const std::string& joined) {
  return kJoinPrompts[0] + kJoinPrompts[1] + "After concatination the string is=" + joined + "\n";
}
std::string rdisplay_out(const std::string& reversed) {
  return kRdisplayPrompt + "After reversing the string is=" + reversed;
}
std::string pelin_out(bool yes) { return pelin_prompt() + palindrome(yes); }

TEST(StringRoutines, LengthAndVowels) {
  const Case cases[] = {
      {"19 characters", length, "abcdefghijklmnopqrs\n", length_out(19), "\n"},
      {"one letter", length, "x\n", length_out(1), "\n"},
      {"white space and lines before the word; the rest of the line stays", length,
       " \t\n  word rest\n", length_out(4), " rest\n"},
      {"bytes above 127 count one each", length, "\x80\xe9\xff\n", length_out(3), "\n"},
      {"the input has ended: the empty word", length, "", length_out(0), ""},
      {"a zero byte ends the word as the routines see it", length, std::string("ab\0cd\n", 6),
       length_out(2), "\n"},
      {"Education: u, a, i, o but not the capital E", vowel, "Education\n", vowel_out(4), "\n"},
      {"no lower-case vowels", vowel, "rhythm\n", vowel_out(0), "\n"},
      {"capitals and y do not count", vowel, "AEIOUaeiouy\n", vowel_out(5), "\n"},
      {"accented vowels above 127 do not count", vowel,
       "\x85\x82\xa0"
       "a\n",
       vowel_out(1), "\n"},
      {"the input has ended", vowel, "", vowel_out(0), ""},
  };
  for (const auto& c : cases) check(c);
}

TEST(StringRoutines, JoinReverseAndPalindrome) {
  const Case cases[] = {
      {"foot and ball on two lines", join, "foot\nball\n", join_out("football"), "\n"},
      // Both words on one line: the second is taken from it, the next line is never read.
      {"two words on one line", join, "foot ball\nnext\n", join_out("football"), "\n"},
      {"the input ends after the first word", join, "foot\n", join_out("foot"), ""},
      {"the input has ended", join, "", join_out(""), ""},
      {"abc", rdisplay, "abc\n", rdisplay_out("cba"), "\n"},
      {"one character", rdisplay, "x\n", rdisplay_out("x"), "\n"},
      {"bytes above 127 are reversed too", rdisplay,
       "\x80"
       "ab\xff\n",
       rdisplay_out("\xff"
                    "ba\x80"),
       "\n"},
      {"the input has ended", rdisplay, "", rdisplay_out(""), ""},
      {"level", pelin, "level\n", pelin_out(true), "\n"},
      {"noon", pelin, "noon\n", pelin_out(true), "\n"},
      {"a single character", pelin, "q\n", pelin_out(true), "\n"},
      {"abca: the inner pair differs", pelin, "abca\n", pelin_out(false), "\n"},
      {"Aba: case counts", pelin, "Aba\n", pelin_out(false), "\n"},
      {"two equal letters", pelin, "zz\n", pelin_out(true), "\n"},
      {"two different letters", pelin, "zy\n", pelin_out(false), "\n"},
      {"14 characters", pelin, "abcdefggfedcba\n", pelin_out(true), "\n"},
      {"bytes above 127 compared by code", pelin, "\x80x\x81\n", pelin_out(false), "\n"},
      {"the empty word has no differing pair", pelin, "", pelin_out(true), ""},
  };
  for (const auto& c : cases) check(c);
}

TEST(StringRoutines, UtolReadsNothing) {
  testing::Machine m("5\n");
  EXPECT_FALSE(m.run(utol).has_value());
  EXPECT_EQ(m.out(), kUtol);
  EXPECT_EQ(m.con().reads(), 0u);
}

// Words longer than their buffers keep the first n - 1 Characters; the rest of
// the word is dropped and what follows it on the line stays pending.
TEST(StringRoutines, OverLongWordsAreCutToTheirBuffers) {
  for (size_t size : {20u, 50u, 600u}) {
    // A word whose every prefix is different, so that the cut shows.
    std::string word;
    for (size_t i = 0; i < size; ++i) word += static_cast<char>('a' + i % 26);
    auto first = [&](size_t n) { return word.substr(0, n); };
    // What join's buffers of 30 keep of a word, and of the joined word.
    auto fit29 = [](const std::string& s) { return s.substr(0, 29); };
    auto reversed = [](std::string s) { return std::string(s.rbegin(), s.rend()); };
    std::string all_a(size, 'a');
    std::string a14_then_b = std::string(14, 'a') + std::string(size - 14, 'b');
    const std::string tail = " tail\n";
    const Case cases[] = {
        {"length", length, word + tail, length_out(19), tail},
        {"vowel", vowel, all_a + tail, vowel_out(19), tail},
        {"join: long first word", join, word + " xy" + tail, join_out(fit29(fit29(word) + "xy")),
         tail},
        {"join: long second word", join, "xy " + word + tail, join_out(fit29("xy" + word)), tail},
        {"join: both long", join, word + " " + word + tail,
         join_out(fit29(fit29(word) + fit29(word))), tail},
        {"rdisplay", rdisplay, word + tail, rdisplay_out(reversed(first(14))), tail},
        // Only the first 14 are compared: all a, so a palindrome.
        {"pelin", pelin, a14_then_b + tail, pelin_out(true), tail},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(size);
      check(c);
    }
  }
}

// The chart's 52 entries, each followed by a tab; no line end after the last.
TEST(StringRoutines, ChartBytes) {
  std::string expected = "\f" + blanks(23) + std::string(11, '*') + "ASCII CHART" +
                         std::string(11, '*') + "\n\n\n" +
                         "Capital letters are->\nAnd their ASCII values->\n\n";
  for (int c = 65; c <= 90; ++c)
    expected += std::string(1, char(c)) + "=" + std::to_string(c) + "\t";
  expected += "\n\nSmall letters are->\nAnd their ASCII values\n\n";
  for (int c = 97; c <= 122; ++c)
    expected += std::string(1, char(c)) + "=" + std::to_string(c) + "\t";
  testing::Machine m("");
  m.run(chart);
  EXPECT_EQ(m.out(), expected);
  EXPECT_EQ(m.con().reads(), 0u);
}

// Every entry takes eight columns, so ten stand on a row: the tab after the
// tenth reaches column 80 and the screen wraps to the next row.
TEST(StringRoutines, ChartWrapsAtColumn80) {
  testing::Machine m("");
  m.run(chart);
  auto screen = m.screen();
  auto row_of = [](char from, char to) {
    std::string row;
    for (char c = from; c <= to; ++c) {
      row += std::string(1, c) + "=" + std::to_string(c);
      row.resize((row.size() + 7) / 8 * 8, ' ');
    }
    return row.substr(0, row.find_last_not_of(' ') + 1);
  };
  const std::string rows[] = {
      blanks(23) + "***********ASCII CHART***********",
      "",
      "",
      "Capital letters are->",
      "And their ASCII values->",
      "",
      row_of('A', 'J'),
      row_of('K', 'T'),
      row_of('U', 'Z'),
      "",
      "Small letters are->",
      "And their ASCII values",
      "",
      row_of('a', 'j'),
      row_of('k', 't'),
      row_of('u', 'z'),
  };
  for (int r = 0; r < 16; ++r) EXPECT_EQ(screen.row_text(r), rows[r]) << "row " << r;
  EXPECT_EQ(screen.row_text(16), "");
  // The cursor stands after the tab of z=122, on the row of u to z.
  EXPECT_EQ(screen.cursor_row(), 15);
  EXPECT_EQ(screen.cursor_column(), 48);
}

}  // namespace
}  // namespace mathsol
