// The hub delivers by name to live observers, logs its three texts and starts empty in every scene.
#include <gtest/gtest.h>

#include "foundation/notification_center.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

// Counts what reaches it. One handler takes the notification record and the other takes nothing,
// so both forms of delivery are covered.
struct Listener final : rl::Component {
  RL_COMPONENT(Listener)
  int nitro = 0;
  int magnet = 0;
  std::string lastName;
  void OyuniciNitro(const NotificationCenter::Notification& n) {
    ++nitro;
    lastName = n.name;
  }
  void OyuniciMagnet() { ++magnet; }
  // Ties the notification names to the methods; the hub is only given the text, so a name missing
  // here would have no handler to call.
  static void Bind(rl::Binder<Listener>& b) {
    b.handler("OyuniciNitro", &Listener::OyuniciNitro).handler("OyuniciMagnet", &Listener::OyuniciMagnet);
  }
};

class HubTest : public ::testing::Test {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    engine.RegisterScene(1, "One", [](rl::Scene&) {});
    engine.LoadSceneNow(1);
    // Drops whatever loading the scene logged, so that a test sees only its own lines.
    rl::LogCapture::Take();
  }
  // Looks for a whole line equal to the text. Taking the lines also empties the capture, so each
  // call covers only what was logged since the last one, and a second check for the same line
  // would fail.
  static bool Logged(const std::string& text) {
    for (const auto& l : rl::LogCapture::Take()) {
      if (l == text) return true;
    }
    return false;
  }
  // The listener belongs to the active scene, so the reference is good only until its object is
  // destroyed or another scene is loaded.
  Listener& NewListener(const char* name = "l") {
    return engine.activeScene()->CreateObject(name).AddComponent<Listener>();
  }
  rl::Engine engine;
};

TEST_F(HubTest, DeliversToEveryObserverOnceWithRecordOrNothing) {
  NotificationCenter* hub = NotificationCenter::DefaultCenter();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->gameObject().name(), "Default Notification Center");
  EXPECT_EQ(NotificationCenter::DefaultCenter(), hub);
  Listener& a = NewListener("a");
  Listener& b = NewListener("b");
  hub->AddObserver(&a, "OyuniciNitro");
  hub->AddObserver(&a, "OyuniciNitro");     // twice: still one registration
  hub->AddObserver(&b, "OyuniciNitro", &a); // a sender never filters
  hub->AddObserver(&a, "OyuniciMagnet");
  // The sender is b, while b registered with a as the sender it wanted; b still counts one
  // delivery.
  hub->PostNotification(&b, "OyuniciNitro");
  hub->PostNotification(nullptr, "OyuniciMagnet");
  EXPECT_EQ(a.nitro, 1);
  EXPECT_EQ(b.nitro, 1);
  EXPECT_EQ(a.lastName, "OyuniciNitro");
  EXPECT_EQ(a.magnet, 1) << "a handler that takes nothing is called without the record";
  // Three registrations under this name leave two entries, because the repeated one for a was not
  // added.
  EXPECT_EQ(hub->notifications.at("OyuniciNitro").size(), 2u);
}

TEST_F(HubTest, LogsItsThreeTexts) {
  NotificationCenter* hub = NotificationCenter::DefaultCenter();
  Listener& a = NewListener();
  hub->AddObserver(&a, "");
  EXPECT_TRUE(Logged("Null name specified for notification in AddObserver."));
  // The refused registration must not leave a list behind under the empty name.
  EXPECT_TRUE(hub->notifications.empty());
  hub->PostNotification(&a, "");
  EXPECT_TRUE(Logged("Null name sent to PostNotification."));
  // A proper name that nobody registered gets a different text from the empty one, with the name
  // at its end.
  hub->PostNotification(&a, "OyuniciNitro");
  EXPECT_TRUE(Logged("Notify list not found in PostNotification: OyuniciNitro"));
}

TEST_F(HubTest, RemovingTheLastObserverRemovesTheName) {
  NotificationCenter* hub = NotificationCenter::DefaultCenter();
  Listener& a = NewListener();
  hub->RemoveObserver(&a, "OyuniciNitro"); // no list: nothing, no log
  EXPECT_TRUE(rl::LogCapture::Take().empty());
  hub->AddObserver(&a, "OyuniciNitro");
  hub->RemoveObserver(&a, "OyuniciNitro");
  // Removing the last observer by hand erases the name itself, so the next post logs that no list
  // was found. A list emptied by destroyed observers behaves differently: it keeps its name.
  EXPECT_EQ(hub->notifications.count("OyuniciNitro"), 0u);
  hub->PostNotification(&a, "OyuniciNitro");
  EXPECT_TRUE(Logged("Notify list not found in PostNotification: OyuniciNitro"));
}

