#pragma once
// Base64 (RFC 4648, with padding), the text form in which terminals take pictures.

#include <span>
#include <string>

namespace mathsol {

/// Appends the base64 form of bytes to out.
void append_base64(std::span<const unsigned char> bytes, std::string& out);

}  // namespace mathsol
