/*
 * Changes transforms and interface alpha over time in two independent ways. Tween's functions
 * store items in a TweenSystem belonging to the scene, which advances them after the fixed steps
 * and drops those that are finished or whose target is gone. Animation is a component that
 * advances itself in Update, playing one named clip relative to the values it captured when the
 * clip began. Neither knows of the other, so both can write the same transform.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/log.h"
#include "platform/mathf.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace rl {
namespace {

// The easing curves take u from 0 to 1. The Out curves start fast and settle: OutQuad(0.5) is
// 0.75.
float OutQuad(float u) { return 1 - (1 - u) * (1 - u); }
float OutCubic(float u) { return 1 - (1 - u) * (1 - u) * (1 - u); }
float InCubic(float u) { return u * u * u; }
// Starts at 0 and ends at 1 but overshoots on the way: OutBack(0.5) is about 1.09.
float OutBack(float u) {
  constexpr float c1 = 1.70158f, c3 = c1 + 1;
  const float v = u - 1;
  return 1 + c3 * v * v * v + c1 * v * v;
}

// An empty target marks an item as finished; Prune then removes it.
struct Item {
  Ref<Transform> target;
  TweenProperty property = TweenProperty::Scale;
  float duration = 0;
  float elapsed = 0;
  glm::vec3 fromScale{1.0f};
  float toScale = 1;
  glm::quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0};
  glm::vec3 origin{0.0f};           // shake: where it starts and ends
  std::vector<glm::vec3> waypoints; // shake: offsets from origin, the last one zero
};

/// Runs its scene's tweens once per frame, before the frame's updates.
class TweenSystem final : public SceneSystem {
public:
  explicit TweenSystem(Scene&) {}

  // Shakes draw from their own source so that cosmetic motion never shifts the game's random draws; one
  // per scene, so a scene's shakes repeat whatever earlier scenes shook.
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(shakeRandom_); }

  void AfterFixedSteps(float) override { Advance(Time::deltaTime()); }

  // The result points into items_, so it must not be kept across a call that adds or prunes items.
  Item* Find(const Transform& t, TweenProperty p) {
    for (Item& i : items_) {
      if (i.target.get() == &t && i.property == p) return &i;
    }
    return nullptr;
  }

  /// Replaces the tween of the same property on the same transform.
  void Add(Item item) {
    // Replacing in place keeps at most one item per transform and property, which lets Find stop
    // at the first match.
    if (Item* old = Find(*item.target, item.property)) {
      *old = std::move(item);
      return;
    }
    items_.push_back(std::move(item));
  }

  // Leaves the transform at its current value; the callers here set the final value themselves.
  void Remove(const Transform& t, TweenProperty p) {
    if (Item* i = Find(t, p)) i->target.reset();
    Prune();
  }

  void Kill(const Transform& t) {
    for (Item& i : items_) {
      if (i.target.get() != &t) continue;
      // A shake is put back at its resting place, while a scale or rotation stays where the tween
      // had brought it.
      if (i.property == TweenProperty::PositionShake) i.target->SetLocalPosition(i.origin);
      i.target.reset();
    }
    Prune();
  }

private:
  static void ApplyAt(Item& i, float u) {
    Transform& t = *i.target;
    switch (i.property) {
      case TweenProperty::Scale:
        t.SetLocalScale(Lerp(i.fromScale, glm::vec3(i.toScale), OutQuad(u)));
        break;
      case TweenProperty::LocalRotation:
        // The end uses the stored target itself, so no rounding from the interpolation remains.
        t.SetLocalRotation(u >= 1 ? i.toRotation : glm::slerp(i.fromRotation, i.toRotation, OutQuad(u)));
        break;
      case TweenProperty::PositionShake: {
        if (u >= 1 || i.waypoints.empty()) {
          t.SetLocalPosition(i.origin);
          break;
        }
        // With four waypoints and u = 0.6, seg is 2.4: the position is 40% of the way from
        // waypoint 1 to waypoint 2.
        const float seg = u * static_cast<float>(i.waypoints.size());
        // Rounding can lift seg to the waypoint count when u is just below 1; the limit keeps k in
        // range.
        const size_t k = std::min(static_cast<size_t>(seg), i.waypoints.size() - 1);
        const glm::vec3 a = k == 0 ? glm::vec3(0.0f) : i.waypoints[k - 1];
        t.SetLocalPosition(i.origin + Lerp(a, i.waypoints[k], seg - static_cast<float>(k)));
        break;
      }
    }
  }

  void Advance(float dt) {
    for (size_t n = 0; n < items_.size(); ++n) {
      Item& i = items_[n];
      if (!i.target) continue;
      i.elapsed += dt;
      const float u = i.duration <= 0 ? 1.0f : Clamp01(i.elapsed / i.duration);
      ApplyAt(i, u);
      // Only marked here, since erasing would shift the items still to be visited; Prune removes
      // them after the loop.
      if (u >= 1) i.target.reset();
    }
    Prune();
  }

  void Prune() {
    std::erase_if(items_, [](const Item& i) { return !i.target; });
  }

  std::vector<Item> items_;
  std::mt19937 shakeRandom_{0x5eed};
};

TweenSystem& SystemOf(Transform& t) { return t.gameObject().scene().system<TweenSystem>(); }

Item MakeItem(Transform& t, TweenProperty p, float duration) {
  Item i;
  i.target.reset(&t);
  i.property = p;
  i.duration = duration;
  return i;
}

} // namespace

void Tween::DOScale(Transform& t, float target, float duration) {
  if (duration <= 0) {
    SystemOf(t).Remove(t, TweenProperty::Scale); // nothing may overwrite the jump later
    t.SetLocalScale(glm::vec3(target));
    return;
  }
  Item i = MakeItem(t, TweenProperty::Scale, duration);
  // The start is the current scale, so a tween that replaces a running one carries on without a
  // jump.
  i.fromScale = t.localScale();
  i.toScale = target;
  SystemOf(t).Add(std::move(i));
}

void Tween::DOLocalRotate(Transform& t, const glm::vec3& degrees, float duration) {
  const glm::quat to = QuatFromEulerDegrees(degrees);
  if (duration <= 0) {
    SystemOf(t).Remove(t, TweenProperty::LocalRotation);
    t.SetLocalRotation(to);
    return;
  }
  Item i = MakeItem(t, TweenProperty::LocalRotation, duration);
  i.fromRotation = t.localRotation();
  // glm::slerp takes the shorter way round, so a turn of 270 degrees runs 90 degrees the other
  // way.
  i.toRotation = to;
  SystemOf(t).Add(std::move(i));
}

void Tween::DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  TweenSystem& sys = SystemOf(t);
  // A shake that replaces a running one keeps the first one's resting place, or the object would creep.
  const Item* running = sys.Find(t, TweenProperty::PositionShake);
  const glm::vec3 origin = running ? running->origin : t.localPosition();
  if (duration <= 0) {
    sys.Remove(t, TweenProperty::PositionShake);
    t.SetLocalPosition(origin);
    return;
  }
  Item i = MakeItem(t, TweenProperty::PositionShake, duration);
  i.origin = origin;
  // vibrato counts waypoints per second: 0.5 s at 10 gives 5. The minimum of two leaves one swing
  // before the closing zero.
  const int n = std::max(2, static_cast<int>(std::lround(duration * static_cast<float>(std::max(vibrato, 1)))));
  // At 0 the swings stay on one line; at 180 the next may go in any direction.
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  float angle = sys.Uniform(0, 360);
  for (int k = 0; k < n - 1; ++k) {
    // With fadeOut and n = 5, the swings shrink through 1, 0.8, 0.6 and 0.4 of the strength.
    const float amp = strength * (fadeOut ? static_cast<float>(n - k) / static_cast<float>(n) : 1.0f);
    const float rad = glm::radians(angle);
    i.waypoints.emplace_back(std::cos(rad) * amp, std::sin(rad) * amp, 0.0f);
    angle += 180 + sys.Uniform(-randomness, randomness); // swing back across the rest point
  }
  i.waypoints.emplace_back(0.0f);
  sys.Add(std::move(i));
}

void Tween::Kill(Transform& t) {
  if (auto* sys = t.gameObject().scene().findSystem<TweenSystem>()) sys->Kill(t);
}

bool Tween::IsTweening(const Transform& t, TweenProperty p) {
  auto* sys = t.gameObject().scene().findSystem<TweenSystem>();
  return sys && sys->Find(t, p) != nullptr;
}

// ---- Animation ----

float* Animation::AlphaTarget() {
  // The first component found wins, in this order; callers look it up afresh instead of keeping
  // the pointer.
  if (auto* g = GetComponent<CanvasGroup>()) return &g->alpha;
  if (auto* i = GetComponent<Image>()) return &i->color.a;
  if (auto* x = GetComponent<Text>()) return &x->color.a;
  return nullptr;
}

void Animation::Play() { Play(clip); }

void Animation::Play(std::string_view clipName) {
  if (clipName != "pulse" && clipName != "pop" && clipName != "slide_in" && clipName != "fade" &&
      clipName != "shrink") {
    LogOnce("anim-" + std::string(clipName), "Animation: no clip named '" + std::string(clipName) + "'.");
    return;
  }
  if (playing_ && current_ == clipName) return;
  // Brings the old clip to its end state first, so the base values below are not read in
  // mid-motion.
  if (playing_) Stop();
  baseScale_ = transform().localScale();
  basePosition_ = transform().localPosition();
  if (float* a = AlphaTarget()) baseAlpha_ = *a;
  current_ = std::string(clipName);
  playing_ = true;
  t_ = 0;
  Apply(0);
}

void Animation::Stop() {
  if (!playing_) return;
  // Must be cleared before Apply, which returns a pulse to its base scale only when nothing is
  // playing.
  playing_ = false;
  Apply(1);
}

void Animation::OnEnable() {
  if (playOnEnable) Play();
}

void Animation::OnDisable() { Stop(); }

void Animation::Update() {
  if (!playing_) return;
  t_ += Time::deltaTime();
  // The floor avoids dividing by zero; a duration of 0 finishes on the first update with any time
  // in it.
  const float len = std::max(duration, 1e-4f);
  if (current_ == "pulse") {
    // A pulse wraps round and runs until stopped; the other clips end themselves below.
    Apply(std::fmod(t_, len) / len);
    return;
  }
  const float u = Clamp01(t_ / len);
  Apply(u);
  if (u >= 1) playing_ = false;
}

void Animation::Apply(float u) {
  Transform& t = transform();
  if (current_ == "pulse") {
    // Half a sine wave per cycle: the base scale at both ends, 8% larger in the middle.
    t.SetLocalScale(baseScale_ * (playing_ ? 1.0f + 0.08f * std::sin(u * 3.14159265f) : 1.0f));
  } else if (current_ == "pop") {
    t.SetLocalScale(baseScale_ * (u >= 1 ? 1.0f : OutBack(u)));
  } else if (current_ == "slide_in") {
    t.SetLocalPosition(basePosition_ + slideOffset * (u >= 1 ? 0.0f : 1 - OutCubic(u)));
  } else if (current_ == "fade") {
    if (float* a = AlphaTarget()) *a = baseAlpha_ * (u >= 1 ? 1.0f : u);
  } else if (current_ == "shrink") {
    // Ends at exactly nothing, which is what effect clean-up waits for.
    t.SetLocalScale(u >= 1 ? glm::vec3(0.0f) : baseScale_ * (1 - InCubic(u)));
  }
}

void Animation::Bind(Binder<Animation>& b) {
  // Play is overloaded, so the cast below picks the version without arguments, which plays the
  // clip field.
  b.field("clip", &Animation::clip)
      .field("playOnEnable", &Animation::playOnEnable)
      .field("duration", &Animation::duration)
      .field("slideOffset", &Animation::slideOffset)
      .property<bool>(
          "isPlaying", +[](const Animation& a) { return a.isPlaying(); }, nullptr)
      .handler("Play", static_cast<void (Animation::*)()>(&Animation::Play))
      .handler("Stop", &Animation::Stop);
}

} // namespace rl
