#include "strings/manipulat.h"

namespace mathsol {

// Not built yet: returns at once, so that main's prompts follow.
void manipulat(Pc&) {}

}  // namespace mathsol
