#include "console/stream_input.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string_view>
#include <vector>

#include "console/formatted_input.h"
#include "support.h"

namespace mathsol {
namespace {

std::vector<std::string> lines_of(std::string text, size_t chunk = 4096) {
  StringSource source(std::move(text), chunk);
  StreamInput input(source);
  std::vector<std::string> lines;
  for (std::string line; input.read_line(line); line.clear()) lines.push_back(line);
  return lines;
}

TEST(StreamInput, LinesEndAfterTheirLineEnd) {
  using V = std::vector<std::string>;
  EXPECT_EQ(lines_of("a b\n\nc\n"), (V{"a b\n", "\n", "c\n"}));
  EXPECT_EQ(lines_of("x\r\ny\r\n"), (V{"x\n", "y\n"}));  // CR LF ends a line as LF does
  EXPECT_EQ(lines_of("x\ry\n"), (V{"x\ry\n"}));          // a lone CR is a character
  EXPECT_EQ(lines_of("last"), (V{"last"}));
  EXPECT_EQ(lines_of(""), V{});
}

TEST(StreamInput, LongLinesComeInPiecesOf511) {
  for (size_t chunk : {1u, 7u, 4096u}) {
    SCOPED_TRACE(chunk);
    std::string a511(511, 'a');
    auto lines = lines_of(a511 + "\n" + std::string(1000, 'b') + "\n" + a511 + "\r\nz\n", chunk);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], a511 + "\n");  // exactly 511: one piece with its line end
    EXPECT_EQ(lines[1], std::string(511, 'b'));
    EXPECT_EQ(lines[2], std::string(489, 'b') + "\n");
    EXPECT_EQ(lines[3], a511 + "\n");
    EXPECT_EQ(lines[4], "z\n");
  }
}

TEST(StreamInput, LentLinesAreTheLinesReadLineGives) {
  // take_line lends a line where it lies in the block when it can, and copies it
  // where it cannot: either way it must be read_line's line, Ctrl-Z found.
  std::string a510(510, 'a'), a511(511, 'a');
  const std::string texts[] = {
      "1\n2 3\n\nx",
      "x\r\ny\r\r\n\r\n\rz\n",  // CR LF, a CR before it, a lone CR
      a511 + "\n" + a510 + "\r\n" + a511 + "\r\n" + a510 + "\r\r\n",
      a511 + "b\n" + a511 + "\rc\n" + a511 + "\r",  // just beyond a piece
      "1\x1a"
      "2\n\x1a\n" +
          a511 + "\x1a\n",
  };
  for (const std::string& text : texts) {
    for (size_t chunk : {1u, 7u, 4096u}) {
      SCOPED_TRACE(::testing::Message() << "chunk " << chunk << ", text of " << text.size());
      StringSource taken_bytes(text, chunk);
      StreamInput taken(taken_bytes);
      std::vector<std::string> expected = lines_of(text, chunk);
      for (const std::string& line : expected) {
        ASSERT_TRUE(taken.take_line());
        EXPECT_EQ(taken.lent().bytes, line);
        EXPECT_EQ(taken.lent().ctrl_z, line.find(kCtrlZ));
      }
      EXPECT_FALSE(taken.take_line());
    }
  }
}

TEST(StreamInput, ALentLineOutlivesItsBlock) {
  // Keys read past the block's end read the next blocks: the line lent from the
  // first must stay where it lies, however many blocks are read meanwhile.
  StringSource source("k12 34\nab" + std::string(20, 'x'), 9);
  StreamInput input(source);
  FormattedInput reads(input);
  EXPECT_EQ(input.read_key(), 'k');  // the first block is read
  Integer n = 0;
  ASSERT_TRUE(reads.read_int(n));
  EXPECT_EQ(n, 12);
  EXPECT_EQ(input.read_key(), 'a');
  EXPECT_EQ(input.read_key(), 'b');
  for (int i = 0; i < 11; ++i) EXPECT_EQ(input.read_key(), 'x');  // two blocks more
  EXPECT_EQ(reads.pending(), " 34\n");
  ASSERT_TRUE(reads.read_int(n));
  EXPECT_EQ(n, 34);
}

TEST(StreamInput, KeysAndLinesShareOneStream) {
  StringSource source(" Y12\n\x1b[A");
  StreamInput input(source);
  EXPECT_EQ(input.read_key(), ' ');
  EXPECT_EQ(input.read_key(), 'Y');
  std::string line;
  ASSERT_TRUE(input.read_line(line));
  EXPECT_EQ(line, "12\n");
  // No escape decoding on a stream: every byte is a key.
  EXPECT_EQ(input.read_key(), 0x1b);
  EXPECT_EQ(input.read_key(), '[');
  EXPECT_EQ(input.read_key(), 'A');
  EXPECT_EQ(input.read_key(), kNoKey);
  EXPECT_EQ(input.read_key(), kNoKey);
}

