// Race follow camera, perspective and 2D modes.
#include "camera/smooth_follow_2d.h"

#include "camera/follow_rules.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "race/oyunici.h"

void SmoothFollow2D::Start() {
  if (whatCamera == 0) {
    if (auto* c = GetComponent<rl::Camera>()) c->SetEnabled(false);
  }
  if (!cam) cam = GetComponent<rl::Camera>();
  canvas = scene().Find("Canvas");
  rl::GameObject* ragdoll = nullptr;
  rl::GameObject* third = nullptr;
  follow::FindDriverModels(follow::Race(canvas), ragdoll, third);
  karakter1 = ragdoll;
  karakter2 = third;
}

void SmoothFollow2D::Update() {
  if (whatCamera == 1) UpdatePerspective();
  else if (whatCamera == 0) UpdateFlat();
}

void SmoothFollow2D::UpdatePerspective() {
  const oyunici* race = follow::Race(canvas);
  const float dt = rl::Time::deltaTime();
  follow::PerspectiveFov(cam, race, camvieWSpeed);
  if (!m_Target) {
    if (race && race->player && race->player->transform().childCount() > 0) m_Target = race->player->transform().GetChild(0);
    return;
  }
  const glm::vec3 offset{m_XOffset, m_YOffset, m_ZOffset};
  if (karakter2 && karakter2->activeInHierarchy()) {
    rl::Log("2. Kez öldü");
    follow::LevelOut(transform(), dt);
  } else if (karakter1 && karakter1->activeInHierarchy()) {
    follow::Follow(transform(), follow::RagdollFocus(*karakter1), offset, m_DampTime * dt);
  } else if (m_Target) {
    follow::Follow(transform(), *m_Target, offset, m_DampTime * dt);
  }
}

void SmoothFollow2D::UpdateFlat() {
  const oyunici* race = follow::Race(canvas);
  const float dt = rl::Time::deltaTime();
  follow::FlatFov(cam, race, camvieWSpeed);
  if (!m_Target) {
    if (rl::GameObject* p = scene().FindWithTag("Player")) m_Target = &p->transform();
    return;
  }
  const glm::vec3 offset{m_XOffset, m_YOffset, m_ZOffset};
  if (karakter2 && karakter2->activeInHierarchy()) {
    follow::LevelOut(transform(), dt);
  } else if (karakter1 && karakter1->activeInHierarchy()) {
    follow::Follow(transform(), karakter1->transform(), offset, m_DampTime * dt);
  } else {
    follow::Follow(transform(), *m_Target, offset, m_DampTime * dt);
  }
}

void SmoothFollow2D::_2DCamera() {
  if (whatCamera != 0) return;
  if (auto* c = GetComponent<rl::Camera>()) c->SetEnabled(true);
}

void SmoothFollow2D::_3DCamera() {
  if (whatCamera != 0) return;
  if (auto* c = GetComponent<rl::Camera>()) c->SetEnabled(false);
}

void SmoothFollow2D::Bind(rl::Binder<SmoothFollow2D>& b) {
  b.field("whatCamera", &SmoothFollow2D::whatCamera)
      .field("cam", &SmoothFollow2D::cam)
      .field("m_Target", &SmoothFollow2D::m_Target)
      .field("m_XOffset", &SmoothFollow2D::m_XOffset)
      .field("m_YOffset", &SmoothFollow2D::m_YOffset)
      .field("m_ZOffset", &SmoothFollow2D::m_ZOffset)
      .field("m_DampTime", &SmoothFollow2D::m_DampTime)
      .field("camvieWSpeed", &SmoothFollow2D::camvieWSpeed)
      .field("canvas", &SmoothFollow2D::canvas)
      .field("karakter1", &SmoothFollow2D::karakter1)
      .field("karakter2", &SmoothFollow2D::karakter2)
      .handler("_2DCamera", &SmoothFollow2D::_2DCamera)
      .handler("_3DCamera", &SmoothFollow2D::_3DCamera);
}
