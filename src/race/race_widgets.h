#pragma once
// Small interface and scene helpers of the race screen.
#include <string>

#include "platform/render.h"
#include "platform/ui.h"

/// A hold-to-use control: calls one handler when pressed and another when released (or slid off).
class PedalButton final : public rl::Component {
  RL_COMPONENT(PedalButton)
  rl::GameObject* target = nullptr; // whose components get the calls
  std::string downHandler;
  std::string upHandler;
  void OnPointerDown();
  void OnPointerUp();
  void OnPointerExit();
  void OnDisable();
  [[nodiscard]] bool held() const { return held_; }
  static void Bind(rl::Binder<PedalButton>& b);

private:
  void Release();
  bool held_ = false;
};

/// Lets a button close the panel it sits on (handler "Close" on the panel object).
class PanelCloser final : public rl::Component {
  RL_COMPONENT(PanelCloser)
  void Close();
  static void Bind(rl::Binder<PanelCloser>& b);
};

/// Removes copies of a template (objects named "...(Clone)") after `lifetime` seconds; the template stays.
class AutoDestroy final : public rl::Component {
  RL_COMPONENT(AutoDestroy)
  float lifetime = 1;
  void Start();
  static void Bind(rl::Binder<AutoDestroy>& b);
};

/// The live distance of the run ("123 M") on this object's label, read from the race manager.
class DistanceLabel final : public rl::Component {
  RL_COMPONENT(DistanceLabel)
  rl::GameObject* canvas = nullptr;
  void Start();
  void Update();
  static void Bind(rl::Binder<DistanceLabel>& b);
};

/// Fills this object's image with the player's fuel, turning from green to red as it runs low.
class FuelBar final : public rl::Component {
  RL_COMPONENT(FuelBar)
  rl::GameObject* canvas = nullptr;
  void Start();
  void Update();
  static void Bind(rl::Binder<FuelBar>& b);
};

/// Keeps the camera beside the player's chassis when no follow camera is in the build.
class ChaseCamera final : public rl::Component {
  RL_COMPONENT(ChaseCamera)
  rl::GameObject* canvas = nullptr;
  glm::vec3 offset{4, 2.2f, -16};
  void Start();
  void LateUpdate();
  static void Bind(rl::Binder<ChaseCamera>& b);
};

/// Fades this object's canvas group out once it has been shown for `holdSeconds` (real time), so a banner
/// that stays active does not stay in the way; shown again at full strength each time it is activated.
class BannerFade final : public rl::Component {
  RL_COMPONENT(BannerFade)
  float holdSeconds = 1.0f;
  float fadeSeconds = 0.4f;
  void OnEnable();
  void Update();
  static void Bind(rl::Binder<BannerFade>& b);

private:
  float shown_ = 0;
};

/// A backing plate that shows only while its label has something to say.
class TextPlate final : public rl::Component {
  RL_COMPONENT(TextPlate)
  rl::Text* label = nullptr;
  void Update();
  static void Bind(rl::Binder<TextPlate>& b);
};
