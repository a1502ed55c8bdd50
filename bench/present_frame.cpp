// Presenting one frame of the second title screen in each encoding the terminal
// face has: sixel (at the frame's size and at twice it), kitty and iTerm2 (a PNG
// each time, as for a new frame), and the block picture. The target: 10 ms each.

#include <benchmark/benchmark.h>

#include "console/console.h"
#include "console/stream_input.h"
#include "console/stream_output.h"
#include "graphics/png_writer.h"
#include "pc/title_screens.h"
#include "term/picture/block_picture.h"
#include "term/picture/iterm_image.h"
#include "term/picture/kitty_image.h"
#include "term/picture/sixel_image.h"

namespace {

using namespace mathsol;

struct OneKey : ByteSource {
  bool given = false;
  size_t read(char* buf, size_t n) override {
    if (given || n == 0) return 0;
    given = true;
    buf[0] = ' ';
    return 1;
  }
};

struct NullSink : ByteSink {
  void write(std::string_view) override {}
};

/// The second title screen as the program draws it.
struct TitleScreen {
  OneKey key;
  NullSink sink;
  StreamInput input{key};
  StreamOutput output{sink, sink};
  Console con{input, output};
  graphics::Graphics gfx{MATHSOL_BENCH_DRIVE_C};
  Pc pc{con, gfx};
  TitleScreen() { name(pc); }
};

TitleScreen& title() {
  static TitleScreen t;
  return t;
}

void sixel(benchmark::State& state) {
  const auto& frame = title().gfx.frame();
  int w = static_cast<int>(state.range(0)), h = w * 3 / 4;
  std::string out;
  for (auto _ : state) {
    out.clear();
    encode_sixel(frame, title().gfx.palette(), w, h, out, nullptr);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(sixel)->Arg(640)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);

template <bool Kitty>
void png_picture(benchmark::State& state) {
  const auto& frame = title().gfx.frame();
  PictureFit fit{1280, 960, 128, 48, true};
  std::string out;
  for (auto _ : state) {
    std::vector<unsigned char> png;
    graphics::encode_png(frame, png, nullptr, title().gfx.palette());
    out = Kitty ? kitty_image(png, fit) : iterm_image(png, fit);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
void kitty(benchmark::State& state) { png_picture<true>(state); }
void iterm2(benchmark::State& state) { png_picture<false>(state); }
BENCHMARK(kitty)->Unit(benchmark::kMillisecond);
BENCHMARK(iterm2)->Unit(benchmark::kMillisecond);

void blocks(benchmark::State& state) {
  graphics::Graphics scratch(MATHSOL_BENCH_DRIVE_C);
  Integer driver = 0, mode = 0;
  scratch.initgraph(driver, mode, kBgiDirectory);
  auto glyphs = scratch.glyphs() ? *scratch.glyphs() : graphics::GlyphSet8x8{};
  for (auto _ : state) {
    BlockPicture picture(title().gfx.texts(), glyphs);
    benchmark::DoNotOptimize(&picture);
  }
}
BENCHMARK(blocks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
