/*
 * Keeps the distance label current and pays milestones in single mode. LateUpdate records the
 * player's x in sayi; FixedUpdate repairs the saved milestone once, compares sayi with it, calls
 * PayMilestone when it is reached and then writes the label. The milestone and bonus live in the
 * preferences, so they carry over from one run to the next.
 */
#include "world/race_progress/mesafe_uzun.h"

#include <cmath>
#include <string>

#include "foundation/prefs.h"
#include "foundation/scene_names.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "world/race_link.h"
#include "world/race_progress/progress_rules.h"
#include "world/terrain/terrain_rules.h"

namespace {

namespace keys = prefs::keys;

// Guards each use of the scene value as a table index: maps 1 to 5 become entries 0 to 4.
bool IsMap(int s) { return s >= 1 && s <= 5; }

void Show(rl::Text* label, const std::string& text) {
  if (!label) return;
  label->SetText(text);
  // The animation is optional; a label without one just gets its text.
  if (auto* anim = label->gameObject().GetComponent<rl::Animation>()) anim->Play();
}

} // namespace

void mesafe_uzun::Start() {
  if (!canvas) canvas = scene().Find(names::Canvas);
}

void mesafe_uzun::LateUpdate() {
  const rl::GameObject* player = race_link::Player(canvas);
  // With no player or no child, sayi keeps its last value.
  if (player && player->transform().childCount() > 0)
    sayi = static_cast<int>(std::trunc(player->transform().GetChild(0)->position().x));
}

/// A store that never went through the first run (or was edited) can hold a milestone below the map's
/// first one, 0 most often: every step would then pay a milestone from the start line on. Such a milestone
/// is taken as the map's first, and a negative bonus as none.
void mesafe_uzun::RepairMilestone(int map) {
  if (repaired_) return;
  repaired_ = true;
  const race_progress::MilestoneRow& row = race_progress::kMilestones[static_cast<size_t>(map - 1)];
  const auto milestoneKey = keys::kLaspositionmap[map - 1];
  const auto bonusKey = keys::kDistancecoinmap[map - 1];
  // On map 1 a saved 0 becomes 200, while a saved 450 is progress already made and stays.
  if (prefs::GetInt(milestoneKey) < row.first) {
    rl::Log("mesafe_uzun: " + std::string(milestoneKey) + " was " + std::to_string(prefs::GetInt(milestoneKey)) +
            ", below the map's first milestone; it starts again at " + std::to_string(row.first) + ".");
    prefs::SetInt(milestoneKey, row.first);
  }
  if (prefs::GetInt(bonusKey) < 0) {
    rl::Log("mesafe_uzun: " + std::string(bonusKey) + " was negative; it starts again at 0.");
    prefs::SetInt(bonusKey, 0);
  }
}

void mesafe_uzun::FixedUpdate() {
  const int s = race_link::SceneVal(canvas);
  // Has to precede the milestone test below, which would otherwise pay on an unrepaired value.
  if (IsMap(s)) RepairMilestone(s);
  const rl::GameObject* chassis = race_link::Chassis(canvas);
  // Feeds the label only, while the milestone test goes by sayi. The fraction is dropped, so 123.9
  // shows as 123, and a missing chassis shows 0.
  const int d =
      chassis ? static_cast<int>(std::trunc(chassis->transform().position().x - race_link::StartX(canvas))) : 0;
  // Milestones reward the endless run only, and only while it lasts.
  const bool live = race_link::Running(canvas) && !race_link::RunOver(canvas);
  // At most one milestone is paid per physics step; if sayi is already past the next one too, the
  // following step pays it.
  if (IsMap(s) && live && world::IsSingle(world::ReadMode()) && sayi >= prefs::GetInt(keys::kLaspositionmap[s - 1]))
    PayMilestone(s);
  auto* label = GetComponent<rl::Text>();
  // Milestones are handled above this return, so they are paid even on an object without a Text.
  if (!label) return;
  if (IsMap(s)) {
    // Read again rather than reused, so a milestone moved in this step shows at once.
    label->SetText(std::to_string(d) + " M / " + std::to_string(prefs::GetInt(keys::kLaspositionmap[s - 1])) + " M ");
  } else {
    label->SetText(std::to_string(d) + " M");
  }
}

void mesafe_uzun::PayMilestone(int map) {
  const race_progress::MilestoneRow& row = race_progress::kMilestones[static_cast<size_t>(map - 1)];
  // Moving the saved milestone on is what stops a second payment: on map 1 it goes from 200 to
  // 450, and the test fails until sayi reaches 450.
  const int milestone = prefs::AddInt(keys::kLaspositionmap[map - 1], row.step);
  // The bonus is saved and raised by row.bonus at each milestone, so it grows instead of staying
  // fixed.
  const int bonus = prefs::AddInt(keys::kDistancecoinmap[map - 1], row.bonus);
  Show(distanceCompletedText, "Distance Completed! Bonus: +" + std::to_string(bonus));
  Show(travelDistanceText, "Travel Distance: " + std::to_string(milestone) + " mt");
  race_link::AddDistanceCoins(canvas, bonus);
}

void mesafe_uzun::Bind(rl::Binder<mesafe_uzun>& b) {
  b.field("canvas", &mesafe_uzun::canvas, rl::Null::Allowed)
      .field("sayi", &mesafe_uzun::sayi)
      .field("distanceCompletedText", &mesafe_uzun::distanceCompletedText)
      .field("travelDistanceText", &mesafe_uzun::travelDistanceText);
}
