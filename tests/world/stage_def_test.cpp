// Reading a stage's description: the shipped stages read whole, and what is missing, broken or out of
// range falls back to the built-in description with a log line.
#include <gtest/gtest.h>

#include <string>

#include "content/pieces/stage_def.h"
#include "platform/log.h"

namespace {

// Looks for a part of a line, so the tests pin the telling words of a message and not its full
// wording.
bool Logged(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines) {
    if (l.find(part) != std::string::npos) return true;
  }
  return false;
}

class StageDefTest : public ::testing::Test {
protected:
  // Empties the capture so that lines left by an earlier test cannot satisfy or fail this one.
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    rl::LogCapture::Take();
  }
};

TEST_F(StageDefTest, ShippedStagesReadWithoutFallingBack) {
  for (int stage = 1; stage <= 5; ++stage) {
    const StageWorldDef def = LoadStageWorldDef(stage);
    // Taking the lines also clears them, so each stage answers for its own log.
    const auto lines = rl::LogCapture::Take();
    EXPECT_TRUE(lines.empty()) << "stage " << stage << ": " << (lines.empty() ? "" : lines[0]);
    EXPECT_EQ(def.stage, stage);
    EXPECT_GE(def.pieces.size(), 6u) << stage;
    // These are the stages whose dressing picks a tree set by index; the others carry none.
    EXPECT_EQ(def.treeSets.size(), stage == 1 || stage == 3 || stage == 4 ? 4u : 0u) << stage;
    EXPECT_FALSE(def.boxes.empty());
    EXPECT_FALSE(def.billets.empty());
    EXPECT_FALSE(def.backdrop.empty());
  }
}

TEST_F(StageDefTest, EveryMissingEntryFallsBackWithALogLine) {
  // The text is valid and merely lacks everything but the name, so the fallback works entry by
  // entry and the given name survives.
  const StageWorldDef def = ParseStageWorldDef("name = \"Bare\"\n", 3, "bare.toml");
  const StageWorldDef builtIn = BuiltInStageWorldDef(3);
  const auto lines = rl::LogCapture::Take();
  for (const char* entry : {"[palette]", "[ground]", "[[backdrop]]", "[[prop]]", "[[tree_set]]", "[[box]]",
                            "[[billet]]", "[first]", "[[piece]]"}) {
    EXPECT_TRUE(Logged(lines, entry)) << entry;
  }
  EXPECT_EQ(def.name, "Bare");
  EXPECT_EQ(def.pieces.size(), builtIn.pieces.size());
  EXPECT_EQ(def.treeSets.size(), 4u);
  EXPECT_EQ(def.palette.surface, builtIn.palette.surface);
  EXPECT_FALSE(def.first.features.empty());
}

TEST_F(StageDefTest, UnreadableTextFallsBackWhole) {
  const StageWorldDef def = ParseStageWorldDef("name = [unclosed", 2, "broken.toml");
  EXPECT_TRUE(Logged(rl::LogCapture::Take(), "broken.toml"));
  // Text that cannot be parsed gives up even its name: the whole built-in description of stage 2
  // is used.
  EXPECT_EQ(def.name, "Desert");
  EXPECT_GE(def.pieces.size(), 6u);
}

TEST_F(StageDefTest, BadStretchesAndPiecesAreLeftOutAndTooFewPiecesFallBack) {
  // Good loses its unknown and its negative stretch but stays usable. NoGround has no stretch left
  // and the last piece has no name, so one usable piece remains, below the minimum of two.
  const char* text = R"(
[[piece]]
name = "Good"
ground = [ { kind = "flat", length = 20 }, { kind = "teleport", length = 5 }, { kind = "hills", length = -3 },
           { kind = "steps", length = 30, height = 1, count = 0 } ]
[[piece]]
name = "NoGround"
ground = [ { kind = "warp", length = 10 } ]
[[piece]]
ground = [ { kind = "flat", length = 10 } ]
)";
  const StageWorldDef def = ParseStageWorldDef(text, 1, "pieces.toml");
  const auto lines = rl::LogCapture::Take();
  EXPECT_TRUE(Logged(lines, "teleport"));
  EXPECT_TRUE(Logged(lines, "out of range"));
  EXPECT_TRUE(Logged(lines, "two or more"));
  EXPECT_EQ(def.pieces.size(), BuiltInStageWorldDef(1).pieces.size()) << "one usable piece cannot make a pool";

  const char* two = R"(
[[piece]]
name = "A"
ground = [ { kind = "flat", length = 20 }, { kind = "steps", length = 30, height = 1, count = 0 } ]
[[piece]]
name = "B"
ground = [ { kind = "dip", length = 40, height = 3 } ]
)";
  const StageWorldDef pair = ParseStageWorldDef(two, 1, "two.toml");
  // Stops the test here on a wrong size, since the checks below index into the pieces.
  ASSERT_EQ(pair.pieces.size(), 2u);
  EXPECT_EQ(pair.pieces[0].features.size(), 2u);
  // The stretch with count 0 is kept and corrected, unlike one with an unknown kind or a negative
  // length, which is dropped.
  EXPECT_EQ(pair.pieces[0].features[1].count, 1) << "a count below one reads as one";
}

TEST_F(StageDefTest, TreeSetsMustBeFourWhereTheDressingShowsThem) {
  const char* three = R"(
[[tree_set]]
kind = "oak"
[[tree_set]]
kind = "pine"
[[tree_set]]
kind = "bush"
)";
  // Stage 4 shows sets by index, so three given sets are replaced by the built-in four.
  EXPECT_EQ(ParseStageWorldDef(three, 4, "snow.toml").treeSets.size(), 4u);
  EXPECT_TRUE(Logged(rl::LogCapture::Take(), "four are needed"));
  EXPECT_EQ(ParseStageWorldDef(three, 2, "desert.toml").treeSets.size(), 3u) << "unused in the desert, kept as given";
}

TEST_F(StageDefTest, StagesOutsideOneToFiveReadAsTheVillage) {
  // 0 and 6 are the nearest values outside the range on either side.
  for (int stage : {0, 6, -3, 99}) {
    const StageWorldDef def = LoadStageWorldDef(stage);
    EXPECT_EQ(def.stage, 1) << stage;
    // The fallback is never silent, and taking the lines here leaves the next stage an empty log.
    EXPECT_FALSE(rl::LogCapture::Take().empty()) << stage;
  }
}

} // namespace
