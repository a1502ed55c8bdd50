#include "console/stream_console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/memory_streams.h"

namespace mathsol {
namespace {

/// Keeps what is written until it is flushed, as a buffered descriptor does.
struct BufferedSink : ByteSink {
  void write(std::string_view bytes) override { held += bytes; }
  void flush() override {
    sent += held;
    held.clear();
  }
  std::string held, sent;
};

/// Keys from a string, one a read; notes what had been sent at each read.
struct WatchingSource : ByteSource {
  WatchingSource(std::string keys, const BufferedSink& out) : keys(std::move(keys)), out(out) {}
  size_t read(char* buf, size_t n) override {
    seen_at_read.push_back(out.sent);
    if (at == keys.size() || n == 0) return 0;
    buf[0] = keys[at++];
    return 1;
  }
  std::string keys;
  size_t at = 0;
  const BufferedSink& out;
  std::vector<std::string> seen_at_read;
};

// Everything printed is out before the console waits, for keys and lines alike,
// and the end of the input is waited for the same way.
TEST(StreamConsole, PrintedTextIsSentBeforeEachWait) {
  BufferedSink out, err;
  WatchingSource in("y\n", out);
  StreamConsole stream(in, out, err);
  Console& con = stream.console();
  con.printf("Again? ");
  EXPECT_EQ(con.getch(), 'y');
  con.printf("Number: ");
  Integer n = 0;
  EXPECT_FALSE(con.scan_int(n));
  EXPECT_EQ(in.seen_at_read,
            (std::vector<std::string>{"Again? ", "Again? Number: ", "Again? Number: "}));
}

}  // namespace
}  // namespace mathsol
