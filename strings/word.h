#pragma once
// Words in fixed buffers of Characters, as the string exercises hold them: each
// word is followed by a terminating zero byte inside its buffer, so a buffer of
// n Characters holds a word of at most n - 1. A zero byte typed inside a word is
// stored like any other Character, so for the routines the word ends there.

#include <span>

#include "console/console.h"

namespace mathsol {

/// "%s" into buffer. A word longer than buffer.size() - 1 keeps its first
/// buffer.size() - 1 characters and the rest of it is read and dropped; when no
/// word comes (the input has ended) the buffer holds the empty word.
void read_word(Console& con, std::span<char> buffer);

/// strcat that stays inside dest: appends as much of src as fits before dest's
/// last Character, which then holds the terminating zero byte.
void strcat_fitting(std::span<char> dest, const char* src);

/// strrev: reverses the word in place; the terminating zero byte stays where it is.
char* strrev(char* word);

}  // namespace mathsol
