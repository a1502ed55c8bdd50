/*
 * Builds the exact byte strings that printed output can be compared with, so each blank, star and
 * newline counts. Texts that open with "\f" begin on a cleared screen; the others carry on after
 * what is already there. Those put together from runs of blanks or stars are functions, the plain
 * ones inline constants.
 */
#pragma once
// The string menu's screens as the tests expect them, with the leading blanks
// counted out.

#include <string>

namespace mathsol::testing::strings_texts {

// n must not be negative: converted to the string's unsigned size it would be huge, and the
// constructor would throw.
inline std::string blanks(int n) { return std::string(n, ' '); }

/// The string menu, from its clrscr to the line that asks for the choice.
inline std::string menu() {
  return "\f" + blanks(27) + "<<<SUB MENU>>>\n\n" + blanks(12) +
         "1. Count length of a string [Without library function strlen();]\n" + blanks(12) +
         "2. Count number of vowels from a string\n" + blanks(12) +
         "3. English Alphabets and their ASCII values\n" + blanks(12) +
         "4. Join or Concatenate two strings\n" + blanks(12) + "5. Reverse display of a string\n" +
         blanks(12) + "6. Check whether a word is pelindrome or not\n" + blanks(15) +
         "Press 0 to Main Window\n" + blanks(15) + "Press 00 to exit\n\n" + blanks(12) +
         "Enter your choice...[E.g. press 1 to know the length of a string\n";
}

// No newline ends this text, so whatever is printed next follows on the same line.
inline std::string wrong_choice() { return blanks(25) + "Oops! Wrong choice..."; }

inline std::string length_prompt() {
  return "\f" + blanks(11) + std::string(20, '*') + "Enter word" + std::string(22, '*') + "\n\n";
}
inline std::string vowel_prompt() {
  return "\f" + blanks(9) + std::string(14, '*') + "Enter a word to count vowel" +
         std::string(14, '*') + "\n\n";
}
// Only the first prompt clears the screen, so the second appears with the first still above it.
inline const std::string kJoinPrompts[2] = {"\f Enter first string\n", "Enter second string\n"};
inline const std::string kRdisplayPrompt = "\fEnter a string\n";
inline std::string pelin_prompt() { return "\f" + blanks(6) + "Enter a string\n"; }
inline std::string palindrome(bool yes) {
  return blanks(6) + (yes ? "Word is Palindrome\n" : "Word is not palindrome\n");
}
inline const std::string kUtol = "\fSorry, Change case is under construction\n";

}  // namespace mathsol::testing::strings_texts
