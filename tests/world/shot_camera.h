#pragma once
// The camera the stage pictures are taken with: following the player as a race's camera does, with the
// stage's fog.
#include "camera/smooth_follow_2d.h"
#include "content/pieces/stage_def.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace world_test {

inline void AddShotCamera(rl::Scene& s, glm::vec3 start, int stage) {
  rl::GameObject& cam = s.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition(start + glm::vec3(3, 1.5f, -12));
  auto& camera = cam.AddComponent<rl::Camera>();
  camera.fieldOfView = 55;
  camera.farClipPlane = 200;
  cam.AddComponent<SmoothFollow2D>().whatCamera = 1;
  rl::SceneRenderSettings& fog = rl::RenderSettings::Of(s);
  fog.fog = true;
  fog.fogStartDistance = 20;
  fog.fogEndDistance = 600;
  fog.fogColor = LoadStageWorldDef(stage).palette.skyBottom;
}

} // namespace world_test
