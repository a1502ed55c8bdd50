// Going round the menus must not grow the stack or the heap: the program goes
// back to the main menu by restarting, never by nesting calls.

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>

#include "console/console.h"
#include "console/memory_streams.h"
#include "console/stream_output.h"
#include "graphics/graphics.h"
#include "shell/shell.h"
#include "support.h"

namespace mathsol {
namespace {

/// Keys of many trips round the main menu; notes how deep the stack stands at
/// every key read, and the heap after the first 1,000 trips.
class RoundTrips : public InputDevice {
 public:
  RoundTrips(std::string trip, long count) : trip_(std::move(trip)), count_(count), left_(count) {}

  int read_key() override {
    char probe;
    auto depth = reinterpret_cast<std::uintptr_t>(&probe);
    lowest_ = std::min(lowest_, depth);
    highest_ = std::max(highest_, depth);
    if (pos_ == trip_.size()) {
      if (--left_ <= 0) return kNoKey;
      pos_ = 0;
      if (count_ - left_ == kTripsBeforeMark) heap_at_mark_ = mallinfo2().uordblks;
    }
    return static_cast<unsigned char>(trip_[pos_++]);
  }
  /// Lines come from the same keys, up to and with the next line end.
  bool read_line(std::string& line) override {
    for (int key; (key = read_key()) != kNoKey;) {
      line += static_cast<char>(key);
      if (key == '\n') return true;
    }
    return !line.empty();
  }

  std::uintptr_t stack_spread() const { return highest_ - lowest_; }
  size_t heap_at_mark() const { return heap_at_mark_; }
  static constexpr long kTripsBeforeMark = 1'000;

 private:
  std::string trip_;
  size_t pos_ = 0;
  long count_;
  long left_;
  std::uintptr_t lowest_ = UINTPTR_MAX, highest_ = 0;
  size_t heap_at_mark_ = 0;
};

/// Runs the whole program on keys and checks that neither the stack nor the heap
/// grew over its trips; returns the number of reads it made.
std::uint64_t reads_in_constant_memory(RoundTrips& keys) {
  DiscardSink out, err;  // so that only the program's own memory is measured
  StreamOutput screen(out, err);
  Console con(keys, screen);
  graphics::Graphics gfx(testing::test_drive_c());
  Pc pc{con, gfx};
  Stop stop = run_program(pc);
  EXPECT_EQ(stop.status(), 1);
  EXPECT_LT(keys.stack_spread(), 16u * 1024);
  long long growth =
      static_cast<long long>(mallinfo2().uordblks) - static_cast<long long>(keys.heap_at_mark());
  EXPECT_LT(growth, 64 * 1024) << "heap grew by " << growth << " bytes after the first "
                               << RoundTrips::kTripsBeforeMark << " trips";
  return con.reads();
}

TEST(Memory, HundredThousandTripsToTheMainMenu) {
  // Each trip: the title screen's key, no at the start question, yes to start over.
  RoundTrips keys(" nY", 100'000);
  EXPECT_EQ(reads_in_constant_memory(keys), 300'001u);  // the last one finds no key
}

TEST(Memory, RestartsThatComeBackUpFromASubMenu) {
  // Each trip: the calculation menu, item 13, no, then yes at back-to-main: main
  // runs anew from inside the sub-menu. Its menu then reads the line end left
  // pending, an unlisted choice, and yes at start-again runs it anew once more.
  RoundTrips keys(" YA\n13\nNY YY", 20'000);
  EXPECT_EQ(reads_in_constant_memory(keys), 20'000u * 10 + 1);  // 7 keys, 3 formatted reads a trip
}

}  // namespace
}  // namespace mathsol
