// Stopping a run without a window by signal: SIGTERM, SIGHUP (a closed terminal, a logout) and SIGINT only
// note that the run should end, and the frame loop ends it between two frames with its final save, as the
// window does when it is closed.
#pragma once

namespace runtime {

// A signal that was ignored when the program started (nohup) stays ignored.
void catch_stop_signals();
// The signal that asked the run to end, 0 while none has.
int stop_signal();

}  // namespace runtime
