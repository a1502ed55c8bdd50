#include "console/stream_input.h"

#include <gtest/gtest.h>

#include <vector>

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

TEST(StreamInput, OutputIsFlushedBeforeWaiting) {
  struct Recorder : ByteSink {
    void write(std::string_view) override {}
    void flush() override { ++flushes; }
    int flushes = 0;
  } sink;
  StringSource source("ab", 1);
  StreamInput input(source, &sink);
  input.read_key();
  EXPECT_EQ(sink.flushes, 1);
  input.read_key();
  EXPECT_EQ(sink.flushes, 2);
}

}  // namespace
}  // namespace mathsol
