/*
 * Keeps the store access here, so the header's rules depend on their arguments alone.
 */
#include "world/terrain/terrain_rules.h"

#include "foundation/prefs.h"

namespace world {

Mode ReadMode() { return {prefs::GetInt(prefs::keys::Oyun_modu), prefs::GetInt(prefs::keys::Tur)}; }

} // namespace world
