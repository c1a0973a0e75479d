/*
 * Registers the record's two references for binding, under their own names.
 */
#include "world/terrain/level_ic.h"

void level_ic::Bind(rl::Binder<level_ic>& b) { b.field("bas", &level_ic::bas).field("son", &level_ic::son); }
