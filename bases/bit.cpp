#include "bases/bit.h"

#include "bases/btod.h"
#include "bases/dtob.h"
#include "shell/shell.h"

namespace mathsol {

void bit(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("      *************** SUBMENU****************\n\n");
  con.printf("               1. Decimal to Binary\n");
  con.printf("               2. Binary to Decimal\n");
  con.printf("                  Press 0 to Main Window\n");
  con.printf("                  Press 00 to exit\n\n");
  con.printf("               Enter your choice.....\n");
  // Where the input holds no number (a word, or input that has ended) the choice
  // is 0, as if 0 had been typed: the title screen, then the end of the program.
  Integer i = 0;
  con.scan_int(i);
  switch (i) {
    case 0:  // also "00", which reads as the number 0
      name(pc);
      con.exit(1);
    case 1:
      dtob(pc);
      break;
    case 2:
      btod(pc);
      break;
    default:
      con.printf("          Wrong choice......\n");
  }
}

}  // namespace mathsol
