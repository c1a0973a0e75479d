#pragma once
// The manual page (section 6), made from the same option and file tables as --help.
#include <string>
#include <string_view>

namespace rl::app {

/// The whole page in roff (man macros).
[[nodiscard]] std::string ManPage();
/// `text` safe as roff body text: backslashes, hyphens and a leading dot or quote are escaped.
[[nodiscard]] std::string RoffEscape(std::string_view text);

} // namespace rl::app
