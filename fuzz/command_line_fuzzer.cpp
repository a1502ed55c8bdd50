// Fuzz target: the command line. The input is the arguments, each ended by a
// NUL byte as in argv (the last one may lack it). Checked besides "no crash":
//   - the program runs only for no arguments or "--" alone;
//   - the first option before any "--" decides, else the first operand;
//   - --help and --version (or a prefix) answer with their text on standard
//     output, nothing on standard error, status 0;
//   - anything else is refused: nothing on standard output, status 2, and on
//     standard error "mathsol: ", one line of complaint, and the line that
//     points to --help;
//   - the complaint holds no byte a terminal could act on (C0, DEL, C1 raw or in
//     UTF-8) and is well-formed UTF-8; where no argument holds a backslash, the
//     argument it quotes comes back whole when its \ooo escapes are read back.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

namespace {

using namespace mathsol;

constexpr std::string_view kTryHelp = "\nTry 'mathsol --help' for more information.\n";

[[noreturn]] void fault(const char* what, std::string_view text = {}) {
  std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
  std::abort();
}

std::vector<std::string_view> arguments(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string_view> args;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    std::size_t end = rest.find('\0');
    args.push_back(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
  return args;
}

/// The length of the UTF-8 character at the start of text; 0 when it is not one
/// or is a C1 control (U+0080..U+009F).
std::size_t shown_character(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned lead = byte(0);
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || text.size() < length) return 0;
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = code << 6 | (byte(i) & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return 0;
  return code >= 0xA0 ? length : 0;
}

void check_shown(std::string_view complaint) {
  for (std::size_t at = 0; at < complaint.size();) {
    std::size_t n = shown_character(complaint.substr(at));
    if (n == 0) fault("a control or malformed byte in the complaint", complaint);
    at += n;
  }
}

/// The quoted text with its \ooo escapes read back into bytes.
std::string read_back(std::string_view quoted) {
  std::string out;
  for (std::size_t i = 0; i < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 3 < quoted.size()) {
      auto digit = [&](std::size_t k) { return quoted[i + k] - '0'; };
      out += static_cast<char>(digit(1) * 64 + digit(2) * 8 + digit(3));
      i += 3;
    } else {
      out += quoted[i];
    }
  }
  return out;
}

/// What the arguments ask for: the option that decides, the operand refused, or neither.
struct Decider {
  std::optional<std::string_view> option;
  std::optional<std::string_view> operand;
};

Decider decider(const std::vector<std::string_view>& args) {
  Decider d;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") {
      if (!d.operand && i + 1 < args.size()) d.operand = args[i + 1];
      break;
    }
    if (args[i].size() > 1 && args[i][0] == '-') {
      d.option = args[i];
      return d;
    }
    if (!d.operand) d.operand = args[i];
  }
  return d;
}

bool has_backslash(const std::vector<std::string_view>& args) {
  for (std::string_view arg : args)
    if (arg.find('\\') != std::string_view::npos) return true;
  return false;
}

/// The text between the first quote after head and the complaint's last quote.
std::optional<std::string> quoted_after(std::string_view complaint, std::string_view head) {
  if (!complaint.starts_with(head) || !complaint.ends_with('\'')) return std::nullopt;
  complaint.remove_prefix(head.size());
  complaint.remove_suffix(1);
  return read_back(complaint);
}

void check_refusal(const std::vector<std::string_view>& args, const Decider& d,
                   std::string_view complaint) {
  check_shown(complaint);
  if (has_backslash(args)) return;
  if (!d.option) {
    if (quoted_after(complaint, "extra operand '") != d.operand) fault("wrong operand", complaint);
    return;
  }
  std::string_view option = *d.option;
  if (option.starts_with("--")) {
    if (complaint.ends_with("' doesn't allow an argument")) {
      if (option.find('=') == std::string_view::npos) fault("no argument was given", complaint);
      return;
    }
    if (quoted_after(complaint, "unrecognized option '") != option)
      fault("wrong unrecognized option", complaint);
    return;
  }
  auto shown = quoted_after(complaint, "invalid option -- '");
  if (!shown || !option.substr(1).starts_with(*shown) || shown->empty())
    fault("wrong invalid option", complaint);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string kHelp = read_command_line(std::vector<std::string_view>{"--help"})->out;
  static const std::string kVersion =
      read_command_line(std::vector<std::string_view>{"--version"})->out;
  std::vector<std::string_view> args = arguments(data, size);
  std::optional<CommandLineReply> reply = read_command_line(args);
  bool runs = args.empty() || (args.size() == 1 && args[0] == "--");
  if (reply.has_value() == runs) fault("runs or not, wrongly");
  if (!reply) return 0;
  Decider d = decider(args);
  if (!d.option && !d.operand) fault("a reply with nothing to decide it");
  if (reply->status == 0) {
    if (!d.option || !d.option->starts_with("--")) fault("answered without a long option");
    std::string_view name = d.option->substr(2);
    bool help = std::string_view("help").starts_with(name);
    if (reply->out != (help ? kHelp : kVersion)) fault("answered with another text", name);
    if (!reply->err.empty()) fault("an answer with an error text", reply->err);
    return 0;
  }
  if (reply->status != 2 || !reply->out.empty()) fault("a refusal's shape", reply->out);
  std::string_view err = reply->err;
  if (!err.starts_with("mathsol: ") || !err.ends_with(kTryHelp)) fault("a refusal's text", err);
  std::string_view complaint = err.substr(9, err.size() - 9 - kTryHelp.size());
  check_refusal(args, d, complaint);
  return 0;
}
