// The race manager's class-wide fields, its registry of fields and handlers by name, and the accessors
// through which other subsystems find it and share its fields.
#include <string>
#include <utility>

#include "foundation/prefs.h"
#include "foundation/scene_names.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"

// Gives null both for a null canvas and for one that does not carry the race manager, so a caller
// has a single result to test. ghost::Update relies on this every frame.
oyunici* RaceManagerOn(const rl::GameObject* canvas) { return canvas ? canvas->GetComponent<oyunici>() : nullptr; }
// Searches the scene by name on each call. Code that needs the manager every frame does better to
// keep the canvas object and ask RaceManagerOn, as the ghost does.
oyunici* FindRaceManager(rl::Scene& scene) { return RaceManagerOn(scene.Find(names::Canvas)); }

namespace race_fields {
// These accessors return a reference to the manager's own field, not a copy: an assignment through
// one changes the race at once, with no check or notification. For the pointer fields it is the
// pointer itself that can be replaced. A reference must not be kept beyond the life of the manager
// it came from.
rl::GameObject*& player(oyunici& m) { return m.player; }
rl::GameObject*& arac_karakteri(oyunici& m) { return m.arac_karakteri; }
rl::GameObject*& gamePlayPanel(oyunici& m) { return m.gamePlayPanel; }
// basgo switches this object on at GO only when the BonusMap setting is not zero; otherwise it
// leaves its state alone.
rl::GameObject*& gas_ust(oyunici& m) { return m.gas_ust; }
// Both result coroutines read this flag when they choose the headline, and a set flag means a loss
// whatever place was stored. Setting it after the headline has been chosen no longer changes the
// text.
bool& olme(oyunici& m) { return m.olme; }
// Running dry also counts as a loss in finished1 and finished2, even for a player who crossed the
// line first.
bool& benzindip(oyunici& m) { return m.benzindip; }
bool& finished(oyunici& m) { return m.finished; }
// Set by basgo at the end of the countdown. The ghost reads it through this accessor to start its
// clock, so setting it earlier would shift the recorded path against the stored one.
bool& isgas(oyunici& m) { return m.isgas; }
bool& _4WDClick(oyunici& m) { return m._4WDClick; }
int& tutorialcounter(oyunici& m) { return m.tutorialcounter; }
int& award(oyunici& m) { return m.award; }
float& airTimeCounter(oyunici& m) { return m.airTimeCounter; }
} // namespace race_fields

// ---- registry ----
// The fixed arrays and lists are bound entry by entry through getter tables until the binder has
// containers.

namespace {

// The binder takes plain function pointers, which cannot carry an index. Making the index a
// template argument gives each array slot a function of its own, and the tables in Bind collect
// their addresses.
template <size_t I>
rl::GameObject* SpawnBattleAt(const oyunici& o) {
  // The index is not checked at run time; it must lie inside the array, as 0 to 3 from the tables
  // do.
  return o.spawn_battle[I];
}
// The odd-looking parameter, a reference to a constant pointer, has to match the setter type that
// BindArray expects; the object pointed to is still changeable.
template <size_t I>
void SetSpawnBattleAt(oyunici& o, rl::GameObject* const& v) {
  o.spawn_battle[I] = v;
}
// The same pair again for the battle cars, because the member is written into the function body
// and is not a template argument.
template <size_t I>
rl::GameObject* CarAt(const oyunici& o) {
  return o._4PModeCars[I];
}
// Replaces the pointer in the slot and nothing else: the car that was there before is neither
// hidden nor destroyed.
template <size_t I>
void SetCarAt(oyunici& o, rl::GameObject* const& v) {
  o._4PModeCars[I] = v;
}

// The index sequence unfolds into one property call per slot, in rising order: with "spawn_battle"
// and four indices it binds spawn_battle[0] to spawn_battle[3]. Both tables must have at least as
// many entries as the sequence, since they arrive as bare pointers and their length is not known
// here.
template <class V, size_t... I>
void BindArray(rl::Binder<oyunici>& b, const char* name, std::index_sequence<I...>,
               rl::GameObject* (*const* getters)(const oyunici&),
               void (*const* setters)(oyunici&, rl::GameObject* const&), rl::Null null) {
  (b.property<rl::GameObject*>(std::string(name) + "[" + std::to_string(I) + "]", getters[I], setters[I], null), ...);
}

/// Read-only entries of a list field: "name[i]" for the first few, and "name.size".
template <auto Member, size_t... I>
void BindListEntries(rl::Binder<oyunici>& b, const std::string& name, std::index_sequence<I...>) {
  (b.property<rl::GameObject*>(
       name + "[" + std::to_string(I) + "]",
       +[](const oyunici& o) -> rl::GameObject* {
         // The member and the index are both template arguments, so the lambda captures nothing
         // and the plus sign can turn it into a plain function pointer.
         const auto& list = o.*Member;
         // The number of bound names is fixed while the list may be of any length. With four names
         // and two elements, entries 2 and 3 read as null, as does an empty slot within the list.
         if (I >= list.size() || !list[I]) return nullptr;
         // Lists of objects give the element itself; lists of components give the object the
         // component sits on, so that both kinds appear as the same property type. The choice is
         // made at compile time, because the second branch would not compile for a plain object
         // pointer.
         if constexpr (std::is_same_v<std::decay_t<decltype(list[0])>, rl::GameObject*>)
           return list[I];
         else
           return &list[I]->gameObject();
       },
       nullptr, rl::Null::Allowed),
   ...);
  // The real length, which may exceed the number of bound entries. It also tells an empty slot
  // from an index past the end, as both read as null.
  b.property<int>(
      name + ".size", +[](const oyunici& o) { return static_cast<int>((o.*Member).size()); }, nullptr);
}

} // namespace

