/*
 * Checks the word routines on raw character buffers through tables of cases. Each buffer is first
 * filled with '#', so that a missing terminator or a write past the end shows. The joining and
 * reading tests hand over eight characters of a nine-character array and keep the last as a guard.
 * Reading takes its keys from an in-memory machine, whose leftover input is checked as well.
 */
#include "strings/word.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "support.h"

namespace mathsol {
namespace {

TEST(Word, StrrevReversesUpToTheTerminator) {
  struct Case {
    std::string word, reversed;
  } cases[] = {
      {"", ""},
      {"x", "x"},
      {"ab", "ba"},
      {"abc", "cba"},
      {"abcd", "dcba"},
      {"\x80z\xff", "\xffz\x80"},  // bytes above 127 are Characters like any other
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    std::array<char, 16> buffer{};
    // The braces above zero the array, and those zeros would end the word by themselves; with
    // marks in their place only the terminator written below counts.
    buffer.fill('#');
    std::copy(c.word.begin(), c.word.end(), buffer.begin());
    buffer[c.word.size()] = '\0';
    EXPECT_EQ(std::string(strrev(buffer.data())), c.reversed);
    // The terminator stays in place and nothing after it is touched.
    EXPECT_EQ(buffer[c.word.size()], '\0');
    EXPECT_EQ(buffer[c.word.size() + 1], '#');
  }
}

TEST(Word, StrcatFittingKeepsWhatFits) {
  struct Case {
    const char* what;
    std::string first, second, joined;
  } cases[] = {
      {"plenty of room", "ab", "cd", "abcd"},
      {"empty second word", "ab", "", "ab"},
      {"empty first word", "", "cd", "cd"},
      {"exactly full", "abcd", "efg", "abcdefg"},
      {"one too many", "abcd", "efgh", "abcdefg"},
      {"second word cut", "ab", "cdefghijkl", "abcdefg"},
      {"first word fills the buffer", "abcdefg", "hij", "abcdefg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Eight Characters hold seven and the terminator; a guard follows.
    std::array<char, 9> buffer{};
    buffer.fill('#');
    std::copy(c.first.begin(), c.first.end(), buffer.begin());
    buffer[c.first.size()] = '\0';
    // For "abcd" and "efgh" the span has 8 - 4 - 1 = 3 places left: "efg" goes in, the terminator
    // takes index 7 and 'h' is dropped.
    strcat_fitting(std::span<char>(buffer.data(), 8), c.second.c_str());
    EXPECT_EQ(std::string(buffer.data()), c.joined);
    EXPECT_EQ(buffer[8], '#') << "wrote past the buffer";
  }
}

TEST(Word, ReadWordCutsLongWordsAndGivesTheEmptyWordAtTheEnd) {
  struct Case {
    const char* what;
    std::string keys;
    std::string word, pending;
  } cases[] = {
      {"a word that fits", "abc def\n", "abc", " def\n"},
      {"white space first, over lines", " \t\n\n  abc\n", "abc", "\n"},
      {"the longest that fits", "abcdefg\n", "abcdefg", "\n"},
      {"cut: the rest of the word is dropped", "abcdefghijkl more\n", "abcdefg", " more\n"},
      {"no word: the input has ended", "", "", ""},
      {"only white space, then the end", "  \n", "", ""},
      {"Ctrl-Z ends the input",
       "\x1a"
       "abc\n",
       "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Machine m(c.keys);
    std::array<char, 9> buffer{};
    buffer.fill('#');  // what the buffer held before: never shown as the word
    read_word(m.con(), std::span<char>(buffer.data(), 8));
    EXPECT_EQ(std::string(buffer.data()), c.word);
    EXPECT_EQ(buffer[8], '#') << "wrote past the buffer";
    // The white space that ends a word stays in the input, but a cut word is read to its end:
    // "hijkl" is gone and cannot turn up as the next word.
    EXPECT_EQ(m.con().input().pending(), c.pending);
  }
}

}  // namespace
}  // namespace mathsol
