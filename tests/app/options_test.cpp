// Command-line parsing: every option, and the bad inputs that must be refused with a reason.
#include <gtest/gtest.h>

#include "app/options.h"

namespace {

using rl::app::ParseOptions;

TEST(Options, ReadsEveryOption) {
  std::string error;
  const auto o = ParseOptions({"--headless", "--save", "a b.db", "--seed", "42", "--scene", "MainMenu", "--frames",
                               "600", "--script", "run.rls"},
                              error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(*o->savePath, "a b.db");
  EXPECT_EQ(*o->seed, 42u);
  EXPECT_EQ(*o->scene, "MainMenu");
  EXPECT_EQ(*o->frames, 600);
  EXPECT_EQ(*o->script, "run.rls");
  EXPECT_FALSE(o->help || o->version || o->timedemo);
}

TEST(Options, RefusesBadInputWithAReason) {
  const std::vector<std::vector<std::string>> bad = {
      {"--seed"}, {"--seed", "-1"}, {"--seed", "12x"}, {"--frames", "-5"}, {"--frames", "ten"},
      {"--save"}, {"--scene"}, {"--fly"},
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(ParseOptions(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

TEST(Options, HelpAndVersionNeedNoOtherArguments) {
  std::string error;
  EXPECT_TRUE(ParseOptions({"--help"}, error)->help);
  EXPECT_TRUE(ParseOptions({"--version"}, error)->version);
  EXPECT_TRUE(ParseOptions({}, error).has_value());
}

} // namespace
