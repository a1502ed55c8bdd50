// The plain face in a pseudo-terminal: a terminal that cannot address its
// cursor gets lines in order, and nothing else.

#include <gtest/gtest.h>

#include "term/pty_terminal.h"

namespace mathsol {
namespace {

using testing::PtyOptions;
using testing::PtyTerminal;

// Walks from the title to one result with the terminal type "dumb", then checks the raw bytes
// rather than the emulated screen, since only these show whether an escape was sent and in what
// order the texts came.
TEST(PlainFace, EveryTextAsLinesInOrderAndNoEscapes) {
  PtyOptions options;
  options.term = "dumb";
  PtyTerminal t(options);
  ASSERT_TRUE(t.wait_for("Press any key to start....")) << t.screen();
  t.type(" ");
  ASSERT_TRUE(t.wait_for("Do you want to start the application ?")) << t.screen();
  // The operands 3 and 4 typed here give the 7 awaited next.
  t.type("yA\r1\r2\r3 4\r");
  ASSERT_TRUE(t.wait_for("The addition result is 7")) << t.screen();
  t.type("NN");
  // Has to come before output() is read: waiting for the exit also collects what the program wrote
  // last.
  EXPECT_EQ(t.wait_exit(), 1);
  const std::string& out = t.output();
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << "an escape sequence for a dumb terminal";
  // The title screen's texts, the large ones too, top to bottom, then the rest.
  const char* in_order[] = {"<<<<MATHEMATICAL PROBLEM SOLUTIONS>>>>",
                            "COMPILER : TURBO C++",
                            "Mr.Dorin Vell Kast",
                            "Miss.Mirel Tasso",
                            "Press any key to start....",
                            "Do you want to start the application ?",
                            "*************MAIN MENU*************",
                            "Enter operands one by one",
                            "The addition result is 7"};
  std::size_t at = 0;
  for (const char* text : in_order) {
    SCOPED_TRACE(text);
    auto found = out.find(text, at);
    ASSERT_NE(found, std::string::npos) << out;
    // The next search starts where this text was found, so a text that stands only earlier in the
    // output fails the test.
    at = found;
  }
  EXPECT_TRUE(testing::same_modes(t.modes(), t.modes_before()));
}

TEST(PlainFace, AnUnknownTerminalTypeIsSaidOnce) {
  PtyOptions options;
  options.term = "no-such-terminal";
  PtyTerminal t(options);
  ASSERT_TRUE(t.wait_for("mathsol: unknown terminal type \"no-such-terminal\"; plain lines follow"))
      << t.screen();
  ASSERT_TRUE(t.wait_for("Press any key to start....")) << t.screen();
  t.type("\x03");
  // 130 is 128 + 2, the status for SIGINT, which Ctrl-C (byte 3) stands for.
  EXPECT_EQ(t.wait_exit(), 130);
  EXPECT_TRUE(testing::same_modes(t.modes(), t.modes_before()));
}

TEST(PlainFace, ANonUtf8LocaleGetsAscii) {
  PtyOptions options;
  options.term = "dumb";
  // These entries go ahead of the harness's own LANG=C.UTF-8 and so win over it.
  options.env = {"LANG=C", "LC_ALL=C"};
  PtyTerminal t(options);
  ASSERT_TRUE(t.wait_for("Press any key to start....")) << t.screen();
  t.type(" y");
  ASSERT_TRUE(t.wait_for("Enter your choice?")) << t.screen();
  t.type("\xC3\xA9\r");  // an e with an acute accent: echoed, then printed back
  ASSERT_TRUE(t.wait_for("Ok ! U have pressed e")) << t.screen();
  t.type("n");
  EXPECT_EQ(t.wait_exit(), 1);
  // Taken as unsigned char because a plain char may be signed: 0xC3 would then be negative and
  // pass as below 0x80.
  for (unsigned char c : t.output()) ASSERT_LT(c, 0x80) << "a byte beyond ASCII";
}

}  // namespace
}  // namespace mathsol
