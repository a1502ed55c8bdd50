#include "shell/shell.h"

#include "bases/bit.h"
#include "calc/cal.h"
#include "lists/linkedlist.h"
#include "pc/navigation.h"
#include "pc/title_screens.h"
#include "strings/manipulat.h"

namespace mathsol {

namespace {

/// The closing key read: yes returns, to start over; any other key ends the program.
void closing_key_read(Pc& pc) {
  if (!is_yes_key(pc.con.getch())) pc.con.exit(1);
}

void clear_screen(Pc& pc) { pc.con.clrscr(); }
void new_line(Pc& pc) { pc.con.printf("\n"); }

/// One of the main menu's branches A to D: the letter that chooses it, in
/// either case, its sub-menu, and what is done before its first and second call.
struct Branch {
  char upper, lower;
  Next (*submenu)(Pc&);
  void (*before_first)(Pc&);
  void (*before_again)(Pc&);
};

constexpr Branch kBranches[] = {
    {'A', 'a', cal, clear_screen, clear_screen},
    {'B', 'b', linkedlist, new_line, nullptr},
    {'C', 'c', bit, nullptr, nullptr},
    {'D', 'd', manipulat, nullptr, nullptr},
};

/// A branch: the sub-menu, then main's own return prompts. Returns to start over.
void run_branch(Pc& pc, const Branch& branch) {
  if (branch.before_first) branch.before_first(pc);
  if (branch.submenu(pc) == Next::kRestartMain) return;
  if (ask_return_prompts(pc.con, kReturnPrompts) == Next::kRestartMain) return;
  if (branch.before_again) branch.before_again(pc);
  if (branch.submenu(pc) == Next::kRestartMain) return;
  closing_key_read(pc);
}

/// Runs the branch of the main menu's choice list; returns to start over.
void dispatch(Pc& pc, char list) {
  for (const Branch& branch : kBranches) {
    if (list == branch.upper || list == branch.lower) return run_branch(pc, branch);
  }
  pc.con.printf("           <<<|| Do U want to start again Press Y or N||>>>\n");
  closing_key_read(pc);
}

}  // namespace

char caselist(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  // The whole menu as one text: what printing its lines one by one shows.
  con.printf(
      "                 *************MAIN MENU*************\n"
      "              \n"
      "                               \n"
      "          \t A. Calculation           \n"
      "\t         B. Linked Lists in C\n"
      "\t         C. Operation on bits in C\n"
      "          \t D. Manipulation on character & string in 'c'\n"
      "                    Press 1 to exit"
      "\n"
      "          Enter your choice? <E.g. press A for calculation>\n ");
  // When the input has ended no character is read: the choice is then a blank,
  // which leads to the start-again prompt like any other unlisted choice.
  char v = ' ';
  con.scan_char(v);
  con.printf("                     Ok ! U have pressed %c\n\n", {v});
  if (v == '1') con.exit(1);
  return v;
}

void main(Pc& pc) {
  auto& con = pc.con;
  first_title_screen(pc);
  name(pc);
  con.printf(
      "\n\n"
      "                  Do you want to start the application ?\n"
      "                    <<<Press Y/y for 'Yes' N/n for 'No'>>>\n");
  if (!is_yes_key(con.getch())) {
    con.printf(kReturnPrompts.back_to_main);
    return closing_key_read(pc);
  }
  dispatch(pc, caselist(pc));
}

Stop run_program(Pc& pc) {
  try {
    for (;;) main(pc);  // every return of main is a restart
  } catch (const Stop& stop) {
    return stop;
  }
}

Stop run_mathsol(Console& con, graphics::Graphics& gfx) {
  Pc pc{con, gfx};
  return run_program(pc);
}

}  // namespace mathsol
