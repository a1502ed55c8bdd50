#include "term/screen/painter.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include <algorithm>
#include <string_view>

#include "face/screen_glyph.h"
#include "term/screen/glyph_fallback.h"

namespace mathsol {

namespace {

constexpr int kRows = TextScreen::kRows;
constexpr int kColumns = TextScreen::kColumns;

/// The PC's colour numbers (blue 1, red 4) as curses' (red 1, blue 4).
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

/// The glyphs that the terminal's line-drawing set draws, each row with the
/// letter that names its character in that set (the VT100's, as terminfo's acsc
/// maps them): single and double lines alike, shades, blocks and a few signs.
struct LineDrawn {
  std::u32string_view glyphs;
  char acs;
};
constexpr LineDrawn kLineDrawn[] = {
    {U"─═", 'q'},      // horizontal line
    {U"│║", 'x'},      // vertical line
    {U"┌╔╓╒", 'l'},    // upper left corner
    {U"┐╗╖╕", 'k'},    // upper right corner
    {U"└╚╙╘", 'm'},    // lower left corner
    {U"┘╝╜╛", 'j'},    // lower right corner
    {U"├╠╞╟", 't'},    // tee pointing right
    {U"┤╣╡╢", 'u'},    // tee pointing left
    {U"┬╦╤╥", 'w'},    // tee pointing down
    {U"┴╩╧╨", 'v'},    // tee pointing up
    {U"┼╬╪╫", 'n'},    // crossing
    {U"░▒▓", 'a'},     // checker board
    {U"█▄▀▌▐■", '0'},  // solid block
    {U"°", 'f'},       // degree
    {U"±", 'g'},       // plus or minus
    {U"≤", 'y'},       // less than or equal
    {U"≥", 'z'},       // greater than or equal
    {U"π", '{'},       // pi
    {U"£", '}'},       // pound sterling
    {U"·∙", '~'},      // bullet
    {U"↑", '-'},       // arrow up
    {U"↓", '.'},       // arrow down
    {U"←", ','},       // arrow left
    {U"→", '+'},       // arrow right
};

/// The line-drawing character for a glyph, where the terminal's set has one; 0 else.
chtype line_drawing(char32_t g) {
  for (const LineDrawn& row : kLineDrawn)
    if (row.glyphs.find(g) != std::u32string_view::npos) return NCURSES_ACS(row.acs);
  if (g >= 0x2596 && g <= 0x259F) return NCURSES_ACS('0');  // the block letters' quadrants
  return 0;
}

}  // namespace

Painter::Painter(int colours, GlyphRange glyphs) : colours_(colours), glyphs_(glyphs) {
  if (colours_ < 8) return;
  for (int i = 0; i < 16; ++i) {
    short fg = kCursesColour[i & 7];
    if (i >= 8 && colours_ >= 16) fg = static_cast<short>(fg + 8);
    init_pair(static_cast<short>(i + 1), fg, COLOR_BLACK);
  }
}

void Painter::invalidate() {
  clear_ = true;
  cursor_visible_ = -1;  // a restore for a stop may have shown it
}

void Painter::beep() { ::beep(); }

void Painter::set_notice(std::string notice) {
  if (notice == notice_) return;
  notice_ = std::move(notice);
  invalidate();  // the row under a notice taken down is drawn anew
}

void Painter::draw_notice(int cursor_row, int first_row) {
  if (notice_.empty() || LINES < 1 || COLS < 1) return;
  int row = cursor_row == LINES - 1 && LINES > 1 ? 0 : LINES - 1;
  std::string line = notice_.substr(0, static_cast<std::size_t>(COLS));
  line.resize(static_cast<std::size_t>(std::min(COLS, kColumns)), ' ');
  mvwaddnstr(stdscr, row, 0, line.c_str(), static_cast<int>(line.size()));
  mvwchgat(stdscr, row, 0, static_cast<int>(line.size()), A_REVERSE, 0, nullptr);
  // The model's cells under it are to be drawn anew once it is gone.
  if (row + first_row < kRows) front_[row + first_row].fill(Cell{});
}

void Painter::begin(Shown what) {
  if (what == shown_ && !clear_ && LINES == rows_ && COLS == columns_) return;
  // A clear of the terminal itself, so that no picture stays under the text.
  if (clear_) clearok(curscr, TRUE);
  werase(stdscr);
  for (auto& row : front_) row.fill(Cell{});
  shown_ = what;
  clear_ = false;
  rows_ = LINES;
  columns_ = COLS;
  // In a larger window the PC's screen stands in the middle, as a picture does.
  origin_row_ = std::max(0, (LINES - kRows) / 2);
  origin_column_ = std::max(0, (COLS - kColumns) / 2);
}

void Painter::put(int row, int column, Cell cell) {
  attr_t attrs = A_NORMAL;
  short pair = 0;
  if (cell.colour >= 0 && colours_ >= 8) {
    pair = static_cast<short>(cell.colour + 1);
    if (cell.colour >= 8 && colours_ < 16) attrs = A_BOLD;
  }
  if (glyphs_ == GlyphRange::kAscii) {
    chtype drawn = line_drawing(cell.glyph);
    if (drawn == 0) drawn = static_cast<unsigned char>(ascii_glyph(cell.glyph));
    mvwaddch(stdscr, origin_row_ + row, origin_column_ + column, drawn | attrs | COLOR_PAIR(pair));
    return;
  }
  char32_t glyph = glyphs_ == GlyphRange::kConsole ? console_glyph(cell.glyph) : cell.glyph;
  wchar_t text[2] = {static_cast<wchar_t>(glyph), 0};
  cchar_t cc;
  setcchar(&cc, text, attrs, pair, nullptr);
  mvwadd_wch(stdscr, origin_row_ + row, origin_column_ + column, &cc);
}

void Painter::show_cursor(bool on) {
  if (cursor_visible_ == static_cast<int>(on)) return;
  curs_set(on ? 1 : 0);
  cursor_visible_ = on;
}

void Painter::follow_cursor(int row, int column) {
  // Decided anew at each paint, not from the last view: the cursor as low and as
  // far right as it can stand, so that the rows above it (a prompt, the menu it
  // answers) are shown, and row 0 whenever the cursor is near the top. A view
  // that only followed the cursor would stay scrolled down after a screen that
  // waited on the last row, and hide the first row of the next one.
  int rows = std::min(LINES, kRows), columns = std::min(COLS, kColumns);
  int top = std::clamp(row - rows + 1, 0, kRows - rows);
  int left = std::clamp(column - columns + 1, 0, kColumns - columns);
  if (top == top_ && left == left_) return;
  top_ = top;
  left_ = left;
  invalidate();
}

void Painter::finish() {
  wnoutrefresh(stdscr);
  doupdate();
}

void Painter::paint(const TextScreen& screen) {
  follow_cursor(screen.cursor_row(), screen.cursor_column());
  bool fresh = shown_ != Shown::kText || clear_ || LINES != rows_ || COLS != columns_;
  if (!fresh && screen.version() == version_) return;
  begin(Shown::kText);
  int rows = std::min(LINES, kRows), columns = std::min(COLS, kColumns);
  for (int r = top_; r < top_ + rows; ++r)
    for (int c = left_; c < left_ + columns; ++c) {
      Cell cell{screen_glyph(screen.at(r, c)), -1};
      if (front_[r][c] == cell) continue;
      put(r - top_, c - left_, cell);
      front_[r][c] = cell;
    }
  draw_notice(screen.cursor_row() - top_, top_);
  wmove(stdscr, origin_row_ + screen.cursor_row() - top_,
        origin_column_ + screen.cursor_column() - left_);
  show_cursor(true);
  finish();
  version_ = screen.version();
}

void Painter::paint(const BlockPicture& picture) {
  begin(Shown::kPicture);
  int rows = std::min(LINES, kRows), columns = std::min(COLS, kColumns);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const BlockCell& b = picture.at(r, c);
      // Where the locale has no blocks, letters of ASCII shaped like their ink.
      char32_t glyph = glyphs_ == GlyphRange::kAscii ? ascii_shape(b.glyph) : b.glyph;
      Cell cell{glyph, std::max(b.colour, 0)};  // on black, as the PC's graphics screen
      if (front_[r][c] == cell) continue;
      put(r, c, cell);
      front_[r][c] = cell;
    }
  draw_notice(LINES - 1, 0);  // on the first row: the last holds the picture's key prompt
  wmove(stdscr, 0, 0);
  show_cursor(false);
  finish();
}

void Painter::blank() {
  begin(Shown::kBlank);
  wmove(stdscr, 0, 0);
  show_cursor(false);
  finish();
}

}  // namespace mathsol
