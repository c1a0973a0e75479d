// The finish line: who is counted in which order, the player's place on the result board, the place
// timers, and the end of the race.
#include <string>

#include "world/progress_fixture.h"
#include "world/race_progress/progress_rules.h"

namespace world_test {
namespace {

bool Logged(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines) {
    if (l == line) return true;
  }
  return false;
}

/// The car going over the line: the player (car < 0) or computer car `car`. A car that is named again
/// backs up behind the line and crosses it once more.
struct Crossing {
  int car;
};
constexpr Crossing kPlayer{-1};

struct CrossingCase {
  const char* what;
  int mode;
  std::vector<int> carIDs; // one computer car per entry
  std::vector<Crossing> order;
  int counted;     // finishcounter after the last crossing
  int playerPlace; // 0: the player never crossed
  std::vector<std::string> logs;
};

TEST(ProgressFinish, CrossingsCountEachCarOnceAndThePlayerGetsItsTruePlace) {
  const std::vector<CrossingCase> cases = {
      {"battle: two cars ahead put the player third",
       2,
       {3, 5, 7},
       {{0}, {1}, kPlayer, {2}},
       4,
       3,
       {"1. Arabanın ID'si3", "2. Arabanın ID'si5", "4. Arabanın ID'si7"}},
      {"battle: the player wins; a car with carID 0 after it is counted",
       2,
       {0, 4},
       {kPlayer, {0}, {1}},
       3,
       1,
       {"2. Arabanın ID'si0", "3. Arabanın ID'si4"}},
      {"battle: the player second is logged",
       2,
       {6, 2},
       {{0}, kPlayer},
       2,
       2,
       {"1. Arabanın ID'si6", "2. Araba Player"}},
      {"battle: cars with indexes of ten and more count",
       2,
       {10, 14, 23},
       {{0}, {1}, {2}, kPlayer},
       4,
       4,
       {"1. Arabanın ID'si10", "2. Arabanın ID'si14", "3. Arabanın ID'si23"}},
      {"battle: a car rocking over the line five times counts once",
       2,
       {4},
       {{0}, {0}, {0}, {0}, {0}, kPlayer},
       2,
       2,
       {"1. Arabanın ID'si4"}},
      {"battle: two cars rocking over the line by turns",
       2,
       {1, 2},
       {{0}, {1}, {0}, {1}, {0}, {1}, {0}, kPlayer},
       3,
       3,
       {"2. Arabanın ID'si2"}},
      {"battle: a car crossing again after another was counted is not counted again",
       2,
       {1, 2},
       {{0}, {1}, {0}, kPlayer},
       3,
       3,
       {}},
      {"battle: cars sharing one carID are still two cars",
       2,
       {0, 0, 0},
       {{0}, {1}, {2}, kPlayer},
       4,
       4,
       {"3. Arabanın ID'si0"}},
      {"vs: the car ahead puts the player second", 1, {5}, {{0}, {0}, kPlayer}, 2, 2, {}},
      {"vs: the player wins, the car is counted after", 1, {0}, {kPlayer, {0}}, 2, 1, {}},
      {"vs: a car crossing alone does not end the race", 1, {5}, {{0}}, 1, 0, {}},
      {"race mission: a car crossing first neither counts nor ends it", 6, {5}, {{0}, kPlayer}, 0, 0, {}},
  };
  for (const CrossingCase& c : cases) {
    SCOPED_TRACE(c.what);
    FinishLine w(c.mode);
    prefs::SetInt("Tur", c.mode == 6 ? 2 : 0);
    prefs::SetString("OyuncuAdi", "RIDER");
    prefs::SetInt("Varsayilan_kar", 5);
    std::vector<rl::GameObject*> cars;
    for (int id : c.carIDs) cars.push_back(&w.Car(id));
    rl::LogCapture::Take();
    for (const Crossing& x : c.order) w.Cross(x.car < 0 ? *w.player : *cars[static_cast<size_t>(x.car)]);
    const auto lines = rl::LogCapture::Take();
    EXPECT_EQ(w.line->finishcounter, c.counted);
    for (const std::string& l : c.logs) EXPECT_TRUE(Logged(lines, l)) << l;
    EXPECT_EQ(w.line->once, c.playerPlace == 0 && c.mode != 6);
    if (c.mode != 6) EXPECT_EQ(w.line->playerPlace, c.playerPlace);
    const auto& board = c.mode == 2 ? w.battle : w.vs;
    if (c.mode == 6 || c.playerPlace == 0) {
      for (int shown : FinishLine::Shown(board)) EXPECT_EQ(shown, -1) << "no board is filled";
      continue;
    }
    const std::vector<int> shown = FinishLine::Shown(board);
    for (size_t r = 0; r < shown.size(); ++r) {
      if (static_cast<int>(r) == c.playerPlace - 1) {
        EXPECT_EQ(shown[r], 5) << "the player's own character in its row";
        EXPECT_EQ(board.names[r]->text(), "RIDER");
      } else {
        EXPECT_GE(shown[r], 0) << "one computer driver's picture in row " << r + 1;
        EXPECT_EQ(board.names[r]->text(), "");
      }
    }
  }
}

TEST(ProgressFinish, ThePlayersCrossingEndsTheRaceAfterOneAndAHalfRealSeconds) {
  for (const int mode : {1, 2, 6}) {
    SCOPED_TRACE(mode);
    FinishLine w(mode);
    prefs::SetInt("Tur", 2);
    rl::AudioSource& music = w.s->CreateObject("music").AddComponent<rl::AudioSource>();
    music.clip = rl::GetClip("music1");
    music.loop = true;
    music.Play();
    // Slow motion must not stretch the wait: it counts real time.
    rl::Time::SetTimeScale(0.1f);
    w.Cross(*w.player);
    EXPECT_FALSE(w.canvas->GetComponent<rl::Canvas>()->enabled()) << "the HUD goes at once";
    auto* sound = w.gate->GetComponent<rl::AudioSource>();
    EXPECT_TRUE(sound->enabled());
    EXPECT_TRUE(sound->isPlaying());
    w.Seconds(1.4f);
    EXPECT_FALSE(w.race->finished);
    EXPECT_FALSE(truckk_yeni::finishFren);
    w.Seconds(0.15f);
    EXPECT_TRUE(w.race->finished);
    EXPECT_TRUE(truckk_yeni::finishFren);
    EXPECT_FALSE(music.isPlaying()) << "every sound stops";
    rl::Time::SetTimeScale(1);
    // Crossing again changes nothing.
    w.race->finished = false;
    w.Cross(*w.player);
    w.Seconds(2);
    EXPECT_FALSE(w.race->finished);
  }
}

TEST(ProgressFinish, PlaceTimersRunFromGoAndFreezeAtEachCountedCrossing) {
  FinishLine w(2);
  rl::GameObject &a = w.Car(1), &b = w.Car(2), &c = w.Car(3);
  w.Seconds(3); // the countdown: no place is timed yet
  for (float t : {w.race->t1, w.race->t2, w.race->t3, w.race->t4}) EXPECT_EQ(t, 0);
  w.race->isgas = true; // "GO"
  w.Seconds(10);
  w.Cross(a);
  w.Seconds(5);
  w.Cross({&b, w.player});
  w.Seconds(2);
  EXPECT_NEAR(w.race->t1, 10, 0.05f) << "the first car's time, without the countdown";
  EXPECT_NEAR(w.race->t2, 15, 0.05f);
  EXPECT_NEAR(w.race->t3, 15, 0.05f) << "the player's";
  EXPECT_NEAR(w.race->t4, 17, 0.05f) << "still running";
  w.Cross(c);
  w.Seconds(1);
  EXPECT_NEAR(w.race->t4, 17, 0.05f);
}

/// A car of the race as a free body: a 1 m box chassis, its centre (dx, y) from the foot of the line,
/// moving at v from the first physics step.
rl::GameObject& Thrown(FinishLine& w, const char* tag, glm::vec2 from, glm::vec2 v, float drag = 0) {
  rl::GameObject& root = w.Root(std::string(tag) + "Thrown", tag, 3);
  root.transform().SetPosition({w.LineX() + from.x, from.y, 0});
  auto& body = root.AddComponent<rl::Rigidbody>();
  body.SetUseGravity(false);
  body.SetDrag(drag);
  body.SetVelocity({v, 0});
  w.Collider(root, "Chassis");
  if (root.CompareTag("Player"))
    w.race->player = &root;
  else
    w.race->_2PModeBotCar = &root;
  return root;
}

TEST(ProgressFinish, ACarIsCountedWhenItsChassisPassesTheLineHoweverHighOrFast) {
  struct Case {
    const char* what;
    glm::vec2 from, v;
    float drag;
    int counted;
  };
  const Case cases[] = {
      {"flying 120 m above the line at 100 m/s", {-30, 120}, {100, 0}, 0, 1},
      {"at 190 m/s, 3.8 m a step, past its own length", {-20, 0.5f}, {190, 0}, 0, 1},
      // v / drag = 5 m: it comes to rest with its front half over the line, its chassis not.
      {"slowing to a stop 0.1 m short", {-5.1f, 0.5f}, {10, 0}, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FinishLine w(1);
    rl::GameObject& car = Thrown(w, "yapay", c.from, c.v, c.drag);
    w.Seconds(3);
    EXPECT_EQ(w.line->finishcounter, c.counted);
    EXPECT_TRUE(w.line->once) << "a computer car does not end the race";
    // Pushed on over the line (again, for one counted already), it is counted once in all.
    auto* body = car.GetComponent<rl::Rigidbody>();
    body->SetDrag(0);
    body->SetVelocity({-20, 0, 0});
    w.Seconds(3);
    body->SetVelocity({20, 0, 0});
    w.Seconds(3);
    EXPECT_EQ(w.line->finishcounter, 1);
  }
}

TEST(ProgressFinish, CarsReachingTheLineWithinOneStepAreCountedInTheOrderTheyReachedIt) {
  // The computer car, 2 m behind at 190 m/s, reaches the line 0.53 of the way through the step; the
  // player at 20 m/s 0.75 of the way from 0.3 m behind, or 0.25 of the way from 0.1 m behind.
  struct Case {
    float playerBehind;
    int playerPlace;
  };
  for (const Case c : {Case{0.3f, 2}, Case{0.1f, 1}}) {
    SCOPED_TRACE(c.playerBehind);
    FinishLine w(1);
    Thrown(w, "Player", {-c.playerBehind, 0.5f}, {20, 0});
    Thrown(w, "yapay", {-2, 0.5f}, {190, 0});
    w.Steps(2);
    EXPECT_EQ(w.line->finishcounter, 2) << "both crossed in the first step";
    EXPECT_EQ(w.line->playerPlace, c.playerPlace);
  }
}

TEST(PlaceTimeText, SecondsKeepTwoDigits) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (const Case c : {Case{0, "0:00.00"}, Case{5.3f, "0:05.30"}, Case{65.3f, "1:05.30"}, Case{75.5f, "1:15.50"},
                       Case{59.999f, "1:00.00"}, Case{600, "10:00.00"}, Case{-1, "0:00.00"}}) {
    EXPECT_EQ(race_progress::PlaceTimeText(c.seconds), c.text) << c.seconds;
  }
}

} // namespace
} // namespace world_test
