// Menu start-up: the tutorial redirect, the first-run defaults, the first panel, the launch overlay and
// the indices the store hands the garage.
#include "menu_fixture.h"

#include "race/oyunici_class.h"

namespace {

using menu_test::MenuFixture;

using MenuStartup = MenuFixture;

// No Returning here: the store is empty after SetUp, so the menu's first frame runs both the
// redirect and the first-run defaults. By the time Open returns, the active scene is the tutorial,
// so the test reads only the scene name and the store.
TEST_F(MenuStartup, AFreshStoreGoesToTheTutorialWithTheFirstRunDefaults) {
  Open();
  EXPECT_EQ(scene().name(), "Tutorial");
  // The redirect wrote vehicle 10 and five charges; the first-run defaults of the same frame came after.
  struct Case {
    const char* key;
    int value;
  };
  // Varsayilan 0 and TotalNitro 1 depend on the order of the two writers: with the defaults first
  // and the redirect second they would end as 10 and 5.
  for (const Case c : {Case{"first", 1}, Case{"Varsayilan", 0}, Case{"SaveMap", 1}, Case{"Araba_Deger0", 1},
                       Case{"Karakterdeger0", 1}, Case{"TotalNitro", 1}, Case{"TotalMagnet", 1}, Case{"Total4WD", 1},
                       Case{"laspositionmap3", 300}, Case{"Money", 0}}) {
    EXPECT_EQ(prefs::GetInt(c.key), c.value) << c.key;
  }
  // Vibrate is in the first-run table only and BackroundSoundStatus in the redirect table only, so
  // together they show that both tables were written.
  EXPECT_EQ(prefs::GetString("Vibrate"), "True");
  EXPECT_EQ(prefs::GetString("BackroundSoundStatus"), "True");
}

// With first already 1 the defaults are skipped, but the store lacks the other keys that Returning
// writes, and the menu redirects again. The redirect's own values therefore stay: vehicle 10 and
// five of each charge.
TEST_F(MenuStartup, QuittingDuringTheTutorialSendsThePlayerBackWithoutSecondDefaults) {
  prefs::SetInt("first", 1);
  prefs::SetInt("Money", 300);
  prefs::SetInt("SaveMap", 4);
  Open();
  EXPECT_EQ(scene().name(), "Tutorial");
  EXPECT_EQ(prefs::GetInt("Varsayilan"), 10);
  for (const char* k : {"TotalNitro", "TotalMagnet", "Total4WD"}) EXPECT_EQ(prefs::GetInt(k), 5) << k;
  // The defaults would have reset these two to 0 and 1, so 300 and 4 show that a player's progress
  // survives a second redirect.
  EXPECT_EQ(prefs::GetInt("Money"), 300);
  EXPECT_EQ(prefs::GetInt("SaveMap"), 4);
}

// Three openings over one store, each with another origin: a mission, a race that asks for the
// tune panel, and neither. Each one builds a new engine, so a menu reference from an earlier part
// must not be used in a later one.
TEST_F(MenuStartup, TheFirstPanelFollowsWhereThePlayerComesFrom) {
  Returning();
  prefs::SetInt("inmission", 1);
  prefs::SetInt("Oyun_modu", 6);
  Mainmenu& m = OpenReady();
  EXPECT_EQ(scene().name(), "MainMenu");
  EXPECT_TRUE(Active(m.missionsPanel));
  EXPECT_FALSE(Active(m.VehiclesPanel));
  EXPECT_FALSE(Active(m.arabaZemin));
  // The menu consumes the return flag and the mode on opening; left in place, they would bring up
  // the missions panel again in the openings below.
  EXPECT_EQ(prefs::GetInt("inmission"), 0);
  EXPECT_EQ(prefs::GetInt("Oyun_modu"), 0);

  NewEngine();
  (void)rl::TypeOf<oyunici>(); // a race has run in this process
  // These class-wide fields must be set after NewEngine, which puts them back at their start
  // values, and the menu must then be opened with Open(false), since a plain Open would build
  // another engine and lose them.
  oyunici::tunePanelOpen = true;
  Mainmenu::loadingg = false;
  bar::loadingRun = false;
  Mainmenu& back = Open(false);
  EXPECT_TRUE(Active(back.tunePanel));
  EXPECT_TRUE(Active(back._backround));
  EXPECT_FALSE(Active(back.arabaZemin));
  EXPECT_FALSE(Active(back.VehiclesPanel));
  EXPECT_FALSE(Active(back.missionsPanel));

  // The new engine has dropped tunePanelOpen and the first part cleared inmission, so nothing but
  // the default choice is left: the vehicles.
  Mainmenu& fresh = OpenReady();
  EXPECT_TRUE(Active(fresh.VehiclesPanel));
  EXPECT_TRUE(Active(fresh.arabaZemin));
  EXPECT_FALSE(Active(fresh.missionsPanel));
  EXPECT_FALSE(Active(fresh.tunePanel));
}

// Opens with Open rather than OpenReady, which would switch the overlay off beforehand. The
// overlay's class-wide flag is already down after the first frame, which is why a later opening in
// the same engine skips it.
TEST_F(MenuStartup, TheLaunchOverlayShowsOnceAndItsBarReachesItsEnd) {
  Returning();
  Mainmenu& m = Open();
  ASSERT_TRUE(Active(m.loading_once));
  EXPECT_FALSE(Mainmenu::loadingg);
  rl::GameObject* fill = scene().FindPath("Canvas/loading_once/bar");
  ASSERT_NE(fill, nullptr);
  // 2.5 s is 300 frames of 1/120 s and fills half the bar, so a full run takes about 5 s. The
  // tolerance of 0.02 allows some 0.1 s, which covers the frame Open has already run. The next 2.6
  // s carry the bar past its end.
  Seconds(2.5f);
  EXPECT_TRUE(bar::loadingRun) << "half way";
  EXPECT_NEAR(fill->GetComponent<rl::Image>()->fillAmount, 0.5f, 0.02f);
  Seconds(2.6f);
  EXPECT_GE(fill->GetComponent<rl::Image>()->fillAmount, 1.0f);
  EXPECT_FALSE(bar::loadingRun);
  EXPECT_FALSE(Active(m.loading_once));
  EXPECT_TRUE(Active(m.mainMenuPanel));

  // The same process opens the menu again after a race: no overlay, the main panel at once.
  engine_->LoadScene(scenes::MainMenu);
  // The engine is kept, so the class-wide flags keep their values. One frame carries out the scene
  // change, and the second lets the new menu settle before its panels are read.
  Frames(1);
  Mainmenu& again = *scene().Find(names::MainCamera)->GetComponent<Mainmenu>();
  // Only the addresses are compared; the first menu went with its scene and must not be read any
  // more.
  ASSERT_NE(&again, &m);
  Frames(1);
  EXPECT_FALSE(Active(again.loading_once));
  EXPECT_TRUE(Active(again.mainMenuPanel));
}

TEST_F(MenuStartup, RegistrationTakesTheTypedNameOrAPhoto) {
  Returning();
  prefs::SetInt("Kayit", 0);
  Mainmenu& m = OpenReady();
  ASSERT_TRUE(Active(m.kayit_panel));
  EXPECT_TRUE(Active(m._logo));
  m.oyuncu_adi->SetText("");
  m.kayit();
  // HasKey tells a stored empty name from one that was never written, which comparing the text
  // alone may not.
  EXPECT_TRUE(prefs::Current()->HasKey("OyuncuAdi")) << "an empty name is a name";
  EXPECT_EQ(prefs::GetString("OyuncuAdi"), "");
  EXPECT_EQ(prefs::GetInt("Kayit"), 1);
  EXPECT_FALSE(Active(m.kayit_panel));

  Frames(1);
  // kayit hides the panel at once, but the logo is checked a frame later, when the menu has seen
  // the panel gone.
  EXPECT_FALSE(Active(m._logo)) << "the logo goes with the registration panel";

  // The first half left Kayit at 1, so it goes back to 0 to bring the panel up again. The photo is
  // chosen first and then confirmed, which stores both its number and the registration.
  prefs::SetInt("Kayit", 0);
  Mainmenu& again = OpenReady();
  again.foto_sec(3);
  again.foto_kayit();
  EXPECT_EQ(prefs::GetInt("Foto"), 3);
  EXPECT_EQ(prefs::GetInt("Kayit"), 1);
}

// On a first launch the registration panel hides the launch overlay before its bar fills; the garage
// must not go on ignoring drags once the player has registered.
TEST_F(MenuStartup, RegisteringDuringTheLaunchOverlayLeavesTheTurntableFree) {
  Returning();
  prefs::SetInt("Kayit", 0);
  Mainmenu& m = Open();
  Frames(2);
  EXPECT_FALSE(Active(m.loading_once));
  EXPECT_FALSE(Active(m.mainMenuPanel)) << "not while the registration panel is up";
  m.kayit();
  Frames(1);
  EXPECT_TRUE(Active(m.mainMenuPanel));
  // The press gets a frame of its own and is never released, so the six moves that follow count as
  // one drag of 240 units to the left, which has to give a positive turn.
  rl::Input::QueuePointer({640, 360}, true);
  Frames(1);
  for (int i = 0; i < 6; ++i) {
    rl::Input::QueuePointerMove({-40, 0});
    Frames(1);
  }
  EXPECT_GT(m.turn.x, 0) << "drags reach the turntable";
}

// One index lies past the end and one below zero, so both bounds are tried. The menu opens on
// entry 0 of each list, and the log names the rejected key with its value.
TEST_F(MenuStartup, IndicesPastTheListsFallBackToTheFirstEntry) {
  Returning();
  prefs::SetInt("Varsayilan", 42);
  prefs::SetInt("Araba_Deger42", 1); // owned, so the tutorial rule leaves it alone
  prefs::SetInt("Varsayilan_kar", -3);
  Mainmenu& m = OpenReady();
  EXPECT_EQ(m.sayi, 0);
  EXPECT_EQ(m.sayi_kar, 0);
  EXPECT_EQ(m.isim_araba_text->text(), m.VehicleData(0)->isim);
  bool logged = false;
  for (const std::string& line : rl::LogCapture::Take())
    logged = logged || line.find("Varsayilan 42") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(MenuStartup, AfterARepeatedTutorialTheSelectionIsAnOwnedVehicle) {
  struct Case {
    bool ownsTen;
    int selected;
  };
  for (const Case c : {Case{false, 0}, Case{true, 10}}) {
    // Each case starts from an empty store, so the ownership written for one cannot leak into the
    // next.
    prefs::DeleteAll();
    Returning();
    prefs::SetInt("Varsayilan", 10);
    prefs::SetInt("Araba_Deger10", c.ownsTen ? 1 : 0);
    Mainmenu& m = OpenReady();
    // The stored selection is corrected along with the shown one: without vehicle 10 both become
    // 0, with it both stay 10.
    EXPECT_EQ(prefs::GetInt("Varsayilan"), c.selected) << c.ownsTen;
    EXPECT_EQ(m.sayi, c.selected);
  }
}

TEST_F(MenuStartup, SettingsSwitchesShowTheirStoredFaces) {
  Returning();
  prefs::SetString("GameSoundStatus", "False");
  prefs::SetString("BackroundSoundStatus", "True");
  Mainmenu& m = OpenReady();
  rl::GameObject* switches =
      m._settingsPanel->transform().GetChild(0) ? &m._settingsPanel->transform().GetChild(0)->gameObject() : nullptr;
  ASSERT_NE(switches, nullptr);
  // A switch's on face is the button on the Switch object itself and its off face the button on
  // its first child; which one shows is told by the enabled button, not by an active object.
  auto face = [&](int i, bool off) {
    rl::GameObject* on = &switches->transform().Find("Switch" + std::to_string(i))->gameObject();
    rl::GameObject* o = off ? &on->transform().GetChild(0)->gameObject() : on;
    return o->GetComponent<rl::Button>()->enabled();
  };
  EXPECT_FALSE(face(1, false));
  EXPECT_TRUE(face(1, true));
  EXPECT_TRUE(face(2, false)) << "a True switch keeps the scene's on face";
  EXPECT_TRUE(face(0, false)) << "so does a missing one";
  // The music follows its switch once the overlays are gone.
  Frames(1);
  EXPECT_TRUE(safe::SourceOf(m.BackroundSound)->enabled());
  // SoundOff stores the new status, and the source follows on the next frame, so a frame must pass
  // before it is read.
  m.SoundOff("BackroundSoundStatus");
  Frames(1);
  EXPECT_FALSE(safe::SourceOf(m.BackroundSound)->enabled());
  EXPECT_EQ(prefs::GetString("BackroundSoundStatus"), "False");
}

TEST_F(MenuStartup, TheDeveloperKeysStayOffWithoutTheDeveloperOption) {
  Returning(1000);
  OpenReady();
  rl::Input::QueueKey(rl::Key::Q, true);
  Frames(6);
  EXPECT_EQ(prefs::GetInt("Money"), 1000);
}

} // namespace
