// Analytics and push start-up: the dependency check completes on a worker, and its result reaches the
// scene and the log only through the main thread's queue; each service starts once per process.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/engine.h"
#include "platform/log.h"
#include "services/desktop_analytics.h"
#include "services/desktop_push.h"
#include "services/main_thread_queue.h"
#include "services/my_analytics_controller.h"
#include "services/my_push_controller.h"

namespace {

constexpr float kFrame = 1.0f / 120;

/// Completes the check on its own thread when the test says so, and records the threads involved.
struct HeldSdk final : analytics::AnalyticsSdk {
  // Destroying a std::thread that is still joinable ends the program, so a worker left over is
  // joined first.
  ~HeldSdk() override {
    if (worker.joinable()) worker.join();
  }
  void CheckAndFixDependenciesAsync(std::function<void(analytics::DependencyStatus)> done) override {
    ++checks;
    pending = std::move(done);
  }
  bool DefaultInstance() override {
    instanceThread = std::this_thread::get_id();
    ++instances;
    return true;
  }
  // Needs a check to have been asked for, since pending is called as it is. The join before
  // returning means the worker has finished, so the test reads its effects without a race, and
  // whatever has not happened by then is left to a later frame.
  void CompleteOnWorker(analytics::DependencyStatus s) {
    worker = std::thread([this, s] { pending(s); });
    worker.join();
  }
  std::function<void(analytics::DependencyStatus)> pending;
  std::thread worker;
  int checks = 0;
  int instances = 0;
  std::thread::id instanceThread;
};

class ServicesStartup : public ::testing::Test {
protected:
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    // Both scenes share these two objects, so their counters would show a second start after a
    // load.
    sdk = std::make_shared<HeldSdk>();
    push = std::make_shared<DesktopPush>();
    auto build = [this](rl::Scene& s) {
      rl::GameObject& o = s.CreateObject("Services");
      o.AddComponent<MyAnalyticsController>().sdk = sdk;
      auto& p = o.AddComponent<MyPushController>();
      p.sdk = push;
      p.applicationId = "0f8e2d6c-4b1a-4c3e-9d7f-2a5b8c1e6f09";
    };
    engine.RegisterScene(1, "One", build);
    engine.RegisterScene(2, "Two", build);
    ASSERT_TRUE(engine.LoadSceneNow(1));
    engine.Frame(kFrame);
  }
  static int CountLogged(const std::string& text) {
    int n = 0;
    // Each matching line adds 1. The lines are taken out of the log, so the next call counts only
    // newer ones.
    for (const auto& l : rl::LogCapture::Take()) n += l.find(text) != std::string::npos;
    return n;
  }
  std::shared_ptr<HeldSdk> sdk;
  std::shared_ptr<DesktopPush> push;
  rl::Engine engine;
};

TEST_F(ServicesStartup, TheCheckCompletesOnAWorkerAndActsOnTheMainThread) {
  ASSERT_EQ(sdk->checks, 1);
  auto* c = engine.activeScene()->FindObjectOfType<MyAnalyticsController>();
  rl::LogCapture::Take();
  sdk->CompleteOnWorker(analytics::DependencyStatus::Available);
  // The worker has already ended here and no frame has run, so a change seen now would have been
  // made off the main thread.
  EXPECT_FALSE(c->completed()) << "the worker touched the component";
  EXPECT_EQ(sdk->instances, 0);
  EXPECT_EQ(CountLogged("Analytics"), 0) << "the worker wrote the log";
  engine.Frame(kFrame);
  EXPECT_TRUE(c->completed());
  EXPECT_EQ(sdk->instances, 1);
  EXPECT_EQ(sdk->instanceThread, std::this_thread::get_id());
  EXPECT_EQ(CountLogged("Analytics: started"), 1);
}

