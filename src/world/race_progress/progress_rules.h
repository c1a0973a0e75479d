#pragma once
// The race progress tables: the progress bars' geometry, the distance milestones per map, and the shown
// form of a place time. Pure, so tests can walk them row by row.
#include <array>
#include <string>

namespace race_progress {

/// A bar is this long; a marker's x runs from kMarkerStart at the start line and stops once it reaches
/// kBarLength.
inline constexpr float kBarLength = 800;
inline constexpr float kMarkerStart = -24;
inline constexpr float kMarkerY = -15.9f;
/// The marker's x for a car at world x `xCar` on a track whose finish line lies at `xFinish`.
constexpr float MarkerX(float xCar, float xFinish) { return xCar / xFinish * kBarLength + kMarkerStart; }

/// One map's distance milestones: the first one (written on first launch), the step it moves on by each
/// time it is passed, and how much the bonus paid grows each time.
struct MilestoneRow {
  int first;
  int step;
  int bonus;
};
/// Maps 1 to 5 (index map - 1).
inline constexpr std::array<MilestoneRow, 5> kMilestones = {{
    {200, 250, 3500},
    {250, 300, 5000},
    {300, 350, 7500},
    {350, 400, 7000},
    {400, 500, 5000},
}};

/// Minutes ":" seconds with two digits before and after the point: 65.3 s reads "1:05.30".
[[nodiscard]] std::string PlaceTimeText(float seconds);

/// When within one physics step a car whose x went from `before` to `after` reached the finish line at
/// x `line`: 0 (the step's start) to 1 (its end), or -1 when it did not reach it in that step. Only a car
/// coming up from behind reaches it; one already at or past the line stays there.
constexpr float CrossingAt(float before, float after, float line) {
  if (!(before < line && after >= line)) return -1;
  return (line - before) / (after - before);
}

/// The finish line's log line for the computer car counted at place k (1 to 4).
[[nodiscard]] std::string CountedCarLine(int place, int carID);

} // namespace race_progress
