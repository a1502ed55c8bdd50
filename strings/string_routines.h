#pragma once
// The string menu's exercises. Each clears the screen, reads what it needs with
// "%s", prints its result and returns; what was typed after the word stays
// pending for whatever reads next. Bytes 128 to 255 are Characters like any
// other, one byte each.

#include "pc/pc.h"

namespace mathsol {

/// Choice 1: the length of a word (up to 19 Characters), counted without strlen.
void length(Pc& pc);
/// Choice 2: how many of a word's characters (up to 19) are a, e, i, o or u.
void vowel(Pc& pc);
/// Choice 3: the capital and small letters with their codes; no line end after the last.
void chart(Pc& pc);
/// Choice 4: two words (up to 29 each) joined; the joined word keeps its first 29.
void join(Pc& pc);
/// Choice 5: a word (up to 14) reversed; no line end after it.
void rdisplay(Pc& pc);
/// Choice 6: whether a word (up to 14) reads the same both ways, by character code.
void pelin(Pc& pc);
/// Choice 999: the notice that changing case is not available; reads nothing.
void utol(Pc& pc);

}  // namespace mathsol
