#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace pelnaro::bench {

// Prints the milliseconds since the moment in PELNARO_BENCH_LAUNCHED_AT (wall
// clock seconds, as bash's EPOCHREALTIME gives them, set by startup.sh just
// before it starts the process); prints nothing without it.
inline void PrintMillisecondsSinceLaunch() {
  const char* launched_at = std::getenv("PELNARO_BENCH_LAUNCHED_AT");
  if (launched_at == nullptr) return;
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  std::printf("first_frame_ms %.1f\n", (now - std::atof(launched_at)) * 1000.0);
  std::fflush(stdout);
}

}  // namespace pelnaro::bench
