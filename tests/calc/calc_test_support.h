#pragma once
// Running one routine of the calculation menu on scripted keys.

#include <functional>
#include <string>
#include <string_view>

#include "pc/pc.h"
#include "support.h"

namespace mathsol::testing {

/// How a routine run ended and what it printed.
struct Outcome {
  std::string out;
  std::string err;
  int status = -1;  ///< the stop's exit status; -1 when the routine returned
  size_t keys_consumed = 0;
};

/// Runs routine on keys in a fresh machine, starting from the given statics.
inline Outcome run_routine(const std::function<void(Pc&)>& routine, std::string keys,
                           ProgramStatics statics = {}) {
  Machine m(std::move(keys));
  m.pc().statics = statics;
  auto stop = m.run(routine);
  return {m.out(), m.err(), stop ? stop->status() : -1, m.keys_consumed()};
}

/// What was printed after the last clrscr: the screen a routine ends on.
inline std::string last_screen(std::string_view out) {
  auto at = out.rfind('\f');
  return std::string(at == std::string_view::npos ? out : out.substr(at + 1));
}

/// The calculation menu as printed, its clrscr first.
inline constexpr std::string_view kCalMenu =
    "\f"
    "            ***************CALCULATION***************\n"
    "                    *******  SUB MENU*******\n"
    "               Press \n"
    "               1. For Addition\n"
    "               2. For Subtraction\n"
    "               3. For Multiplication\n"
    "               4. For Division\n"
    "               5. For Simple Interest\n"
    "               6. For Compound Interest\n"
    "               7. For Area of a Triange\n"
    "               8. For Area of a Circle\n"
    "               9. For Circumferance of a circle\n"
    "              10. For Surface Area of a cylinder\n"
    "              11. For Multipliction table\n"
    "              12. Check a digit Armstrong or not\n"
    "              13. Displaying Fibbonaccy series to 100\n"
    "              14. Sorting Array elements\n"
    "              15. Matrix multiplication\n"
    "              16. Check for number prime or not\n"
    "              17. Transpose of a matrix\n"
    "                  Press 0 to Main Window\n "
    "                  Press 00 to exit\n"
    "            Enter your choice..[E.g. Say 5 for Simple Interest]\n";

/// The line cal prints for a choice other than 0.
inline std::string selected(int choice) {
  return "            you have selected " + std::to_string(choice) + "\n";
}

}  // namespace mathsol::testing
