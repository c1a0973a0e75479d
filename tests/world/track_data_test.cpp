// Race layouts and the finish piece as stage data: the shipped stages carry at least three layouts that can
// be laid, and a layout that cannot be laid is left out when the stage is read, with a log line.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/pieces/stage_def.h"
#include "platform/log.h"

namespace {

// Matches a fragment anywhere in a line, so the tests don't depend on the full wording of a
// message.
bool Logged(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines) {
    if (l.find(part) != std::string::npos) return true;
  }
  return false;
}

// Layouts name pieces, but the parsed result holds indices in listing order: A is 0, B is 1, C is
// 2. The text has no layout of its own, so each test appends the ones it needs.
constexpr const char* kPool = R"(
[[piece]]
name = "A"
ground = [{ kind = "flat", length = 50 }]
[[piece]]
name = "B"
ground = [{ kind = "flat", length = 50 }]
[[piece]]
name = "C"
ground = [{ kind = "flat", length = 50 }]
[finish]
name = "End"
gate = 20
ground = [{ kind = "flat", length = 80 }]
)";

class TrackData : public ::testing::Test {
protected:
  // The capture is static and outlives a test, so it is emptied first; otherwise a line left by an
  // earlier test could satisfy or break a log check.
  void SetUp() override {
    rl::LogCapture::SetEcho(false);
    rl::LogCapture::Take();
  }
};

TEST_F(TrackData, ShippedStagesHaveThreeLayoutsOrMoreAndAFinishPiece) {
  for (int stage = 1; stage <= 5; ++stage) {
    const StageWorldDef def = LoadStageWorldDef(stage);
    // Taken straight after the load and once per stage, so a message is reported against the stage
    // that caused it.
    const auto lines = rl::LogCapture::Take();
    EXPECT_TRUE(lines.empty()) << "stage " << stage << ": " << (lines.empty() ? "" : lines[0]);
    EXPECT_GE(def.layouts.size(), 3u) << stage;
    for (const yapi& l : def.layouts) {
      EXPECT_FALSE(RepeatedPiece(l)) << stage;
      EXPECT_GE(l.Tur1.size(), 3u) << stage;
      // The cast turns a negative index into a huge value, so this one comparison checks both ends
      // of the range.
      for (int i : l.Tur1) EXPECT_LT(static_cast<size_t>(i), def.pieces.size()) << stage;
    }
    EXPECT_EQ(def.finish.name, "FinishPiece");
    EXPECT_GT(def.finishAt, 0);
  }
}

// Covers the three reasons for dropping a layout: a piece listed twice (adjacent or apart), a name
// the pool lacks, and an empty list.
TEST_F(TrackData, ALayoutThatCannotBeLaidIsLeftOutWithALogLine) {
  struct Case {
    const char* layout;
    const char* logged;
  };
  for (const Case c : {Case{R"(pieces = ["A", "B", "A"])", "lists 'A' twice"},
                       Case{R"(pieces = ["A", "B", "B", "C"])", "lists 'B' twice"},
                       Case{R"(pieces = ["A", "Z"])", "names 'Z'"}, Case{R"(pieces = [])", "without pieces"}}) {
    SCOPED_TRACE(c.layout);
    // The bad layout comes first and a good one follows, which shows that reading carries on after
    // the rejection.
    const std::string text = std::string(kPool) + "[[layout]]\n" + c.layout + "\n[[layout]]\npieces = [\"C\", \"A\"]\n";
    const StageWorldDef def = ParseStageWorldDef(text, 2, "test");
    EXPECT_TRUE(Logged(rl::LogCapture::Take(), c.logged));
    // An assert, because the next line reads element 0.
    ASSERT_EQ(def.layouts.size(), 1u) << "only the layout that can be laid is kept";
    // "C", "A" becomes {2, 0}: pool indices in the layout's order, not sorted.
    EXPECT_EQ(def.layouts[0].Tur1, (std::vector<int>{2, 0}));
  }
}

TEST_F(TrackData, WithNoLayoutLeftTheStageGetsLayoutsThroughItsOwnPool) {
  // The only layout lists A twice and is dropped, so the three layouts expected below must be
  // generated ones; with a pool of three their indices stay under 3.
  const StageWorldDef def = ParseStageWorldDef(std::string(kPool) + "[[layout]]\npieces = [\"A\", \"A\"]\n", 2, "test");
  EXPECT_TRUE(Logged(rl::LogCapture::Take(), "[[layout]]"));
  EXPECT_EQ(def.layouts.size(), 3u);
  for (const yapi& l : def.layouts) {
    EXPECT_FALSE(RepeatedPiece(l));
    for (int i : l.Tur1) EXPECT_LT(i, 3);
  }
}

// A generated layout has four pieces, or the whole pool when that is smaller: 2 pieces give length
// 2, 8 give length 4. Without this cap a small pool could only fill a layout by repeating.
TEST_F(TrackData, DefaultLayoutsNeverRepeatAPiece) {
  for (size_t n = 1; n <= 8; ++n) {
    for (const yapi& l : DefaultLayouts(n)) {
      EXPECT_FALSE(RepeatedPiece(l)) << n;
      EXPECT_EQ(l.Tur1.size(), std::min<size_t>(n, 4)) << n;
      for (int i : l.Tur1) EXPECT_LT(static_cast<size_t>(i), n);
    }
  }
}

TEST_F(TrackData, AMissingFinishFallsBackAndTheGateStaysOnThePiece) {
  const StageWorldDef noFinish = ParseStageWorldDef(R"(
[[piece]]
name = "A"
ground = [{ kind = "flat", length = 50 }]
[[piece]]
name = "B"
ground = [{ kind = "flat", length = 50 }]
)",
                                                    2, "test");
  EXPECT_TRUE(Logged(rl::LogCapture::Take(), "[finish]"));
  // The fallback finish has to bring features with it, not just be an empty piece.
  EXPECT_FALSE(noFinish.finish.features.empty());
  // The search runs on a separate but identical copy of the text, so its offset is valid here; 9
  // is the length of "gate = 20". The new gate at 500 lies far past the 80 long finish ground.
  const StageWorldDef far =
      ParseStageWorldDef(std::string(kPool).replace(std::string(kPool).find("gate = 20"), 9, "gate = 500"), 2, "t");
  EXPECT_LT(far.finishAt, 80) << "a gate beyond the piece's end is brought onto it";
}

// "First" goes by where a repeat is completed: in {0, 2, 2, 0} the second 2 comes before the
// second 0, so the answer is 2 although 0 opens the list.
TEST(RepeatedPieceRule, FindsTheFirstIndexListedTwice) {
  struct Case {
    std::vector<int> l;
    std::optional<int> twice;
  };
  for (const Case& c : {Case{{}, std::nullopt}, Case{{4}, std::nullopt}, Case{{0, 1, 2}, std::nullopt},
                        Case{{3, 1, 3}, 3}, Case{{0, 2, 2, 0}, 2}}) {
    EXPECT_EQ(RepeatedPiece(yapi{c.l}), c.twice);
  }
}

} // namespace
