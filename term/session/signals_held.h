#pragma once
// The signals held while the terminal is given back: all that end or stop the
// process from outside, and SIGCONT, so that none of them cuts the restore short.
// What comes meanwhile waits, and takes effect once they are let through again.
// The faults of the program itself (SIGSEGV and the like) cannot be held.

#include <csignal>

namespace mathsol {

/// The set held; the signal handlers that give the terminal back hold it too.
sigset_t signals_held_while_restoring();

/// Holds that set for its lifetime, then puts the mask back as it was.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t old_;
};

}  // namespace mathsol
