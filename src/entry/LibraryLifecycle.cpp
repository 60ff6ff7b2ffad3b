#include "entry/LibraryLifecycle.h"

#include "host/IllustratorTLB.h"
#include "platform/widgets/Form.h"
#include "ui/TranslateForm.h"

namespace vexa::LibraryLifecycle {

namespace {
bool loaded = false;
}

void LibraryLoad() {
  if (loaded) return;
  loaded = true;
  TranslateForm::LoadCaptions();
  IllustratorTLB::Initialization();
}

void LibraryUnload() {
  if (!loaded) return;
  loaded = false;
  // Floating windows still open go with the library that made them.
  widgets::DestroyAllForms();
  IllustratorTLB::Finalization();
  TranslateForm::ReleaseCaptions();
}

bool LibraryLoaded() { return loaded; }

}  // namespace vexa::LibraryLifecycle
