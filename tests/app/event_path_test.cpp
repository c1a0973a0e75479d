// The real event path: synthetic SDL events read by the display's PumpEvents inside Engine::Frame, driving
// the registered scenes from the main menu into a race.
#include <gtest/gtest.h>

#include "app/real_window.h"
#include "platform/input.h"

namespace {

using app_test::RealWindow;

bool Bool(const rl::FieldValue& v) { return std::get<bool>(v); }
rl::GameObject* Object(const rl::FieldValue& v) { return std::get<rl::GameObject*>(v); }

TEST(EventPath, MouseKeysAndControllerDriveTheMainMenuIntoARace) {
  RealWindow w;
  ASSERT_TRUE(w.display);
  for (const char* done : {"first", "BonusMap", "Kayit", "Araba_Deger0", "Karakterdeger0"}) prefs::SetInt(done, 1);
  ASSERT_TRUE(w.engine.LoadSceneNow("MainMenu"));
  w.Seconds(5.2f); // the launch overlay
  rl::GameObject* play = w.engine.activeScene()->FindPath("Canvas/mainMenuPanel/NavBar/PlayButton");
  ASSERT_NE(play, nullptr);
  RealWindow::PushClick(*play);
  w.Frames(2);
  w.Seconds(1); // the mode choice drops in
  rl::GameObject* single = w.engine.activeScene()->FindPath("Canvas/StagePanel/Body/Modes/Single/Face");
  ASSERT_NE(single, nullptr);
  ASSERT_TRUE(single->activeInHierarchy());
  RealWindow::PushClick(*single);
  w.Seconds(1); // the stage carousel drops in and settles on the village
  rl::GameObject* village = w.engine.activeScene()->FindPath("Canvas/Single2/Body/Row/Cards/Card0/Face");
  ASSERT_NE(village, nullptr);
  ASSERT_TRUE(village->activeInHierarchy());

  // The village's card: the menu asks for the race after its loading screen, and the race replaces the
  // menu after that frame.
  RealWindow::PushClick(*village);
  w.Frames(2);
  ASSERT_TRUE(w.engine.activeScene()->FindPath("Canvas/loading_screen")->activeInHierarchy());
  for (int i = 0; i < 9 * 120 && w.engine.activeScene()->name() == "MainMenu"; ++i) w.Frames(1);
  ASSERT_EQ(w.engine.activeScene()->name(), "Village");
  w.Frames(5);

  rl::GameObject* racePlay = w.engine.activeScene()->FindPath("Canvas/playButtonPanel/PlayButton");
  ASSERT_NE(racePlay, nullptr);
  RealWindow::PushClick(*racePlay);
  w.Seconds(2.3f); // three, two, one, GO
  ASSERT_TRUE(Bool(w.Field("Canvas", "oyunici", "isgas")));
  rl::GameObject* player = Object(w.Field("Canvas", "oyunici", "player"));
  ASSERT_NE(player, nullptr);
  const std::string vehicle = player->path();

  RealWindow::PushKey(SDLK_RIGHT, true);
  w.Frames(2);
  EXPECT_TRUE(Bool(w.Field(vehicle, "truckk_yeni", "gas"))) << "the right arrow is the gas";
  RealWindow::PushKey(SDLK_RIGHT, false);
  w.Frames(2);
  EXPECT_FALSE(Bool(w.Field(vehicle, "truckk_yeni", "gas")));

  // A controller: SDL announces the device, then its axis and button events arrive.
  const int pad = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(pad, 0) << SDL_GetError();
  w.Frames(2);
  ASSERT_TRUE(rl::Input::controllerConnected());
  RealWindow::PushPadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  w.Frames(2);
  EXPECT_TRUE(Bool(w.Field(vehicle, "truckk_yeni", "gas"))) << "the right trigger is the gas";
  RealWindow::PushPadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  w.Frames(2);
  EXPECT_FALSE(Bool(w.Field(vehicle, "truckk_yeni", "gas")));
  RealWindow::PushPadButton(SDL_CONTROLLER_BUTTON_START, true);
  w.Frames(1);
  RealWindow::PushPadButton(SDL_CONTROLLER_BUTTON_START, false);
  w.Frames(1);
  EXPECT_TRUE(Object(w.Field("Canvas", "oyunici", "pause_panel"))->activeSelf()) << "start pauses the race";
  SDL_JoystickDetachVirtual(pad);
  w.Frames(2);
  EXPECT_FALSE(rl::Input::controllerConnected());

  // Closing the window is a quit request, carried out after the frame.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(w.engine.quitRequested());
  w.Frames(1);
  EXPECT_TRUE(w.engine.quitRequested());
}

} // namespace
