/*
 * Builds the manual page as one roff string, mixing fixed sections with entries generated from the
 * option and file tables. The literals already carry their roff escapes, while text taken from the
 * tables goes through RoffEscape as it is appended; escaping a literal as well would show its
 * backslashes on the page.
 */
#include "app/man_page.h"

#include "app/options.h"

namespace rl::app {

// Works one character at a time, so --save becomes \-\-save. The test for a leading dot or quote
// looks only at the start of the result, so a text should be passed without line breaks.
std::string RoffEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // A line starting with a dot or a quote would be read as a request.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

std::string ManPage() {
  std::string m;
  m += ".TH RIDGELINE 6 \"\" \"ridgeline " RIDGELINE_VERSION "\" \"Games\"\n";
  m += ".SH NAME\nridgeline \\- side\\-view off\\-road racing over hills\n";
  m += ".SH SYNOPSIS\n.B ridgeline\n[\\fIoptions\\fR]\n";
  m += ".SH DESCRIPTION\n"
       "Drive a sprung vehicle over hilly terrain with a gas and a brake pedal, keep the tank from running dry, "
       "collect coins and race computer cars.\n"
       ".PP\nGas: Right arrow or W. Brake and reverse: Left arrow or S. Pause: Escape. "
       "Fullscreen: F11. Screenshot: F12.\n";
  m += ".SH OPTIONS\n";
  for (const OptionEntry& s : OptionTable()) {
    m.append(".TP\n.B ").append(RoffEscape(s.name));
    // The name stands in bold from .B, the values switch to italics, and \fR returns to the plain
    // font before an alias follows.
    if (!s.values.empty()) m.append(" \\fI").append(RoffEscape(s.values)).append("\\fR");
    if (!s.alias.empty()) m.append(", \\fB").append(RoffEscape(s.alias)).append("\\fR");
    m.append("\n").append(RoffEscape(s.help)).append("\n");
  }
  m.append(".SH FILES\n.TP\nData folder\n").append(RoffEscape(DataSearchSummary()));
  m.append(
      " The Debian package installs it in /usr/share/ridgeline; \\fB\\-\\-help\\fR lists the folders this "
      "program looks in.\n");
  for (const FileSpec& f : FileTable()) {
    m.append(".TP\n.I ").append(RoffEscape(f.path)).append("\n").append(RoffEscape(f.what)).append("\n");
  }
  m += ".SH EXIT STATUS\n0 on success; 1 when the data folder cannot be used, a window cannot be opened or an "
       "automation script has a failed line; 2 for a bad command line.\n";
  return m;
}

} // namespace rl::app
