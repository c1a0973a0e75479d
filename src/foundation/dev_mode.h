#pragma once
// Developer mode: the shortcuts that rewrite saved progress (the coin keys in races and the menu) work only
// when the game was started with --dev, so a stray key press in normal play never changes the wallet.
namespace dev_mode {

namespace detail {
inline bool on = false;
} // namespace detail

[[nodiscard]] inline bool Enabled() { return detail::on; }
/// Set once at start-up from the command line; tests switch it for a case and back.
inline void Set(bool on) { detail::on = on; }

} // namespace dev_mode
