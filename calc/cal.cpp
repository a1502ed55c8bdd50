#include "calc/cal.h"

namespace mathsol {

// Not built yet: returns at once, so that main's prompts follow.
void cal(Pc&) {}

}  // namespace mathsol
