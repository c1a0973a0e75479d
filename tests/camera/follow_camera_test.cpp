// Race follow cameras: zoom with speed and at death, what they follow, the 2D switch, the dead-zone follower.
#include <gtest/gtest.h>

#include "camera/follow_rules.h"
#include "camera/smoot_follow_2d.h"
#include "camera/smooth_follow_2d.h"
#include "camera/smooth_follow_2d_yedek.h"
#include "platform/mathf.h"
#include "platform/ui.h"
#include "vehicle/adam_oldu.h"
#include "vehicle/race_fixture.h"

namespace {

/// A player root with a body and a chassis, a driver holder with rag-doll and third model, and a camera.
struct CameraRace : test::Race {
  // Members are built in the order they are declared, after the base that supplies `s`. The
  // chassis needs the player's transform and the models need the holder's, so a parent must stay
  // above its children here.
  rl::GameObject& player = s.CreateObject("player");
  rl::GameObject& chassis = s.CreateObject("Chassis", &player.transform());
  rl::Rigidbody& body = player.AddComponent<rl::Rigidbody>();
  rl::GameObject& holder = s.CreateObject("karakter_Arac");
  rl::GameObject& ragdoll = s.CreateObject("adam2", &holder.transform());
  rl::GameObject& third = s.CreateObject("adam3", &holder.transform());
  rl::GameObject& camObject = s.CreateObject("Main Camera");
  rl::Camera& camera = camObject.AddComponent<rl::Camera>();

