// The process's age from its start time in /proc, which counts the loading of its libraries too.
#include "app/process_age.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

namespace app {

namespace {

// The start in seconds after boot, or a negative number when /proc does not tell.
double start_after_boot() {
  std::ifstream in("/proc/self/stat");
  std::string all;
  if (!std::getline(in, all)) return -1;
  // The name in parentheses may hold spaces; the fields after it are plain. starttime is field 22.
  const auto close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(all.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return -1;
  const long per_second = sysconf(_SC_CLK_TCK);
  return per_second > 0 ? static_cast<double>(ticks) / static_cast<double>(per_second) : -1;
}

}  // namespace

double seconds_since_process_start() {
  static const auto first_call = std::chrono::steady_clock::now();
  static const double start = start_after_boot();
  timespec now{};
  if (start >= 0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0)
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - start;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - first_call).count();
}

}  // namespace app
