// The built program's command line: --help, --version and what it refuses.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support.h"

namespace mathsol {
namespace {

// The second line of each refusal on standard error, after the complaint.
constexpr std::string_view kTryHelp = "Try 'mathsol --help' for more information.\n";

// The abbreviated and combined forms are compared with the output of the plain --help run.
// {"operand", "--help"} shows that an option is found behind an operand, and {"--help", "--bad"}
// that a bad option after the deciding one is not complained about.
TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
  auto help = testing::run_binary("", {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_TRUE(help.out.starts_with("Usage: mathsol [OPTION]\n")) << help.out;
  for (std::string_view part : {"terminal", "printf ' YA\\n1\\n2\\n3 4\\nNN' | mathsol", "Ctrl-C",
                                "  2      ", "  255    ", "  128+n  ", "man mathsol\n"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part;

  auto version = testing::run_binary("", {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.err, "");
  EXPECT_TRUE(version.out.starts_with("mathsol " MATHSOL_VERSION "\n")) << version.out;
  EXPECT_NE(version.out.find("\nLicense MIT"), std::string::npos) << version.out;

  // Long options may be abbreviated, and the first option decides.
  for (auto args : std::vector<std::vector<std::string>>{
           {"--he"}, {"--h"}, {"--help", "--version"}, {"operand", "--help"}, {"--help", "--bad"}})
    EXPECT_EQ(testing::run_binary("", args).out, help.out) << args[0];
  EXPECT_EQ(testing::run_binary("", {"--vers"}).out, version.out);
}

// Pairs command lines with the complaint each must give. After "--" an option is an operand, so
// {"--", "--help"} complains of '--help'; of "-xyz" only the x is named. Some literals are split
// after \x9b because a hex escape takes in all the hex digits that follow, and would swallow the 2
// of "2J".
TEST(CommandLine, BadCommandLinesAreRefusedWithStatus2) {
  struct Case {
    std::vector<std::string> args;
    std::string complaint;
  } cases[] = {
      {{"--bogus"}, "unrecognized option '--bogus'"},
      {{"--bogus", "--help"}, "unrecognized option '--bogus'"},
      {{"--help=full"}, "option '--help' doesn't allow an argument"},
      {{"--ver=1"}, "option '--version' doesn't allow an argument"},
      {{"-h"}, "invalid option -- 'h'"},
      {{"-xyz"}, "invalid option -- 'x'"},
      {{"file"}, "extra operand 'file'"},
      {{"-"}, "extra operand '-'"},
      {{""}, "extra operand ''"},
      {{"--", "--help"}, "extra operand '--help'"},
      {{"a", "b"}, "extra operand 'a'"},
      // Control bytes are shown, not sent to the terminal: C0, DEL and C1, raw
      // or in UTF-8; a whole character stays as it is.
      {{"\x1b[2J\n"}, "extra operand '\\033[2J\\012'"},
      {{"\x9b"
        "2J\x7f"},
       "extra operand '\\233"
       "2J\\177'"},
      {{"--\xc2\x9b"
        "2J"},
       "unrecognized option '--\\302\\233"
       "2J'"},
      {{"-\xc2\x9b"}, "invalid option -- '\\302\\233'"},
      {{"-\xc3\xa9"}, "invalid option -- '\xc3\xa9'"},
      {{"-\xc3"}, "invalid option -- '\\303'"},
      {{"caf\xc3\xa9"}, "extra operand 'caf\xc3\xa9'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    // The keys would carry out an addition if the program started, so the empty output below shows
    // that the command line was refused first.
    auto result = testing::run_binary(" YA\n1\n2\n3 4\nNN", c.args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    // Standard error is compared whole, so a second complaint would fail: for {"a", "b"} only 'a'
    // may be named.
    EXPECT_EQ(result.err, "mathsol: " + c.complaint + "\n" + std::string(kTryHelp));
  }
}

// The run with "--" must match the run without arguments in output, errors and status. Looking for
// the sum 3 + 4 = 7 in the first run keeps two equally broken runs from passing as equal.
TEST(CommandLine, NoArgumentsOrADoubleDashRunTheProgram) {
  const std::string keys = " YA\n1\n2\n3 4\nNN";
  auto plain = testing::run_binary(keys);
  auto dashes = testing::run_binary(keys, {"--"});
  // Status 1 is the program's ordinary ending here, unlike the 2 of a refused command line.
  EXPECT_EQ(plain.status, 1);
  EXPECT_NE(plain.out.find("The addition result is 7"), std::string::npos);
  EXPECT_EQ(dashes.out, plain.out);
  EXPECT_EQ(dashes.err, plain.err);
  EXPECT_EQ(dashes.status, plain.status);
}

// On Linux, writes to /dev/full fail with "No space left on device", which makes the failure
// repeatable. The shell sends standard error to a file so that the message can be read back
// afterwards.
TEST(CommandLine, HelpThatCannotBeWrittenIsAWriteError) {
  auto err = std::filesystem::temp_directory_path() / "mathsol-command-line-write-error";
  std::string command =
      std::string(MATHSOL_BINARY) + " --help >/dev/full 2>" + err.string() + " </dev/null";
  int wstatus = std::system(command.c_str());
  std::ifstream in(err);
  std::string text(std::istreambuf_iterator<char>(in), {});
  // The file goes before the assertions, since a failing ASSERT returns from the test at once and
  // would leave it behind.
  std::filesystem::remove(err);
  // std::system returns a wait status, not the exit status; WEXITSTATUS has a meaning only after
  // WIFEXITED has held.
  ASSERT_TRUE(WIFEXITED(wstatus));
  EXPECT_EQ(WEXITSTATUS(wstatus), 2);
  EXPECT_EQ(text, "mathsol: write error: No space left on device\n");
}

}  // namespace
}  // namespace mathsol
