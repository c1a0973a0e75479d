// Dead-zone follower: x eases in at dt / m_DampTime, y at m_DampTime x dt, snapping once within margin.
#include "camera/smoot_follow_2d.h"

#include <cmath>

#include "foundation/scene_names.h"
#include "platform/mathf.h"
#include "platform/scene.h"
#include "platform/time.h"

void smootFollow2D::Start() {
  if (m_Target) return;
  if (rl::GameObject* p = scene().FindWithTag(tags::Player)) m_Target = &p->transform();
}

void smootFollow2D::Update() {
  if (!m_Target) return;
  const float dt = rl::Time::deltaTime();
  const glm::vec3 at = m_Target->position();
  const float tx = at.x + m_XOffset, ty = at.y + m_YOffset;
  glm::vec3 p = transform().position();
  // A zero damp time would divide by zero; it means "no easing" here.
  const float slow = m_DampTime != 0 ? dt / m_DampTime : 1.0f;
  p.x = std::abs(p.x - tx) > margin ? rl::Lerp(p.x, tx, slow) : tx;
  p.y = std::abs(p.y - ty) > margin ? rl::Lerp(p.y, ty, m_DampTime * dt) : ty;
  transform().SetPosition(p);
}

void smootFollow2D::Bind(rl::Binder<smootFollow2D>& b) {
  b.field("m_Target", &smootFollow2D::m_Target)
      .field("m_XOffset", &smootFollow2D::m_XOffset)
      .field("m_YOffset", &smootFollow2D::m_YOffset)
      .field("m_DampTime", &smootFollow2D::m_DampTime)
      .field("margin", &smootFollow2D::margin);
}
