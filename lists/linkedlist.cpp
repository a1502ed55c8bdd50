/*
 * Describes the linked-list menu as constant tables and hands them to run_menu. Each item ties a
 * number and its line of text to the exercise function it stands for.
 */
#include "lists/linkedlist.h"

#include "lists/queue.h"
#include "lists/stack.h"
#include "pc/menu.h"

namespace mathsol {

namespace {

// The number stands twice in an entry, as a value and inside the text, so renumbering must change
// both.
constexpr MenuItem kItems[] = {
    {1, "                  1. Implementation of Stack (LIFO)\n", stack},
    {2, "\t          2. Implementation of Queue(FIFO)\n", queue},
};

// This menu's own wording ("Y/y"); it alone ends abnormally when both are declined.
constexpr ReturnPrompts kPrompts = {
    .back_to_previous = "\n              <<<||| BACK TO PREVIOUS PRESS Y/y|||>>>\n",
    .back_to_main = "              <<<|| BACK TO MAIN MENU PRESS Y/y\n",
    .abort_when_declined = true,
};

constexpr Menu kMenu = {
    .head = "         *******************SUBMENU*******************\n\n",
    .items = kItems,
    .foot =
        "                      Press 0 to Main Window\n"
        "                      Press 00 to exit\n\n"
        "                    Enter your choice..............\n",
    .wrong_choice = "Wrong choice\n",
    .prompts = &kPrompts,
    .wrong_choice_prompts = true,
};

}  // namespace

// kMenu is a template argument, so everything in it must stay a compile-time constant.
Next linkedlist(Pc& pc) { return run_menu<kMenu>(pc); }

}  // namespace mathsol
