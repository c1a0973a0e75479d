#pragma once
// A small start menu standing in for the garage: mode, vehicle and stage, then off to the race. It writes
// only the hand-over keys of the race it starts; the first-run defaults are the main menu's.
#include "platform/ui.h"

class StartMenu final : public rl::Component {
  RL_COMPONENT(StartMenu)
  rl::Text* modeText = nullptr;
  rl::Text* vehicleText = nullptr;
  rl::Text* balanceText = nullptr;
  int mode = 0; // 0 single, 1 vs, 2 battle

  void Awake();
  void Update();
  void NextMode();
  void NextVehicle();
  void PreviousVehicle();
  void PlayStage(int stage);
  void PlayTutorial();
  void Quit();
  static void Bind(rl::Binder<StartMenu>& b);

private:
  void Refresh();
};
