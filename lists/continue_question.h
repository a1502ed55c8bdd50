#pragma once
// The question the stack and queue exercises ask after every element.

#include <string_view>

#include "console/console.h"

namespace mathsol {

/// Prints question, discards the pending input and reads one character with "%c";
/// true when it is Y or y. When the input has ended no character comes, and that
/// ends the input as any other answer does, so that the list is shown.
bool ask_to_continue(Console& con, FormatText question);

}  // namespace mathsol
