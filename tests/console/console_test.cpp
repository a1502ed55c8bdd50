#include "console/console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "console/stop.h"
#include "support.h"

namespace mathsol {
namespace {

using testing::Keyboard;

TEST(Console, ExtendedKeysGiveZeroThenTheScanCode) {
  Keyboard kb;
  kb.keys = {'n', kExtendedKey + 72, 'y'};
  StringSink out, err;
  StreamOutput screen(out, err);
  Console con(kb, screen);
  EXPECT_EQ(con.getch(), 'n');
  EXPECT_EQ(con.getch(), 0);
  EXPECT_EQ(con.getch(), 72);
  EXPECT_EQ(con.getch(), 'y');
  try {
    con.getch();
    ADD_FAILURE() << "no stop when the keys ran out";
  } catch (const Stop& stop) {
    EXPECT_EQ(stop.kind(), StopKind::kExit);
    EXPECT_EQ(stop.status(), 1);
  }
}

TEST(Console, GetchAndFormattedInputDoNotShareBytes) {
  testing::Machine m("ab12\ncd");
  Integer v = 0;
  EXPECT_EQ(m.con().getch(), 'a');
  ASSERT_TRUE(m.con().scan_int(v) == false);  // "b12" holds no number
  EXPECT_EQ(m.con().getch(), 'c');            // the pending line is not seen by getch
  char c;
  ASSERT_TRUE(m.con().scan_char(c));
  EXPECT_EQ(c, 'b');
}

TEST(Console, StopsCarryTheirTexts) {
  struct Case {
    StopKind kind;
    int status;
    std::string_view out, err;
  } cases[] = {
      {StopKind::kAbort, 3, "", "Abnormal program termination\n"},
      {StopKind::kDivideError, 3, "", "Divide error\n"},
      {StopKind::kGraphicsStop, 255, "\nBGI Error: Graphics not initialized (use 'initgraph')\n\n",
       ""},
  };
  for (const auto& c : cases) {
    StringSink out, err;
    StreamOutput screen(out, err);
    screen.write("before");
    EXPECT_EQ(report_stop(Stop(c.kind), screen), c.status);
    EXPECT_EQ(out.text, "before" + std::string(c.out));
    EXPECT_EQ(err.text, c.err);
  }
}

TEST(Console, ReadLimitEndsARunawayRun) {
  testing::Machine m("");
  m.con().set_read_limit(100);
  Integer v;
  EXPECT_THROW(for (;;) m.con().scan_int(v), ReadLimitExceeded);
  EXPECT_EQ(m.con().reads(), 101u);
}

// A listener hears of each exit and abort where it happens; when it returns, the
// stop travels to the top as ever, the same stop it heard of.
TEST(Console, StopListenerHearsOfEveryExitAndAbortBeforeTheThrow) {
  struct Heard : StopListener {
    std::vector<std::pair<StopKind, int>> stops;
    void stopping(const Stop& stop) override { stops.emplace_back(stop.kind(), stop.status()); }
  } heard;
  testing::Machine m("");
  m.con().set_stop_listener(&heard);
  const std::pair<std::function<void(Console&)>, std::pair<StopKind, int>> cases[] = {
      {[](Console& con) { con.exit(7); }, {StopKind::kExit, 7}},
      {[](Console& con) { con.abort(); }, {StopKind::kAbort, 3}},
      {[](Console& con) { con.getch(); }, {StopKind::kExit, 1}},  // no key can come
  };
  for (const auto& [op, expected] : cases) {
    heard.stops.clear();
    try {
      op(m.con());
      ADD_FAILURE() << "no stop";
    } catch (const Stop& stop) {
      EXPECT_EQ(std::pair(stop.kind(), stop.status()), expected);
    }
    EXPECT_EQ(heard.stops, (std::vector{expected}));
  }
}

TEST(Console, PrintfAndClrscrOnTheStream) {
  testing::Machine m("");
  m.con().printf("%d-%s", {5, "x"});
  m.con().clrscr();
  m.con().printf("after\n");
  EXPECT_EQ(m.out(), "5-x\fafter\n");
}

/// A sink that lends the free part of its small buffer, as a descriptor's does.
class RoomSink : public ByteSink {
 public:
  explicit RoomSink(size_t capacity) : buf_(capacity) {
    room_ = {buf_.data(), buf_.data() + capacity};
  }
  void write(std::string_view bytes) override {
    if (bytes.size() > room_.size()) flush();
    if (bytes.size() > room_.size()) {
      sent_ += bytes;
      return;
    }
    room_.next = std::copy(bytes.begin(), bytes.end(), room_.next);
  }
  void flush() override {
    sent_.append(buf_.data(), room_.next);
    room_.next = buf_.data();
  }
  char* reserve(size_t n) override {
    if (n > buf_.size()) return nullptr;
    if (n > room_.size()) flush();
    return room_.next;
  }
  void commit(size_t n) override { room_.next += n; }
  OutputRoom* room() override { return &room_; }
  /// Everything written, sent or not.
  std::string text() const {
    return sent_ + std::string(buf_.data(), static_cast<const char*>(room_.next));
  }

 private:
  std::vector<char> buf_;
  OutputRoom room_;
  std::string sent_;
};

// Texts keep their order whichever way they go: into the lent room, through the
// sink's calls (a form feed, a text longer than the room), or formatted beside it.
TEST(Console, OutputInTheLentRoomKeepsItsOrder) {
  for (size_t capacity : {size_t{1}, size_t{64}, kMaxConversion + 64}) {
    SCOPED_TRACE(capacity);
    StringSink err;
    RoomSink out_sink(capacity);
    StreamOutput screen(out_sink, err);
    testing::Keyboard kb;
    Console con(kb, screen);
    std::string expected;
    std::string long_text(100, 'L');
    for (int turn = 0; turn < 60; ++turn) {
      con.printf("Enter a number\n");
      con.printf("Result %d.", {turn});
      con.clrscr();
      con.printf(FormatText(long_text));
      expected += "Enter a number\nResult " + std::to_string(turn) + ".\f" + long_text;
    }
    con.write_error("oops\n");
    EXPECT_EQ(out_sink.text(), expected);
    EXPECT_EQ(err.text, "oops\n");
  }
}

}  // namespace
}  // namespace mathsol
