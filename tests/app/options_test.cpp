// Command-line parsing: every option, and the bad inputs that must be refused with a reason. The one
// option table also makes --help and the manual page, so each option must show up in both.
#include <gtest/gtest.h>

#include "app/man_page.h"
#include "app/options.h"

namespace {

using rl::app::ParseOptions;

TEST(Options, ReadsEveryOption) {
  std::string error;
  // Arguments arrive already split, so a value with a space, such as "a b.db", is one element and
  // must come back whole.
  const auto o = ParseOptions({"--headless", "--save", "a b.db", "--seed", "42", "--scene", "MainMenu", "--frames",
                               "600", "--script", "run.rls", "--data", "/opt/rl data"},
                              error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(*o->savePath, "a b.db");
  EXPECT_EQ(*o->seed, 42u);
  EXPECT_EQ(*o->scene, "MainMenu");
  EXPECT_EQ(*o->frames, 600);
  EXPECT_EQ(*o->script, "run.rls");
  EXPECT_EQ(*o->dataDir, "/opt/rl data");
  // Options that were not given must stay off, so reading one never switches on another.
  EXPECT_FALSE(o->help || o->version || o->timedemo || o->manPage || o->renderIcon);
  EXPECT_TRUE(o->playsGame());
}

TEST(Options, RenderIconTakesASizeAndAFileAndLeavesTheGameAlone) {
  std::string error;
  const auto o = ParseOptions({"--render-icon", "48", "out/icon.png", "--headless"}, error);
  ASSERT_TRUE(o) << error;
  ASSERT_TRUE(o->renderIcon);
  EXPECT_EQ(o->renderIcon->size, 48);
  EXPECT_EQ(o->renderIcon->file, "out/icon.png");
  EXPECT_TRUE(o->headless); // the option after both values is still read
  // Rendering an icon replaces playing, even with --headless, which on its own still plays the
  // game.
  EXPECT_FALSE(o->playsGame());
}

TEST(Options, RefusesBadInputWithAReason) {
  // The cases cover a missing value, a negative number, trailing letters after digits, an unknown
  // option, and --render-icon without its file. Sizes 4 and 2048 are well-formed numbers refused
  // for their range.
  const std::vector<std::vector<std::string>> bad = {
      {"--seed"},
      {"--seed", "-1"},
      {"--seed", "12x"},
      {"--frames", "-5"},
      {"--frames", "ten"},
      {"--save"},
      {"--scene"},
      {"--fly"},
      {"--data"},
      {"--render-icon", "48"},
      {"--render-icon", "4", "a.png"},
      {"--render-icon", "2048", "a.png"},
      {"--render-icon", "big", "a.png"},
  };
  for (const auto& args : bad) {
    // A fresh string for each case, so a reason left by an earlier refusal cannot pass for this
    // one's.
    std::string error;
    // Several cases share their first argument, so the second is printed too where there is one.
    EXPECT_FALSE(ParseOptions(args, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

TEST(Options, HelpVersionAndManualNeedNoOtherArguments) {
  std::string error;
  EXPECT_TRUE(ParseOptions({"--help"}, error)->help);
  EXPECT_TRUE(ParseOptions({"-h"}, error)->help);
  EXPECT_TRUE(ParseOptions({"--version"}, error)->version);
  EXPECT_TRUE(ParseOptions({"--man-page"}, error)->manPage);
  EXPECT_FALSE(ParseOptions({"--man-page"}, error)->playsGame());
  // An empty command line is valid: the player just starts the game.
  EXPECT_TRUE(ParseOptions({}, error).has_value());
}

/// Values that every option of the table accepts, by how many it takes.
std::vector<std::string> Accepted(const rl::app::OptionEntry& s) {
  if (s.values.empty()) return {std::string(s.name)};
  // The match is on the exact value text of the table. Another option taking two values needs its
  // own branch, or it would be handed a single "7" and fail to parse.
  if (s.values == "SIZE FILE") return {std::string(s.name), "32", "a.png"};
  // "7" works both as a number and as a name or path. An option that refuses it needs a branch
  // above.
  return {std::string(s.name), "7"};
}

TEST(Options, EveryOptionInTheTableParsesAndIsDocumentedInHelpAndManual) {
  const std::string usage = rl::app::UsageText({});
  const std::string man = rl::app::ManPage();
  for (const rl::app::OptionEntry& s : rl::app::OptionTable()) {
    std::string error;
    EXPECT_TRUE(ParseOptions(Accepted(s), error)) << s.name << ": " << error;
    std::string flag(s.name);
    if (!s.values.empty()) flag.append(" ").append(s.values);
    // The spaces around the flag pin it to a whole entry, as in "  --render-icon SIZE FILE ", so a
    // longer option that merely begins with the same text does not count.
    EXPECT_NE(usage.find("  " + flag + " "), std::string::npos) << s.name;
    EXPECT_NE(usage.find(std::string(s.help)), std::string::npos) << s.name;
    // The manual holds roff-escaped text, where "--data" is written "\-\-data", so the name and
    // help must be escaped the same way before searching.
    EXPECT_NE(man.find(".B " + rl::app::RoffEscape(s.name)), std::string::npos) << s.name;
    EXPECT_NE(man.find(rl::app::RoffEscape(s.help)), std::string::npos) << s.name;
  }
}

TEST(Options, HelpListsTheDataFoldersInSearchOrderAndTheFiles) {
  const std::vector<rl::DataFolderCandidate> search = {{"/first/data", "--data"}, {"/second/share", "installed"}};
  const std::string usage = rl::app::UsageText(search);
  const size_t first = usage.find("1. /first/data (--data)");
  const size_t second = usage.find("2. /second/share (installed)");
  ASSERT_NE(first, std::string::npos) << usage;
  ASSERT_NE(second, std::string::npos) << usage;
  // Finding both folders says nothing about their order; the numbered entries must also appear in
  // the order they are searched.
  EXPECT_LT(first, second);
  for (const rl::app::FileSpec& f : rl::app::FileTable()) {
    EXPECT_NE(usage.find(std::string(f.path)), std::string::npos) << f.path;
  }
}

} // namespace
