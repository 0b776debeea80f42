// The signals that end a program of the suite (the terminal is restored and the program ends),
// and a guard that holds them off while a record or an escape sequence is being written, so
// that the ending never cuts one in half. One list: a signal that ends the program is held off
// wherever a write must be whole.
#pragma once

#include <signal.h>

namespace vrd {

inline constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

class SignalHold final {
 public:
  SignalHold() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kEndingSignals) sigaddset(&set, sig);
    pthread_sigmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalHold() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  SignalHold(const SignalHold&) = delete;
  SignalHold& operator=(const SignalHold&) = delete;

 private:
  sigset_t old_;
};

}  // namespace vrd
