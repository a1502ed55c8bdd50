// Fuzz target: the whole program on the stream face, in-process, with the fuzz
// input as its keys. Every stop is an ordinary end; standard output is thrown
// away. The run must end as the program can end: status 1 with nothing on the
// error stream, or status 3 with its stop's text (after any number of pow
// domain-error lines, which the run goes on after). A run that makes more reads
// than kReadBudget without ending counts as a hang. Either fault aborts, so that
// libFuzzer keeps the input that caused it.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/memory_streams.h"
#include "console/stop.h"
#include "console/stream_console.h"
#include "graphics/graphics.h"
#include "pc/pc.h"
#include "shell/shell.h"

namespace {

/// Keys and formatted reads a run may make. A run that ends makes about as many
/// reads as its input has bytes (a read that finds no input left is soon
/// followed by a getch, which ends the run), far below this for the inputs
/// libFuzzer makes.
constexpr std::uint64_t kReadBudget = 100'000;

/// The error text without the lines that pow's domain errors write.
std::string without_pow_errors(std::string text) {
  static constexpr std::string_view kPowError = "pow: DOMAIN error\n";
  for (auto at = text.find(kPowError); at != std::string::npos; at = text.find(kPowError, at))
    text.erase(at, kPowError.size());
  return text;
}

[[noreturn]] void fault(const char* what, int status, const std::string& err) {
  std::fprintf(stderr, "%s: status %d, error text \"%s\"\n", what, status, err.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mathsol;
  // Handed out in reads of 61 bytes: lines then cross the input's blocks, and a
  // line pending for formatted input outlives the block it was lent from.
  StringSource source(std::string(reinterpret_cast<const char*>(data), size), 61);
  DiscardSink out;
  StringSink err;
  StreamConsole stream(source, out, err);
  Console& con = stream.console();
  con.set_read_limit(kReadBudget);
  // One graphics layer for all runs, so that its files are read once: every run
  // begins with initgraph, which sets all the rest afresh.
  static graphics::Graphics gfx(MATHSOL_FUZZ_DRIVE_C);
  Pc pc{con, gfx};
  try {
    Stop stop = run_program(pc);
    int status = stream.report(stop);
    std::string rest = without_pow_errors(err.text);
    bool ordinary = stop.kind() == StopKind::kExit && status == 1 && rest.empty();
    bool abnormal = status == 3 && !rest.empty() && rest == stop.stderr_text();
    if (!ordinary && !abnormal) fault("unexpected end", status, err.text);
  } catch (const ReadLimitExceeded&) {
    std::fprintf(stderr, "hang: the run made more than %llu reads\n",
                 static_cast<unsigned long long>(kReadBudget));
    std::abort();
  }
  return 0;
}
