// mathsol in a web page: the web face, handed the program. The data files are
// inside the page, in the file system its script makes: drive "c:" is the
// folder /c, beside the text font.

#include "shell/shell.h"
#include "web/page_face.h"

int main() { return mathsol::web::run_web_face("/c", "/text8x16.fnt", mathsol::run_mathsol); }
