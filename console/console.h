#pragma once
// The PC console as the program's routines see it: formatted output, formatted
// input with its pending line buffer, getch, clrscr and the ends of the program.
// It makes no terminal calls itself: a face gives it an input and an output device.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "console/devices.h"
#include "console/format.h"
#include "console/formatted_input.h"
#include "console/numbers.h"
#include "console/stop.h"

namespace mathsol {

/// Whether a face of this build may lend the console its output's buffer or
/// its keys read ahead (see OutputRoom, KeyRoom): the stream face does. The
/// web page's faces lend neither, and there the roads into them, written into
/// every call site, would only make the page larger.
#if defined(__EMSCRIPTEN__)
inline constexpr bool kFacesLendRooms = false;
#else
inline constexpr bool kFacesLendRooms = true;
#endif

/// Thrown when a run has made more reads than its limit allows (see set_read_limit).
struct ReadLimitExceeded : std::exception {
  const char* what() const noexcept override { return "read limit exceeded"; }
};

class Console {
 public:
  Console(InputDevice& in, OutputDevice& out)
      : in_(in),
        out_(out),
        room_(out.room() ? out.room() : &no_room_),
        keys_(in.keys() ? in.keys() : &no_keys_),
        clear_screen_text_(out.clear_screen_text()),
        input_(in) {}

  /// printf: formats and shows the text at once.
  [[gnu::always_inline]] void printf(FormatText fmt, std::initializer_list<FormatArg> args = {}) {
    // Most texts have no conversion: they go to the output as they stand, without
    // a copy of their own.
    if (fmt.plain())
      write(fmt.text());
    else if (kFacesLendRooms && fmt.bare_conversions() != 0 &&
             fmt.text().size() + kMaxBareConversion * args.size() <= room_->size())
      room_->next = fmt.bare_conversions() == 1 && args.size() == 1  // the most common
                        ? format_one_bare_into(room_->next, fmt, *args.begin())
                        : format_bare_into(room_->next, fmt, args);
    else
      print_formatted(fmt, args);
  }
  /// clrscr: blanks the text screen and homes the cursor.
  [[gnu::always_inline]] void clrscr() {
    if (kFacesLendRooms && !clear_screen_text_.empty())
      write(clear_screen_text_);
    else
      out_.clear_screen();
  }
  /// Writes text to the standard error stream (a runtime message that goes on).
  void write_error(std::string_view text) { out_.write_error(text); }

  /// getch: one key, no echo, apart from the pending input. An extended key gives
  /// 0 here and its scan code at the next call. When no key can ever come, the
  /// program ends through exit(1).
  [[gnu::always_inline]] int getch() {
    counted();
    // A key the device holds read ahead is taken where it lies.
    if (kFacesLendRooms && pending_scan_ < 0 && keys_->next < keys_->end)
      return static_cast<unsigned char>(*keys_->next++);
    return read_key();
  }

  /// scanf("%d"), scanf("%f"), scanf("%s") into a buffer, scanf("%c"); see FormattedInput.
  bool scan_int(Integer& out) {
    counted();
    return input_.read_int(out);
  }
  bool scan_real(Real& out) {
    counted();
    return input_.read_real(out);
  }
  bool scan_word(std::span<char> buffer) {
    counted();
    return input_.read_word(buffer);
  }
  bool scan_char(char& out) {
    counted();
    return input_.read_char(out);
  }
  /// fflush(stdin): discards the pending input.
  void flush_input() { input_.discard_pending(); }

  /// exit(status): ends the program (a Stop travels to the top).
  [[noreturn]] void exit(int status);
  /// abort(): ends the program abnormally, status 3.
  [[noreturn]] void abort();

  /// listener hears of every exit and abort before its stop is thrown (null: none).
  void set_stop_listener(StopListener* listener) { stop_listener_ = listener; }

  /// The formatted input, with its pending line buffer.
  FormattedInput& input() { return input_; }

  /// Ends a run that makes more than limit reads (keys and formatted reads) with
  /// ReadLimitExceeded; 0, the default, sets no limit. For fuzzing and tests.
  void set_read_limit(std::uint64_t limit) { read_limit_ = limit != 0 ? limit : kNoReadLimit; }
  std::uint64_t reads() const { return reads_; }

 private:
  /// Tells the listener of stop, then throws it.
  [[noreturn]] void stop_with(const Stop& stop);
  /// getch's key from the device's read_key (or the scan code pending).
  int read_key();
  /// Writes text to the output: into its room when it fits, else through a call.
  [[gnu::always_inline]] void write(std::string_view text) {
    if (kFacesLendRooms && text.size() <= room_->size()) {
      room_->next = text.size() <= kShortText ? std::copy_n(text.data(), text.size(), room_->next)
                                              : copy_long_text(room_->next, text);
      return;
    }
    out_.write(text);
  }
  /// A text up to this long, of a length known where it is written (most are),
  /// is copied by a few moves there. A longer one, as a menu's screen, goes
  /// through the C library's memcpy: the compiler would copy it with a string
  /// instruction, which takes several times as long at these lengths.
  static constexpr std::size_t kShortText = 128;
  /// Copies text to to, by the C library's memcpy; returns the end of the copy.
  /// (Not written into its callers, where the length would be a constant again.)
  [[gnu::noinline]] static char* copy_long_text(char* to, std::string_view text);
  /// printf of a text with conversions, formatted into the output in place.
  void print_formatted(FormatText fmt, std::initializer_list<FormatArg> args);
  void counted() {
    if (++reads_ > read_limit_) [[unlikely]]
      throw ReadLimitExceeded();
  }

  InputDevice& in_;
  OutputDevice& out_;
  OutputRoom no_room_;  // for an output that lends none: never any room
  OutputRoom* room_;    // the output's, or no_room_
  KeyRoom no_keys_;     // for an input that lends none: never a key
  KeyRoom* keys_;       // the input's, or no_keys_
  std::string_view clear_screen_text_;
  FormattedInput input_;
  std::string text_;       // room for a printf where the output keeps no buffer
  int pending_scan_ = -1;  // the scan code that follows a 0 from getch
  std::uint64_t reads_ = 0;
  // No limit is the largest one, so that a read costs one comparison.
  static constexpr std::uint64_t kNoReadLimit = UINT64_MAX;
  std::uint64_t read_limit_ = kNoReadLimit;
  StopListener* stop_listener_ = nullptr;
};

}  // namespace mathsol
