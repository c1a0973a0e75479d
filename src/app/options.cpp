/*
 * Turns the argument list into an Options value and formats the help text from the same table.
 * ParseOptions looks an argument up with Find, derives from the row's value names how many
 * arguments belong to it, and hands exactly those to the row's apply function, which checks and
 * stores them. The first failure ends parsing with an error text. A new option therefore needs a
 * row here and a field in Options to store into.
 */
#include "app/options.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace rl::app {
namespace {

// Accepts s only when the whole of it is one decimal number that fits N. from_chars takes no
// leading space or plus sign, and a minus only for signed types, so "12x", " 5", an empty string
// and, for uint64_t, "-1" fail, as does a number too large for N.
template <class N>
bool ParseNumber(const std::string& s, N& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

using Values = std::span<const std::string>;

// Row order is the order in --help and on the manual page. The functions index v without a size
// check, because ParseOptions passes as many values as the third column names; a row that reads
// v[1] must name two values there, as --render-icon does. They cannot capture anything, since
// apply is a plain function pointer.
constexpr OptionEntry kOptions[] = {
    {"--help", "-h", "", "show this text and exit", [](Options& o, Values, std::string&) { return o.help = true; }},
    {"--version", "", "", "print the version and exit",
     [](Options& o, Values, std::string&) { return o.version = true; }},
    {"--headless", "", "", "no window and no sound device; fixed frame time of 1/120 s",
     [](Options& o, Values, std::string&) { return o.headless = true; }},
    {"--data", "", "DIR", "read the game's data from DIR and from nowhere else",
     [](Options& o, Values v, std::string&) {
       o.dataDir = v[0];
       return true;
     }},
    {"--save", "", "PATH", "saved progress file (default: progress.db in the XDG data folder)",
     [](Options& o, Values v, std::string&) {
       o.savePath = v[0];
       return true;
     }},
    {"--seed", "", "N", "seed the random source, for repeatable runs",
     [](Options& o, Values v, std::string& error) {
       uint64_t n = 0;
       if (!ParseNumber(v[0], n)) {
         error = "--seed needs a whole number, got '" + v[0] + "'";
         return false;
       }
       o.seed = n;
       return true;
     }},
    {"--scene", "", "NAME|N", "start in this scene instead of the first",
     [](Options& o, Values v, std::string&) {
       o.scene = v[0];
       return true;
     }},
    {"--frames", "", "N", "run N frames, then exit",
     [](Options& o, Values v, std::string& error) {
       long n = 0;
       // The number is signed, so -5 parses and has to be turned away by the range test; 0 is
       // accepted.
       if (!ParseNumber(v[0], n) || n < 0) {
         error = "--frames needs a whole number of 0 or more, got '" + v[0] + "'";
         return false;
       }
       o.frames = n;
       return true;
     }},
    {"--script", "", "FILE", "drive the game with an automation script, then exit",
     [](Options& o, Values v, std::string&) {
       o.script = v[0];
       return true;
     }},
    {"--replay", "", "FILE",
     "play a recorded run in the replay viewer; with --headless play it to its end, print its final figures and "
     "exit 0 only if it ended where it did when recorded",
     [](Options& o, Values v, std::string&) {
       o.replay = v[0];
       return true;
     }},
    {"--timedemo", "", "", "play a fixed run headless and print frame costs",
     [](Options& o, Values, std::string&) { return o.timedemo = true; }},
    {"--render-icon", "", "SIZE FILE", "draw the game's icon, SIZE pixels square, into the PNG FILE and exit",
     [](Options& o, Values v, std::string& error) {
       int size = 0;
       if (!ParseNumber(v[0], size) || size < kMinIconSize || size > kMaxIconSize) {
         error = "--render-icon needs a size from " + std::to_string(kMinIconSize) + " to " +
                 std::to_string(kMaxIconSize) + " pixels, got '" + v[0] + "'";
         return false;
       }
       o.renderIcon = Options::IconRequest{size, v[1]};
       return true;
     }},
    {"--dev", "", "", "developer mode: the coin shortcut keys (Y in a race; Q, W, E in the menu) work",
     [](Options& o, Values, std::string&) { return o.dev = true; }},
    {"--man-page", "", "", "print the manual page (roff) and exit",
     [](Options& o, Values, std::string&) { return o.manPage = true; }},
};

constexpr FileSpec kFiles[] = {
    {"$XDG_DATA_HOME/ridgeline/progress.db",
     "saved progress (~/.local/share/ridgeline/ without XDG_DATA_HOME); "
     "a damaged file is moved aside, never deleted"},
    {"$XDG_CONFIG_HOME/ridgeline/settings.toml",
     "window size, position and fullscreen, remembered between launches (~/.config/ridgeline/ without "
     "XDG_CONFIG_HOME)"},
    {"$XDG_DATA_HOME/ridgeline/replays/*.rlr",
     "recorded runs: best-STAGE.rlr, the best single run of each stage (kept by itself; the ghost drives it), "
     "and the runs saved from the end panel, named by stage, mode, date and distance"},
    {"$XDG_PICTURES_DIR/ridgeline-*.png",
     "screenshots taken with F12 (the pictures folder of user-dirs.dirs; else the saved progress folder)"},
};

// Counts the names by the single spaces between them: "SIZE FILE" has one space and gives 2,
// "NAME|N" has none and gives 1. A stray space in a table row would make the option demand one
// argument too many.
size_t ValueCount(std::string_view values) {
  if (values.empty()) return 0;
  return 1 + static_cast<size_t>(std::count(values.begin(), values.end(), ' '));
}

// Matches whole names only, so abbreviations and --name=value are unknown options. The empty-alias
// test keeps an empty argument from matching a row that has no alias.
const OptionEntry* Find(std::string_view arg) {
  for (const OptionEntry& s : kOptions) {
    if (arg == s.name || (!s.alias.empty() && arg == s.alias)) return &s;
  }
  return nullptr;
}

/// Breaks `text` into lines of at most `width` characters, each starting with `indent`.
std::string Wrap(std::string_view text, size_t width, std::string_view indent) {
  std::string out, line(indent);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    // The width includes the indent, and a line longer than its indent already holds a word. With
    // width 10 and an indent of 2, "aaa bbbb cc" fills the first line to 2 + 3 + 1 + 4 = 10 and
    // moves "cc" to the next. A word wider than the line is never split; it gets a line to itself.
    if (line.size() > indent.size() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line = indent;
    }
    if (line.size() > indent.size()) line += ' ';
    line += word;
    // After the last word this is one past the text's length, which ends the loop.
    start = end + 1;
  }
  return out + line + "\n";
}

} // namespace

