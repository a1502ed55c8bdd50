/* The C library's side of the throughput benchmark: the same calculation-menu
   round trips done with scanf, getchar and printf. For the keys that
   bench/run.sh makes (the start, then item 1 with three operands and yes at the
   back-to-previous prompt, over and over, then no at both prompts) it prints
   the same bytes as mathsol does, one printf for each of mathsol's, and
   bench/run.sh checks that the two outputs are the same. */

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
  printf("\f");
  printf("\n\n");
  printf("                  Do you want to start the application ?\n");
  printf("                    <<<Press Y/y for 'Yes' N/n for 'No'>>>\n");
  getchar(); /* the title screen's key */
  if (!yes(getchar())) exit(2);
  printf("\f");
  printf("                 *************MAIN MENU*************\n");
  printf("              \n");
  printf("                               \n");
  printf("          \t A. Calculation           \n");
  printf("\t         B. Linked Lists in C\n");
  printf("\t         C. Operation on bits in C\n");
  printf("          \t D. Manipulation on character & string in 'c'\n");
  printf("                    Press 1 to exit");
  printf("\n");
  printf("          Enter your choice? <E.g. press A for calculation>\n ");
  char v = ' ';
  if (scanf("%c", &v) != 1) exit(2);
  printf("                     Ok ! U have pressed %c\n\n", v);
  printf("\f");
}

static void show_menu(void) {
  printf("\f");
  printf("            ***************CALCULATION***************\n");
  printf("                    *******  SUB MENU*******\n");
  printf("               Press \n");
  printf("               1. For Addition\n");
  printf("               2. For Subtraction\n");
  printf("               3. For Multiplication\n");
  printf("               4. For Division\n");
  printf("               5. For Simple Interest\n");
  printf("               6. For Compound Interest\n");
  printf("               7. For Area of a Triange\n");
  printf("               8. For Area of a Circle\n");
  printf("               9. For Circumferance of a circle\n");
  printf("              10. For Surface Area of a cylinder\n");
  printf("              11. For Multipliction table\n");
  printf("              12. Check a digit Armstrong or not\n");
  printf("              13. Displaying Fibbonaccy series to 100\n");
  printf("              14. Sorting Array elements\n");
  printf("              15. Matrix multiplication\n");
  printf("              16. Check for number prime or not\n");
  printf("              17. Transpose of a matrix\n");
  printf("                  Press 0 to Main Window\n ");
  printf("                  Press 00 to exit\n");
  printf("            Enter your choice..[E.g. Say 5 for Simple Interest]\n");
}

static int16_t addition(int16_t running_sum) {
  printf("\n");
  printf("\f");
  printf("                     Enter no of operands for addition\n");
  int count = 0, operand = 0;
  if (scanf("%d", &count) != 1) exit(2);
  printf("                     Enter operands one by one\n");
  for (int16_t i = 0; i < wrap16(count); ++i) {
    if (scanf("%d", &operand) != 1) exit(2);
    running_sum = wrap16(running_sum + wrap16(operand));
  }
  printf("                     The addition result is %d", running_sum);
  return running_sum;
}

int main(void) {
  start();
  int16_t sum = 0;
  for (;;) {
    show_menu();
    int choice = 0;
    if (scanf("%d", &choice) != 1 || choice != 1) exit(2);
    printf("            you have selected %d\n", wrap16(choice));
    sum = addition(sum);
    printf("\n");
    printf("              <<<||| BACK TO PREVIOUS PRESS Y/N|||>>>\n");
    if (yes(key_after_line())) continue;
    printf("              <<<|| BACK TO MAIN MENU PRESS Y/N\n");
    if (yes(getchar())) exit(2);
    exit(1);
  }
}
