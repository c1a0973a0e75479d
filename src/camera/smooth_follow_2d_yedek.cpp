// Stand-alone perspective follow camera: follows the "Player" object, then the rag-doll.
#include "camera/smooth_follow_2d_yedek.h"

#include "camera/follow_rules.h"
#include "foundation/scene_names.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "race/oyunici.h"

// With whatCamera at 0 this also switches off the object's own camera, which then stays dark until
// _2DCamera enables it.
void SmoothFollow2DYedek::Start() { follow::StartCamera(*this, whatCamera, cam, canvas, karakter1, karakter2); }

// Does not branch on whatCamera: the perspective zoom and the rag-doll focus child apply at any
// value, and only Start and the two handlers look at it.
void SmoothFollow2DYedek::Update() {
  follow::PerspectiveFov(cam, RaceManagerOn(canvas), camvieWSpeed);
  // Without a target the tag search repeats each frame, and neither the rag-doll nor the third
  // model is considered until it succeeds. The frame that finds it only stores it; movement begins
  // on the next.
  if (!m_Target) {
    if (rl::GameObject* p = scene().FindWithTag(tags::Player)) m_Target = &p->transform();
    return;
  }
  const glm::vec3 offset{m_XOffset, m_YOffset, m_ZOffset};
  follow::FollowDriverOrTarget(transform(), karakter1, karakter2, m_Target, offset, m_DampTime, true);
}

void SmoothFollow2DYedek::_2DCamera() {
  if (whatCamera != 0) return;
  if (auto* c = GetComponent<rl::Camera>()) c->SetEnabled(true);
}

// Undoes _2DCamera under the same condition. Only the camera component is toggled, so the target
// and driver models are kept.
void SmoothFollow2DYedek::_3DCamera() {
  if (whatCamera != 0) return;
  if (auto* c = GetComponent<rl::Camera>()) c->SetEnabled(false);
}

void SmoothFollow2DYedek::Bind(rl::Binder<SmoothFollow2DYedek>& b) {
  b.field("whatCamera", &SmoothFollow2DYedek::whatCamera)
      .field("cam", &SmoothFollow2DYedek::cam, rl::Null::Allowed)
      .field("m_Target", &SmoothFollow2DYedek::m_Target, rl::Null::Allowed)
      .field("m_XOffset", &SmoothFollow2DYedek::m_XOffset)
      .field("m_YOffset", &SmoothFollow2DYedek::m_YOffset)
      .field("m_ZOffset", &SmoothFollow2DYedek::m_ZOffset)
      .field("m_DampTime", &SmoothFollow2DYedek::m_DampTime)
      .field("camvieWSpeed", &SmoothFollow2DYedek::camvieWSpeed)
      .field("canvas", &SmoothFollow2DYedek::canvas, rl::Null::Allowed)
      .field("karakter1", &SmoothFollow2DYedek::karakter1, rl::Null::Allowed)
      .field("karakter2", &SmoothFollow2DYedek::karakter2, rl::Null::Allowed)
      .handler("_2DCamera", &SmoothFollow2DYedek::_2DCamera)
      .handler("_3DCamera", &SmoothFollow2DYedek::_3DCamera);
}
