#pragma once
// What the number-base menu and its conversions print on the stream face.

#include <string>
#include <string_view>

namespace mathsol::testing::bases {

inline const std::string kMenu =
    "\f"
    "      *************** SUBMENU****************\n\n"
    "               1. Decimal to Binary\n"
    "               2. Binary to Decimal\n"
    "                  Press 0 to Main Window\n"
    "                  Press 00 to exit\n\n"
    "               Enter your choice.....\n";
inline const std::string kWrongChoice = "          Wrong choice......\n";

/// dtob up to its digits.
inline const std::string kDtob =
    "\f\n"
    "               **********Deciamal to Binary*********\n\n"
    "       Enter a decimal number to get the bianary equivalent of deciamal\n"
    "\n\n"
    "     The bianry number is as follows->\n\n";

/// The digits as dtob shows them: two blanks before each, no line end after.
inline std::string digits(std::string_view ds) {
  std::string out;
  for (char d : ds) out += std::string("  ") + d;
  return out;
}

/// btod up to its value.
inline const std::string kBtod =
    "\f"
    "          *********** Binary to Decimal**********\n\n"
    "    Enter Binary Value for the operation\n"
    "    The decimal value is = ";

}  // namespace mathsol::testing::bases
