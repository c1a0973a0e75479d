/*
 * Slides an object to its local origin at constant speed. OnEnable adds two screen heights to y,
 * 2160 on a 1080-high screen, and Update then takes one stride per frame.
 */
#include "menu/gradient_kontrol.h"

#include <glm/geometric.hpp>

#include "platform/time.h"
#include "platform/ui.h"

void gradientKontrol::OnEnable() {
  glm::vec3 p = transform().localPosition();
  p.y += 2.0f * static_cast<float>(rl::Screen::height());
  transform().SetLocalPosition(p);
}

void gradientKontrol::Update() {
  const glm::vec3 p = transform().localPosition();
  const float left = glm::length(p);
  const float stride = speed * rl::Time::deltaTime();
  // The last stride is cut short to land exactly on zero; testing for zero also avoids dividing by
  // it.
  transform().SetLocalPosition(left <= stride || left == 0 ? glm::vec3(0.0f) : p - p / left * stride);
}

void gradientKontrol::Bind(rl::Binder<gradientKontrol>& b) { b.field("speed", &gradientKontrol::speed); }
