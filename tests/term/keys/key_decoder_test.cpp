#include "term/keys/key_decoder.h"

#include <gtest/gtest.h>

#include <array>

#include "console/devices.h"

namespace mathsol {
namespace {

constexpr int X(int scan) { return kExtendedKey + scan; }

/// Feeds bytes; "|" in the text stands for the escape delay passing.
std::vector<int> decode(std::string_view bytes, KeyDecoder decoder = KeyDecoder()) {
  std::vector<int> keys;
  for (char b : bytes) {
    if (b == '|')
      decoder.timeout();
    else
      decoder.feed(static_cast<unsigned char>(b));
    while (auto k = decoder.next_key()) keys.push_back(*k);
  }
  return keys;
}

TEST(KeyDecoder, TurnsTerminalBytesIntoPcKeys) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<int> keys;
  } cases[] = {
      {"plain bytes", "aZ 1\r\t\x1a", {'a', 'Z', ' ', '1', 13, 9, 26}},
      {"DEL and BS are Backspace", "\x7f\b", {8, 8}},
      {"NUL is Ctrl-@", std::string(1, '\0'), {X(3)}},
      {"cursor keys, CSI and SS3",
       "\x1b[A\x1b[B\x1b[D\x1b[C\x1bOA\x1bOD",
       {X(72), X(80), X(75), X(77), X(72), X(75)}},
      {"Home and End, three forms",
       "\x1b[H\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
       {X(71), X(79), X(71), X(79), X(71), X(79)}},
      {"editing keys", "\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {X(73), X(81), X(82), X(83)}},
      {"F1..F4 as SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {X(59), X(60), X(61), X(62)}},
      {"F1..F5 as CSI n ~", "\x1b[11~\x1b[15~", {X(59), X(63)}},
      {"F6..F12", "\x1b[17~\x1b[21~\x1b[23~\x1b[24~", {X(64), X(68), X(133), X(134)}},
      {"Linux console F1, F5", "\x1b[[A\x1b[[E", {X(59), X(63)}},
      {"modifiers give the plain key", "\x1b[1;5A\x1b[3;2~\x1b[1;2P", {X(72), X(83), X(59)}},
      {"keypad in application mode", "\x1bOp\x1bOy\x1bOM\x1bOk", {'0', '9', 13, '+'}},
      {"lone Escape after the delay", "\x1b|x", {27, 'x'}},
      {"Escape twice", "\x1b\x1b|", {27, 27}},
      {"Alt and a letter or digit",
       "\x1by\x1bQ\x1b"
       "1\x1b"
       "0",
       {X(21), X(16), X(120), X(129)}},
      {"Escape and another character", "\x1b!", {27, '!'}},
      {"Escape and a control key", "\x1b\r", {27, 13}},
      {"Alt-[ and Alt-O after the delay", "\x1b[|\x1bO|", {27, '[', X(24)}},
      {"unknown sequences are dropped whole", "\x1b[99~a\x1b[>1;2mb\x1bOZc", {'a', 'b', 'c'}},
      {"a cut-off sequence is dropped", "\x1b[1;|z", {'z'}},
      {"a control byte breaks a sequence", "\x1b[1\rq", {13, 'q'}},
      {"a terminal's answer string is dropped", "\x1b_Gi=1;OK\x1b\\k", {'k'}},
      {"an overlong sequence is dropped", "\x1b[" + std::string(100, '1') + "~m", {'m'}},
      {"wheel notches and clicks, SGR mouse reports, are dropped",
       "\x1b[<64;10;5Ma\x1b[<65;80;25Mb\x1b[<0;1;1M\x1b[<0;1;1mc",
       {'a', 'b', 'c'}},
      // Button byte 96 (a wheel notch, ` ), then the cell: 'A' and '#' would be keys.
      {"old-style mouse reports are dropped with their three bytes",
       "\x1b[M`A#d\x1b[M !!e",
       {'d', 'e'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(decode(c.bytes), c.keys);
  }
}

TEST(KeyDecoder, Utf8BecomesCodePage437) {
  struct Case {
    std::string bytes;
    std::vector<int> keys;
  } cases[] = {
      {"\xc3\xa9", {0x82}},          // e acute
      {"\xe2\x94\x80", {0xC4}},      // box drawing horizontal
      {"\xc2\xa3x", {0x9C, 'x'}},    // pound sign
      {"\xe2\x82\xac", {'?'}},       // euro: no CP437 form
      {"\xf0\x9f\x98\x80", {'?'}},   // an emoji
      {"\xc0\xaf", {'?', '?'}},      // overlong: bad lead, stray continuation
      {"\xed\xa0\x80", {'?'}},       // a surrogate
      {"\xc3z", {'?', 'z'}},         // cut off by a plain byte
      {"\xe2\x94|", {'?'}},          // cut off by the delay
      {"\x1b\xc3\xa9", {27, 0x82}},  // Escape, then a character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(decode(c.bytes), c.keys);
  }
}

// In a locale of an 8-bit set each byte from 128 is its character there: Latin-1
// here, whose bytes are the first 256 code points.
TEST(KeyDecoder, EightBitSetBytesAreTheirCharacters) {
  std::array<char32_t, 128> latin1{};
  for (int b = 0x80; b <= 0xFF; ++b) latin1[b - 0x80] = static_cast<char32_t>(b);
  KeyDecoder decoder;
  decoder.decode_eight_bit(latin1);
  // ü, ß, é and the no-break space; the sign ¤ and C1's CSI have no CP437 byte.
  EXPECT_EQ(decode("\xfc\xdf\xe9\xa0\xa4\x9bx\x1b[A", decoder),
            (std::vector<int>{0x81, 0xE1, 0x82, 0xFF, '?', '?', 'x', X(72)}));
  // Without it the same bytes are UTF-8, malformed here.
  EXPECT_EQ(decode("\xfc", KeyDecoder()), (std::vector<int>{'?'}));
}

TEST(KeyDecoder, WaitsOnlyWhileASequenceMayGoOn) {
  KeyDecoder d;
  EXPECT_FALSE(d.waiting());
  d.feed(0x1b);
  EXPECT_TRUE(d.waiting());
  EXPECT_FALSE(d.next_key());
  d.feed('[');
  d.feed('A');
  EXPECT_FALSE(d.waiting());
  EXPECT_EQ(d.next_key(), X(72));
  d.feed(0xe2);
  EXPECT_TRUE(d.waiting());
}

TEST(KeyDecoder, ReadsDeviceAttributesAndKeepsTheKeysAround) {
  KeyDecoder d;
  d.feed("y\x1b[?63;1;2;4;6c\x1b[Bn\x1b[?2;0;1000;800S");
  EXPECT_EQ(d.take_device_attributes(), (std::vector<int>{63, 1, 2, 4, 6}));
  EXPECT_FALSE(d.take_device_attributes());
  EXPECT_EQ(d.take_graphics_attributes(), (std::vector<int>{2, 0, 1000, 800}));
  EXPECT_FALSE(d.take_graphics_attributes());
  EXPECT_EQ(d.next_key(), 'y');
  EXPECT_EQ(d.next_key(), X(80));
  EXPECT_EQ(d.next_key(), 'n');
  EXPECT_FALSE(d.next_key());
}

TEST(KeyDecoder, TheTerminalsOwnSequencesWin) {
  KeyDecoder d({{"\x1b[A", X(80)}, {"\x1bz", X(60)}, {"\x1b", X(1)}, {"q", X(2)}});
  EXPECT_EQ(decode("\x1b[A\x1bz\x1b[B", std::move(d)), (std::vector<int>{X(80), X(60), X(80)}));
  // A sequence that begins a longer one waits for it, and is taken after the delay.
  KeyDecoder p({{"\x1b[2", X(90)}, {"\x1b[2x", X(91)}});
  EXPECT_EQ(decode("\x1b[2|\x1b[2x", std::move(p)), (std::vector<int>{X(90), X(91)}));
}

}  // namespace
}  // namespace mathsol
