#pragma once
// The race manager: one per race scene, on the object named "Canvas". For race/ and the scene builders;
// other subsystems see it through race/oyunici.h. Its code is split by concern: oyunici.cpp (class-wide
// fields, the registry and the shared-field accessors), setup.cpp (creation and placement by mode),
// run_state.cpp (the helpers the other files share), run_loop.cpp (per-frame run and run-end detection),
// controls.cpp (pedals, keyboard, power-ups, in-race shop), countdown.cpp (start countdown, pause, sound,
// quality), end_of_run.cpp (result sequences and rewards), tutorial.cpp (guided run hooks).
#include <array>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/class_field.h"
#include "platform/physics.h"
#include "platform/ui.h"
#include "race/coin_ledger.h"
#include "race/oyunici.h"

class finish;
class truckk_yeni;

class oyunici final : public rl::Component {
  RL_COMPONENT(oyunici)
  // ---- run state ----
  int Oyun_modu = 0;
  int varsayilan_arac = 0;
  rl::GameObject* player = nullptr;
  rl::GameObject* Chassis = nullptr;
  rl::GameObject* arac_karakteri = nullptr;
  int Scene_val = 0;
  int tur = 0;
  int mission_deger = 0;
  float oyun_zaman = 0;
  int yol_metre = 0;
  int point = 0;
  int particle = 0;
  int mesafe = 0;
  glm::vec3 ilk_pos{0.0f};
  int puan = 0;
  int award = 0;
  int distancecoinss = 0;
  int earnedTotalCoin = 0;
  int param = 0;
  int ayar = 0;
  float airTimeCounter = 0;
  float frontFlipCounter = 0;
  float backFlipCounter = 0;
  bool olme = false;
  bool benzindip = false;
  bool finished = false;
  bool kontrol = true;
  bool once = true;
  bool isgas = false;
  bool basla = false;
  bool gassdown = false;
  float temp_kuvvet = 0;
  bool GasTankOver = false;
  int whatGasTankOver = 0;
  bool noThanks = false;
  bool takildi = false;
  rl::CoroutineHandle dur;
  float t1 = 0, t2 = 0, t3 = 0, t4 = 0;
  float startTime1 = 0, startTime2 = 0, startTime3 = 0, startTime4 = 0;
  std::string minutes1, minutes2, minutes3, minutes4;
  std::string seconds1, seconds2, seconds3, seconds4;
  rl::GameObject* gecici = nullptr;
  int nitroNumber = 1, magnetNumber = 1, _4WDNumber = 1;
  int nitroPurshased = 0, magnetPurshased = 0, _4WDPurshased = 0;
  bool NitroClick = false, MagnetClick = false, _4WDClick = false;
  float nitroTimer = 0, magnettimer = 0, _4WDtimer = 0;
  int nitroPrice = 500, MagnetPrice = 500, _4WdPrice = 500;
  int tutorialcounter = 0;
  bool tutorialcollidertouch = false;
  float _tutorialTimer = 0;
  int gameSoundIndex = 0;
  int TreeIndex = 0;
  float treeTimer = 0;
  std::vector<glm::vec3> temp_pos_wheel;
  std::vector<glm::quat> temp_rot_wheel;
  /// The stretch of world a run can use, set by the scene, metres: the faces of the walls at the two ends
  /// and a floor below the lowest ground. A player vehicle whose chassis gets through a wall or falls below
  /// the floor has left the world and loses the run; no distance past the far wall counts.
  float trackStartX = -1e6f;
  float trackEndX = 1e6f;
  float trackFloorY = -1e6f;

  // ---- class-wide ----
  static inline rl::ClassField<bool> flip{false};
  static inline rl::ClassField<bool> tunePanelOpen{false};
  static inline rl::ClassField<int> carDistanceCounter{0};

  // ---- scene references: vehicles and start points ----
  rl::GameObject* Araba = nullptr;
  rl::GameObject* araclar_yapay = nullptr;
  rl::GameObject* spawn_single = nullptr;
  rl::GameObject* spawn_vs_1 = nullptr;
  rl::GameObject* spawn_vs_2 = nullptr;
  std::array<rl::GameObject*, 4> spawn_battle{};
  std::array<rl::GameObject*, 4> _4PModeCars{};
  rl::GameObject* _2PModeBotCar = nullptr;
  rl::PhysicsMaterialPtr darbe_deneme;

