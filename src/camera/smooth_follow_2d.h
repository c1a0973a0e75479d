#pragma once
// The race follow camera. whatCamera 1: the perspective main camera (zooms out with speed, follows the
// chassis, then the rag-doll); 0: the 2D camera, switched on and off by _2DCamera/_3DCamera.
#include "platform/render.h"

class SmoothFollow2D final : public rl::Component {
  RL_COMPONENT(SmoothFollow2D)
  float whatCamera = 1;
  rl::Camera* cam = nullptr; // null: the camera on this object
  rl::Ref<rl::Transform> m_Target;
  // A little ahead of and above the car, far enough back to see the hill coming.
  float m_XOffset = 2.5f, m_YOffset = 1.2f, m_ZOffset = -12;
  float m_DampTime = 10;
  float camvieWSpeed = 35;
  rl::GameObject* canvas = nullptr;
  rl::Ref<rl::GameObject> karakter1; // rag-doll
  rl::Ref<rl::GameObject> karakter2; // third model

  void Start();
  void Update();
  void _2DCamera();
  void _3DCamera();
  static void Bind(rl::Binder<SmoothFollow2D>& b);

private:
  void UpdatePerspective();
  void UpdateFlat();
};
