/*
 * Compares x with the run's distance each physics step: at 600, x 99 qualifies, 100 stays.
 */
#include "world/cleanup/BackroundDestroy.h"

#include "platform/scene.h"
#include "world/race_link.h"

void BackroundDestroy::FixedUpdate() {
  const glm::vec3 p = transform().position();
  if (p.x + 500 < static_cast<float>(race_link::Distance()) && cleanup::RemovableDepth(p.z))
    scene().Destroy(gameObject());
}
