/*
 * Rebuilds the polyline each frame in the parent's frame: a straight lead out of the mount, a
 * zigzag, then a straight lead into the hub.
 */
#include "vehicle/vehicle_strut.h"

#include <vector>

#include "platform/render.h"

void vehicle_strut::LateUpdate() {
  auto* line = GetComponent<rl::ShapeRenderer>();
  const rl::Transform* frame = transform().parent();
  if (!line || !wheel || !frame) return;
  const glm::vec3 hub3 = frame->InverseTransformPoint(wheel->position());
  const glm::vec2 hub{hub3.x, hub3.y};
  const glm::vec2 along = hub - mount;
  const float len = glm::length(along);
  // A hub right on the mount gives no direction to divide by, so the last shape stays.
  if (len < 1e-4f) return;
  const glm::vec2 dir = along / len;
  const glm::vec2 side{-dir.y, dir.x};
  std::vector<glm::vec2> pts;
  pts.push_back(mount);
  const glm::vec2 a = mount + dir * (len * 0.12f);
  const glm::vec2 b = hub - dir * (len * 0.12f);
  pts.push_back(a);
  // Two corners per coil less one: 6 coils give 11, set alternately half of coilWidth to either
  // side.
  const int zig = coils * 2;
  for (int i = 1; i < zig; ++i) {
    const float t = static_cast<float>(i) / zig;
    pts.push_back(a + (b - a) * t + side * (coilWidth * 0.5f * ((i % 2) ? 1.0f : -1.0f)));
  }
  pts.push_back(b);
  pts.push_back(hub);
  line->points = std::move(pts);
}

void vehicle_strut::Bind(rl::Binder<vehicle_strut>& b) {
  b.field("wheel", &vehicle_strut::wheel)
      .field("coils", &vehicle_strut::coils)
      .field("coilWidth", &vehicle_strut::coilWidth);
}
