// Race follow camera, perspective and 2D modes.
#include "camera/smooth_follow_2d.h"

#include "camera/follow_rules.h"
#include "foundation/scene_names.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "race/oyunici.h"

void SmoothFollow2D::Start() { follow::StartCamera(*this, whatCamera, cam, canvas, karakter1, karakter2); }

// Compared as exact floats: a whatCamera other than 1 or 0 neither zooms nor follows.
void SmoothFollow2D::Update() {
  if (whatCamera == 1)
    UpdatePerspective();
  else if (whatCamera == 0)
    UpdateFlat();
}

void SmoothFollow2D::UpdatePerspective() {
  oyunici* race = RaceManagerOn(canvas);
  // Runs before the target check, so the zoom works even while there is nothing to follow.
  follow::PerspectiveFov(cam, race, camvieWSpeed);
  if (!m_Target) {
    rl::GameObject* player = race ? race_fields::player(*race) : nullptr;
    // Follows the player's first child, not its root. The childless case leaves the target null
    // and the search repeats next frame; following starts the frame after one is found.
    if (player && player->transform().childCount() > 0) m_Target = player->transform().GetChild(0);
    return;
  }
  const glm::vec3 offset{m_XOffset, m_YOffset, m_ZOffset};
  // The final true aims at RagdollFocus once the rag-doll is active. The result is used only for
  // the log line, which repeats every frame while the third model shows.
  if (follow::FollowDriverOrTarget(transform(), karakter1, karakter2, m_Target, offset, m_DampTime, true) ==
      follow::Followed::LevelledOut) {
    rl::Log("2. Kez öldü");
  }
}

// Unlike the perspective mode, this targets the tagged object's own transform, and the false
// follows the rag-doll's root.
void SmoothFollow2D::UpdateFlat() {
  follow::FlatFov(cam, RaceManagerOn(canvas), camvieWSpeed);
  if (!m_Target) {
    if (rl::GameObject* p = scene().FindWithTag(tags::Player)) m_Target = &p->transform();
    return;
  }
  const glm::vec3 offset{m_XOffset, m_YOffset, m_ZOffset};
  follow::FollowDriverOrTarget(transform(), karakter1, karakter2, m_Target, offset, m_DampTime, false);
}

// Acts on the camera of this object, not on cam, and does nothing unless whatCamera is 0, so a
// perspective instance can receive the same event unharmed.
void SmoothFollow2D::_2DCamera() {
  if (whatCamera != 0) return;
  if (auto* c = GetComponent<rl::Camera>()) c->SetEnabled(true);
}

void SmoothFollow2D::_3DCamera() {
  if (whatCamera != 0) return;
  if (auto* c = GetComponent<rl::Camera>()) c->SetEnabled(false);
}

// The entries that allow null are filled in at run time: m_Target by the update methods, the rest
// by Start.
void SmoothFollow2D::Bind(rl::Binder<SmoothFollow2D>& b) {
  b.field("whatCamera", &SmoothFollow2D::whatCamera)
      .field("cam", &SmoothFollow2D::cam, rl::Null::Allowed)
      .field("m_Target", &SmoothFollow2D::m_Target, rl::Null::Allowed)
      .field("m_XOffset", &SmoothFollow2D::m_XOffset)
      .field("m_YOffset", &SmoothFollow2D::m_YOffset)
      .field("m_ZOffset", &SmoothFollow2D::m_ZOffset)
      .field("m_DampTime", &SmoothFollow2D::m_DampTime)
      .field("camvieWSpeed", &SmoothFollow2D::camvieWSpeed)
      .field("canvas", &SmoothFollow2D::canvas, rl::Null::Allowed)
      .field("karakter1", &SmoothFollow2D::karakter1, rl::Null::Allowed)
      .field("karakter2", &SmoothFollow2D::karakter2, rl::Null::Allowed)
      .handler("_2DCamera", &SmoothFollow2D::_2DCamera)
      .handler("_3DCamera", &SmoothFollow2D::_3DCamera);
}
