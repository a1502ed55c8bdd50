/*
 * Looks up a fixed table of capabilities in the terminal's description and pairs each byte string
 * found with kExtendedKey plus a scan code.
 */
#include "term/keys/terminfo_keys.h"

#include <string>

#include "console/devices.h"
#include "term/session/terminfo.h"

namespace mathsol {

std::vector<KeySequence> terminfo_key_sequences() {
  // The codes are not one run: kf10 is 68 but kf11 is 133, so they are listed, not computed.
  static constexpr struct {
    const char* cap;
    int scan;
  } kCaps[] = {
      {"kcuu1", 72}, {"kcud1", 80}, {"kcub1", 75}, {"kcuf1", 77}, {"khome", 71}, {"kend", 79},
      {"kpp", 73},   {"knp", 81},   {"kich1", 82}, {"kdch1", 83}, {"kf1", 59},   {"kf2", 60},
      {"kf3", 61},   {"kf4", 62},   {"kf5", 63},   {"kf6", 64},   {"kf7", 65},   {"kf8", 66},
      {"kf9", 67},   {"kf10", 68},  {"kf11", 133}, {"kf12", 134},
  };
  std::vector<KeySequence> out;
  for (const auto& c : kCaps) {
    std::string bytes = terminfo_string(c.cap);
    // A key the terminal does not describe gets no entry.
    if (!bytes.empty()) out.push_back({bytes, kExtendedKey + c.scan});
  }
  return out;
}

}  // namespace mathsol
