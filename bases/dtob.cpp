#include "bases/dtob.h"

#include <algorithm>
#include <array>

#include "pc/number_input.h"

namespace mathsol {

namespace {

/// The digit buffer: 29 characters '0' and the terminator at the start of every call.
constexpr std::size_t kDigitBufferSize = 30;

// A positive Integer has at most 15 binary digits, and the print loop reads one
// position past the last digit, so the buffer always suffices.
static_assert(kDigitBufferSize - 1 > 15);

}  // namespace

void dtob(Pc& pc) {
  auto& con = pc.con;
  std::array<char, kDigitBufferSize> a;
  std::fill(a.begin(), a.end() - 1, '0');
  a.back() = '\0';
  con.clrscr();
  con.printf("\n");
  con.printf("               **********Deciamal to Binary*********\n\n");
  con.printf("       Enter a decimal number to get the bianary equivalent of deciamal\n");
  Integer no = read_int_or_zero(con);
  int i = 0;
  while (no > 0) {
    Integer rem = no % 2;
    no /= 2;
    a[i] = rem == 1 ? '1' : '0';
    ++i;
  }
  con.printf("\n\n");
  con.printf("     The bianry number is as follows->\n\n");
  // From the count down to 0 inclusive: position count still holds its starting
  // '0', which shows as a leading 0 before the most significant digit.
  for (int j = i; j >= 0; --j) con.printf("  %c", {a[j]});
}

}  // namespace mathsol
