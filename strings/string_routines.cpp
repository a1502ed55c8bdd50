#include "strings/string_routines.h"

#include <cstring>
#include <string>

#include "strings/word.h"

namespace mathsol {

void length(Pc& pc) {
  auto& con = pc.con;
  char s[20];
  con.clrscr();
  con.printf("           ********************Enter word**********************\n\n");
  read_word(con, s);
  // Counted by walking to the terminating zero byte, as the menu line promises.
  Integer count = 0;
  for (const char* p = s; *p != '\0'; ++p) ++count;
  con.printf("The length of the string is=%d\n", {count});
}

void vowel(Pc& pc) {
  auto& con = pc.con;
  char a[20];
  con.clrscr();
  con.printf("         **************Enter a word to count vowel**************\n\n");
  read_word(con, a);
  // Only the five lower-case vowels count; capitals and y do not.
  Integer count = 0;
  for (const char* p = a; *p != '\0'; ++p) {
    if (*p == 'a' || *p == 'e' || *p == 'i' || *p == 'o' || *p == 'u') ++count;
  }
  con.printf("No of vowels=%d", {count});
}

namespace {

/// Each letter from first to last as "%c=%d\t" prints it, one after the other.
std::string letters_and_values(char first, char last) {
  std::string row;
  for (char c = first; c <= last; ++c) format_to(row, "%c=%d\t", {c, c});
  return row;
}

}  // namespace

void chart(Pc& pc) {
  // The two rows never change: each is formatted once, and printed whole after
  // that, as the menu screens are.
  static const std::string kCapitals = letters_and_values('A', 'Z');
  static const std::string kSmall = letters_and_values('a', 'z');
  static const FormatText kCapitalsText(kCapitals);
  static const FormatText kSmallText(kSmall);
  auto& con = pc.con;
  con.clrscr();
  con.printf("                       ***********ASCII CHART***********\n\n\n");
  con.printf("Capital letters are->\n");
  con.printf("And their ASCII values->\n\n");
  con.printf(kCapitalsText);
  con.printf("\n\nSmall letters are->\n");
  con.printf("And their ASCII values\n\n");
  con.printf(kSmallText);
}

void join(Pc& pc) {
  auto& con = pc.con;
  char a[30];
  char b[30];
  con.clrscr();
  con.printf(" Enter first string\n");
  read_word(con, a);
  con.printf("Enter second string\n");
  read_word(con, b);
  // a holds the joined word: of two long words only the first 29 Characters stay.
  strcat_fitting(a, b);
  con.printf("After concatination the string is=%s\n", {a});
}

void rdisplay(Pc& pc) {
  auto& con = pc.con;
  char a[15];
  con.clrscr();
  con.printf("Enter a string\n");
  read_word(con, a);
  strrev(a);
  con.printf("After reversing the string is=%s", {a});
}

void pelin(Pc& pc) {
  auto& con = pc.con;
  char a[15];
  con.clrscr();
  con.printf("      Enter a string\n");
  read_word(con, a);
  // The empty word (the input had ended) has no pair that differs: a palindrome.
  int l = static_cast<int>(std::strlen(a));
  bool same = true;
  for (int i = 0; i < l - 1 - i; ++i) {
    if (a[i] != a[l - 1 - i]) same = false;
  }
  if (same)
    con.printf("      Word is Palindrome\n");
  else
    con.printf("      Word is not palindrome\n");
}

void utol(Pc& pc) {
  pc.con.clrscr();
  pc.con.printf("Sorry, Change case is under construction\n");
}

}  // namespace mathsol
