#pragma once
// Items 11, 12, 13 and 16 of the calculation menu: a multiplication table, the
// Armstrong check, the Fibonacci series and the prime check, on 16-bit Integers.

#include "console/numbers.h"
#include "pc/pc.h"

namespace mathsol {

/// Item 11: the ten rows number x 1 to number x 10, products wrapping.
void mtable(Pc& pc);
/// Item 12: whether a number equals the sum of the cubes of its digits.
void arms(Pc& pc);
/// Item 13: 0, 1 and the next twenty terms of the Fibonacci series.
void fibbo(Pc& pc);
/// Item 16: whether a number is prime.
void prime(Pc& pc);

/// The sum of the cubes of the decimal digits of a positive no; 0 for no <= 0.
Integer cube_digit_sum(Integer no);
/// Whether no has a divisor from 2 to no - 2. Numbers below 2 are never prime;
/// 2 and 3 are prime without a divisor tried.
bool is_prime(Integer no);

}  // namespace mathsol
