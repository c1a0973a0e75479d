#pragma once

#include <array>
#include <climits>
#include <string>
#include <string_view>

namespace rl {
class SaveStore;
}

// The game's saved-progress facade. Game code reads and writes through these
// free functions; the app decides which SaveStore backs them. Key names are
// stored in players' save files, so their spelling (quirks included) is
// frozen: never rename one.
namespace prefs {

void Use(rl::SaveStore* store); // the store the game reads and writes; nullptr = a private in-memory one
rl::SaveStore* Current();       // never null

int GetInt(std::string_view key); // 0 when missing
void SetInt(std::string_view key, int v);
std::string GetString(std::string_view key); // "" when missing
void SetString(std::string_view key, std::string_view v);
void DeleteAll();

// A per-item key: the prefix directly followed by the decimal index,
// ("Upg1", 10) -> "Upg110".
std::string Indexed(std::string_view prefix, int index);

// Saturating int arithmetic for sums of store values, which may hold anything.
constexpr int ClampInt(long long v) { return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v)); }
// Adds `delta` to an int key, saturating at the int range; returns the value stored.
int AddInt(std::string_view key, long long delta);
// Credits the wallet ("Money") with `delta` coins, a debit when negative, saturating at the int range.
// Every change of the balance goes through here. Returns the new balance.
int AddMoney(long long delta);