  // The default of eight parts gives the rag-doll children 0 to 7, just enough for an eighth child
  // to exist. A smaller number tests the fallback.
  explicit CameraRace(int ragdollChildren = 8) {
    player.SetTag("Player");
    // Without gravity the velocity a test sets is not changed by falling, so the zoom has a steady
    // speed to settle on.
    body.SetUseGravity(false);
    // The offset tells the two possible targets apart: with the player at x = 10 the chassis is at
    // 10.5.
    chassis.transform().SetLocalPosition({0.5f, 0.2f, 0});
    auto& driver = holder.AddComponent<adam_oldu>();
    driver.adam2 = &ragdoll;
    driver.adam3 = &third;
    for (int i = 0; i < ragdollChildren; ++i) {
      // Each part sits 0.1 deeper than the one before, so the camera's z shows which child it
      // follows: part 7 is at 0.7.
      s.CreateObject("part", &ragdoll.transform()).transform().SetLocalPosition({0, 0, 0.1f * static_cast<float>(i)});
    }
    // Both models start hidden, which is the state of normal driving. A test shows one of them to
    // bring on that phase.
    ragdoll.SetActive(false);
    third.SetActive(false);
    race.player = &player;
    race.arac_karakteri = &holder;
    race.isgas = false;
  }
  // Puts a camera script of type C on the camera object. `what` is the mode: 1 for the perspective
  // camera, 0 for the flat one. The tests call this before running frames, so the mode is set by
  // the first one.
  template <class C>
  C& Follow(float what) {
    auto& f = camObject.AddComponent<C>();
    f.whatCamera = what;
    f.cam = &camera;
    return f;
  }
};

TEST(CameraZoom, WidensWithSpeedAndSettles) {
  struct Case {
    const char* name;
    float mode, speed, fov;
  };
  // The expected angles follow 2 x speed + 30 in perspective and speed + 15 in flat mode, so a
  // speed of 20 gives 70 and 35.
  for (const Case c : {Case{"perspective_standing", 1, 0, 30}, Case{"perspective_fast", 1, 20, 70},
                       Case{"flat_standing", 0, 0, 15}, Case{"flat_fast", 0, 20, 35}}) {
    CameraRace r;
    r.Follow<SmoothFollow2D>(c.mode);
    // 0.6 and 0.8 make a vector of length 1, so the total speed is exactly c.speed. A zoom that
    // read only the x part would settle at a smaller angle.
    r.body.SetVelocity({c.speed * 0.6f, c.speed * 0.8f, 0});
    // The angle eases towards its goal, so the test runs 20 seconds of 1/120 s frames before it
    // looks.
    r.Frames(120 * 20);
    EXPECT_NEAR(r.camera.fieldOfView, c.fov, 0.5f) << c.name;
  }
}

TEST(CameraZoom, NarrowWindowsSeeAsFarAheadAs16By9) {
  // The zoom rules are for 16:9; a portrait or square window opens the vertical angle so the view still
  // reaches as far to the sides, and a wider one keeps the angle.
  struct Case {
    int w, h;
    float mode, speed;
  };
  const Case cases[] = {{400, 900, 1, 0},   {400, 900, 1, 20},   {720, 1280, 0, 20}, {1000, 1000, 1, 10},
                        {1280, 720, 1, 20}, {2560, 1080, 1, 20}, {1680, 720, 0, 0}};
  for (const Case& c : cases) {
    // The screen size is shared by the whole program, not owned by the race, which is why it is
    // put back after the loop.
    rl::Screen::SetSize(c.w, c.h);
    CameraRace r;
    r.Follow<SmoothFollow2D>(c.mode);
    r.body.SetVelocity({c.speed, 0, 0});
    r.Frames(120 * 20);
    const float rule = c.mode == 1 ? 2 * c.speed + 30 : c.speed + 15;
    const float aspect = static_cast<float>(c.w) / static_cast<float>(c.h);
    // Half the width seen at distance 1. Worked example for 1000x1000 at speed 10: the rule gives
    // 50 degrees, tan(25) x 16/9 is about 0.83, and at aspect 1 that takes a vertical angle of
    // about 79 degrees.
    const auto halfWidth = [](float fov, float a) { return std::tan(glm::radians(fov) / 2) * a; };
    const std::string at = std::to_string(c.w) + "x" + std::to_string(c.h);
    // 1280x720 divides to the same float as 16/9, so it belongs to the branch where the angle is
    // left alone.
    if (aspect >= 16.0f / 9)
      EXPECT_NEAR(r.camera.fieldOfView, rule, 0.5f) << at;
    else
      EXPECT_NEAR(halfWidth(r.camera.fieldOfView, aspect), halfWidth(rule, 16.0f / 9), 0.01f) << at;
  }
  rl::Screen::Reset();
  // A view never folds over itself, however thin the window.
  EXPECT_LE(follow::FovForAspect(110, 0.2f), follow::kWidestFov);
}

// The mode passed is 0, yet the expected 70 is the perspective rule, 2 x 20 + 30. The flat rule
// would give 35.
TEST(CameraZoom, BackupCameraZoomsLikeThePerspectiveOneInEitherMode) {
  CameraRace r;
  r.Follow<SmoothFollow2DYedek>(0);
  r.body.SetVelocity({20, 0, 0});
  r.Frames(120 * 20);
  EXPECT_NEAR(r.camera.fieldOfView, 70, 0.5f);
}

TEST(CameraZoom, DeathClosesTheViewAtCamSpeedTimesFrameTimeClamped) {
  CameraRace r;
  r.Follow<SmoothFollow2D>(1);
  r.body.SetVelocity({20, 0, 0});
  r.Frames(120 * 20);
  r.race.olme = true;
  r.Frames(1); // 35 x 1/120 of the way
  // The step covers 35/120, about 0.29, of the 40 degrees between 70 and 30, which leaves about
  // 58.3.
  EXPECT_NEAR(r.camera.fieldOfView, 70 + (30 - 70) * 35.0f / 120, 0.3f);
  // The angle is put back to 70 so that the second step starts from a known value.
  r.camera.fieldOfView = 70;
  r.Frames(1, 1.0f / 20); // 35 x 0.05 = 1.75: clamped, straight to 30
  // Without the clamp a step of 1.75 would overshoot to 70 - 40 x 1.75 = 0.
  EXPECT_FLOAT_EQ(r.camera.fieldOfView, 30);
}

TEST(CameraFollow, FollowsChassisExactlyInXAndZAndSmoothlyInY) {
  CameraRace r;
  auto& f = r.Follow<SmoothFollow2D>(1);
  f.m_XOffset = 2;
  f.m_YOffset = 1;
  f.m_ZOffset = -15;
  // Starting at y = 0 fixes where the vertical ease begins, which the expected height below
  // depends on.
  r.camObject.transform().SetPosition({0, 0, -15});
  r.Frames(1); // first frame only picks the target
  EXPECT_EQ(f.m_Target.get(), &r.chassis.transform());
  // The chassis is now at (10.5, 4.2, 0). With the offsets added the goal is (12.5, 5.2, -15): x
  // and z must be there after one frame, while y has gone only 10/120 of the way, about 0.43.
  r.player.transform().SetPosition({10, 4, 0});
  r.Frames(1);
  const glm::vec3 c = r.camObject.transform().position();
  EXPECT_FLOAT_EQ(c.x, 12.5f);
  EXPECT_FLOAT_EQ(c.z, -15);
  EXPECT_NEAR(c.y, 0 + (5.2f - 0) * 10.0f / 120, 1e-3f);
  // Each frame leaves 11/12 of the remaining height, so after 240 frames practically nothing is
  // left.
  r.Frames(240);
  EXPECT_NEAR(r.camObject.transform().position().y, 5.2f, 1e-3f);
}

TEST(CameraFollow, LooseRagdollIsFollowedByItsEighthChild) {
  CameraRace r;
  auto& f = r.Follow<SmoothFollow2D>(1);
  f.m_XOffset = 0;
  f.m_ZOffset = -15;
  r.Frames(2);
  r.ragdoll.SetActive(true);
  r.ragdoll.transform().SetPosition({30, 2, 0});
  r.Frames(1);
  EXPECT_FLOAT_EQ(r.camObject.transform().position().x, 30);
  EXPECT_FLOAT_EQ(r.camObject.transform().position().z, 0.7f - 15) << "child 7 sits 0.7 deeper";
}

// With three parts there is no child 7 to look up, so the camera must fall back to the rag-doll's
// own transform.
TEST(CameraFollow, RagdollWithFewerThanEightPartsIsFollowedItself) {
  CameraRace r(3);
  r.Follow<SmoothFollow2D>(1).m_XOffset = 1;
  r.Frames(2);
  r.ragdoll.SetActive(true);
  r.ragdoll.transform().SetPosition({-7, 2, 0});
  r.Frames(1);
  EXPECT_FLOAT_EQ(r.camObject.transform().position().x, -7 + 1);
}

TEST(CameraFollow, FlatCameraFollowsThePlayerAndTheRagdollItself) {
  CameraRace r;
  auto& f = r.Follow<SmoothFollow2D>(0);
  f.m_XOffset = 0;
  f.m_ZOffset = -10;
  r.Frames(1);
  EXPECT_EQ(f.m_Target.get(), &r.player.transform());
  r.ragdoll.SetActive(true);
  r.ragdoll.transform().SetPosition({9, 2, 0});
  r.Frames(1);
  EXPECT_FLOAT_EQ(r.camObject.transform().position().x, 9);
  // The rag-doll itself is at z = 0. Following its eighth child, as the perspective camera does,
  // would give -9.3.
  EXPECT_FLOAT_EQ(r.camObject.transform().position().z, -10);
}

TEST(CameraFollow, ThirdModelLevelsTheViewTheLongWayRoundAndLogs) {
  CameraRace r;
  r.Follow<SmoothFollow2D>(1);
  r.Frames(2);
  r.camObject.transform().SetEulerAngles({0, 0, 350});
  const glm::vec3 before = r.camObject.transform().position();
  r.third.SetActive(true);
  // Empties the log first, so the line looked for below can only come from the next frame.
  rl::LogCapture::Take();
  // A quarter-second step turns the view a quarter of the way: 350 becomes 262.5. The short way
  // round would give 352.5.
  r.Frames(1, 0.25f);
  EXPECT_NEAR(r.camObject.transform().eulerAngles().z, 350 * 0.75f, 0.05f) << "toward 0 through 180, not via 360";
  EXPECT_EQ(r.camObject.transform().position(), before);
  const auto lines = rl::LogCapture::Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "2. Kez öldü"), lines.end());
}

