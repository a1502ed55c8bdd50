#!/usr/bin/env python3
"""Writes the keys of a long session through every menu to standard output.

usage: bench/mixed_session.py [--choices N] [--seed S] [--noise P]

The session starts at the title screen and makes N menu choices: every item of
the four sub-menus with operands that keep the run going, the main menu's
unlisted letters, wrong choices, yes at back-to-previous, restarts of main from
back-to-main, the closing key and the declined start question. It follows the
program's navigation, so that every choice is made and the keys end at the last
one (the run then ends when getch finds no key). The same seed gives the same
keys. With --noise P, each line of operands is replaced by a random one (odd
numbers, signs, words, CR LF line ends, long lines) with probability P: the
session may then leave its road, which is the point of a comparison run.
"""

import argparse
import random

# The operand lines of each item, by menu letter and choice.
def calc_operands(r, item):
    def n(lo=-99, hi=99):
        return str(r.randint(lo, hi))

    def real():
        return f"{r.uniform(0, 500):.{r.randint(0, 3)}f}"

    if item == 2:
        return [n(), n()]
    if item in (1, 3):
        count = r.randint(1, 5)
        return [str(count), " ".join(n() for _ in range(count))]
    if item == 4:
        return [n(), str(r.choice([-7, -3, -1, 1, 2, 5, 9]))]
    if item == 5:
        return [real(), str(r.randint(1, 10)), real()]
    if item == 6:
        return [real(), f"{r.uniform(0, 20):.1f}", str(r.randint(1, 10))]
    if item in (7, 10):
        return [real(), real()]
    if item in (8, 9, 11, 12, 16):
        return [str(r.randint(0, 999))]
    if item == 13:
        return []
    if item == 14:
        return [" ".join(n() for _ in range(5))]
    if item == 15:
        return [f"{n()} {n()}" for _ in range(4)]
    if item == 17:
        return [" ".join(n() for _ in range(9))]
    return []


WORDS = ["hello", "madam", "Education", "abcdef", "level", "x", "racecar", "MiXeD", "a1b2", "zz"]


def string_operands(r, item):
    if item == 4:
        return [r.choice(WORDS), r.choice(WORDS)]
    if item in (1, 2, 5, 6):
        return [r.choice(WORDS)]
    return []


def list_operands(r):
    # Elements, each but the last followed by yes at the continue question.
    count = r.randint(1, 6)
    lines = []
    for i in range(count):
        lines.append(str(r.randint(-500, 500)))
        lines.append(r.choice("yY") if i + 1 < count else r.choice("nN"))
    return lines


def base_operands(r, item):
    if item == 1:
        return [str(r.randint(0, 32767))]
    return ["".join(r.choice("01") for _ in range(r.randint(1, 5)))]


NOISE = ["", " ", "-", "+", "1e5", "3.5e", "-0", "abc", "12abc", "99999999999", "-4294967296",
         "\t7", "1 2 3 4 5 6 7 8 9 10", "0x10", ".5", "e3"]


def noisy(r, line):
    choice = r.random()
    if choice < 0.1:
        return "9" * r.randint(500, 530)  # around the 511-byte line pieces
    if choice < 0.3:
        return line + "\r"  # a CR LF line end
    return r.choice(NOISE)


class Session:
    def __init__(self, r, noise):
        self.r, self.noise, self.keys = r, noise, []

    def key(self, k):
        self.keys.append(k)

    def lines(self, lines):
        for line in lines:
            if self.noise and self.r.random() < self.noise:
                line = noisy(self.r, line)
            self.keys.append(line + "\n")

    def yes(self):
        self.key(self.r.choice("yY"))

    def no(self):
        self.key(self.r.choice("nN"))


MENUS = {
    "A": (17, lambda r, i: calc_operands(r, i)),
    "B": (2, lambda r, i: list_operands(r)),
    "C": (2, lambda r, i: base_operands(r, i)),
    "D": (6, lambda r, i: string_operands(r, i)),
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--choices", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--noise", type=float, default=0.0)
    args = parser.parse_args()
    r = random.Random(args.seed)
    s = Session(r, args.noise)

    # States: "title" (the title screen's key comes next), or in a sub-menu, on
    # the branch's first or second call.
    state, letter, call = "title", None, 1
    # Every line read leaves its line end pending; main reads it as its choice.
    pending = False
    for _ in range(args.choices):
        if state == "title":
            s.key(r.choice(" \rq"))
            if r.random() < 0.05:  # the start question declined, then start over
                s.no()
                s.yes()
                s.key(r.choice(" x"))
            s.yes()
            if pending:
                # The line end left by the last read is main's choice: an unlisted
                # one, so the start-again prompt, yes, and the title screens anew.
                s.yes()
                s.key(r.choice(" \rq"))
                s.yes()
            pending = True  # the choice's line end, from here on
            if r.random() < 0.04:  # an unlisted letter: start again, yes
                s.key(r.choice("ZE9") + "\n")
                s.yes()
                continue
            letter = r.choice("ABCD")
            s.key(r.choice([letter, letter.lower()]) + "\n")
            state, call = "menu", 1
            continue
        items, operands = MENUS[letter]
        wrong = r.random() < 0.05
        if wrong:
            item = items + 1 + r.randint(0, 20)
        elif letter == "D" and r.random() < 0.05:
            item = 999
        else:
            item = r.randint(1, items)
        s.lines([str(item)] + ([] if wrong else operands(r, item)))
        restart = r.random() < 0.3
        if letter == "B" or (letter in "AD" and not wrong):
            # The menu's own prompts: yes shows it again, no then yes restarts main.
            if restart:
                s.no()
                s.yes()
                state = "title"
            else:
                s.yes()
            continue
        # The sub-menu returned: main's prompts on the first call, the closing key on the second.
        if call == 1 and not restart:
            s.yes()
            call = 2
        elif call == 1:
            s.no()
            s.yes()
            state = "title"
        else:
            s.yes()
            state = "title"
    print("".join(s.keys), end="")


if __name__ == "__main__":
    main()
