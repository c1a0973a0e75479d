#include "foundation/prefs.h"

#include <charconv>
#include <memory>

#include "platform/save_store.h"

namespace prefs {
namespace {

rl::SaveStore* g_store = nullptr;

// Used until the app picks a store (and by tools and tests that never do), so
// a stray read or write is harmless instead of a crash.
rl::SaveStore& Fallback() {
  static const std::unique_ptr<rl::SaveStore> store = rl::SaveStore::OpenInMemory();
  return *store;
}

rl::SaveStore& Store() { return g_store != nullptr ? *g_store : Fallback(); }

} // namespace

void Use(rl::SaveStore* store) { g_store = store; }
rl::SaveStore* Current() { return &Store(); }

int GetInt(std::string_view key) { return Store().GetInt(key); }
void SetInt(std::string_view key, int v) { Store().SetInt(key, v); }
std::string GetString(std::string_view key) { return Store().GetString(key); }
void SetString(std::string_view key, std::string_view v) { Store().SetString(key, v); }
void DeleteAll() { Store().DeleteAll(); }

std::string Indexed(std::string_view prefix, int index) {
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, index);
  std::string key;
  key.reserve(prefix.size() + static_cast<std::size_t>(end - digits));
  key.append(prefix).append(digits, end);
  return key;
}

int AddInt(std::string_view key, long long delta) {
  // Any delta beyond twice the int range saturates anyway; bounding it keeps the sum from overflowing.
  constexpr long long kBound = 1LL << 40;
  const long long d = delta > kBound ? kBound : (delta < -kBound ? -kBound : delta);
  const int value = ClampInt(static_cast<long long>(GetInt(key)) + d);
  SetInt(key, value);
  return value;
}

int AddMoney(long long delta) { return AddInt(keys::Money, delta); }

} // namespace prefs
