// Drawing the title screens into the framebuffer: the time of one frame, from
// initgraph to the pixels, as the terminal face asks for them when the program
// waits for a key. Target: at most 10 ms a frame.

#include <benchmark/benchmark.h>

#include <string_view>

#include "console/console.h"
#include "console/devices.h"
#include "graphics/graphics.h"
#include "pc/title_screens.h"

namespace mathsol {
namespace {

/// Output that is thrown away.
class Discard : public OutputDevice {
 public:
  void write(std::string_view) override {}
  void clear_screen() override {}
  void write_error(std::string_view) override {}
};

/// A keyboard whose every key is a blank. Like the terminal face, it has the
/// frame drawn (the pixels put in) whenever the program waits for a key in
/// graphics mode.
class PresentingKeys : public InputDevice {
 public:
  explicit PresentingKeys(const graphics::Graphics& gfx) : gfx_(gfx) {}
  int read_key() override {
    if (gfx_.active()) benchmark::DoNotOptimize(gfx_.frame().pixels().data());
    return ' ';
  }
  bool read_line(std::string&) override { return false; }

 private:
  const graphics::Graphics& gfx_;
};

struct Bench {
  graphics::Graphics gfx{MATHSOL_BENCH_DRIVE_C};
  PresentingKeys keys{gfx};
  Discard screen;
  Console con{keys, screen};
  Pc pc{con, gfx};
};

/// The first title screen: main's calls for it (nothing waits on it in a run,
/// since the second follows at once; here its frame is asked for).
void BM_FirstTitleScreen(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    Integer gd = 0, gm = 0;
    b.gfx.initgraph(gd, gm, kBgiDirectory);
    b.gfx.setcolor(4);
    b.gfx.outtextxy(190, 30, "*****HALVERN STUDY HALL*****");
    b.gfx.setcolor(1);
    b.gfx.outtextxy(290, 50, "By");
    b.gfx.outtextxy(220, 60, "***DORIN VELL KAST***");
    benchmark::DoNotOptimize(b.gfx.frame().pixels().data());
  }
}
BENCHMARK(BM_FirstTitleScreen)->Unit(benchmark::kMicrosecond);

/// The second title screen, the program's own name: its large stroked texts,
/// and its frame asked for at its key.
void BM_SecondTitleScreen(benchmark::State& state) {
  Bench b;
  for (auto _ : state) name(b.pc);
}
BENCHMARK(BM_SecondTitleScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mathsol

BENCHMARK_MAIN();
