// The race cameras: the perspective follow camera, and a 2D one drawn over it that starts switched off.
#include "camera/smooth_follow_2d.h"
#include "content/race/race_build.h"
#include "foundation/scene_names.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"

namespace race_build {

void BuildCameras(rl::Scene& s, const RaceBuild&) {
  // Where the follow camera settles, so the first frames already frame the vehicle.
  const glm::vec3 at = ScreenOf(s).race.ilk_pos + glm::vec3(3, 1.5f, -18);
  rl::GameObject& cam = s.CreateObject(names::MainCamera);
  cam.SetTag(tags::MainCamera);
  cam.transform().SetPosition(at);
  auto& camera = cam.AddComponent<rl::Camera>();
  camera.fieldOfView = 55;
  camera.farClipPlane = 200;
  rl::GameObject& cam2 = s.CreateObject(names::Camera2D);
  cam2.transform().SetPosition(at);
  auto& camera2 = cam2.AddComponent<rl::Camera>();
  camera2.fieldOfView = 55;
  camera2.farClipPlane = 200;
  camera2.depth = 1;
  cam.AddComponent<SmoothFollow2D>().whatCamera = 1;
  cam2.AddComponent<SmoothFollow2D>().whatCamera = 0;
}

} // namespace race_build
