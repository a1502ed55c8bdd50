#include "bases/bit.h"

#include "bases/btod.h"
#include "bases/dtob.h"
#include "pc/menu.h"

namespace mathsol {

namespace {

constexpr MenuItem kItems[] = {
    {1, "               1. Decimal to Binary\n", dtob},
    {2, "               2. Binary to Decimal\n", btod},
};

// No return prompts of its own: main's follow when it returns.
constexpr Menu kMenu = {
    .head = "      *************** SUBMENU****************\n\n",
    .items = kItems,
    .foot =
        "                  Press 0 to Main Window\n"
        "                  Press 00 to exit\n\n"
        "               Enter your choice.....\n",
    .wrong_choice = "          Wrong choice......\n",
    .prompts = nullptr,
};

}  // namespace

Next bit(Pc& pc) { return run_menu<kMenu>(pc); }

}  // namespace mathsol
