// Tweens (scale, local rotation, position shake) and the named animation clips.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/mathf.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace {

// Steps a real engine at a fixed 120 frames a second and checks tweens and clips partway and after
// their end. Each test starts an animation on a transform, advances frames through Run, then reads
// the transform back, so a check depends on the number of frames run before it. Partway checks use
// loose bounds, while most end checks demand the exact resting value.
class TweenTest : public ::testing::Test {
protected:
  void Run(float seconds) {
    // Rounded, not truncated: a product such as 0.35f * 120 may land just under 42 and would
    // otherwise lose a frame.
    const int n = static_cast<int>(std::lround(seconds * 120));
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 120);
  }
  // Declaration order matters: s is initialised from engine and t from s.
  rl::Engine engine;
  rl::Scene& s = engine.NewEmptyScene();
  rl::Transform& t = s.CreateObject("Target").transform();
};

TEST_F(TweenTest, ScaleAndRotateEndExactlyOnTarget) {
  rl::Tween::DOScale(t, 2, 0.5f);
  rl::Tween::DOLocalRotate(t, {0, 0, 90}, 0.25f);
  Run(0.125f);
  EXPECT_GT(t.localScale().x, 1.0f);
  EXPECT_LT(t.localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(t.localScale().y, t.localScale().x) << "uniform";
  // 30 frames in all, 0.25 s: the rotation is due to end while the scale is only halfway.
  Run(0.125f);
  EXPECT_NEAR(t.localEulerAngles().z, 90, 1e-3);
  EXPECT_FALSE(rl::Tween::IsTweening(t, rl::TweenProperty::LocalRotation));
  EXPECT_TRUE(rl::Tween::IsTweening(t, rl::TweenProperty::Scale));
  Run(0.5f);
  EXPECT_EQ(t.localScale(), glm::vec3(2));
  EXPECT_FALSE(rl::Tween::IsTweening(t, rl::TweenProperty::Scale));
}

TEST_F(TweenTest, TweensRunOnScaledTime) {
  rl::Time::SetTimeScale(0.5f);
  rl::Tween::DOScale(t, 3, 0.5f);
  Run(0.5f);
  EXPECT_TRUE(rl::Tween::IsTweening(t, rl::TweenProperty::Scale));
  // 60 + 61 frames at half speed make about 0.504 s of scaled time, just past the tween's 0.5 s.
  Run(0.51f);
  EXPECT_EQ(t.localScale(), glm::vec3(3));
  rl::Time::SetTimeScale(1);
}

TEST_F(TweenTest, ANewTweenOnTheSamePropertyReplacesTheRunningOne) {
  rl::Tween::DOScale(t, 5, 1);
  rl::Tween::DOLocalRotate(t, {0, 0, 45}, 1);
  Run(0.25f);
  rl::Tween::DOScale(t, 0.5f, 0.25f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.5f);
  // Runs past the first tween's 1 s, so a survivor would have pulled the scale to 5.
  Run(1);
  EXPECT_FLOAT_EQ(t.localScale().x, 0.5f) << "the first scale tween is gone";
  EXPECT_NEAR(t.localEulerAngles().z, 45, 1e-3) << "the rotation was not replaced";
}

TEST_F(TweenTest, ShakeMovesAndComesBackToWhereItStarted) {
  const glm::vec3 start{3, 4, 5};
  t.SetLocalPosition(start);
  rl::Tween::DOShakePosition(t, 0.5f, 2, 10, 90, true);
  float furthest = 0;
  // 59 frames, one short of the 60 that 0.5 s takes, so the shake is still running when the next
  // one starts.
  for (int i = 0; i < 59; ++i) {
    engine.Frame(1.0f / 120);
    const glm::vec3 d = t.localPosition() - start;
    furthest = std::max(furthest, glm::length(d));
    EXPECT_LE(glm::length(d), 2.0f + 1e-4f);
    EXPECT_FLOAT_EQ(d.z, 0);
  }
  // Without this, a shake that never moved would pass the bounds above.
  EXPECT_GT(furthest, 0.5f);
  // A second shake in mid-flight shakes about the same resting place.
  rl::Tween::DOShakePosition(t, 0.3f, 1);
  Run(0.35f);
  // Exact equality: had the second shake taken the displaced position as its rest, it would end
  // off start.
  EXPECT_EQ(t.localPosition(), start);
  EXPECT_FALSE(rl::Tween::IsTweening(t, rl::TweenProperty::PositionShake));
  // Killed, a shake puts the object back too.
  rl::Tween::DOShakePosition(t, 1, 1);
  Run(0.1f);
  rl::Tween::Kill(t);
  EXPECT_EQ(t.localPosition(), start);
}

TEST_F(TweenTest, ADestroyedTransformEndsItsTweens) {
  rl::GameObject& o = s.CreateObject("Gone");
  rl::Tween::DOScale(o.transform(), 2, 1);
  rl::Tween::DOShakePosition(o.transform(), 1);
  Run(0.1f);
  s.Destroy(o);
  Run(1.5f); // would touch freed memory if tweens held plain pointers
  SUCCEED();
}

TEST_F(TweenTest, AnimationClipsEndWhereTheObjectRests) {
  rl::GameObject& panel = s.CreateObject("Panel");
  panel.AddComponent<rl::RectTransform>();
  auto& group = panel.AddComponent<rl::CanvasGroup>();
  auto& anim = panel.AddComponent<rl::Animation>();
  anim.duration = 0.5f;
  // Rest values unlike the defaults, so a clip that resets to scale 1 or the origin fails.
  panel.transform().SetLocalScale(glm::vec3(2));
  panel.transform().SetLocalPosition({10, 20, 0});
  const struct {
    const char* clip;
    std::function<void()> midway;
  } clips[] = {
      {"pop", [&] { EXPECT_NE(panel.transform().localScale().x, 2.0f); }},
      {"slide_in", [&] { EXPECT_NE(panel.transform().localPosition().x, 10.0f); }},
      {"fade",
       [&] {
         EXPECT_GT(group.alpha, 0.0f);
         EXPECT_LT(group.alpha, 1.0f);
       }},
  };
  for (const auto& c : clips) {
    anim.Play(c.clip);
    EXPECT_TRUE(anim.isPlaying());
    Run(0.2f);
    c.midway();
    anim.Play(c.clip); // the same clip again carries on
    // 24 + 37 frames just exceed the clip's 60; had the second Play restarted it, it would still
    // be playing here.
    Run(0.31f);
    EXPECT_FALSE(anim.isPlaying()) << c.clip;
    EXPECT_EQ(panel.transform().localScale(), glm::vec3(2)) << c.clip;
    EXPECT_EQ(panel.transform().localPosition(), glm::vec3(10, 20, 0)) << c.clip;
    EXPECT_FLOAT_EQ(group.alpha, 1) << c.clip;
  }
  // A shrink ends at exactly nothing and stays there, stopped or not.
  anim.Play("shrink");
  Run(0.2f);
  EXPECT_GT(panel.transform().localScale().x, 0.0f);
  EXPECT_LT(panel.transform().localScale().x, 2.0f);
  Run(0.31f);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_EQ(panel.transform().localScale(), glm::vec3(0));
  // Stopping a finished shrink must not bring back the old scale.
  anim.Stop();
  EXPECT_EQ(panel.transform().localScale(), glm::vec3(0));
  panel.transform().SetLocalScale(glm::vec3(2));
  // A pulse beats until stopped, then rests at the base scale.
  anim.Play("pulse");
  // Four times the 0.5 s duration, so a clip that did not repeat would be over.
  Run(2);
  EXPECT_TRUE(anim.isPlaying());
  anim.Stop();
  EXPECT_EQ(panel.transform().localScale(), glm::vec3(2));
  // Fading a plain image uses its own alpha.
  rl::GameObject& icon = s.CreateObject("Icon");
  auto& img = icon.AddComponent<rl::Image>();
  auto& fade = icon.AddComponent<rl::Animation>();
  fade.Play("fade");
  // Checked before any frame runs: Play itself applies the clip's first value.
  EXPECT_FLOAT_EQ(img.color.a, 0);
  Run(0.6f);
  EXPECT_FLOAT_EQ(img.color.a, 1);
}

} // namespace
