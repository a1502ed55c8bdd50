#include "lists/linkedlist.h"

namespace mathsol {

// Not built yet: returns at once, so that main's prompts follow.
void linkedlist(Pc&) {}

}  // namespace mathsol
