// The menu's world: the camera with the menu manager, and the evening scenery around the stand.
#include <cmath>
#include <vector>

#include "camera/smooth_camera_menu.h"
#include "content/kit/sound_kit.h"
#include "content/menu/menu_build.h"
#include "foundation/scene_names.h"
#include "menu/mainmenu.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace menu_build {

namespace {

// Makes a child object with an empty renderer and returns the renderer, so the caller still has to
// give it an outline and colours. The position is local to the parent.
rl::ShapeRenderer& Shape(rl::Scene& s, rl::Transform* parent, const char* name, glm::vec3 at) {
  rl::GameObject& o = s.CreateObject(name, parent);
  o.transform().SetLocalPosition(at);
  return o.AddComponent<rl::ShapeRenderer>();
}

// Returns a closed outline: a corner at `base`, steps + 1 crest points, then the other corner. The
// wave factor runs from 0.2 to 1, so a height of 16 gives crests between 3.2 and 16. `steps` must
// be above zero, as it divides. Doubling the phase in the second wave changes the shape of the
// crest and doesn't merely slide it.
std::vector<glm::vec2> Ridge(float width, float base, float height, float phase, int steps) {
  std::vector<glm::vec2> pts = {{-width / 2, base}};
  for (int i = 0; i <= steps; ++i) {
    const float x = -width / 2 + width * static_cast<float>(i) / static_cast<float>(steps);
    pts.push_back({x, height * (0.6f + 0.25f * std::sin(x * 0.09f + phase) + 0.15f * std::sin(x * 0.23f + 2 * phase))});
  }
  pts.push_back({width / 2, base});
  return pts;
}

} // namespace

// Has to run before BuildScenery, which finds this camera by name and uses its Mainmenu at once.
void BuildCamera(rl::Scene& s) {
  rl::GameObject& cam = s.CreateObject(names::MainCamera);
  cam.SetTag(tags::MainCamera);
  auto& camera = cam.AddComponent<rl::Camera>();
  camera.fieldOfView = 40;
  camera.backgroundColor = {0.96f, 0.62f, 0.38f, 1};
  cam.AddComponent<Mainmenu>();

  rl::GameObject& points = s.CreateObject("CameraWaypoints");
  auto& glide = cam.AddComponent<SmoothCameraMenu>();
  const glm::vec3 spots[2] = {{0, 2.6f, -13}, {3.2f, 1.3f, -9}}; // resting, and closer in while held
  for (int i = 0; i < 2; ++i) {
    rl::GameObject& p = s.CreateObject("CameraPoint" + std::to_string(i), &points.transform());
    p.transform().SetPosition(spots[i]);
    // The index in this list follows the order of `spots`, so the resting view must stay first.
    glide.cameraWaypoints.push_back(&p);
  }
  // Starts the camera on the resting waypoint, so it has no distance to cover before that view is
  // reached.
  cam.transform().SetPosition(spots[0]);
  rl::GameObject& look = s.CreateObject("SpawnPos");
  look.transform().SetPosition({0, 1.3f, 0});
  glide.spawnPos = &look;
  glide.cameraPositionIdicator = 1;
  glide.lerpSpeed = 1.2f;
}

void BuildScenery(rl::Scene& s) {
  rl::GameObject& scenery = s.CreateObject("Scenery");
  rl::Transform* root = &scenery.transform();
  auto& sky = Shape(s, root, "Sky", {0, 12, 80});
  sky.SetRoundedBox({400, 90}, 0);
  sky.color = {0.30f, 0.36f, 0.62f, 1};
  sky.colorBottom = {0.99f, 0.70f, 0.45f, 1};
  auto& sun = Shape(s, root, "Sun", {-18, 9, 70});
  sun.SetCircle(9);
  sun.color = {1.0f, 0.88f, 0.55f, 1};
  const struct {
    const char* name;
    float z, height, phase;
    rl::Color color;
  } ridges[] = {{"FarRidge", 60, 16, 0.4f, {0.42f, 0.32f, 0.46f, 1}},
                {"MidRidge", 35, 8, 1.9f, {0.30f, 0.24f, 0.36f, 1}},
                {"NearRidge", 16, 3.5f, 3.1f, {0.20f, 0.18f, 0.26f, 1}}};
  // The result of the lookup is used without a null check: the camera object and its Mainmenu must
  // already exist.
  Mainmenu& menu = *s.Find(names::MainCamera)->GetComponent<Mainmenu>();
  for (const auto& r : ridges) {
    // Nearer ridges are lower and darker. With the shift of -2, the highest possible crests are
    // 14, 6 and 1.5 from far to near, so each farther ridge can show above the one before it.
    auto& hill = Shape(s, root, r.name, {0, -2, r.z});
    hill.SetPolygon(Ridge(260, -30, r.height, r.phase, 80));
    hill.color = r.color;
  }
  // The far ridge and the sun are the scenery a low quality leaves out.
  menu._qualityObject = {s.FindPath("Scenery/FarRidge"), s.FindPath("Scenery/Sun")};
  auto& ground = Shape(s, root, "Ground", {0, 0, 0});
  ground.SetRoundedBox({400, 4}, 0);
  // Replaces the zero position given above. The box is 4 high and centred 2 under kStandY, which
  // puts its top edge exactly at kStandY.
  ground.transform().SetLocalPosition({0, kStandY - 2.0f, 6});
  ground.color = {0.16f, 0.14f, 0.20f, 1};
  ground.colorBottom = {0.09f, 0.08f, 0.12f, 1};
  // The stand: a low round plinth under the browsed vehicle, lit from above.
  auto& glow = Shape(s, root, "StandGlow", {0, kStandY - 0.05f, 0.6f});
  // The glow is slightly larger than the plinth and 0.1 farther from the camera. Its top is at
  // kStandY + 0.2 and the plinth's at kStandY - 0.05, so a rim of light is left above and at the
  // sides.
  glow.SetRoundedBox({7.5f, 0.5f}, 0.25f);
  glow.color = {1.0f, 0.80f, 0.35f, 0.55f};
  auto& plinth = Shape(s, root, "Stand", {0, kStandY - 0.35f, 0.5f});
  plinth.SetRoundedBox({7.0f, 0.6f}, 0.3f);
  plinth.color = {0.33f, 0.34f, 0.42f, 1};
  plinth.colorBottom = {0.18f, 0.18f, 0.24f, 1};

  rl::GameObject& music = s.CreateObject("BackroundSound");
  kit::AddSound(music, "music1", 0.45f, true, true);
  music.GetComponent<rl::AudioSource>()->SetEnabled(false); // the menu switches it on from the settings
}

} // namespace menu_build