/// A key as the console takes it: from the keys read ahead when there are any.
int take_key(StreamInput& input) {
  KeyRoom& keys = *input.keys();
  if (keys.next < keys.end) return static_cast<unsigned char>(*keys.next++);
  return input.read_key();
}

TEST(StreamInput, KeysTakenAheadAreTheStreamsBytesInOrder) {
  // A piece of 511 that ends in a lone CR puts the CR back: the keys taken
  // ahead must not pass it.
  std::string a511(511, 'a');
  struct Case {
    std::string text, line, keys;
  };
  const Case cases[] = {
      {"ab\ncd", "ab\n", "cd"},
      {a511 + "\rxy", a511, "\rxy"},
      {a511 + "\r\nq", a511 + "\n", "q"},
      {"\x1a\nz", "\x1a\n", "z"},
  };
  for (const Case& c : cases) {
    for (size_t chunk : {1u, 7u, 4096u}) {
      SCOPED_TRACE(::testing::Message() << "chunk " << chunk << ", text of " << c.text.size());
      StringSource source(c.text, chunk);
      StreamInput input(source);
      std::string line;
      ASSERT_TRUE(input.read_line(line));
      EXPECT_EQ(line, c.line);
      std::string keys;
      for (int key; (key = take_key(input)) != kNoKey;) keys += static_cast<char>(key);
      EXPECT_EQ(keys, c.keys);
    }
  }
}

/// The stream's bytes through the device's calls only: no keys or lines taken
/// where they lie, every line copied. What the stream face does must be this.
class CallsOnly : public InputDevice {
 public:
  explicit CallsOnly(InputDevice& device) : device_(device) {}
  int read_key() override { return device_.read_key(); }
  bool read_line(std::string& line) override { return device_.read_line(line); }

 private:
  InputDevice& device_;
};

/// What a script of reads gets from input: keys as the console takes them, and
/// numbers, words and characters as formatted input reads them.
std::string reads_of(InputDevice& device, std::string_view script) {
  FormattedInput in(device);
  std::string got;
  for (char op : script) {
    Integer n = 0;
    char c = 0;
    std::array<char, 6> word{};
    switch (op) {
      case 'k': {
        KeyRoom* keys = device.keys();
        int key = keys && keys->next < keys->end ? static_cast<unsigned char>(*keys->next++)
                                                 : device.read_key();
        got += "k" + std::to_string(key);
        break;
      }
      case 'i':
        got += in.read_int(n) ? "i" + std::to_string(n) : "i-";
        break;
      case 'w':
        got += in.read_word(word) ? "w" + std::string(word.data()) : "w-";
        break;
      case 'c':
        got += in.read_char(c) ? "c" + std::to_string(c) : "c-";
        break;
      default:
        in.discard_pending();
    }
    got += ' ';
  }
  return got;
}

TEST(StreamInput, LinesTakenWhereTheyLieAreTheLinesTheCallsGive) {
  // Random input of short and long lines, CRs, Ctrl-Zs and numbers, read by a
  // random mix of keys and formatted reads, in blocks of every size: the lines
  // formatted input takes where they lie must change nothing.
  std::mt19937 random(11);
  const std::string alphabet = "0123456789  \n\n\n\r-ab\x1a";
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int n = static_cast<int>(random() % 200); n > 0; --n) {
      if (random() % 40 == 0)
        text += std::string(400 + random() % 300, '7');  // a line beyond one piece, or near it
      else
        text += alphabet[random() % alphabet.size()];
    }
    std::string script;
    for (int n = 60; n > 0; --n) script += "kkiiiwcf"[random() % 8];
    for (size_t chunk : {1u, 5u, 64u, 4096u}) {
      SCOPED_TRACE(::testing::Message() << "round " << round << ", chunk " << chunk);
      StringSource direct_bytes(text, chunk), called_bytes(text, chunk);
      StreamInput direct(direct_bytes), called_stream(called_bytes);
      CallsOnly called(called_stream);
      ASSERT_EQ(reads_of(direct, script), reads_of(called, script));
    }
  }
}

TEST(StreamInput, BeforeWaitRunsBeforeEachRead) {
  int flushes = 0;
  StringSource source("ab", 1);
  StreamInput input(source, [&flushes] { ++flushes; });
  input.read_key();
  EXPECT_EQ(flushes, 1);
  input.read_key();
  EXPECT_EQ(flushes, 2);
}

}  // namespace
}  // namespace mathsol
