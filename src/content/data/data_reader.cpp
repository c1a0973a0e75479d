/*
 * Copies values from a parsed TOML table into variables that already hold their defaults,
 * replacing one only when the new value passes its checks. Each read looks the key up and leaves
 * silently if it is absent; a value of the wrong kind is reported through Note with its source
 * line. The numeric reads share Checked, which works in double, and the caller casts to the target
 * type after it succeeds. Since the old content of the target is also the default quoted in the
 * log, targets must be initialized before a read.
 */
#include "content/data/data_reader.h"

#include <cmath>
#include <sstream>

#include "platform/log.h"

namespace data_read {
namespace {

/// A value that is not a number, as the file has it (cut short: it may be a whole table).
std::string Shown(const toml::node& n) {
  // Streaming through visit prints whatever type the node holds, so one routine serves numbers,
  // texts, arrays and tables.
  std::ostringstream os;
  n.visit([&](const auto& v) { os << v; });
  std::string s = os.str();
  // 37 characters plus the three dots make exactly 40.
  if (s.size() > 40) s = s.substr(0, 37) + "...";
  return s;
}

std::string RangeText(Range r) { return std::string("(").append(Plain(r.min)).append("..").append(Plain(r.max)) + ")"; }

} // namespace

std::string KeyName(std::string_view where, std::string_view key) {
  std::string out(where);
  if (!out.empty()) out += '.';
  return out.append(key);
}

void Reader::Note(const toml::node* at, std::string_view what) const {
  std::string line = file_;
  // A null node or a line of 0 means the position is unknown, and the line number is then left
  // out.
  if (at && at->source().begin.line > 0) line.append(":").append(std::to_string(at->source().begin.line));
  rl::Log(line.append(": ").append(what));
}

// Writes value before the range and whole tests, so it may hold a rejected number; callers use it
// only on true.
bool Reader::Checked(const toml::node& n, const std::string& key, Range r, bool whole, const std::string& fallback,
                     double& value) const {
  if (const auto* i = n.as_integer()) {
    value = static_cast<double>(i->get());
  } else if (const auto* f = n.as_floating_point()) {
    value = f->get();
  } else {
    Note(&n, key + " = " + Shown(n) + " is not a number; using the default " + fallback);
    return false;
  }
  // Written so that NaN fails too.
  if (!(value >= r.min && value <= r.max)) {
    Note(&n, key + " = " + Plain(value) + " is out of range " + RangeText(r) + "; using the default " + fallback);
    return false;
  }
  // 3.0 passes as whole, 3.5 does not.
  if (whole && value != std::trunc(value)) {
    Note(&n, key + " = " + Plain(value) + " is not a whole number; using the default " + fallback);
    return false;
  }
  return true;
}

void Reader::Number(const toml::table& t, std::string_view where, const char* key, Range r, float& out) const {
  double v = 0;
  if (const toml::node* n = t.get(key); n && Checked(*n, KeyName(where, key), r, false, Plain(out), v)) {
    out = static_cast<float>(v);
  }
}

// The range must lie within what int can hold, because the cast below relies on it alone to avoid
// overflow.
void Reader::Number(const toml::table& t, std::string_view where, const char* key, Range r, int& out) const {
  double v = 0;
  if (const toml::node* n = t.get(key); n && Checked(*n, KeyName(where, key), r, true, Plain(out), v)) {
    out = static_cast<int>(v);
  }
}

// The range needs a minimum of at least 0 here, for the same reason.
void Reader::Number(const toml::table& t, std::string_view where, const char* key, Range r, uint32_t& out) const {
  double v = 0;
  if (const toml::node* n = t.get(key); n && Checked(*n, KeyName(where, key), r, true, Plain(out), v)) {
    out = static_cast<uint32_t>(v);
  }
}

void Reader::Numbers(const toml::table& t, std::string_view where, const char* key, Range r, int* out,
                     int count) const {
  const toml::node* n = t.get(key);
  if (!n) return;
  const std::string name = KeyName(where, key);
  const toml::array* a = n->as_array();
  if (!a) {
    Note(n, name + " = " + Shown(*n) + " is not a list of " + std::to_string(count) + " numbers; using the defaults");
    return;
  }
  // A wrong length is logged but does not stop the read: with a count of 8 and a list of 5,
  // entries 0 to 4 are read and 5 to 7 stay. Extra entries are ignored.
  if (a->size() != static_cast<size_t>(count)) {
    Note(n, name + " has " + std::to_string(a->size()) + " numbers, not " + std::to_string(count) +
                "; the missing ones keep their defaults");
  }
  for (int i = 0; i < count && static_cast<size_t>(i) < a->size(); ++i) {
    double v = 0;
    const std::string element = name + "[" + std::to_string(i) + "]";
    // Each element is judged alone, so a bad one keeps its default while its neighbours are still
    // taken.
    if (Checked(*a->get(static_cast<size_t>(i)), element, r, true, Plain(out[i]), v)) out[i] = static_cast<int>(v);
  }
}

void Reader::Text(const toml::table& t, std::string_view where, const char* key, std::string& out) const {
  const toml::node* n = t.get(key);
  if (!n) return;
  if (const auto* s = n->as_string()) {
    out = s->get();
  } else {
    Note(n, KeyName(where, key) + " = " + Shown(*n) + " is not a text; using the default \"" + out + "\"");
  }
}

void Reader::Colour(const toml::table& t, std::string_view where, const char* key, rl::Color& out) const {
  const toml::node* n = t.get(key);
  if (!n) return;
  const toml::array* a = n->as_array();
  bool ok = a && (a->size() == 3 || a->size() == 4);
  // Collected in a copy so that a bad third component cannot leave the first two changed. Alpha
  // starts at 1 for the three-number form.
  rl::Color c{0, 0, 0, 1};
  for (size_t i = 0; ok && i < a->size(); ++i) {
    const toml::node& e = *a->get(i);
    // Stays at -1 for an element that is not a number, which fails the test below, as NaN does.
    double v = -1;
    if (const auto* whole = e.as_integer()) v = static_cast<double>(whole->get());
    if (const auto* real = e.as_floating_point()) v = real->get();
    ok = v >= 0 && v <= 1;
    c[static_cast<int>(i)] = static_cast<float>(v);
  }
  if (ok) {
    out = c;
  } else {
    Note(n,
         KeyName(where, key) + " = " + Shown(*n) + " is not a colour (3 or 4 numbers from 0 to 1); using the default");
  }
}

// The result points into t, so it is usable only while that table lives.
const toml::table* Reader::Table(const toml::table& t, std::string_view where, const char* key) const {
  const toml::node* n = t.get(key);
  if (!n) return nullptr;
  if (const toml::table* sub = n->as_table()) return sub;
  Note(n, KeyName(where, key) + " = " + Shown(*n) + " is not a table; using the defaults");
  return nullptr;
}

// Only the array itself is checked; its elements may be of any type, so callers must test each
// one.
const toml::array* Reader::Tables(const toml::table& t, const char* key) const {
  const toml::node* n = t.get(key);
  if (!n) return nullptr;
  if (const toml::array* list = n->as_array()) return list;
  Note(n, std::string(key) + " = " + Shown(*n) + " is not a list of tables; using the defaults");
  return nullptr;
}

} // namespace data_read
