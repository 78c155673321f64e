// The handlers behind stop_signal().
#include "runtime/stop_signals.h"

#include <signal.h>

#include <csignal>
#include <initializer_list>

namespace runtime {

namespace {

// A handler may write little else than a volatile sig_atomic_t. A second signal overwrites the
// first, and nothing here sets it back to 0.
volatile std::sig_atomic_t stopped_by = 0;

extern "C" void note_stop(int sig) {
  stopped_by = sig;
}

}  // namespace

void catch_stop_signals() {
#if !defined(__EMSCRIPTEN__)
  for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction sa {};
    sa.sa_handler = note_stop;
    // A system call that the signal interrupts is resumed where it can be, instead of failing with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    ::sigaction(sig, &sa, nullptr);
  }
#endif
}

int stop_signal() {
  return stopped_by;
}

}  // namespace runtime