TEST_F(ServicesStartup, AFailedCheckIsLoggedWithItsStatusAndTheGameGoesOn) {
  rl::LogCapture::Take();
  sdk->CompleteOnWorker(analytics::DependencyStatus::UnavailableMissing);
  engine.Frame(kFrame);
  EXPECT_EQ(CountLogged("Analytics: could not resolve all dependencies: missing"), 1);
  EXPECT_EQ(sdk->instances, 0);
}

TEST_F(ServicesStartup, EachServiceStartsOncePerProcess) {
  EXPECT_EQ(push->initializations(), 1);
  EXPECT_EQ(push->applicationId(), "0f8e2d6c-4b1a-4c3e-9d7f-2a5b8c1e6f09");
  engine.LoadScene(2);
  engine.Frame(kFrame);
  engine.Frame(kFrame);
  EXPECT_EQ(engine.activeScene()->name(), "Two");
  EXPECT_EQ(push->initializations(), 1);
  EXPECT_EQ(sdk->checks, 1);
}

TEST_F(ServicesStartup, AResultForAControllerThatIsGoneIsDropped) {
  engine.LoadScene(2); // the first controller goes with its scene
  engine.Frame(kFrame);
  rl::LogCapture::Take();
  // Scene Two's controller starts no second check, so pending is still the callback of the
  // controller that is gone; running it must neither reach that object nor create an instance.
  sdk->CompleteOnWorker(analytics::DependencyStatus::Available);
  engine.Frame(kFrame);
  EXPECT_EQ(sdk->instances, 0);
  EXPECT_EQ(CountLogged("Analytics"), 0);
}

// The desktop stand-in really completes on another thread.
TEST(DesktopAnalyticsSdk, CompletesOnAWorkerThread) {
  std::atomic<bool> done{false};
  // A plain variable written on the worker; it can be read after the block because the join in
  // between orders the two.
  std::thread::id seen;
  {
    DesktopAnalytics a(analytics::DependencyStatus::UnavailableDisabled);
    a.CheckAndFixDependenciesAsync([&](analytics::DependencyStatus s) {
      seen = std::this_thread::get_id();
      EXPECT_EQ(s, analytics::DependencyStatus::UnavailableDisabled);
      done = true;
    });
  } // joins
  EXPECT_TRUE(done);
  EXPECT_NE(seen, std::this_thread::get_id());
}

TEST(DependencyStatusNames, ReadBackAndUnknownIsOther) {
  for (auto s : {analytics::DependencyStatus::Available, analytics::DependencyStatus::UnavailableDisabled,
                 analytics::DependencyStatus::UnavailableInvalid, analytics::DependencyStatus::UnavailableMissing,
                 analytics::DependencyStatus::UnavailableOther}) {
    EXPECT_EQ(analytics::StatusFromName(analytics::StatusName(s)), s);
  }
  // The enumerator's spelling is not the name StatusName gives, so it counts as unknown, and an
  // unknown name reads as unavailable, not as available.
  EXPECT_EQ(analytics::StatusFromName("Available"), analytics::DependencyStatus::UnavailableOther);
}

TEST(MainThreadQueueTest, WorkPostedFromManyThreadsRunsOnceInOrderPerThread) {
  MainThreadQueue q;
  std::vector<int> seen[4];
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      // The job runs inside Drain on the main thread, so each plain vector has one writer although
      // four threads post. t and i are captured by value because the loops move on before the job
      // runs.
      for (int i = 0; i < 500; ++i) q.Post([&, t, i] { seen[t].push_back(i); });
    });
  }
  // Drain returns how many jobs it ran; 4 threads times 500 jobs make 2000. A lost job would show
  // as a loop that does not end.
  int ran = 0;
  while (ran < 2000) ran += q.Drain(); // main thread drains while the workers post
  for (auto& th : threads) th.join();
  // With the workers joined nothing more can be posted, so 0 means that no surplus job was
  // waiting.
  EXPECT_EQ(q.Drain(), 0);
  EXPECT_TRUE(q.empty());
  for (const auto& s : seen) {
    ASSERT_EQ(s.size(), 500u);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(s[i], i);
  }
}

} // namespace
