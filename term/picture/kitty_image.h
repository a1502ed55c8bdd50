#pragma once
// A PNG picture in kitty's graphics protocol, shown at the cursor.
//
// Emits: ESC _ G a=T,f=100,q=2,C=1,c=<columns> (or r=<rows>),m=1 ; <base64> ESC \,
// then ESC _ G m=1 ; <base64> ESC \ for each further piece of 4096 characters,
// the last with m=0. q=2: the terminal sends no answer; C=1: the cursor stays.
// Only the columns (or only the rows) are given, so the terminal keeps the
// picture's aspect. ESC _ G a=d,d=A,q=2 ESC \ removes every picture shown.

#include <span>
#include <string>
#include <string_view>

#include "term/picture/picture_fit.h"

namespace mathsol {

/// The escapes that show the PNG over the cells of fit.
std::string kitty_image(std::span<const unsigned char> png, const PictureFit& fit);
/// The escape that removes the pictures shown.
std::string_view kitty_remove();

}  // namespace mathsol
