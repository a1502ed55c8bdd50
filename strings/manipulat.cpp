/*
 * Describes the string menu as constant data and leaves the work to the shared menu loop, which
 * matches the typed number against the items and calls the routine found.
 */
#include "strings/manipulat.h"

#include "pc/menu.h"
#include "strings/string_routines.h"

namespace mathsol {

namespace {

// 999 is not on the menu, but it runs the change-case notice.
constexpr MenuItem kItems[] = {
    {1, "            1. Count length of a string [Without library function strlen();]\n", length},
    {2, "            2. Count number of vowels from a string\n", vowel},
    {3, "            3. English Alphabets and their ASCII values\n", chart},
    {4, "            4. Join or Concatenate two strings\n", join},
    {5, "            5. Reverse display of a string\n", rdisplay},
    {6, "            6. Check whether a word is pelindrome or not\n", pelin},
    {999, nullptr, utol},
};

// With selected unset the choice is not echoed. wrong_choice_prompts stays false, so an unlisted
// number such as 7 prints the wrong-choice text and returns kGoOn without asking the prompts.
constexpr Menu kMenu = {
    .head = "                           <<<SUB MENU>>>\n\n",
    .items = kItems,
    .foot =
        "               Press 0 to Main Window\n"
        "               Press 00 to exit\n\n"
        "            Enter your choice...[E.g. press 1 to know the length of a string\n",
    .wrong_choice = "                         Oops! Wrong choice...",
    .prompts = &kReturnPrompts,
};

}  // namespace

// kMenu is a template argument, so its screen is joined at compile time.
Next manipulat(Pc& pc) { return run_menu<kMenu>(pc); }

}  // namespace mathsol