// Both tables have static storage, so the spans stay valid for the whole run.
std::span<const OptionEntry> OptionTable() { return kOptions; }
std::span<const FileSpec> FileTable() { return kFiles; }

std::string_view DataSearchSummary() {
  return "The data folder is the first of these that exists: the folder given with --data (and only it, when "
         "given); then ../share/ridgeline and data/ next to the program; then the installed prefix's "
         "share/ridgeline; then the data/ folder of the checkout the program was built in.";
}

std::string UsageText(const std::vector<DataFolderCandidate>& dataSearch) {
  std::string out = "Usage: ridgeline [options]\n";
  for (const OptionEntry& s : kOptions) {
    std::string flag(s.name);
    if (!s.values.empty()) flag.append(" ").append(s.values);
    // Help texts line up after a 25-character column: "--render-icon SIZE FILE" has 23 characters
    // and gets 2 spaces. A longer flag would push its help to the right but still keep one space
    // before it.
    if (flag.size() < 25)
      flag.resize(25, ' ');
    else
      flag += ' ';
    out += "  " + flag + std::string(s.help) + "\n";
  }
  out += "\n" + Wrap(std::string(DataSearchSummary()) + " Here, in order:", 100, "") + DescribeDataSearch(dataSearch);
  out += "\nFiles:\n";
  for (const FileSpec& f : kFiles) out += "  " + std::string(f.path) + "\n" + Wrap(f.what, 100, "      ");
  return out;
}

// Options are applied from left to right, so a repeated option keeps its last value. Nothing stops
// the scan early: after --help, a later bad argument still makes the whole parse fail.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const OptionEntry* option = Find(args[i]);
    if (!option) {
      error = "unknown option '" + args[i] + "'";
      return std::nullopt;
    }
    const size_t count = ValueCount(option->values);
    // Cannot wrap below zero, because i is less than args.size() here. For "--render-icon 64" it
    // is 2 - 0 - 1 = 1, less than the 2 needed, and the error names SIZE FILE. Only the number of
    // arguments counts: whatever follows is taken as the value, even if it starts with a hyphen.
    if (args.size() - i - 1 < count) {
      error = args[i] + " needs " + std::string(option->values);
      return std::nullopt;
    }
    const Values values(args.data() + i + 1, count);
    if (!option->apply(o, values, error)) return std::nullopt;
    // Skips the values just used; the loop's own step then moves past the option's name.
    i += count;
  }
  return o;
}

} // namespace rl::app