namespace keys {

// Progress and profile. OyuncuAdi is a string.
inline constexpr std::string_view BonusMap = "BonusMap";
inline constexpr std::string_view first = "first";
inline constexpr std::string_view Kayit = "Kayit";
inline constexpr std::string_view OyuncuAdi = "OyuncuAdi";
inline constexpr std::string_view Foto = "Foto";
inline constexpr std::string_view Season0 = "Season0";
inline constexpr std::string_view Varsayilan = "Varsayilan";
inline constexpr std::string_view Varsayilan_kar = "Varsayilan_kar";

// Prefixes for prefs::Indexed: + vehicle index, or + character index.
inline constexpr std::string_view Araba_Deger = "Araba_Deger";
inline constexpr std::string_view Karakterdeger = "Karakterdeger";
inline constexpr std::string_view Upg1 = "Upg1";
inline constexpr std::string_view Upg2 = "Upg2";
inline constexpr std::string_view Upg3 = "Upg3";
inline constexpr std::string_view Upg4 = "Upg4";
inline constexpr std::string_view CurrentUpg1 = "CurrentUpg1";
inline constexpr std::string_view CurrentUpg2 = "CurrentUpg2";
inline constexpr std::string_view CurrentUpg3 = "CurrentUpg3";
inline constexpr std::string_view CurrentUpg4 = "CurrentUpg4";

// Wallet and pickups.
inline constexpr std::string_view Money = "Money";
inline constexpr std::string_view TotalNitro = "TotalNitro";
inline constexpr std::string_view TotalMagnet = "TotalMagnet";
inline constexpr std::string_view Total4WD = "Total4WD";

// Session and missions.
inline constexpr std::string_view Oyun_modu = "Oyun_modu";
inline constexpr std::string_view SaveMap = "SaveMap";
inline constexpr std::string_view Mission = "Mission";
inline constexpr std::string_view Completed_mission = "Completed_mission";
inline constexpr std::string_view Mission_Buy = "Mission_Buy";
inline constexpr std::string_view Tur = "Tur";
inline constexpr std::string_view oyun_zaman = "oyun_zaman";
inline constexpr std::string_view coins = "coins";
inline constexpr std::string_view yol_metre = "yol_metre";
inline constexpr std::string_view particle = "particle";
inline constexpr std::string_view Yapay_select = "Yapay_select";
inline constexpr std::string_view Kazanil_money = "Kazanil_money";
inline constexpr std::string_view inmission = "inmission";

// Per stage, 1..5.
inline constexpr std::string_view Skor01 = "Skor01";
inline constexpr std::string_view Skor02 = "Skor02";
inline constexpr std::string_view Skor03 = "Skor03";
inline constexpr std::string_view Skor04 = "Skor04";
inline constexpr std::string_view Skor05 = "Skor05";
inline constexpr std::string_view laspositionmap1 = "laspositionmap1";
inline constexpr std::string_view laspositionmap2 = "laspositionmap2";
inline constexpr std::string_view laspositionmap3 = "laspositionmap3";
inline constexpr std::string_view laspositionmap4 = "laspositionmap4";
inline constexpr std::string_view laspositionmap5 = "laspositionmap5";
inline constexpr std::string_view distancecoinmap1 = "distancecoinmap1";
inline constexpr std::string_view distancecoinmap2 = "distancecoinmap2";
inline constexpr std::string_view distancecoinmap3 = "distancecoinmap3";
inline constexpr std::string_view distancecoinmap4 = "distancecoinmap4";
inline constexpr std::string_view distancecoinmap5 = "distancecoinmap5";

// Unlocks: game modes, then each stage in each mode.
inline constexpr std::string_view kilit_vs = "kilit_vs";
inline constexpr std::string_view kilit_bat = "kilit_bat";
inline constexpr std::string_view kilit_speed_sin = "kilit_speed_sin";
inline constexpr std::string_view kilit_hills_sin = "kilit_hills_sin";
inline constexpr std::string_view kilit_snow_sin = "kilit_snow_sin";
inline constexpr std::string_view kilit_house_sin = "kilit_house_sin";
inline constexpr std::string_view kilit_speed_vs = "kilit_speed_vs";
inline constexpr std::string_view kilit_hills_vs = "kilit_hills_vs";
inline constexpr std::string_view kilit_snow_vs = "kilit_snow_vs";
inline constexpr std::string_view kilit_house_vs = "kilit_house_vs";
inline constexpr std::string_view kilit_speed_bat = "kilit_speed_bat";
inline constexpr std::string_view kilit_hills_bat = "kilit_hills_bat";
inline constexpr std::string_view kilit_snow_bat = "kilit_snow_bat";
inline constexpr std::string_view kilit_house_bat = "kilit_house_bat";

// Settings; all strings.
inline constexpr std::string_view ExternalSoundStatus = "ExternalSoundStatus";
inline constexpr std::string_view GameSoundStatus = "GameSoundStatus";
inline constexpr std::string_view BackroundSoundStatus = "BackroundSoundStatus"; // sic: saves use this spelling
inline constexpr std::string_view Vibrate = "Vibrate";
inline constexpr std::string_view GameQuality = "GameQuality";
inline constexpr std::string_view GhostStatus = "GhostStatus"; // "False": no ghost of the best run

// Loading hand-off. oyun_modu is its own key, separate from Oyun_modu above;
// the C++ name says which one this is.
inline constexpr std::string_view oyun_modu_loading = "oyun_modu";
inline constexpr std::string_view Seviye = "Seviye";
inline constexpr std::string_view Sahne = "Sahne";

// Per-stage keys, indexed by stage - 1.
inline constexpr std::array<std::string_view, 5> kSkor = {Skor01, Skor02, Skor03, Skor04, Skor05};
inline constexpr std::array<std::string_view, 5> kLaspositionmap = {laspositionmap1, laspositionmap2, laspositionmap3,
                                                                    laspositionmap4, laspositionmap5};
inline constexpr std::array<std::string_view, 5> kDistancecoinmap = {
    distancecoinmap1, distancecoinmap2, distancecoinmap3, distancecoinmap4, distancecoinmap5};

// Upgrade prefixes, indexed by upgrade slot - 1.
inline constexpr std::array<std::string_view, 4> kUpg = {Upg1, Upg2, Upg3, Upg4};
inline constexpr std::array<std::string_view, 4> kCurrentUpg = {CurrentUpg1, CurrentUpg2, CurrentUpg3, CurrentUpg4};

// Every prefix meant for prefs::Indexed.
inline constexpr std::array kIndexedPrefixes = {Araba_Deger, Karakterdeger, Upg1,        Upg2,        Upg3,
                                                Upg4,        CurrentUpg1,   CurrentUpg2, CurrentUpg3, CurrentUpg4};

// Every key used as is (no index).
inline constexpr std::array kFixed = {BonusMap,
                                      first,
                                      Kayit,
                                      OyuncuAdi,
                                      Foto,
                                      Season0,
                                      Varsayilan,
                                      Varsayilan_kar,
                                      Money,
                                      TotalNitro,
                                      TotalMagnet,
                                      Total4WD,
                                      Oyun_modu,
                                      SaveMap,
                                      Mission,
                                      Completed_mission,
                                      Mission_Buy,
                                      Tur,
                                      oyun_zaman,
                                      coins,
                                      yol_metre,
                                      particle,
                                      Yapay_select,
                                      Kazanil_money,
                                      inmission,
                                      Skor01,
                                      Skor02,
                                      Skor03,
                                      Skor04,
                                      Skor05,
                                      laspositionmap1,
                                      laspositionmap2,
                                      laspositionmap3,
                                      laspositionmap4,
                                      laspositionmap5,
                                      distancecoinmap1,
                                      distancecoinmap2,
                                      distancecoinmap3,
                                      distancecoinmap4,
                                      distancecoinmap5,
                                      kilit_vs,
                                      kilit_bat,
                                      kilit_speed_sin,
                                      kilit_hills_sin,
                                      kilit_snow_sin,
                                      kilit_house_sin,
                                      kilit_speed_vs,
                                      kilit_hills_vs,
                                      kilit_snow_vs,
                                      kilit_house_vs,
                                      kilit_speed_bat,
                                      kilit_hills_bat,
                                      kilit_snow_bat,
                                      kilit_house_bat,
                                      ExternalSoundStatus,
                                      GameSoundStatus,
                                      BackroundSoundStatus,
                                      Vibrate,
                                      GameQuality,
                                      GhostStatus,
                                      oyun_modu_loading,
                                      Seviye,
                                      Sahne};

} // namespace keys

/// The game modes as "Oyun_modu" holds them.
namespace modes {
inline constexpr int kSingle = 0, kVs = 1, kBattle = 2, kMission = 6;
} // namespace modes
} // namespace prefs
