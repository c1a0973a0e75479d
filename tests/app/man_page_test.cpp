// The manual page: roff that man reads as text, with the sections a section-6 page has.
#include <gtest/gtest.h>

#include <sstream>

#include "app/man_page.h"

namespace {

TEST(ManPage, EscapesWhatRoffWouldReadAsMarkup) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"--data DIR", "\\-\\-data DIR"}, {"C:\\games", "C:\\egames"},  {".toml files", "\\&.toml files"},
      {"'quoted", "\\&'quoted"},        {"plain text", "plain text"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(rl::app::RoffEscape(c.in), c.out) << c.in;
}

TEST(ManPage, IsASectionSixPageWhoseBodyLinesAreNeverRequests) {
  const std::string page = rl::app::ManPage();
  EXPECT_EQ(page.rfind(".TH RIDGELINE 6 ", 0), 0u);
  for (const char* section : {".SH NAME\n", ".SH SYNOPSIS\n", ".SH DESCRIPTION\n", ".SH OPTIONS\n", ".SH FILES\n"}) {
    EXPECT_NE(page.find(section), std::string::npos) << section;
  }
  // Every line that starts with a dot is one of the few macros the page uses.
  std::istringstream lines(page);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] != '.') continue;
    const std::string macro = line.substr(0, line.find(' '));
    EXPECT_TRUE(macro == ".TH" || macro == ".SH" || macro == ".TP" || macro == ".PP" || macro == ".B" || macro == ".I")
        << line;
  }
}

} // namespace
