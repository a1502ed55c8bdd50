#include "shell/shell.h"

#include "bases/bit.h"
#include "calc/cal.h"
#include "lists/linkedlist.h"
#include "shell/navigation.h"
#include "strings/manipulat.h"

namespace mathsol {

namespace {

void first_title_screen(Pc& pc) {
  Integer gd = 0, gm = 0;
  pc.gfx.initgraph(gd, gm, kBgiDirectory);
  pc.con.clrscr();
  pc.gfx.setcolor(4);
  pc.gfx.outtextxy(190, 30, "*****HALVERN STUDY HALL*****");
  pc.gfx.setcolor(1);
  pc.gfx.outtextxy(290, 50, "By");
  pc.gfx.outtextxy(220, 60, "***DORIN VELL KAST***");
}

/// The closing key read: yes starts over, any other key ends the program.
[[noreturn]] void closing_key_read(Pc& pc) {
  if (is_yes_key(pc.con.getch())) restart_main();
  pc.con.exit(1);
}

/// Branches A to D: the sub-menu, then main's own return prompts. before_first
/// and before_again are done before the first and the second call of the menu.
[[noreturn]] void run_submenu(Pc& pc, void (*submenu)(Pc&), void (*before_first)(Pc&),
                              void (*before_again)(Pc&)) {
  if (before_first) before_first(pc);
  submenu(pc);
  if (ask_back_to_previous(pc.con)) {
    if (before_again) before_again(pc);
    submenu(pc);
    closing_key_read(pc);
  }
  if (ask_back_to_main(pc.con)) restart_main();
  pc.con.exit(1);
}

void clear_screen(Pc& pc) { pc.con.clrscr(); }
void new_line(Pc& pc) { pc.con.printf("\n"); }

[[noreturn]] void dispatch(Pc& pc, char list) {
  switch (list) {
    case 'A':
    case 'a':
      run_submenu(pc, cal, clear_screen, clear_screen);
    case 'B':
    case 'b':
      run_submenu(pc, linkedlist, new_line, nullptr);
    case 'C':
    case 'c':
      run_submenu(pc, bit, nullptr, nullptr);
    case 'D':
    case 'd':
      run_submenu(pc, manipulat, nullptr, nullptr);
    default:
      pc.con.printf("           <<<|| Do U want to start again Press Y or N||>>>\n");
      closing_key_read(pc);
  }
}

}  // namespace

void name(Pc& pc) {
  auto& gfx = pc.gfx;
  Integer gd = 0, gm = 0;
  gfx.initgraph(gd, gm, kBgiDirectory);
  gfx.setcolor(2);
  gfx.outtextxy(260, 70, "<<<<<<*>>>>>>");
  gfx.outtextxy(160, 80, "<<<<MATHEMATICAL PROBLEM SOLUTIONS>>>>");
  gfx.outtextxy(180, 90, "<<<USING COMPUTER PROGRAMMING>>>");
  gfx.outtextxy(218, 110, "COMPILER : TURBO C++");
  gfx.outtextxy(185, 130, "<<N.B.View the source code>>");
  gfx.outtextxy(90, 150, "default drive C:\\Program File\\ Quorla\\ SourceCode.txt");
  gfx.outtextxy(200, 390, "Press any key to start....");
  gfx.settextjustify(1, 1);
  gfx.settextstyle(4, 0, 4);
  int x = gfx.getmaxx();
  int y = gfx.getmaxy();
  // X / 2 and Y / 2 divide whole numbers; the other quotients are real divisions
  // by double constants, truncated toward zero.
  gfx.setcolor(4);
  gfx.outtextxy(static_cast<int>(x / 2.1), static_cast<int>(y / 2.4), "By");
  gfx.setcolor(1);
  gfx.outtextxy(x / 2, y / 2, "Mr.Dorin Vell Kast");
  gfx.setcolor(4);
  gfx.outtextxy(x / 2, static_cast<int>(y / 1.7), "Under the guidance of");
  gfx.setcolor(1);
  gfx.outtextxy(x / 2, static_cast<int>(y / 1.5), "Miss.Mirel Tasso");
  pc.con.getch();
  gfx.closegraph();
  gfx.restorecrtmode();
}

char caselist(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("                 *************MAIN MENU*************\n");
  con.printf("              \n");
  con.printf("                               \n");
  con.printf("          \t A. Calculation           \n");
  con.printf("\t         B. Linked Lists in C\n");
  con.printf("\t         C. Operation on bits in C\n");
  con.printf("          \t D. Manipulation on character & string in 'c'\n");
  con.printf("                    Press 1 to exit");
  con.printf("\n");
  con.printf("          Enter your choice? <E.g. press A for calculation>\n ");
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
  con.printf("\n\n");
  con.printf("                  Do you want to start the application ?\n");
  con.printf("                    <<<Press Y/y for 'Yes' N/n for 'No'>>>\n");
  if (!is_yes_key(con.getch())) {
    con.printf("              <<<|| BACK TO MAIN MENU PRESS Y/N\n");
    closing_key_read(pc);
  }
  dispatch(pc, caselist(pc));
}

Stop run_program(Pc& pc) {
  for (;;) {
    try {
      main(pc);
    } catch (const RestartMain&) {
      continue;
    } catch (const Stop& stop) {
      return stop;
    }
  }
}

Stop run_mathsol(Console& con, graphics::Graphics& gfx) {
  Pc pc{con, gfx};
  return run_program(pc);
}

}  // namespace mathsol
