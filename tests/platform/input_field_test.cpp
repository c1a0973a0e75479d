// The one-line text entry: focus, typing within its limit, Backspace, and the ways an edit ends.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {

// Each test runs whole engine frames against one object that carries both the label and the field
// bound to it. Typed text and keys enter through the engine's onInput hook, and the tests read the
// label and the focus state afterwards. Input is static state that outlives a test, so it is reset
// before each one.
class InputFieldTest : public ::testing::Test {
protected:
  void SetUp() override { rl::Input::Reset(); }
  /// One frame in which the player typed `text` and pressed `key`.
  void Frame(const std::string& text = "", rl::Key key = rl::Key::None) {
    // The lambda stays installed after this call returns, so it holds copies of both arguments.
    // BeginFrame has to come first, because it starts the frame that the text and key then belong
    // to.
    engine.onInput = [text, key] {
      rl::Input::BeginFrame();
      if (!text.empty()) rl::Input::AddTypedText(text);
      if (key != rl::Key::None) rl::Input::SetKey(key, true);
    };
    engine.Frame(0.01f);
    // Without this release a second Backspace in a row would count as a held key, not as a new
    // press.
    if (key != rl::Key::None) rl::Input::SetKey(key, false);
  }

  rl::Engine engine;
  // Members are initialised in declaration order and each one here uses those above it, so the
  // order must stay.
  rl::Scene& s = engine.NewEmptyScene();
  rl::GameObject& object = s.CreateObject("NameField");
  rl::Text& label = [this]() -> rl::Text& {
    auto& t = object.AddComponent<rl::Text>();
    t.SetText("DRIVER");
    return t;
  }();
  rl::InputField& field = [this]() -> rl::InputField& {
    auto& f = object.AddComponent<rl::InputField>();
    f.textComponent = &label;
    f.characterLimit = 5;
    return f;
  }();
};

TEST_F(InputFieldTest, TypedTextReplacesTheDefaultAndStopsAtTheLimitInCharacters) {
  Frame("ab");
  EXPECT_EQ(label.text(), "DRIVER") << "nothing is edited before the field has focus";
  field.OnPointerDown();
  EXPECT_TRUE(rl::InputField::anyFocused());
  Frame("Ay");
  EXPECT_EQ(label.text(), "Ay") << "the shown default goes at the first key";
  // The literal is split because "\x9F" followed directly by "e" would be read as one longer hex
  // escape.
  Frame(
      "\xC5\x9F"
      "e\n"); // "ş", "e", and a control character that never enters a name
  EXPECT_EQ(label.text(),
            "Ay\xC5\x9F"
            "e");
  // Four characters are in, so only "x" fits under the limit of five.
  Frame("xyz");
  EXPECT_EQ(label.text(),
            "Ay\xC5\x9F"
            "ex")
      << "five characters, though seven bytes";
  Frame("", rl::Key::Backspace);
  Frame("", rl::Key::Backspace);
  EXPECT_EQ(label.text(), "Ay\xC5\x9F") << "Backspace takes whole characters";
}

TEST_F(InputFieldTest, ReturnEscapeOrAPressElsewhereEndTheEdit) {
  struct Case {
    const char* name;
    rl::Key key;
    bool pressElsewhere;
  };
  for (const Case c : {Case{"Return", rl::Key::Return, false}, Case{"Escape", rl::Key::Escape, false},
                       Case{"a press elsewhere", rl::Key::None, true}}) {
    SCOPED_TRACE(c.name);
    // The dash marks that onEndEdit has not run, since no text in this test equals it.
    std::string ended = "-";
    // The handler refers to a local of this pass, so each pass installs its own before focusing
    // the field.
    field.onEndEdit = [&ended](const std::string& t) { ended = t; };
    field.OnPointerDown();
    Frame("N");
    if (c.pressElsewhere) {
      engine.onInput = [] {
        rl::Input::BeginFrame();
        rl::Input::SetPointer({10, 10}, true);
      };
      engine.Frame(0.01f);
      rl::Input::SetPointer({10, 10}, false);
    } else {
      Frame("", c.key);
    }
    EXPECT_FALSE(field.focused());
    EXPECT_FALSE(rl::InputField::anyFocused());
    EXPECT_NE(ended, "-");
    // Neither "DRIVER" nor "N" contains a Q, so finding one could only mean that this frame's text
    // got in.
    Frame("Q");
    EXPECT_EQ(label.text().find('Q'), std::string::npos) << "typing after the edit ended goes nowhere";
  }
}

} // namespace
