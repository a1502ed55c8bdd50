/*
 * Builds one signal mask and blocks it for a guard's lifetime.
 */
#include "term/session/signals_held.h"

#include <initializer_list>

namespace mathsol {

sigset_t signals_held_while_restoring() {
  sigset_t set;
  sigfillset(&set);
  // Left deliverable: POSIX leaves a fault raised while its signal is blocked undefined.
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) sigdelset(&set, s);
  return set;
}

SignalsHeld::SignalsHeld() {
  sigset_t set = signals_held_while_restoring();
  sigprocmask(SIG_BLOCK, &set, &old_);
}

SignalsHeld::~SignalsHeld() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

}  // namespace mathsol
