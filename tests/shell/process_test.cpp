// The built program on a pipe: the stream face as scripts see it.

#include <gtest/gtest.h>

#include "support.h"

namespace mathsol {
namespace {

using namespace testing::texts;

TEST(Process, StreamFaceRuns) {
  struct Case {
    std::string keys;
    std::string out;
    int status;
  } cases[] = {
      {" n", std::string(kTitleScreens) + std::string(kStartQuestion) + std::string(kBackToMain),
       1},
      {" yE\ny", to_main_menu() + echo('E') + std::string(kStartAgain) + std::string(kTitleScreens),
       1},
      {"", std::string(kTitleScreens), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    auto result = testing::run_binary(c.keys);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, c.status);
  }
}

}  // namespace
}  // namespace mathsol
