#pragma once
// A PNG picture in kitty's graphics protocol, shown at the cursor.
//
// Emits: ESC _ G a=T,f=100,q=2,C=1,c=<columns>,r=<rows>,m=1 ; <base64> ESC \,
// then ESC _ G m=1 ; <base64> ESC \ for each further piece of 4096 characters,
// the last with m=0. q=2: the terminal sends no answer; C=1: the cursor stays.
// Both the columns and the rows of the fit are given: the terminal scales the
// picture into exactly those cells, which keep its aspect to a cell. (Given one
// of them alone, kitty 0.26 draws the picture at its own size and stretches
// the other way.) ESC _ G a=d,d=A,q=2 ESC \ removes every picture shown.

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
