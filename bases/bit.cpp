#include "bases/bit.h"

namespace mathsol {

// Not built yet: returns at once, so that main's prompts follow.
void bit(Pc&) {}

}  // namespace mathsol
