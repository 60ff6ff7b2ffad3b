// Creating host objects by class identifier.
//
// Stands in for the operating system's object creation: the program that hosts the
// library (the command-line host, a test) registers a factory per class identifier, and
// the library creates objects by identifier without knowing who makes them. Identifiers
// are compared without regard to case, as class identifiers are.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "host/Illustrator_TLB.h"

namespace vexa::ClassRegistry {

// Makes one object of a class; may raise EHostError, as a failing server does.
using TFactory = std::function<std::shared_ptr<Illustrator_TLB::IHostObject>()>;

// Registers `factory` for `classId`, replacing an earlier one.
void Register(std::string_view classId, TFactory factory);
// Forgets the factory of `classId`; nothing happens when there is none.
void Unregister(std::string_view classId);
// Forgets every factory.
void Clear();
// Whether a factory is registered for `classId`.
bool IsRegistered(std::string_view classId);

// A new object of `classId`. Raises EHostError "Create <classId>: class not registered"
// when no factory is registered, and "Create <classId>: no object" when the factory
// gives an empty handle; an error of the factory itself passes through.
std::shared_ptr<Illustrator_TLB::IHostObject> Create(std::string_view classId);

}  // namespace vexa::ClassRegistry
