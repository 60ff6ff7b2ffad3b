/*
 * Keeps one shared pointer to the hands in use, at first the default ones; a scope swaps it and
 * restores the earlier one.
 */
#include "UserHands.h"

#include "ControlActions.h"
#include "platform/widgets/ScriptedAgent.h"

namespace vexa::cli {

namespace {

TUserHands driverHands;
TUserHands* installed = &driverHands;

}  // namespace

void TUserHands::Perform(widgets::TForm& window, const TAction& action) { PerformOn(window, action); }

bool TUserHands::ClickOk(widgets::TForm& modal) { return widgets::ClickOkButton(modal); }

TUserHands& UserHands() { return *installed; }

// Nested scopes must end in reverse order, and the hands must outlive their scope.
TUserHandsScope::TUserHandsScope(TUserHands& hands) : previous_(installed) { installed = &hands; }

TUserHandsScope::~TUserHandsScope() { installed = previous_; }

}  // namespace vexa::cli
