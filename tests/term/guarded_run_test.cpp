#include "term/guarded_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <string>

#include "console/memory_streams.h"
#include "console/stream_output.h"
#include "term/session/signal_watch.h"

namespace mathsol {
namespace {

/// The handler of SIGWINCH now (the watch always takes that one).
void (*resize_handler())(int) {
  struct sigaction now {};
  sigaction(SIGWINCH, nullptr, &now);
  return now.sa_handler;
}

TEST(GuardedRun, GivesTheTerminalBackOnceHoweverTheProgramEnds) {
  auto before = resize_handler();
  int given_back = 0;
  auto give_back = [&] { ++given_back; };
  {
    SignalWatch signals(nullptr);
    Ending stop = run_guarded(
        signals, [] { return Stop(StopKind::kExit, 4); }, give_back);
    EXPECT_EQ(given_back, 1);
    ASSERT_TRUE(std::holds_alternative<Stop>(stop));
    EXPECT_EQ(std::get<Stop>(stop).status(), 4);

    Ending signal = run_guarded(
        signals, []() -> Stop { throw EndingSignal{SIGTERM}; }, give_back);
    EXPECT_EQ(given_back, 2);
    ASSERT_TRUE(std::holds_alternative<EndingSignal>(signal));
    EXPECT_EQ(std::get<EndingSignal>(signal).signo, SIGTERM);

    // A stop thrown where it happens ends the run as one returned does.
    Ending thrown = run_guarded(
        signals, []() -> Stop { throw Stop(StopKind::kAbort); }, give_back);
    EXPECT_EQ(given_back, 3);
    ASSERT_TRUE(std::holds_alternative<Stop>(thrown));
    EXPECT_EQ(std::get<Stop>(thrown).kind(), StopKind::kAbort);
    // Until the end is told, the watch's handlers stay.
    EXPECT_NE(resize_handler(), before);
  }
  // A fault of the program goes on up, with the terminal and the handlers back.
  SignalWatch signals(nullptr);
  EXPECT_THROW(run_guarded(
                   signals, []() -> Stop { throw std::runtime_error("fault"); }, give_back),
               std::runtime_error);
  EXPECT_EQ(given_back, 4);
  EXPECT_EQ(resize_handler(), before);
}

TEST(GuardedRun, TellsAStopAndPutsTheHandlersBack) {
  auto before = resize_handler();
  SignalWatch signals(nullptr);
  StringSink out, err;
  StreamOutput told(out, err);
  EXPECT_EQ(tell_ending(Stop(StopKind::kDivideError), signals, told), 3);
  EXPECT_EQ(err.text, "Divide error\n");
  EXPECT_EQ(resize_handler(), before);
}

/// Shows on standard error what reaches it when it is flushed.
class FlushedToStderr : public ByteSink {
 public:
  void write(std::string_view bytes) override { held_ += bytes; }
  void flush() override {
    [[maybe_unused]] ssize_t n = ::write(2, held_.data(), held_.size());
    held_.clear();
  }

 private:
  std::string held_;
};

TEST(GuardedRunDeathTest, AnEndingSignalEndsTheProcessByItAfterTheOutput) {
  EXPECT_EXIT(
      {
        SignalWatch signals(nullptr);
        FlushedToStderr out;
        StringSink err;
        StreamOutput told(out, err);
        told.write("printed so far");
        tell_ending(EndingSignal{SIGTERM}, signals, told);
      },
      ::testing::KilledBySignal(SIGTERM), "printed so far");
}

}  // namespace
}  // namespace mathsol
