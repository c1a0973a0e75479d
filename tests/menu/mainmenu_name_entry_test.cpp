// The registration panel's name is typed into a real text field, and keyboard shortcuts keep quiet meanwhile.
#include "foundation/dev_mode.h"
#include "menu_fixture.h"
#include "platform/ui.h"

namespace {

using menu_test::MenuFixture;
using MenuNameEntry = MenuFixture;

rl::InputField& NameField(Mainmenu& m) {
  return *m.oyuncu_adi->gameObject().transform().parent()->gameObject().GetComponent<rl::InputField>();
}

TEST_F(MenuNameEntry, TheTypedNameIsSavedAndDeveloperKeysStayQuietWhileTyping) {
  Returning(1000);
  prefs::SetInt("Kayit", 0);
  Mainmenu& m = OpenReady();
  ASSERT_TRUE(m.kayit_panel->activeInHierarchy());
  dev_mode::Set(true);
  NameField(m).OnPointerDown();
  engine_->onInput = [] {
    rl::Input::BeginFrame();
    rl::Input::AddTypedText("Qe");
    rl::Input::SetKey(rl::Key::Q, true); // the developer key for a full wallet, typed as a letter
  };
  Frames(1);
  engine_->onInput = [] { rl::Input::BeginFrame(); };
  rl::Input::SetKey(rl::Key::Q, false);
  dev_mode::Set(false);
  EXPECT_EQ(prefs::GetInt("Money"), 1000) << "a letter typed into the name is not a developer key";
  m.kayit();
  EXPECT_EQ(prefs::GetString("OyuncuAdi"), "Qe");
}

} // namespace
