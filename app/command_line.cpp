/*
 * Turns the arguments into a finished reply or into nothing, which tells the caller to run the
 * program. Reading is kept apart from printing: read_command_line scans the arguments and builds a
 * CommandLineReply without touching a stream, handing long options to read_long_option, and
 * answer_command_line then writes both texts and returns the status. The scan stops at the first
 * option, while an operand is merely remembered until the scan ends.
 */
#include "app/command_line.h"

#include <unistd.h>

#include <optional>
#include <vector>

#include "face/control_escapes.h"
#include "face/io/fd_io.h"
#include "face/io/write_all.h"

namespace mathsol {
namespace {

constexpr std::string_view kHelp =
    "Usage: mathsol [OPTION]\n"
    "Worked exercises in elementary mathematics, from an old PC console program:\n"
    "arithmetic, interest, areas, number checks, sorting, matrices, strings, a\n"
    "stack and a queue, binary numbers. The program itself takes no arguments.\n"
    "\n"
    "With standard input and output both terminals, it shows the PC's 80x25 screen\n"
    "and its title screens as pictures where the terminal can show them. Otherwise\n"
    "every byte of standard input is a key and standard output gets exactly what\n"
    "the program prints, each screen clear as a form feed, for scripts:\n"
    "  printf ' YA\\n1\\n2\\n3 4\\nNN' | mathsol\n"
    "(keys typed at a terminal are still taken at once when only the output is\n"
    "redirected).\n"
    "\n"
    "Keys: Y or y answers yes and any other key no; numbers and words end with\n"
    "Enter (Backspace erases, Escape erases the line, Ctrl-Z ends the input as on\n"
    "the PC); Ctrl-C ends the program.\n"
    "\n"
    "      --help     display this help and exit\n"
    "      --version  output version information and exit\n"
    "\n"
    "Exit status:\n"
    "  0      --help or --version\n"
    "  1      every ordinary end\n"
    "  2      standard output cannot be written, or a bad command line\n"
    "  3      an abnormal end, told on standard error (Abnormal program\n"
    "         termination, Divide error, Floating point error)\n"
    "  127    the terminal program (libexec/mathsol/mathsol-terminal) cannot be run\n"
    "  255    graphics mode could not be entered (its driver file is missing)\n"
    "  128+n  ended by signal n (130 for Ctrl-C)\n"
    "\n"
    "Full documentation: man mathsol\n";

// MATHSOL_VERSION must expand to a string literal, since it is joined to its neighbours at compile
// time.
constexpr std::string_view kVersion =
    "mathsol " MATHSOL_VERSION
    "\n"
    "Copyright (C) 2026 The mathsol developers\n"
    "License MIT: <https://opensource.org/licenses/MIT>; the fonts of its data files\n"
    "come under their own licences (see NOTICE).\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

constexpr std::string_view kTryHelp = "Try 'mathsol --help' for more information.\n";

/// A bad command line: the complaint, how to get help, status 2.
CommandLineReply refuse(const std::string& complaint) {
  return {"", "mathsol: " + complaint + "\n" + std::string(kTryHelp), 2};
}

/// The reply to one long option: "--" and its name or a prefix of it, maybe "=value".
CommandLineReply read_long_option(std::string_view arg) {
  std::string_view name = arg.substr(2);
  size_t equals = name.find('=');
  bool has_value = equals != std::string_view::npos;
  // For "--vers=1" this leaves "vers" to match, with has_value set.
  if (has_value) name = name.substr(0, equals);
  struct Option {
    std::string_view name;
    std::string_view text;
  };
  for (const Option& option : {Option{"help", kHelp}, Option{"version", kVersion}}) {
    // The name is empty for an argument such as "--=x"; without the first test it would be a
    // prefix of "help". The two options differ in their first letter, so even "--h" or "--v"
    // matches one at most.
    if (name.empty() || !option.name.starts_with(name)) continue;
    // Tested after the match, so "--he=1" is told that '--help' takes no argument, while "--foo=1"
    // is reported as unrecognized.
    if (has_value)
      return refuse("option '--" + std::string(option.name) + "' doesn't allow an argument");
    return {std::string(option.text), "", 0};
  }
  return refuse("unrecognized option '" + escape_controls(arg) + "'");
}

}  // namespace

std::optional<CommandLineReply> read_command_line(std::span<const std::string_view> args) {
  std::optional<std::string_view> operand;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    // Must come before the "--" prefix test below, which would take it for a long option.
    if (arg == "--") {
      // What follows is operands only.
      if (!operand && i + 1 < args.size()) operand = args[i + 1];
      break;
    }
    if (arg.starts_with("--")) return read_long_option(arg);
    // A lone "-" fails the size test and counts as an operand.
    if (arg.size() > 1 && arg[0] == '-')
      return refuse("invalid option -- '" + escape_controls(first_character(arg.substr(1))) + "'");
    // The loop goes on, because a later option still decides: "foo --help" prints the help, while
    // "foo bar" is refused over "foo".
    if (!operand) operand = arg;
  }
  if (operand) return refuse("extra operand '" + escape_controls(*operand) + "'");
  return std::nullopt;
}

std::optional<int> answer_command_line(std::span<char* const> args) {
  // The views point into the argument strings without copying them; each pointer must be non-null,
  // so the span has to stop before argv's closing null.
  std::vector<std::string_view> views(args.begin(), args.end());
  std::optional<CommandLineReply> reply = read_command_line(views);
  if (!reply) return std::nullopt;
  // A failure here replaces the reply's own status and skips its error text.
  if (int error = write_all(STDOUT_FILENO, reply->out))
    return report_write_error(WriteError{error}, STDERR_FILENO);
  // The result is ignored, so the status stands even if the complaint cannot be written.
  write_all(STDERR_FILENO, reply->err);
  return reply->status;
}

}  // namespace mathsol
