/*
 * Draws the two title screens through the graphics layer. The first leaves graphics mode on and
 * returns at once. The second enters it again, waits for a key and goes back to text mode, so text
 * prompts can follow it.
 */
#include "pc/title_screens.h"

namespace mathsol {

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
  // In BGI terms 1, 1 centres text on its point both ways, so the x / 2 lines below sit mid-screen
  // whatever their length.
  gfx.settextjustify(1, 1);
  gfx.settextstyle(4, 0, 4);
  int x = gfx.getmaxx();
  int y = gfx.getmaxy();
  // X / 2 and Y / 2 divide whole numbers; the other quotients are real divisions
  // by double constants, truncated toward zero.
  gfx.setcolor(4);
  // With a getmaxx of 639 and a getmaxy of 479 this lands at 304, 199.
  gfx.outtextxy(static_cast<int>(x / 2.1), static_cast<int>(y / 2.4), "By");
  gfx.setcolor(1);
  gfx.outtextxy(x / 2, y / 2, "Mr.Dorin Vell Kast");
  gfx.setcolor(4);
  gfx.outtextxy(x / 2, static_cast<int>(y / 1.7), "Under the guidance of");
  gfx.setcolor(1);
  gfx.outtextxy(x / 2, static_cast<int>(y / 1.5), "Miss.Mirel Tasso");
  // Holds the screen until a key comes; closing earlier would wipe it unseen.
  pc.con.getch();
  gfx.closegraph();
  gfx.restorecrtmode();
}

}  // namespace mathsol
