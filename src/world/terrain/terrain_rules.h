#pragma once
// The terrain builder's and the piece dressing's mode tests and tables, kept pure so tests can walk them
// row by row.
#include <array>
#include <climits>

namespace world {

/// The saved hand-over that decides what the world does: "Oyun_modu" and "Tur".
struct Mode {
  int oyunModu = 0;
  int tur = 0;
};
/// Reads "Oyun_modu" and "Tur" from the saved progress store (afresh on every call).
[[nodiscard]] Mode ReadMode();

constexpr bool IsSingle(Mode m) { return m.oyunModu == 0; }
constexpr bool IsRace(Mode m) { return m.oyunModu == 1 || m.oyunModu == 2 || (m.oyunModu == 6 && m.tur == 2); }
constexpr bool IsNonRaceMission(Mode m) { return m.oyunModu == 6 && m.tur != 2; }
/// The single-mode builder collects, places and probes pieces only in these modes.
constexpr bool BuilderActive(Mode m) { return IsSingle(m) || IsNonRaceMission(m); }

/// One row of the tilt table: when dMin <= d <= dMax (d = metres driven), a piece placed gets a fresh
/// uniform draw from lo to hi degrees (both ends possible) added to its rotation about z.
struct TiltRow {
  int dMin;
  int dMax;
  float lo;
  float hi;
};
inline constexpr std::array<TiltRow, 5> kTiltRows = {{
    {INT_MIN, 250, -1, 6},
    {INT_MIN, 500, -4, 8},
    {500, 1000, -8, 11},
    {1000, 1500, -11, 13},
    {1500, 2000, -14, 18},
}};
constexpr bool RowApplies(const TiltRow& row, int d) { return d >= row.dMin && d <= row.dMax; }

/// Tilt of the first pool piece, added once at start-up: 0 to 4 degrees.
inline constexpr float kFirstTiltLo = 0;
inline constexpr float kFirstTiltHi = 4;

/// The rows add a tilt on every placement and never take it back, with a bias uphill. Left alone, on the
/// five stages' pools over runs to 2 km, the worst piece tilt is 16 to 18 degrees in half the runs and 27
/// to 30 in one run of twenty (47 at worst); with the pieces' own slopes the steepest climb is 31 to 34
/// degrees in half the runs and 42 to 46 in one of twenty. The weakest vehicle with a careful driver
/// stalls for good near 42 degrees. So a piece's accumulated tilt is held within this many degrees either
/// way: every climb stays at 33 degrees or less, which that driver takes on every stage.
inline constexpr float kMaxPieceTilt = 12;

/// Degrees in [0, 360) as a signed angle in (-180, 180].
constexpr float SignedDegrees(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// ---- dressing ----

inline constexpr int kCoinGroups = 3;
/// Coin group `group` (0 to 2) is shown on a piece dressed at d metres.
constexpr bool CoinGroupShown(int group, int d) {
  switch (group) {
    case 0:
      return d <= 300;
    case 1:
      return d >= 300 && d <= 500;
    case 2:
      return d >= 500;
    default:
      return false;
  }
}
/// Billet obstacles appear on pieces dressed beyond this many metres (single mode).
inline constexpr int kBilletDistance = 850;
/// A non-race mission adds a ramp or bridge only to pieces whose z angle (0 to 360) is below this.
inline constexpr float kMissionFeatureAngle = 8;
/// Scenes whose pieces carry four background tree sets (village, hills, snow).
constexpr bool ShowsTreeSets(int buildIndex) { return buildIndex == 1 || buildIndex == 3 || buildIndex == 4; }

} // namespace world
