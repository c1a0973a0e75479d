#pragma once
// A stand-alone copy of the perspective follow camera for scenes without the 2D camera pair.
#include "platform/render.h"

class SmoothFollow2DYedek final : public rl::Component {
  RL_COMPONENT(SmoothFollow2DYedek)
  float whatCamera = 1;
  rl::Camera* cam = nullptr; // null: the camera on this object
  rl::Ref<rl::Transform> m_Target;
  // A little ahead of and above the car, far enough back to see the hill coming.
  float m_XOffset = 2.5f, m_YOffset = 1.2f, m_ZOffset = -12;
  float m_DampTime = 10;
  float camvieWSpeed = 35;
  rl::GameObject* canvas = nullptr;
  rl::Ref<rl::GameObject> karakter1;
  rl::Ref<rl::GameObject> karakter2;

  void Start();
  void Update();
  void _2DCamera();
  void _3DCamera();
  static void Bind(rl::Binder<SmoothFollow2DYedek>& b);
};
