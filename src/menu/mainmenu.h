#pragma once
// The main-menu manager: one per "MainMenu" scene, on the object named "Main Camera". Its code is split by
// concern: mainmenu.cpp (class-wide fields and the registry), startup.cpp (creation, first activation,
// the per-frame housekeeping), garage.cpp (browsing, buying and selecting vehicles and characters),
// garage_view.cpp (turntables, platforms, arrows and the ownership display), upgrades.cpp (the tune
// panel), launch.cpp (starting a race), settings.cpp (switches, profile, coins, developer keys).
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/class_field.h"
#include "platform/ui.h"

class Ozellik;
class karakter_ozellik;

class Mainmenu final : public rl::Component {
  RL_COMPONENT(Mainmenu)
  // ---- settings (switches, quality) ----
  rl::GameObject* _settingsPanel = nullptr;
  std::vector<rl::GameObject*> _qualityObject;
  rl::Text* _qualityText = nullptr;
  rl::GameObject* m_DontHaveMoneyPopup = nullptr; // template
  rl::GameObject* _backround = nullptr;
  rl::GameObject* mainMenuPanel = nullptr;

  // ---- stage and mode locks, stage labels (built with the stage panels) ----
  rl::GameObject *kilit_speed_sin = nullptr, *kilit_hills_sin = nullptr, *kilit_snow_sin = nullptr,
                 *kilit_city_sin = nullptr;
  rl::Text *villageBestDistanceText = nullptr, *desertBestDistanceText = nullptr, *hillBestDistanceText = nullptr,
           *snowBestDistanceText = nullptr, *cityBestDistanceText = nullptr;
  rl::Text *villageTravelDistanceText = nullptr, *desertTravelDistanceText = nullptr, *hillTravelDistanceText = nullptr,
           *snowTravelDistanceText = nullptr, *cityTravelDistanceText = nullptr;
  rl::GameObject *kilit_vs = nullptr, *kilit_speed_vs = nullptr, *kilit_hills_vs = nullptr, *kilit_snow_vs = nullptr,
                 *kilit_city_vs = nullptr, *kilit_speed_bat = nullptr, *kilit_bat = nullptr, *kilit_hills_bat = nullptr,
                 *kilit_snow_bat = nullptr, *kilit_city_bat = nullptr;

  // ---- upgrades ----
  int Arac_deger = 0;
  rl::GameObject* tunePanel = nullptr;
  rl::GameObject *Upg1 = nullptr, *Upg2 = nullptr, *Upg3 = nullptr, *Upg4 = nullptr;
  rl::Text *EnginepriceText = nullptr, *SusPansionPriceText = nullptr, *FrictionPriceText = nullptr,
           *FuelTankPriceText = nullptr;
  std::vector<rl::GameObject*> UpgradeSound;

  // ---- character garage ----
  int sayi_kar = 0;
  std::vector<rl::GameObject*> characterBody;
  std::vector<rl::GameObject*> characterWaypoints;
  std::vector<rl::Text*> CharacterPriceText;
  rl::GameObject* characterZemin = nullptr;
  rl::GameObject* karakter = nullptr;
  rl::GameObject* characterImage = nullptr;
  rl::GameObject* karakter_panel = nullptr;
  rl::GameObject* characterRightButton = nullptr;
  rl::GameObject* characterLeftButton = nullptr;
  rl::Text* isim_karakter_text = nullptr;
  rl::Text* isim_karakter_detay = nullptr;
  rl::GameObject* CharacterSelectButton = nullptr;
  rl::GameObject* characterBuyButton = nullptr;
  rl::Text* fiyat_karakter_text = nullptr;

  // ---- vehicle garage ----
  int sayi = 0;
  std::vector<rl::GameObject*> carBody;
  std::vector<rl::GameObject*> carWaypoints;
  std::vector<rl::Text*> CarPriceText;
  std::vector<rl::GameObject*> CarBackroundVideo;
  rl::GameObject* Arabalar = nullptr;
  rl::GameObject* carImage = nullptr;
  rl::GameObject* arabaZemin = nullptr;
  rl::GameObject* carRightButton = nullptr;
  rl::GameObject* carLeftButton = nullptr;
  rl::Text* isim_araba_text = nullptr;
  rl::Text* isim_araba_detay = nullptr;
  rl::GameObject* VehiclesPanel = nullptr;
  rl::GameObject* carBuyButton = nullptr;
  rl::GameObject* carSelectButton = nullptr;

  rl::Text* onay_text = nullptr;
  rl::GameObject *StagePanel = nullptr, *Single2 = nullptr, *_2PBattlePanel = nullptr, *_4PBattlePanel = nullptr;
  rl::GameObject* missionsPanel = nullptr;
  rl::GameObject* missionsPanelButtoLocket = nullptr;
  std::vector<rl::GameObject*> MissionsButtonLocket;
  std::vector<rl::GameObject*> missionDoneMarks; // the "completed" mark of each mission card
  rl::Text* _totalCoin = nullptr;
  rl::GameObject* BackroundSound = nullptr;
  rl::AudioSource* buysound = nullptr;
  glm::vec3 turn{0.0f}; // x: accumulated turntable drag
  rl::GameObject* loading_once = nullptr;
  static inline rl::ClassField<bool> loadingg{true};
  float carPositionSpeed = 3;

