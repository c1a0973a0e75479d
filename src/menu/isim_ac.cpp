#include "menu/isim_ac.h"

#include "foundation/scene_helpers.h"
#include "platform/random.h"

namespace {

void Fill(const std::vector<rl::Text*>& labels, const std::vector<std::string>& names, int first) {
  for (size_t i = 0; i < labels.size(); ++i) {
    const size_t n = static_cast<size_t>(first) + i;
    safe::SetText(labels[i], n < names.size() ? names[n] : std::string());
  }
}

} // namespace

void isim_ac::Start() {
  // Four consecutive names from a: a is drawn below size - 4, so with exactly four names it is 0.
  const int a = rl::Random::Range(0, static_cast<int>(isimler.size()) - 4);
  Fill(isimler_text_vs, isimler, a);
  Fill(isimler_text_bat, isimler, a);
}

void isim_ac::Bind(rl::Binder<isim_ac>& b) {
  b.field("isimler_text_vs", &isim_ac::isimler_text_vs, rl::Null::Allowed)
      .field("isimler_text_bat", &isim_ac::isimler_text_bat, rl::Null::Allowed);
}
