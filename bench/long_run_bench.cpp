// A 20-minute headless single run on each asked stage (default 1) with the balancing driver: frame cost
// and resident memory over the first and the last minute, to show that pooled pieces keep both flat.
// The tank is kept full, so the run is about the world, not the fuel. Frame cost is this thread's CPU time,
// so other work on a busy machine does not count.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <time.h>

#include "drive_report_stages.h"
#include "platform/log.h"

namespace {

double ThreadCpuUs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

/// Resident set size of this process now, in kB.
long RssKb() {
  std::ifstream in("/proc/self/status");
  std::string key;
  long value = 0;
  while (in >> key) {
    if (key == "VmRSS:") {
      in >> value;
      return value;
    }
    in.ignore(4096, '\n');
  }
  return -1;
}

struct Minute {
  double meanUs = 0, worstUs = 0;
  long peakKb = 0;
  int objects = 0;
};

void Report(const char* what, const Minute& m) {
  std::printf("  %-12s frame %7.1f us mean %8.1f us worst | peak RSS %7.1f MB | %6d scene objects\n", what, m.meanUs,
              m.worstUs, static_cast<double>(m.peakKb) / 1024, m.objects);
}

} // namespace

int main(int argc, char** argv) {
  rl::LogCapture::SetEcho(false);
  const int stage = argc > 1 ? std::atoi(argv[1]) : 1;
  const int minutes = argc > 2 ? std::atoi(argv[2]) : 20;
  stage_report::StageScene w(stage, 0, 0);
  if (!w.race) return 1;
  while (!w.race->isgas) w.Step();
  const int perMinute = static_cast<int>(60 / stage_report::kStageFrame);
  Minute first, last;
  const float x0 = w.x(w.race->player);
  for (int minute = 0; minute < minutes; ++minute) {
    Minute m;
    double total = 0;
    for (int f = 0; f < perMinute; ++f) {
      if (auto* car = w.race->player->GetComponent<truckk_yeni>()) car->Benzin = 100;
      const double t0 = ThreadCpuUs();
      w.Step();
      const double us = ThreadCpuUs() - t0;
      total += us;
      m.worstUs = std::max(m.worstUs, us);
      if (f % 120 == 0) m.peakKb = std::max(m.peakKb, RssKb());
    }
    m.meanUs = total / perMinute;
    m.objects = static_cast<int>(w.scene().objectCount());
    if (minute == 0) first = m;
    last = m;
    if (w.race->olme || w.race->finished) {
      std::printf("the run ended in minute %d (%s)\n", minute + 1, w.race->olme ? "crash" : "over");
      break;
    }
  }
  std::printf("stage %d, %d min single run, %.0f m driven\n", stage, minutes, w.x(w.race->player) - x0);
  Report("first minute", first);
  Report("last minute", last);
  return 0;
}
