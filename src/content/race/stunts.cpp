// The race's stunt and hazard interface: the air-time label and its badges, the bonus shown with each flip
// badge, and the sounds the water, wood and boxes of the world play.
#include "content/hazards/hazards.h"
#include "content/kit/ui_kit.h"
#include "content/race/race_build.h"
#include "foundation/scene_names.h"
#include "platform/scene.h"
#include "race/oyunici_class.h"

namespace race_build {

using namespace kit;

namespace {

// air_time grows its badges to this scale, so they are built at 1 / 0.4 of the size they show at.
constexpr float kShown = 0.4f;
constexpr rl::Color kSky{0.35f, 0.85f, 1.0f, 1};

rl::GameObject& Tagged(rl::GameObject& o, const char* tag) {
  o.SetTag(tag);
  return o;
}

/// A badge plate with a headline and, under it, the bonus texts given (each its own child, tagged).
rl::GameObject& Badge(Screen& u, rl::Transform* hud, const char* tag, const char* headline, glm::vec2 at,
                      rl::Color color) {
  const glm::vec2 size = glm::vec2(340, 118) / kShown;
  rl::GameObject& badge = Panel(u.s, hud, tag, {0.5f, 1}, at, size, {0.05f, 0.07f, 0.1f, 0.7f}, 34 / kShown);
  Tagged(badge, tag);
  Label(u.s, &badge.transform(), "Headline", headline, static_cast<int>(46 / kShown), {0.5f, 0.5f}, {0, 18 / kShown},
        {size.x, 64 / kShown}, rl::TextAlign::Center, color);
  badge.transform().SetLocalScale(glm::vec3(0.0f));
  return badge;
}

/// The bonus line of a badge: "+25" under "AIR TIME", and so on.
rl::GameObject& Bonus(Screen& u, rl::GameObject& badge, const char* tag, const char* text) {
  rl::Text& t = Label(u.s, &badge.transform(), tag, text, static_cast<int>(36 / kShown), {0.5f, 0.5f},
                      {0, -30 / kShown}, {320 / kShown, 48 / kShown}, rl::TextAlign::Center, kGold);
  return Tagged(t.gameObject(), tag);
}

// Right of the middle, below the banners under the distance and clear of the vehicle, which the camera
// keeps left of centre: "AIR TIME" with the tier-1 and tier-2 bonuses, and in its place past two seconds
// "BIG AIR!" with the tier-3 one; the flight time under them. x1 and x2 start active (air_time finds them by tag)
// inside the shrunken badge; the reward step switches between them.
void AirTime(Screen& u, rl::Transform* hud) {
  rl::GameObject& airtimex = Badge(u, hud, tags::airtimex, "AIR TIME", {330, -300}, kSky);
  Bonus(u, airtimex, tags::x1, "+25");
  Bonus(u, airtimex, tags::x2, "+50");
  rl::GameObject& bigair = Badge(u, hud, tags::bigair, "BIG AIR!", {330, -300}, {1, 0.55f, 0.2f, 1});
  Bonus(u, bigair, tags::x3, "+75");
  rl::Text& label =
      Label(u.s, hud, "AirTimeLabel", "", 30, {0.5f, 1}, {330, -384}, {260, 40}, rl::TextAlign::Center, kSky);
  Tagged(label.gameObject(), tags::air_time);
}

// What a flip pays, grown in and shrunk away with the flip badge it sits under.
void FlipBonuses(Screen& u) {
  for (rl::GameObject* badge : {u.race._backFlipText, u.race._frontFlipText}) {
    if (!badge) continue;
    Label(u.s, &badge->transform(), "Bonus", "+1000", 34, {0.5f, 0.5f}, {0, -48}, {300, 44}, rl::TextAlign::Center,
          kInk);
  }
}

} // namespace

void BuildStunts(rl::Scene& s, const RaceBuild&) {
  Screen u = ScreenOf(s);
  rl::GameObject* hud = s.FindPath("Canvas/HUD");
  AirTime(u, hud ? &hud->transform() : u.root);
  FlipBonuses(u);
  BuildHazardSounds(s, nullptr);
}

} // namespace race_build
