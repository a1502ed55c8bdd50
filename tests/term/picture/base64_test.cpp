/*
 * Compares append_base64 with known encodings of 0 to 4 bytes.
 */
#include "term/picture/base64.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace mathsol {
namespace {

TEST(Base64, EncodesEveryTailLength) {
  struct Case {
    std::string in, out;
  } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
               {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00", 3), "//4A"}};
  for (const auto& c : cases) {
    std::string out;
    // The explicit size carries the zero byte of the last case through: ff fe 00 becomes "//4A".
    append_base64(std::span(reinterpret_cast<const unsigned char*>(c.in.data()), c.in.size()), out);
    EXPECT_EQ(out, c.out) << c.in;
  }
}

}  // namespace
}  // namespace mathsol
