#include "platform/type_info.h"

namespace rl {
namespace {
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
  return it == fieldIndex_.end() ? nullptr : &fields_[it->second];
}

void TypeInfo::AddField(FieldInfo f) {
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

void TypeInfo::Register(const TypeInfo* type) { Types().emplace(std::string(type->name), type); }

} // namespace rl