// The message carries a method's name, so renaming `_2DCamera` or `_3DCamera` in the camera script
// would break the switch without a compile error here.
TEST(CameraSwitch, FlatCameraStartsOffAndIsSwitchedByName) {
  CameraRace r;
  r.Follow<SmoothFollow2D>(0);
  r.Frames(1);
  EXPECT_FALSE(r.camera.enabled());
  r.camObject.SendMessage("_2DCamera");
  EXPECT_TRUE(r.camera.enabled());
  r.camObject.SendMessage("_3DCamera");
  EXPECT_FALSE(r.camera.enabled());
}

TEST(CameraSwitch, PerspectiveCameraIgnoresTheSwitch) {
  CameraRace r;
  r.Follow<SmoothFollow2D>(1);
  r.Frames(1);
  r.camObject.SendMessage("_3DCamera");
  EXPECT_TRUE(r.camera.enabled());
}

TEST(CameraDeadZone, SnapsOntoTheTargetWithinTheMarginAndEasesOutsideIt) {
  CameraRace r;
  rl::GameObject& cam = r.s.CreateObject("cam2");
  auto& f = cam.AddComponent<smootFollow2D>();
  r.Frames(1);
  ASSERT_EQ(f.m_Target.get(), &r.player.transform());
  cam.transform().SetPosition({10, 5, -8});
  // The target is 0.08 away in x, inside the margin, and 20 away in y, outside it, so one frame
  // shows both behaviours. The next step swaps the axes.
  r.player.transform().SetPosition({10.08f, 25, 0});
  r.Frames(1);
  glm::vec3 c = cam.transform().position();
  EXPECT_FLOAT_EQ(c.x, 10.08f) << "inside the margin: exact";
  EXPECT_NEAR(c.y, 5 + 20 * 10.0f / 120, 1e-3f) << "outside: quick vertical ease";
  EXPECT_FLOAT_EQ(c.z, -8);
  r.player.transform().SetPosition({20.08f, c.y + 0.05f, 0});
  r.Frames(1);
  c = cam.transform().position();
  // The horizontal rate is the frame time divided by 10, so a gap of 10 closes by only about 0.008
  // in a frame.
  EXPECT_NEAR(c.x, 10.08f + 10 * (1.0f / 120) / 10, 1e-4f) << "slow horizontal ease";
  EXPECT_FLOAT_EQ(c.y, r.player.transform().position().y);
}

TEST(CameraDeadZone, ZeroDampTimeSnapsAndANegativeOneHoldsStill) {
  // Both rates are clamped to 0..1: with 0 the horizontal one would divide by zero and snaps instead;
  // a negative damp time gives negative rates, so the camera stays where it is outside the margin.
  struct Case {
    float damp, x, y;
  };
  // Damp time divides the horizontal rate but multiplies the vertical one. With 0, x therefore
  // jumps to 50 while y has rate 0 and stays at 0; with -2 both rates clamp to 0.
  for (const Case c : {Case{0, 50, 0}, Case{-2, 0, 0}}) {
    CameraRace r;
    rl::GameObject& cam = r.s.CreateObject("cam2");
    auto& f = cam.AddComponent<smootFollow2D>();
    f.m_DampTime = c.damp;
    r.player.transform().SetPosition({50, 3, 0});
    r.Frames(2);
    EXPECT_FLOAT_EQ(cam.transform().position().x, c.x) << c.damp;
    EXPECT_FLOAT_EQ(cam.transform().position().y, c.y) << c.damp;
  }
}

} // namespace
