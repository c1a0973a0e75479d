#include "app/options.h"

#include <charconv>

namespace rl::app {
namespace {
template <class N>
bool ParseNumber(const std::string& s, N& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}
} // namespace

std::string UsageText() {
  return "Usage: ridgeline [options]\n"
         "  --help             show this text\n"
         "  --version          print the version\n"
         "  --headless         no window and no sound device; fixed frame time of 1/120 s\n"
         "  --save PATH        saved progress file (default: the XDG data directory)\n"
         "  --seed N           seed the random source\n"
         "  --scene NAME|N     start in this scene instead of the first\n"
         "  --frames N         run N frames, then exit\n"
         "  --script FILE      drive the game with an automation script, then exit\n"
         "  --timedemo         play a fixed run headless and print frame costs\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--timedemo") o.timedemo = true;
    else if (a == "--save") {
      const std::string* v = value("a path");
      if (!v) return std::nullopt;
      o.savePath = *v;
    } else if (a == "--seed") {
      const std::string* v = value("a number");
      uint64_t n = 0;
      if (!v || !ParseNumber(*v, n)) {
        if (v) error = "--seed needs a whole number, got '" + *v + "'";
        return std::nullopt;
      }
      o.seed = n;
    } else if (a == "--scene") {
      const std::string* v = value("a scene name or number");
      if (!v) return std::nullopt;
      o.scene = *v;
    } else if (a == "--frames") {
      const std::string* v = value("a number");
      long n = 0;
      if (!v || !ParseNumber(*v, n) || n < 0) {
        if (v) error = "--frames needs a whole number of 0 or more, got '" + *v + "'";
        return std::nullopt;
      }
      o.frames = n;
    } else if (a == "--script") {
      const std::string* v = value("a file");
      if (!v) return std::nullopt;
      o.script = *v;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

} // namespace rl::app
