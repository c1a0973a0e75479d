/*
 * Counts nested feeds in one shared depth and passes only the outermost one's event to the
 * engine's recorder.
 */
#include "platform/replay/replay_tap.h"

#include "platform/engine.h"
#include "platform/replay_recorder.h"

namespace rl::replay_tap {
namespace {
int g_depth = 0; // feeds on the stack
} // namespace

Feed::Feed(const InputEvent& e) {
  // The count rises even on this early return, because the destructor lowers it for every Feed.
  if (g_depth++ > 0) return;
  const Engine* engine = Engine::TryGet();
  if (engine && engine->recorder() && engine->inInputStep()) engine->recorder()->Heard(e);
}

Feed::~Feed() { --g_depth; }

} // namespace rl::replay_tap
