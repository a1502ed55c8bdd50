#include "console/line_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/devices.h"

namespace mathsol {
namespace {

/// Gives its keys in order, then kNoKey for ever; counts the keys taken.
class ListedKeys : public KeySource {
 public:
  explicit ListedKeys(std::vector<int> keys) : keys_(std::move(keys)) {}
  int next_key() override { return taken_ < keys_.size() ? keys_[taken_++] : kNoKey; }
  std::size_t taken() const { return taken_; }

 private:
  std::vector<int> keys_;
  std::size_t taken_ = 0;
};

/// Writes down what the reader told it, one letter a call ('e' with the cursor
/// cell before the key, 'r', 'd', 'x').
class EchoLog : public LineEcho {
 public:
  void edited(int, int cursor_before) override { log += "e" + std::to_string(cursor_before); }
  void refused() override { log += "r"; }
  void line_done() override { log += "d"; }
  void input_ended() override { log += "x"; }
  std::string log;
};

std::vector<int> keys_of(std::string_view text) { return {text.begin(), text.end()}; }

TEST(LineReader, EndsOfALineAndWhatTheFaceIsTold) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    bool result;
    std::string line;  // appended to "old:"
    std::string told;
    std::size_t taken;  // keys of the list read
    std::string row0;
  } cases[] = {
      {"Enter ends the line", keys_of("ab\rc"), true, "ab\n", "e2e3d", 3, "> ab"},
      {"Backspace is told as an edit", keys_of("a\b\n"), true, "\n", "e2e3d", 3, ">"},
      {"Ctrl-D at the start ends input", {4, 'c'}, false, "", "x", 1, "> ^D"},
      {"keys run out after some typing", keys_of("ab"), true, "ab", "e2e3", 2, "> ab"},
      {"keys run out at once", {}, false, "", "", 0, ">"},
      {"an ignored key is told too", {kExtendedKey + 72, 13}, true, "\n", "e2d", 2, ">"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TextScreen screen;
    screen.put("> ");
    ListedKeys keys(c.keys);
    EchoLog echo;
    LineReader reader(keys, screen, echo);
    std::string line = "old:";
    EXPECT_EQ(reader.read_line(line), c.result);
    EXPECT_EQ(line, "old:" + c.line);
    EXPECT_EQ(echo.log, c.told);
    EXPECT_EQ(keys.taken(), c.taken);
    EXPECT_EQ(screen.row_text(0), c.row0);
  }
}

TEST(LineReader, AFullLineRefusesKeysAndGoesOn) {
  std::vector<int> keys(kMaxLineLength + 2, 'x');
  keys.push_back(13);
  ListedKeys source(keys);
  TextScreen screen;
  EchoLog echo;
  LineReader reader(source, screen, echo);
  std::string line;
  EXPECT_TRUE(reader.read_line(line));
  EXPECT_EQ(line, std::string(kMaxLineLength, 'x') + "\n");
  EXPECT_EQ(echo.log.substr(echo.log.size() - 3), "rrd");
}

TEST(LineReader, EachLineStartsAfreshAtTheCursor) {
  ListedKeys keys(keys_of("12\r34\r"));
  TextScreen screen;
  EchoLog echo;
  LineReader reader(keys, screen, echo);
  std::string first, second;
  EXPECT_TRUE(reader.read_line(first));
  EXPECT_TRUE(reader.read_line(second));
  EXPECT_EQ(first, "12\n");
  EXPECT_EQ(second, "34\n");
  // The second line's echo starts at the start of row 1, cell 80.
  EXPECT_EQ(echo.log, "e0e1de80e81d");
  EXPECT_EQ(screen.to_string(), "12\n34");
}

}  // namespace
}  // namespace mathsol
