/*
 * Finds a component type's fields and handlers by name, and the types themselves in one table for
 * the whole program. Entries sit in vectors with maps from name to position, so adding a name
 * again replaces the entry in its old place. Parts of lists are built when first asked for and
 * cached until a field is added.
 */
#include "platform/type_info.h"

#include <charconv>

namespace rl {
namespace {
// A static inside the function is built on first use, so types may register during start-up in any
// order.
std::unordered_map<std::string, const TypeInfo*, StringHash, std::equal_to<>>& Types() {
  static std::unordered_map<std::string, const TypeInfo*, StringHash, std::equal_to<>> types;
  return types;
}
} // namespace

const HandlerInfo* TypeInfo::FindHandler(std::string_view handler) const {
  auto it = handlerIndex_.find(handler);
  return it == handlerIndex_.end() ? nullptr : &handlers_[it->second];
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  auto it = fieldIndex_.find(field);
  return it == fieldIndex_.end() ? ListPart(field) : &fields_[it->second];
}

// "name[i]" reads and writes one element of a list, "name.size" its count.
const FieldInfo* TypeInfo::ListPart(std::string_view field) const {
  if (auto hit = listParts_.find(field); hit != listParts_.end()) return hit->second.get();
  std::string_view base;
  size_t index = 0;
  bool isSize = false;
  if (field.ends_with(".size")) {
    base = field.substr(0, field.size() - 5);
    isSize = true;
  } else if (field.ends_with(']')) {
    const size_t open = field.rfind('[');
    if (open == std::string_view::npos) return nullptr;
    const char* first = field.data() + open + 1;
    const char* last = field.data() + field.size() - 1;
    // Accepts digits only: "wheels[]", "wheels[-1]" and "wheels[2x]" are all refused. The index is
    // not compared with the list's length here.
    auto [end, ec] = std::from_chars(first, last, index);
    if (ec != std::errc() || end != last) return nullptr;
    base = field.substr(0, open);
  } else {
    return nullptr;
  }
  auto it = fieldIndex_.find(base);
  if (it == fieldIndex_.end() || fields_[it->second].kind != FieldKind::List) return nullptr;
  const FieldInfo& list = fields_[it->second];
  auto part = std::make_unique<FieldInfo>();
  part->name = std::string(field);
  if (isSize) {
    part->kind = FieldKind::Int;
    // A list's own accessors already work on its count, so they serve unchanged.
    part->get = list.get;
    part->set = list.set;
  } else {
    part->kind = list.elementKind;
    part->nullAllowed = list.nullAllowed;
    // The accessor and index are copied, so the part does not depend on where fields_ keeps the
    // list.
    part->get = [getAt = list.getAt, index](const Component& c) { return getAt(c, index); };
    part->set = [setAt = list.setAt, index](Component& c, const FieldValue& v) { return setAt(c, index, v); };
  }
  const FieldInfo* out = part.get();
  listParts_.emplace(std::string(field), std::move(part));
  return out;
}

void TypeInfo::AddField(FieldInfo f) {
  // Cached parts hold copies of accessors that may now be replaced. Pointers to list parts
  // returned earlier end here.
  listParts_.clear();
  auto it = fieldIndex_.find(f.name);
  if (it != fieldIndex_.end()) {
    fields_[it->second] = std::move(f);
    return;
  }
  fieldIndex_.emplace(f.name, fields_.size());
  fields_.push_back(std::move(f));
}

void TypeInfo::AddHandler(HandlerInfo h) {
  auto it = handlerIndex_.find(h.name);
  if (it != handlerIndex_.end()) {
    handlers_[it->second] = std::move(h);
    return;
  }
  handlerIndex_.emplace(h.name, handlers_.size());
  handlers_.push_back(std::move(h));
}

const TypeInfo* TypeInfo::FindByName(std::string_view typeName) {
  auto it = Types().find(typeName);
  return it == Types().end() ? nullptr : it->second;
}

// emplace keeps the first type registered under a name. The table stores the bare pointer, so the
// type must outlive its use.
void TypeInfo::Register(const TypeInfo* type) { Types().emplace(std::string(type->name), type); }

} // namespace rl
