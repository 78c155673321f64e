// How long the program has been running, counted from the process's start (its loading included).
#pragma once

namespace app {

// Seconds since the process started; on systems without /proc, since this was first called.
double seconds_since_process_start();

}  // namespace app