  // ---- scene references: sounds ----
  rl::GameObject* ses3 = nullptr;
  rl::GameObject* ses2 = nullptr;
  rl::GameObject* ses1 = nullptr;
  rl::GameObject* sesgo = nullptr;
  rl::GameObject* NitroVolume = nullptr;
  rl::GameObject* BackroundGameSounds = nullptr;
  rl::AudioSource* NitroSound = nullptr;
  rl::AudioSource* MagnetSound = nullptr;
  rl::AudioSource* _4WDSound = nullptr;
  rl::AudioSource* _buySound = nullptr;
  rl::AudioSource* _clickSound = nullptr;
  rl::AudioSource* _transitionSound = nullptr; // the flip fanfare

  // ---- scene references: panels and controls ----
  rl::GameObject* yaris_mesafeleri = nullptr;
  rl::GameObject* yaris_mesafeleri_bat = nullptr;
  rl::GameObject* playButtonPanel = nullptr;
  rl::GameObject* gamePlayPanel = nullptr;
  rl::GameObject* gas_ust = nullptr;
  rl::GameObject* fren_ust = nullptr;
  rl::GameObject* toplanan_particle = nullptr;
  rl::GameObject* missionTimerPanel = nullptr;
  rl::Text* missionPropertyText = nullptr;
  rl::GameObject* GasTankPanel = nullptr;
  rl::GameObject* SingleModeGameOverPanel = nullptr;
  rl::GameObject* _selectAndConinuePanel = nullptr;
  rl::GameObject* gasTankWarning = nullptr;
  rl::GameObject* crash = nullptr;
  rl::GameObject* _get2xButton = nullptr;
  rl::GameObject* _2PModeGameOverPanel = nullptr;
  rl::GameObject* missionCompletedPanel = nullptr;
  rl::GameObject* pause_panel = nullptr;
  rl::GameObject* soundline = nullptr;
  rl::GameObject* gameTimerThree = nullptr;
  rl::GameObject* gameTimerTwo = nullptr;
  rl::GameObject* gameTimerOne = nullptr;
  rl::GameObject* gameTimerGo = nullptr;
  rl::GameObject* NitroButton = nullptr;
  rl::GameObject* magnetButton = nullptr;
  rl::GameObject* _4WDButton = nullptr;
  rl::GameObject* _powerBuyWarningPanel = nullptr;
  rl::Text* buyWarningText = nullptr; // says why a purchase or a revival was refused
  rl::GameObject* coinSpawnObject = nullptr;
  rl::GameObject* _backFlipText = nullptr; // flip badges, grown in when a flip is paid
  rl::GameObject* _frontFlipText = nullptr;
  std::vector<rl::GameObject*> _qualityObject;
  // result panels and their headlines, and the cover shown before a scene change
  rl::GameObject* _4PModeGameOverPanel = nullptr;
  rl::Text* _2pModeResultText = nullptr;
  rl::Text* _4PModeResualtText = nullptr;
  rl::GameObject* loading_screen = nullptr;
  // pop-up templates (coins doubled; ad not completed) and the badges a random reward shows
  rl::GameObject* m_Get2XPopup = nullptr;
  rl::GameObject* m_RewardFailed = nullptr;
  rl::GameObject* m_NitroReward = nullptr;
  rl::GameObject* m_MagnetReward = nullptr;
  rl::GameObject* m_4WDReward = nullptr;

  // ---- scene references: the tutorial (only the tutorial scene has them) ----
  rl::GameObject* _ımages = nullptr; // children 0 to 5: the hints of steps 0 to 5, each with a canvas group
  rl::GameObject* _tutorialNitroButton = nullptr;
  rl::GameObject* _tutorialMagnetbutton = nullptr;
  rl::GameObject* _tutorial4WDButton = nullptr;
  rl::GameObject* _tutorialCoinAndFuelTank = nullptr; // shown once the player brakes in step 3
  rl::GameObject* _4wdColliders = nullptr;            // the four-wheel-drive step's triggers, shown in step 3

