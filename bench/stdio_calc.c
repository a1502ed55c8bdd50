/* The C library's side of the throughput benchmark: the calculation-menu round
   trips written as a careful C programmer would with stdio. Each screen is one
   printf, standard output has a 64 KiB buffer, and the reads are scanf and
   getchar. For the keys that bench/run.sh makes (the start, then item 1 with
   three operands and yes at the back-to-previous prompt, over and over, then
   no at both prompts) it prints the same bytes as mathsol, and bench/run.sh
   checks that the two outputs are the same. */

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

static int16_t wrap16(long v) { return (int16_t)(uint16_t)(unsigned long)v; }

/* A key as getch takes it: the rest of the pending line is not a key. */
static int key_after_line(void) {
  int c;
  while ((c = getchar()) != '\n' && c != EOF) {
  }
  return getchar();
}

static int yes(int key) { return key == 'y' || key == 'Y'; }

static void start(void) {
  printf(
      "\f\n\n"
      "                  Do you want to start the application ?\n"
      "                    <<<Press Y/y for 'Yes' N/n for 'No'>>>\n");
  getchar(); /* the title screen's key */
  if (!yes(getchar())) exit(2);
  printf(
      "\f                 *************MAIN MENU*************\n"
      "              \n"
      "                               \n"
      "          \t A. Calculation           \n"
      "\t         B. Linked Lists in C\n"
      "\t         C. Operation on bits in C\n"
      "          \t D. Manipulation on character & string in 'c'\n"
      "                    Press 1 to exit\n"
      "          Enter your choice? <E.g. press A for calculation>\n ");
  char v = ' ';
  if (scanf("%c", &v) != 1) exit(2);
  printf("                     Ok ! U have pressed %c\n\n\f", v);
}

static void show_menu(void) {
  printf(
      "\f            ***************CALCULATION***************\n"
      "                    *******  SUB MENU*******\n"
      "               Press \n"
      "               1. For Addition\n"
      "               2. For Subtraction\n"
      "               3. For Multiplication\n"
      "               4. For Division\n"
      "               5. For Simple Interest\n"
      "               6. For Compound Interest\n"
      "               7. For Area of a Triange\n"
      "               8. For Area of a Circle\n"
      "               9. For Circumferance of a circle\n"
      "              10. For Surface Area of a cylinder\n"
      "              11. For Multipliction table\n"
      "              12. Check a digit Armstrong or not\n"
      "              13. Displaying Fibbonaccy series to 100\n"
      "              14. Sorting Array elements\n"
      "              15. Matrix multiplication\n"
      "              16. Check for number prime or not\n"
      "              17. Transpose of a matrix\n"
      "                  Press 0 to Main Window\n "
      "                  Press 00 to exit\n"
      "            Enter your choice..[E.g. Say 5 for Simple Interest]\n");
}

int main(void) {
  static char buffer[1 << 16];
  setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  start();
  int16_t sum = 0;
  for (;;) {
    show_menu();
    int choice = 0, count = 0, operand = 0;
    if (scanf("%d", &choice) != 1 || choice != 1) exit(2);
    printf(
        "            you have selected %d\n\n\f"
        "                     Enter no of operands for addition\n",
        wrap16(choice));
    if (scanf("%d", &count) != 1) exit(2);
    printf("                     Enter operands one by one\n");
    for (int16_t i = 0; i < wrap16(count); ++i) {
      if (scanf("%d", &operand) != 1) exit(2);
      sum = wrap16(sum + wrap16(operand));
    }
    printf(
        "                     The addition result is %d\n"
        "              <<<||| BACK TO PREVIOUS PRESS Y/N|||>>>\n",
        sum);
    if (yes(key_after_line())) continue;
    printf("              <<<|| BACK TO MAIN MENU PRESS Y/N\n");
    if (yes(getchar())) exit(2);
    exit(1);
  }
}