  // ---- power-up display ----
  int nitroPrice = 500;
  int nitroNumber = 0;
  int nitroPurshased = 0;
  rl::Text* nitroNumberText = nullptr;
  rl::Text* nitroPriceText = nullptr;
  rl::Text* totalNitroText = nullptr;

  rl::GameObject* _logo = nullptr;
  rl::GameObject* clickk = nullptr;
  rl::GameObject* Satin_al_emin = nullptr;
  int temp_upgrade = 0;
  rl::GameObject* _carBuyPanel = nullptr;
  rl::GameObject* _characterBuyPanel = nullptr;
  rl::GameObject* loading_screen = nullptr;
  rl::Text* oyuncu_adi = nullptr;
  rl::GameObject* kayit_panel = nullptr;
  int deger = 0;
  int temp_foto = 0;
  int missioon = 0;

  // ---- run points ----
  void Awake();       // creation: the tutorial redirect (startup.cpp)
  void Start();       // first activation: first-run defaults and the first panel (startup.cpp)
  void Update();      // housekeeping, garage sounds, buy prompts, power-up display
  void FixedUpdate(); // garage view and developer keys (garage_view.cpp)
  void LateUpdate();  // coin label, ownership and upgrade display (garage_view.cpp)

  // ---- garage (garage.cpp) ----
  void _VehiclePanelOpen();
  void _VehiclePanelOpenBack();
  void _CharacterPanelOpen();
  void karakter_sec_geri();
  void Car_Left_Button();
  void Car_Right_Button();
  void Character_Left_Button();
  void Character_Right_Button();
  void _Buy();
  void karakter_satin_al();
  void Varsayilan();
  void karakter_varsayilan();
  void DontHaveMoney();

  // ---- upgrades (upgrades.cpp) ----
  void _TunePanelOpen();
  void Upgrade_panel_ac(int i);
  void Upgrade();
  void UpgradeDownButton(int i);
  void Upgrade_panel_kapat();

  // ---- starting a race (launch.cpp) ----
  void _SinglePlayer2();
  void _StagePanelOpen();
  void _2PBattlePanelOpen();
  void _4PBattlePanelOpen();
  void single(int i);
  void vs(int i);
  void battle(int i);
  void deger_gir(int i);
  void kilit_ac(int i);
  void kilit_kontrol();
  void PlayButton();
  rl::Task PlayButtonGetScene();
  void runscene(int i);

  // ---- missions (missions.cpp) ----
  void missions_open();
  void missions_back();
  void missionPanelBuy();
  void mission_deg(int i);
  void mission_xselect(int scenex);
  void mission_son(int scenex);

  // ---- settings and profile (settings.cpp) ----
  void SettingsButton(std::string WhatButton);
  void SoundOn(std::string whatSound);
  void SoundOff(std::string whatSound);
  void QualitySettingsButton();
  void click();
  void kayit();
  void foto_sec(int i);
  void foto_kayit();
  void CoinReset();
  void paraaaa();
  void parasifirlaaaa();

  static void Bind(rl::Binder<Mainmenu>& b);

  // ---- shared by the files above ----
  /// The vehicle data on child v of `Arabalar`; null (with a log line) when there is none.
  [[nodiscard]] Ozellik* VehicleData(int v) const;
  [[nodiscard]] karakter_ozellik* CharacterData(int c) const;
  [[nodiscard]] int vehicleCount() const;
  [[nodiscard]] int characterCount() const;
  /// A stored vehicle or character index, or 0 (with a log line) when it points past the list.
  [[nodiscard]] int StoredVehicle() const;
  [[nodiscard]] int StoredCharacter() const;

private:
  void FirstPanel();
  void WriteFirstRunDefaults();
  void ShowSelectedInGarage();
  void ShowOnlyChild(rl::GameObject* parent, int index) const;
  void ShowVehicleTexts();
  /// Browses vehicle v: its entry shown, its name and text, the bars cleared for its own levels.
  void ShowBrowsedVehicle(int v);
  void ShowCharacterTexts();
  void ClearUpgradeBars();
  void ShowUpgrades();
  void TurntableAndBackdrops();
  void ArrowsAndPlatforms();
  void VehicleOwnership();
  void CharacterOwnership();
  void GarageSounds();
  void BuyPrompts();
  void PowerUpDisplay();
  void SwitchFaces();
  void DeveloperKeys();
  /// The overlay object of lock number n (lock_rules.h), null when the scene has none.
  [[nodiscard]] rl::GameObject* LockOverlay(int n) const;
  void StageLabels();
  /// Play may start what the store holds: a stage whose mode and stage locks are open, or a mission the
  /// race can play. Otherwise it says why with the lock's overlay or the missions panel, and refuses.
  [[nodiscard]] bool StartAllowed();
  [[nodiscard]] bool MissionPlayable() const;
  void ShowMissionsDone();
  void MissionLocks();
  void ReselectOwnedVehicle();
  [[nodiscard]] int BoughtLevel(int track) const;
  [[nodiscard]] int FittedLevel(int track) const;
  [[nodiscard]] rl::GameObject* UpgradeRow(int track) const;
  [[nodiscard]] rl::Text* UpgradePriceText(int track) const;
  void SetBarCell(int track, int cell, int part, bool on) const;
};

/// The developer keys Q, W and E act only with the developer option.
[[nodiscard]] bool DevKeysOn();
