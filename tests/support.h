#pragma once
// Shared test fixtures: the program, or one routine of it, run in-process on
// scripted keys through the stream face's rules, with everything it printed.

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/devices.h"
#include "console/memory_streams.h"
#include "console/stop.h"
#include "console/stream_console.h"
#include "console/text_screen.h"
#include "graphics/graphics.h"
#include "pc/pc.h"

namespace mathsol::testing {

/// What main prints on the stream face, piece by piece, for end-to-end tests.
namespace texts {
/// Both title screens: the first one's clrscr (graphics go to the framebuffer only).
inline constexpr std::string_view kTitleScreens = "\f";
inline constexpr std::string_view kStartQuestion =
    "\n\n"
    "                  Do you want to start the application ?\n"
    "                    <<<Press Y/y for 'Yes' N/n for 'No'>>>\n";
inline constexpr std::string_view kMainMenu =
    "\f"
    "                 *************MAIN MENU*************\n"
    "              \n"
    "                               \n"
    "          \t A. Calculation           \n"
    "\t         B. Linked Lists in C\n"
    "\t         C. Operation on bits in C\n"
    "          \t D. Manipulation on character & string in 'c'\n"
    "                    Press 1 to exit"
    "\n"
    "          Enter your choice? <E.g. press A for calculation>\n ";
inline constexpr std::string_view kBackToPrevious =
    "\n              <<<||| BACK TO PREVIOUS PRESS Y/N|||>>>\n";
inline constexpr std::string_view kBackToMain = "              <<<|| BACK TO MAIN MENU PRESS Y/N\n";
inline constexpr std::string_view kStartAgain =
    "           <<<|| Do U want to start again Press Y or N||>>>\n";
/// The echo line of the main menu's choice.
inline std::string echo(char choice) {
  return std::string("                     Ok ! U have pressed ") + choice + "\n\n";
}
/// Title screens, start question answered yes, and the main menu.
inline std::string to_main_menu() {
  return std::string(kTitleScreens) + std::string(kStartQuestion) + std::string(kMainMenu);
}
}  // namespace texts

/// Keys as a keyboard gives them (extended keys included); formatted input gets
/// no lines from it.
struct Keyboard : InputDevice {
  std::deque<int> keys;
  int read_key() override;
  bool read_line(std::string&) override { return false; }
};

/// The folder that drive "c:" stands for in the build tree (with the driver and font files).
std::filesystem::path test_drive_c();

/// How a run ended and what it printed.
struct RunResult {
  std::string out;  ///< standard output
  std::string err;  ///< standard error
  int status = -1;  ///< the exit status
};

/// A Pc on scripted keys: the program's stream face in memory.
class Machine {
 public:
  explicit Machine(std::string keys, std::filesystem::path drive_c = test_drive_c());

  Pc& pc() { return pc_; }
  Console& con() { return stream_.console(); }
  graphics::Graphics& gfx() { return gfx_; }

  /// Runs one routine; returns the stop that ended the program in it, if any
  /// (its texts are then written as the face writes them).
  std::optional<Stop> run(const std::function<void(Pc&)>& routine);
  /// Runs the whole program until it stops.
  RunResult run_program();

  const std::string& out() const { return out_.text; }
  const std::string& err() const { return err_.text; }
  /// The output as the PC's screen showed it at the end (each "\f" clears it).
  TextScreen screen() const;
  /// How many key bytes the run has taken.
  size_t keys_consumed() const { return source_.consumed(); }

 private:
  StringSource source_;
  StringSink out_;
  StringSink err_;
  StreamConsole stream_;
  graphics::Graphics gfx_;
  Pc pc_;
};

/// The whole program on these keys.
RunResult run_keys(std::string keys);

/// The built mathsol run as a process with keys as its standard input (a file),
/// these arguments, and its standard output and error collected.
RunResult run_binary(std::string_view keys, const std::vector<std::string>& args = {});

/// Output shown on a fresh 80x25 screen, "\f" clearing it.
TextScreen render(std::string_view out);

}  // namespace mathsol::testing
