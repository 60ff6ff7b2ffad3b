/*
 * Keeps one map from class identifier to factory and creates host objects through it. Identifiers
 * are folded to upper case on the way in, so "{ab}" and "{AB}" share an entry.
 */
#include "host/ClassRegistry.h"

#include <cctype>
#include <map>
#include <string>

namespace vexa::ClassRegistry {

namespace {

// Built on first use, so a registration from another static object's constructor finds a ready
// map.
std::map<std::string, TFactory>& Factories() {
  static std::map<std::string, TFactory> factories;
  return factories;
}

std::string Key(std::string_view classId) {
  std::string key(classId);
  // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

void Register(std::string_view classId, TFactory factory) {
  Factories()[Key(classId)] = std::move(factory);
}

void Unregister(std::string_view classId) { Factories().erase(Key(classId)); }

void Clear() { Factories().clear(); }

bool IsRegistered(std::string_view classId) { return Factories().contains(Key(classId)); }

std::shared_ptr<Illustrator_TLB::IHostObject> Create(std::string_view classId) {
  auto found = Factories().find(Key(classId));
  // Register also stores an empty factory; calling one would throw std::bad_function_call.
  if (found == Factories().end() || !found->second) {
    throw Illustrator_TLB::EHostError("Create " + std::string(classId) + ": class not registered");
  }
  // A copy, so that a factory that re-registers its own class stays alive while it runs.
  TFactory factory = found->second;
  std::shared_ptr<Illustrator_TLB::IHostObject> object = factory();
  if (!object) {
    throw Illustrator_TLB::EHostError("Create " + std::string(classId) + ": no object");
  }
  return object;
}

}  // namespace vexa::ClassRegistry
