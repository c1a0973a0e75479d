/*
 * Logs an exception that escapes a coroutine's body and stops it from reaching whoever resumed the
 * coroutine.
 */
#include "platform/coroutine.h"

#include <exception>

#include "platform/log.h"

namespace rl {

void Task::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log(std::string("A timed sequence stopped on an exception: ") + e.what());
  } catch (...) {
    Log("A timed sequence stopped on an exception.");
  }
}

} // namespace rl