TEST_F(HubTest, DestroyedObserversAreSkippedThenDropped) {
  NotificationCenter* hub = NotificationCenter::DefaultCenter();
  Listener& gone = NewListener("gone");
  Listener& stays = NewListener("stays");
  hub->AddObserver(&gone, "OyuniciNitro");
  hub->AddObserver(&stays, "OyuniciNitro");
  engine.activeScene()->Destroy(gone.gameObject());
  // Runs a frame after the destroy so that the object is really gone when the notification is
  // posted.
  engine.Frame(0.01f);
  hub->PostNotification(nullptr, "OyuniciNitro");
  EXPECT_EQ(stays.nitro, 1);
  // Posting is what cleans up: the list goes from two entries to one, and the live observer behind
  // the dead one still gets its call.
  EXPECT_EQ(hub->notifications.at("OyuniciNitro").size(), 1u);
  engine.activeScene()->Destroy(stays.gameObject());
  engine.Frame(0.01f);
  rl::LogCapture::Take();
  hub->PostNotification(nullptr, "OyuniciNitro");
  // Stops the test here if the name is gone, since the lookup with at() on the next line would
  // throw.
  ASSERT_EQ(hub->notifications.count("OyuniciNitro"), 1u) << "an emptied list keeps its name";
  EXPECT_TRUE(hub->notifications.at("OyuniciNitro").empty());
  hub->PostNotification(nullptr, "OyuniciNitro");
  EXPECT_TRUE(rl::LogCapture::Take().empty()) << "later posts deliver nothing and log nothing";
}

TEST_F(HubTest, ASceneLoadLeavesAFreshEmptyHub) {
  NotificationCenter* first = NotificationCenter::DefaultCenter();
  first->AddObserver(&NewListener(), "OyuniciNitro");
  engine.LoadSceneNow(1);
  NotificationCenter* second = NotificationCenter::DefaultCenter();
  // Only the contents are checked, not that the pointers differ: the first hub went with its
  // scene, and a new one may be placed at the same address.
  EXPECT_TRUE(second->notifications.empty());
  second->PostNotification(nullptr, "OyuniciNitro");
  EXPECT_TRUE(Logged("Notify list not found in PostNotification: OyuniciNitro"));
}

// Two scenes alive at once (a scene built while another runs): each has its own hub, and what is posted in
// one never reaches an observer of the other.
TEST_F(HubTest, EachSceneHasItsOwnHub) {
  // Built directly and not loaded through the engine, so the fixture's scene stays the active one
  // while both are alive.
  rl::Scene other("Other", 2);
  Listener& here = NewListener("here");
  Listener& there = other.CreateObject("there").AddComponent<Listener>();
  NotificationCenter* mine = NotificationCenter::DefaultCenter(*engine.activeScene());
  NotificationCenter* theirs = NotificationCenter::DefaultCenter(other);
  ASSERT_NE(mine, theirs);
  EXPECT_EQ(&theirs->gameObject().scene(), &other);
  // Asked again after the other scene's hub was made, to show that making it did not change the
  // default.
  EXPECT_EQ(NotificationCenter::DefaultCenter(), mine) << "without a scene: the active one";
  mine->AddObserver(&here, "OyuniciNitro");
  theirs->AddObserver(&there, "OyuniciNitro");

  theirs->PostNotification(nullptr, "OyuniciNitro");
  // Each post raises one count only: theirs gives 0 and 1, then mine gives 1 and 1.
  EXPECT_EQ(here.nitro, 0);
  EXPECT_EQ(there.nitro, 1);
  mine->PostNotification(nullptr, "OyuniciNitro");
  EXPECT_EQ(here.nitro, 1);
  EXPECT_EQ(there.nitro, 1);
  // The name is registered in this scene's hub alone, so posting it through the other must log a
  // missing list instead of finding this one.
  mine->AddObserver(&here, "OyuniciMagnet");
  theirs->PostNotification(nullptr, "OyuniciMagnet");
  EXPECT_TRUE(Logged("Notify list not found in PostNotification: OyuniciMagnet"));
  EXPECT_EQ(here.magnet, 0);
}

TEST_F(HubTest, AHubWhoseObjectWasDestroyedIsMadeAgain) {
  NotificationCenter* first = NotificationCenter::DefaultCenter();
  first->AddObserver(&NewListener(), "OyuniciNitro");
  // Destroys the hub's own object while its scene lives on; from here the first pointer must not
  // be used.
  engine.activeScene()->Destroy(first->gameObject());
  engine.Frame(0.01f);
  NotificationCenter* second = NotificationCenter::DefaultCenter();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(second->notifications.empty());
  // The replacement is kept: asking again returns the same hub, not another new one, or
  // registrations would be lost between calls.
  EXPECT_EQ(NotificationCenter::DefaultCenter(), second);
}

} // namespace