  // ---- scene references: labels ----
  rl::Text* wonCoinText = nullptr;
  rl::Text* singleLastDistanceText = nullptr;
  rl::Text* singleModeCollectedCoinsText = nullptr;
  rl::Text* singleModeAirTimeText = nullptr;
  rl::Text* singleModeBackFlipText = nullptr;
  rl::Text* singleModeFrontFlipText = nullptr;
  rl::Text* coinsEndAwardText = nullptr;
  rl::Text* rekor_text = nullptr;
  rl::Text* bestScoreText = nullptr;
  rl::Text* panel_dakika = nullptr;
  rl::Text* panel_saniye = nullptr;
  rl::Text* panel_salise = nullptr;
  rl::Text* _2PModePlayerResult1Text = nullptr;
  rl::Text* _2PModePlayerResult2Text = nullptr;
  rl::Text* _4PModePlayerResult1Text = nullptr;
  rl::Text* _4PModePlayerResult2Text = nullptr;
  rl::Text* _4PModePlayerResult3Text = nullptr;
  rl::Text* _4PModePlayerResult4Text = nullptr;
  rl::Text* missionCompletedRewardText = nullptr;
  rl::Text* whatMissionText = nullptr;
  rl::Text* _totalCoinText = nullptr;
  rl::Text* NitroNumberText = nullptr;
  rl::Text* nitroPriceText = nullptr;
  rl::Text* magnetNumberText = nullptr;
  rl::Text* magnetPriceText = nullptr;
  rl::Text* _4WDNumberText = nullptr;
  rl::Text* _4WDPriceText = nullptr;
  rl::Text* _qualityText = nullptr;
  std::vector<rl::Text*> totalNitroText;
  std::vector<rl::Text*> totalMagnetText;
  std::vector<rl::Text*> total_4WDText;

  // ---- run points ----
  void Awake();       // creation: the set-up by mode
  void Start();       // first activation
  void FixedUpdate(); // coin tally and flip detection
  void Update();      // controls, power-ups, tutorial, place timers, revival, decline, music
  void LateUpdate();  // run-end detection, distance and records

  // ---- set-up ----
  void baslangic();
  void BonusCounterStart();
  void TreeCounter();

  // ---- controls and power-ups ----
  void GasDown();
  void GasUp();
  void FrenDown();
  void FrenUp();
  void NosButton();
  void MagnetButton();
  void _4wdButton();
  void SpecialPowerRaiseButton(std::string whatPower);
  void SpecialPowerReduceButton(std::string whatPower);
  void SpecialPowerBuyButton(std::string whatPower);

  // ---- countdown, pause, sound, quality ----
  void PlayToGamebutton(std::string _whatbutton);
  void RandomRewardStart();
  void Startsoundkapat();
  void bas2x();
  void bas1x();
  void basgo();
  void baskapat();
  void Pause();
  void Pause_back();
  void SoundManager();
  void SoundButton();
  void click();
  void QualitySettingsButton();

  // ---- run loop ----
  rl::Task takildi_fonk2();
  void fliptextEnabled();
  /// Orders _4PModeCars by chassis x, last place first, with the game's exact compare-and-swap loop.
  void SortBattleRanking();

  // ---- end of run (result sequences) ----
  rl::Task Crash_kapat(float seconds);
  rl::Task finished1(float seconds);
  rl::Task finished2(float seconds);

  // ---- rewards and revival ----
  void RevivalButton(std::string reward);
  void OyuniciNitro();
  void OyuniciMagnet();
  void Oyunici4WD();
  void OyuniciGet2X();
  void OyuniciBenzin();
  void OyuniciRandomReward();
  void OnRewardGiven(std::string reward);
  rl::Task RewardedCounter(std::string reward);
  void Get2xButton();
  void OnFailedAd();
  void GasTankOverPanelNoThanksButton();
  void ReviveWithCash();

  // ---- leaving ----
  void TouchToContunieButton(int i);
  void Ana_Sahne();
  void missiontoAna_Sahne();
  void Restart();
  rl::Task RestartScene();
  /// The coins this run has earned and is owed (earnedTotalCoin), and what it has put into the wallet.
  [[nodiscard]] const CoinLedger& ledger() const { return ledger_; }

