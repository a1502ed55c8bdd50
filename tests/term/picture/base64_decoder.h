#pragma once
// Base64 read back, for the tests and the fuzz target of the pictures that
// carry it.

#include <optional>
#include <string_view>
#include <vector>

namespace mathsol::testing {

/// The value of a character of the base64 alphabet (RFC 4648), or -1.
int base64_value(char c);

/// The bytes of padded base64 text; nullopt for anything else (a character
/// outside the alphabet, a length not a multiple of 4, padding before the end).
std::optional<std::vector<unsigned char>> decode_base64(std::string_view text);

}  // namespace mathsol::testing
