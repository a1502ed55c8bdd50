#pragma once
// The command line, as GNU programs read theirs: --help and --version answer and
// end the run; anything else given is refused with a one-line complaint. The
// program itself takes no options and no operands.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mathsol {

/// What a command line gets in reply: texts for each stream and the exit status.
struct CommandLineReply {
  std::string out;  ///< for standard output
  std::string err;  ///< for standard error
  int status = 0;   ///< 0 for --help and --version, 2 for a bad command line
};

/// The reply to these arguments (argv without the program's name), or nothing
/// when they ask for the program to run (none, or "--" alone). The first --help,
/// --version or bad option decides, in order; an operand is refused when no option
/// decided. Long options may be abbreviated, as getopt allows.
std::optional<CommandLineReply> read_command_line(std::span<const std::string_view> args);

/// Prints the reply to the arguments and returns its exit status (2 with
/// "mathsol: write error: ..." when standard output cannot take the text), or
/// nothing when the program is to run.
std::optional<int> answer_command_line(std::span<char* const> args);

}  // namespace mathsol