  // ---- tutorial ----
  void SkipButton();
  rl::Task TutorialMainMenu();
  /// The tutorial's own power-up buttons ("Nitro", "Magnet", "_4WD"): they start the power-up without
  /// needing or spending a saved charge, so a reloaded tutorial can always pass its step.
  void TutorialPowerButton(std::string whatPower);

  [[nodiscard]] truckk_yeni* playerVehicle() const;
  static void Bind(rl::Binder<oyunici>& b);

private:
  void PlaceVehicles();
  void PlaceMission();
  void ApplyUpgrades();
  void ResetWheels(truckk_yeni& v);
  void SetStoppedPhysics();
  void SetRunningPhysics();
  void SetCanvasEnabled(bool enabled);
  void FlipDetection();
  void UpdatePedalLook();
  void UpdateCountersAndShop();
  void UpdatePowerUps();
  void UpdatePlaceTimers();
  void FuelCanRevival();
  void DeclineProcessing();
  void MissionClock();
  void FuelOut();
  void StuckCountdown();
  void LossHandling();
  void MissionTargets();
  void Distance();
  void Music();
  void KeyboardPedals();
  bool CloseTopDialog();
  void NitroPush();
  void LeftTheWorld();
  void StartCountdown();
  void SwitchSound(rl::AudioSource* source, bool on);
  void NormalStart();
  void ControllerInput();
  /// The window lost the player (focus, minimised): a running race pauses as Escape would.
  void OnApplicationFocus(int focused);
  void TutorialOverlayFade();
  void TutorialStep();
  void Revive();
  void SpawnPopup(rl::GameObject* popupTemplate, const std::string& gained);
  /// Shows a rewarded video for `reward` through the ads controller; false when there is none to ask.
  bool AskForRewardedAd(std::string_view reward);
  /// Hides the buttons that would do nothing: rewarded ones when no ads controller can show a video.
  void HideIdleRewardButtons();
  /// The player's place as the finish line stored it at the crossing, 0 before or without one.
  [[nodiscard]] int PlayerPlace();
  /// The one way every leave handler starts: false when a scene change is already under way.
  bool BeginLeaving();
  void TutorialWatchdog();
  void TutorialLaunchHelp();
  void TutorialGas();
  void TutorialNitro();
  void TutorialBackFlip();
  void TutorialBrake();
  void Tutorial4WD();
  void TutorialMagnet();
  void TutorialEnd();
  void TutorialTurnVehicle(float degrees);
  [[nodiscard]] bool GasControlHeld() const;
  void StartTutorialEnd();
  rl::Task LeaveToMenu();
  void PlayVehicleSound(rl::GameObject* soundObject, bool play);
  [[nodiscard]] rl::Rigidbody* playerBody() const;
  [[nodiscard]] rl::GameObject* tutorialOverlay() const;

  bool missionRewardPaid_ = false; // the mission reward is paid once per run
  int missionReward_ = 0;          // "Kazanil_money" once the mission is won, else 0
  int missionOutcome_ = 0;         // a race mission's result: 1 won, 2 lost, decided once
  bool videosOffered_ = true;      // an ads controller can show rewarded videos
  CoinLedger ledger_;              // what this run has credited to "Money"
  rl::Ref<finish> finishLine_;     // the stage's finish line (none in the tutorial), found once
  bool finishLooked_ = false;
  std::string vsHeadline_; // the race result, decided once from the stored places
  std::string battleHeadline_;
  bool padGas_ = false;   // pedal states the controller triggers and the keys hold, so that
  bool padBrake_ = false; // a change is passed on as one press or release
  bool keyGas_ = false;
  bool keyBrake_ = false;
  bool fuelOutLogged_ = false; // the dry-tank line is written once per dry spell
  bool leaving_ = false;       // a scene change has been asked for: one per race
  float runningMass_ = 0;      // the player body's mass as the set-up left it, kg
  float nitroPushLeft_ = 0;    // seconds of nitro push still to give, in physics steps
  // the tutorial's hand-over to the menu has started (end or skip)
  bool tutorialEnding_ = false;
};