// The strings are the link between names and members, and the compiler does not check them against
// the code that uses them. A method that is scheduled by name, such as bas2x or baskapat, needs
// its handler entry here under exactly that name; after a rename, both the entry and the Invoke
// call must follow. Fields registered with Null::Allowed may be empty without this being an error.
void oyunici::Bind(rl::Binder<oyunici>& b) {
  // run state
  b.field("Oyun_modu", &oyunici::Oyun_modu)
      .field("varsayilan_arac", &oyunici::varsayilan_arac)
      .field("player", &oyunici::player, rl::Null::Allowed)
      .field("Chassis", &oyunici::Chassis, rl::Null::Allowed)
      .field("arac_karakteri", &oyunici::arac_karakteri, rl::Null::Allowed)
      .field("Scene_val", &oyunici::Scene_val)
      .field("tur", &oyunici::tur)
      .field("mission_deger", &oyunici::mission_deger)
      .field("oyun_zaman", &oyunici::oyun_zaman)
      .field("yol_metre", &oyunici::yol_metre)
      .field("point", &oyunici::point)
      .field("particle", &oyunici::particle)
      .field("mesafe", &oyunici::mesafe)
      .field("ilk_pos", &oyunici::ilk_pos)
      .field("puan", &oyunici::puan)
      .field("award", &oyunici::award)
      .field("distancecoinss", &oyunici::distancecoinss)
      .field("earnedTotalCoin", &oyunici::earnedTotalCoin)
      .field("param", &oyunici::param)
      .field("ayar", &oyunici::ayar)
      .field("airTimeCounter", &oyunici::airTimeCounter)
      .field("frontFlipCounter", &oyunici::frontFlipCounter)
      .field("backFlipCounter", &oyunici::backFlipCounter)
      .field("olme", &oyunici::olme)
      .field("benzindip", &oyunici::benzindip)
      .field("finished", &oyunici::finished)
      .field("kontrol", &oyunici::kontrol)
      .field("once", &oyunici::once)
      .field("isgas", &oyunici::isgas)
      .field("basla", &oyunici::basla)
      .field("gassdown", &oyunici::gassdown)
      .field("temp_kuvvet", &oyunici::temp_kuvvet)
      .field("GasTankOver", &oyunici::GasTankOver)
      .field("whatGasTankOver", &oyunici::whatGasTankOver)
      .field("noThanks", &oyunici::noThanks)
      .field("takildi", &oyunici::takildi)
      .property<int>(
          "dur", +[](const oyunici& o) { return static_cast<int>(o.dur.id); }, nullptr)
      .field("t1", &oyunici::t1)
      .field("t2", &oyunici::t2)
      .field("t3", &oyunici::t3)
      .field("t4", &oyunici::t4)
      .field("startTime1", &oyunici::startTime1)
      .field("startTime2", &oyunici::startTime2)
      .field("startTime3", &oyunici::startTime3)
      .field("startTime4", &oyunici::startTime4)
      .field("minutes1", &oyunici::minutes1)
      .field("minutes2", &oyunici::minutes2)
      .field("minutes3", &oyunici::minutes3)
      .field("minutes4", &oyunici::minutes4)
      .field("seconds1", &oyunici::seconds1)
      .field("seconds2", &oyunici::seconds2)
      .field("seconds3", &oyunici::seconds3)
      .field("seconds4", &oyunici::seconds4)
      .field("gecici", &oyunici::gecici, rl::Null::Allowed)
      .field("nitroNumber", &oyunici::nitroNumber)
      .field("magnetNumber", &oyunici::magnetNumber)
      .field("_4WDNumber", &oyunici::_4WDNumber)
      .field("nitroPurshased", &oyunici::nitroPurshased)
      .field("magnetPurshased", &oyunici::magnetPurshased)
      .field("_4WDPurshased", &oyunici::_4WDPurshased)
      .field("NitroClick", &oyunici::NitroClick)
      .field("MagnetClick", &oyunici::MagnetClick)
      .field("_4WDClick", &oyunici::_4WDClick)
      .field("nitroTimer", &oyunici::nitroTimer)
      .field("magnettimer", &oyunici::magnettimer)
      .field("_4WDtimer", &oyunici::_4WDtimer)
      .field("nitroPrice", &oyunici::nitroPrice)
      .field("MagnetPrice", &oyunici::MagnetPrice)
      .field("_4WdPrice", &oyunici::_4WdPrice)
      .field("tutorialcounter", &oyunici::tutorialcounter)
      .field("tutorialcollidertouch", &oyunici::tutorialcollidertouch)
      .field("_tutorialTimer", &oyunici::_tutorialTimer)
      .field("gameSoundIndex", &oyunici::gameSoundIndex)
      .field("TreeIndex", &oyunici::TreeIndex)
      .field("treeTimer", &oyunici::treeTimer)
      .field("trackStartX", &oyunici::trackStartX)
      .field("trackEndX", &oyunici::trackEndX)
      .field("trackFloorY", &oyunici::trackFloorY);
  // The null setter makes this read-only: the length can be looked at but not changed from
  // outside, so it cannot get out of step with the contents.
  b.property<int>(
      "temp_pos_wheel.size", +[](const oyunici& o) { return static_cast<int>(o.temp_pos_wheel.size()); }, nullptr);
  // Bound apart from the positions, so that a difference between the two lengths can be seen.
  b.property<int>(
      "temp_rot_wheel.size", +[](const oyunici& o) { return static_cast<int>(o.temp_rot_wheel.size()); }, nullptr);
  // Only the first position is exposed. An empty list reads as the zero vector instead of indexing
  // past the end, so a zero here means a real position only when the size above is not 0.
  b.property<glm::vec3>(
      "temp_pos_wheel[0]",
      +[](const oyunici& o) { return o.temp_pos_wheel.empty() ? glm::vec3(0.0f) : o.temp_pos_wheel[0]; }, nullptr);

  // class-wide
  b.classField("flip", &oyunici::flip)
      .classField("tunePanelOpen", &oyunici::tunePanelOpen)
      .classField("carDistanceCounter", &oyunici::carDistanceCounter);

  // vehicles and start points
  b.field("Araba", &oyunici::Araba)
      .field("araclar_yapay", &oyunici::araclar_yapay)
      .field("spawn_single", &oyunici::spawn_single, rl::Null::Allowed)
      .field("spawn_vs_1", &oyunici::spawn_vs_1, rl::Null::Allowed)
      .field("spawn_vs_2", &oyunici::spawn_vs_2, rl::Null::Allowed)
      .field("_2PModeBotCar", &oyunici::_2PModeBotCar, rl::Null::Allowed);
  // The position in the table is the array index, so the template arguments must run 0, 1, 2, 3;
  // two swapped entries would silently bind a name to the wrong start point.
  static constexpr rl::GameObject* (*spawnGet[4])(const oyunici&) = {SpawnBattleAt<0>, SpawnBattleAt<1>,
                                                                     SpawnBattleAt<2>, SpawnBattleAt<3>};
  // Must keep the same order as the getters, or a value written under one name would be read back
  // under another.
  static constexpr void (*spawnSet[4])(oyunici&, rl::GameObject* const&) = {SetSpawnBattleAt<0>, SetSpawnBattleAt<1>,
                                                                            SetSpawnBattleAt<2>, SetSpawnBattleAt<3>};
  // A table of its own for the cars, with the same rule of one function per slot in index order.
  // Being static, it outlives the call to Bind, and so do the functions it points to.
  static constexpr rl::GameObject* (*carGet[4])(const oyunici&) = {CarAt<0>, CarAt<1>, CarAt<2>, CarAt<3>};
  // A fifth car would need a longer array, an entry in both tables and a longer index sequence in
  // the call below; changing only one of them leaves the slot unbound or reads past a table.
  static constexpr void (*carSet[4])(oyunici&, rl::GameObject* const&) = {SetCarAt<0>, SetCarAt<1>, SetCarAt<2>,
                                                                          SetCarAt<3>};
  // An empty start point is to be reported, whereas the cars in the next call may be empty.
  BindArray<rl::GameObject*>(b, "spawn_battle", std::make_index_sequence<4>{}, spawnGet, spawnSet, rl::Null::Reported);
  // Filled slots and empty ones are both valid here, so code that walks the cars has to expect
  // null.
  BindArray<rl::GameObject*>(b, "_4PModeCars", std::make_index_sequence<4>{}, carGet, carSet, rl::Null::Allowed);
  // The number is not kept in the manager: reads and writes go straight to the friction of the
  // material that darbe_deneme points to, and everything else that uses that material feels a
  // change. Without a material it reads as 0, the same as a material with no friction.
  b.property<float>(
      "darbe_deneme", +[](const oyunici& o) { return o.darbe_deneme ? o.darbe_deneme->dynamicFriction() : 0.0f; },
      +[](oyunici& o, const float& v) {
        // A write without a material is dropped, so a value set too early does not come back once
        // one is assigned.
        if (o.darbe_deneme) o.darbe_deneme->SetDynamicFriction(v);
      });

  // sounds
  b.field("ses3", &oyunici::ses3, rl::Null::Allowed)
      .field("ses2", &oyunici::ses2, rl::Null::Allowed)
      .field("ses1", &oyunici::ses1, rl::Null::Allowed)
      .field("sesgo", &oyunici::sesgo, rl::Null::Allowed)
      .field("NitroVolume", &oyunici::NitroVolume, rl::Null::Allowed)
      .field("BackroundGameSounds", &oyunici::BackroundGameSounds, rl::Null::Allowed)
      .field("NitroSound", &oyunici::NitroSound)
      .field("MagnetSound", &oyunici::MagnetSound)
      .field("_4WDSound", &oyunici::_4WDSound)
      .field("_buySound", &oyunici::_buySound)
      .field("_clickSound", &oyunici::_clickSound)
      .field("_transitionSound", &oyunici::_transitionSound);

  // panels and controls
  b.field("yaris_mesafeleri", &oyunici::yaris_mesafeleri)
      .field("yaris_mesafeleri_bat", &oyunici::yaris_mesafeleri_bat)
      .field("playButtonPanel", &oyunici::playButtonPanel)
      .field("gamePlayPanel", &oyunici::gamePlayPanel)
      .field("gas_ust", &oyunici::gas_ust)
      .field("fren_ust", &oyunici::fren_ust)
      .field("toplanan_particle", &oyunici::toplanan_particle)
      .field("missionTimerPanel", &oyunici::missionTimerPanel)
      .field("missionPropertyText", &oyunici::missionPropertyText)
      .field("GasTankPanel", &oyunici::GasTankPanel)
      .field("SingleModeGameOverPanel", &oyunici::SingleModeGameOverPanel)
      .field("_selectAndConinuePanel", &oyunici::_selectAndConinuePanel)
      .field("gasTankWarning", &oyunici::gasTankWarning)
      .field("crash", &oyunici::crash)
      .field("_get2xButton", &oyunici::_get2xButton)
      .field("_2PModeGameOverPanel", &oyunici::_2PModeGameOverPanel)
      .field("missionCompletedPanel", &oyunici::missionCompletedPanel)
      .field("pause_panel", &oyunici::pause_panel)
      .field("soundline", &oyunici::soundline)
      .field("gameTimerThree", &oyunici::gameTimerThree)
      .field("gameTimerTwo", &oyunici::gameTimerTwo)
      .field("gameTimerOne", &oyunici::gameTimerOne)
      .field("gameTimerGo", &oyunici::gameTimerGo)
      .field("NitroButton", &oyunici::NitroButton)
      .field("magnetButton", &oyunici::magnetButton)
      .field("_4WDButton", &oyunici::_4WDButton)
      .field("_powerBuyWarningPanel", &oyunici::_powerBuyWarningPanel)
      .field("buyWarningText", &oyunici::buyWarningText)
      .field("coinSpawnObject", &oyunici::coinSpawnObject)
      .field("_backFlipText", &oyunici::_backFlipText)
      .field("_frontFlipText", &oyunici::_frontFlipText)
      .field("_4PModeGameOverPanel", &oyunici::_4PModeGameOverPanel)
      .field("loading_screen", &oyunici::loading_screen)
      .field("m_Get2XPopup", &oyunici::m_Get2XPopup)
      .field("m_RewardFailed", &oyunici::m_RewardFailed)
      .field("m_NitroReward", &oyunici::m_NitroReward)
      .field("m_MagnetReward", &oyunici::m_MagnetReward)
      .field("m_4WDReward", &oyunici::m_4WDReward);
  // the tutorial's hints, buttons and track objects: the stage scenes have none
  b.field("_ımages", &oyunici::_ımages, rl::Null::Allowed)
      .field("_tutorialNitroButton", &oyunici::_tutorialNitroButton, rl::Null::Allowed)
      .field("_tutorialMagnetbutton", &oyunici::_tutorialMagnetbutton, rl::Null::Allowed)
      .field("_tutorial4WDButton", &oyunici::_tutorial4WDButton, rl::Null::Allowed)
      .field("_tutorialCoinAndFuelTank", &oyunici::_tutorialCoinAndFuelTank, rl::Null::Allowed)
      .field("_4wdColliders", &oyunici::_4wdColliders, rl::Null::Allowed);
  // QualitySettingsButton switches the entire list, however long; only its first four objects can
  // be looked at by name, and the size entry shows whether there are more.
  BindListEntries<&oyunici::_qualityObject>(b, "_qualityObject", std::make_index_sequence<4>{});

  // labels
  b.field("wonCoinText", &oyunici::wonCoinText)
      .field("singleLastDistanceText", &oyunici::singleLastDistanceText)
      .field("singleModeCollectedCoinsText", &oyunici::singleModeCollectedCoinsText)
      .field("singleModeAirTimeText", &oyunici::singleModeAirTimeText)
      .field("singleModeBackFlipText", &oyunici::singleModeBackFlipText)
      .field("singleModeFrontFlipText", &oyunici::singleModeFrontFlipText)
      .field("coinsEndAwardText", &oyunici::coinsEndAwardText)
      .field("rekor_text", &oyunici::rekor_text)
      .field("bestScoreText", &oyunici::bestScoreText)
      .field("panel_dakika", &oyunici::panel_dakika)
      .field("panel_saniye", &oyunici::panel_saniye)
      .field("panel_salise", &oyunici::panel_salise)
      .field("_2PModePlayerResult1Text", &oyunici::_2PModePlayerResult1Text)
      .field("_2PModePlayerResult2Text", &oyunici::_2PModePlayerResult2Text)
      .field("_4PModePlayerResult1Text", &oyunici::_4PModePlayerResult1Text)
      .field("_4PModePlayerResult2Text", &oyunici::_4PModePlayerResult2Text)
      .field("_4PModePlayerResult3Text", &oyunici::_4PModePlayerResult3Text)
      .field("_4PModePlayerResult4Text", &oyunici::_4PModePlayerResult4Text)
      .field("missionCompletedRewardText", &oyunici::missionCompletedRewardText)
      .field("whatMissionText", &oyunici::whatMissionText)
      .field("_totalCoinText", &oyunici::_totalCoinText)
      .field("NitroNumberText", &oyunici::NitroNumberText)
      .field("nitroPriceText", &oyunici::nitroPriceText)
      .field("magnetNumberText", &oyunici::magnetNumberText)
      .field("magnetPriceText", &oyunici::magnetPriceText)
      .field("_4WDNumberText", &oyunici::_4WDNumberText)
      .field("_4WDPriceText", &oyunici::_4WDPriceText)
      .field("_qualityText", &oyunici::_qualityText)
      .field("_2pModeResultText", &oyunici::_2pModeResultText)
      .field("_4PModeResualtText", &oyunici::_4PModeResualtText);
  // Binds entries 0 and 1 and the size, all read-only; a third label would show up in the size
  // alone.
  BindListEntries<&oyunici::totalNitroText>(b, "totalNitroText", std::make_index_sequence<2>{});
  // A shorter list needs no special care, since the missing entry reads as null.
  BindListEntries<&oyunici::totalMagnetText>(b, "totalMagnetText", std::make_index_sequence<2>{});
  // The member is given as a template argument and the name as a string, so nothing ties them
  // together: a copied line needs both changed.
  BindListEntries<&oyunici::total_4WDText>(b, "total_4WDText", std::make_index_sequence<2>{});

  // handlers
  b.handler("baslangic", &oyunici::baslangic)
      .handler("BonusCounterStart", &oyunici::BonusCounterStart)
      .handler("TreeCounter", &oyunici::TreeCounter)
      .handler("GasDown", &oyunici::GasDown)
      .handler("GasUp", &oyunici::GasUp)
      .handler("FrenDown", &oyunici::FrenDown)
      .handler("FrenUp", &oyunici::FrenUp)
      .handler("NosButton", &oyunici::NosButton)
      .handler("MagnetButton", &oyunici::MagnetButton)
      .handler("_4wdButton", &oyunici::_4wdButton)
      .handler("SpecialPowerRaiseButton", &oyunici::SpecialPowerRaiseButton)
      .handler("SpecialPowerReduceButton", &oyunici::SpecialPowerReduceButton)
      .handler("SpecialPowerBuyButton", &oyunici::SpecialPowerBuyButton)
      .handler("PlayToGamebutton", &oyunici::PlayToGamebutton)
      .handler("RandomRewardStart", &oyunici::RandomRewardStart)
      .handler("Startsoundkapat", &oyunici::Startsoundkapat)
      .handler("bas2x", &oyunici::bas2x)
      .handler("bas1x", &oyunici::bas1x)
      .handler("basgo", &oyunici::basgo)
      .handler("baskapat", &oyunici::baskapat)
      .handler("Pause", &oyunici::Pause)
      .handler("OnApplicationFocus", &oyunici::OnApplicationFocus)
      .handler("Pause_back", &oyunici::Pause_back)
      .handler("SoundManager", &oyunici::SoundManager)
      .handler("SoundButton", &oyunici::SoundButton)
      .handler("click", &oyunici::click)
      .handler("QualitySettingsButton", &oyunici::QualitySettingsButton)
      .handler("takildi_fonk2", &oyunici::takildi_fonk2)
      .handler("fliptextEnabled", &oyunici::fliptextEnabled)
      .handler("SortBattleRanking", &oyunici::SortBattleRanking)
      .handler("Crash_kapat", &oyunici::Crash_kapat)
      .handler("finished1", &oyunici::finished1)
      .handler("finished2", &oyunici::finished2)
      .handler("RevivalButton", &oyunici::RevivalButton)
      .handler("OyuniciNitro", &oyunici::OyuniciNitro)
      .handler("OyuniciMagnet", &oyunici::OyuniciMagnet)
      .handler("Oyunici4WD", &oyunici::Oyunici4WD)
      .handler("OyuniciGet2X", &oyunici::OyuniciGet2X)
      .handler("OyuniciBenzin", &oyunici::OyuniciBenzin)
      .handler("OyuniciRandomReward", &oyunici::OyuniciRandomReward)
      .handler("OnRewardGiven", &oyunici::OnRewardGiven)
      .handler("RewardedCounter", &oyunici::RewardedCounter)
      .handler("Get2xButton", &oyunici::Get2xButton)
      .handler("OnFailedAd", &oyunici::OnFailedAd)
      .handler("GasTankOverPanelNoThanksButton", &oyunici::GasTankOverPanelNoThanksButton)
      .handler("ReviveWithCash", &oyunici::ReviveWithCash)
      .handler("TouchToContunieButton", &oyunici::TouchToContunieButton)
      .handler("Ana_Sahne", &oyunici::Ana_Sahne)
      .handler("missiontoAna_Sahne", &oyunici::missiontoAna_Sahne)
      .handler("Restart", &oyunici::Restart)
      .handler("RestartScene", &oyunici::RestartScene)
      .handler("SkipButton", &oyunici::SkipButton)
      .handler("TutorialMainMenu", &oyunici::TutorialMainMenu)
      .handler("TutorialPowerButton", &oyunici::TutorialPowerButton);
  // Both ledger values are for reading only. Coins are credited through Settle in the leave
  // handlers, and a setter here would let the total change without a matching payment. The
  // credited sum goes through ClampInt, so one too large for an int shows as the limit and does
  // not wrap round to a wrong number.
  b.property<int>(
       "ledger.credited", +[](const oyunici& o) { return prefs::ClampInt(o.ledger().credited()); }, nullptr)
      .property<bool>(
          "ledger.doubled", +[](const oyunici& o) { return o.ledger().doubled(); }, nullptr);
}
