// The main menu scene's steps in build order.
#include "content/menu/menu_scene.h"

#include "content/menu/menu_build.h"
#include "content/splash/services_object.h"
#include "foundation/scene_names.h"
#include "menu/mainmenu.h"
#include "platform/scene.h"

namespace menu_build {

Screen ScreenOf(rl::Scene& s) {
  rl::GameObject& camera = *s.Find(names::MainCamera);
  return Screen{s, camera, *camera.GetComponent<Mainmenu>(), &s.Find(names::Canvas)->transform()};
}

} // namespace menu_build

SceneSteps MainMenuSceneSteps() {
  using namespace menu_build;
  // The services object is kept from the splash; a menu opened first (from the command line) makes it.
  return {{"services", [](rl::Scene& s) { (void)BuildServices(s); }},
          {"camera", BuildCamera},
          {"scenery", BuildScenery},
          {"canvas", BuildCanvas},
          {"vehicle stand", BuildVehicleStand},
          {"character stand", BuildCharacterStand},
          {"garage panels", BuildGaragePanels},
          {"tune panel", BuildTunePanel},
          {"stage panel", BuildStagePanel},
          {"stage carousels", BuildStageCarousels},
          {"missions panel", BuildMissionsPanel},
          {"overlays", BuildOverlays},
          {"focus", BuildFocus}};
}
