#include "entry/LibraryLifecycle.h"

#include "ui/TranslateForm.h"

namespace vexa::LibraryLifecycle {

namespace {
bool loaded = false;
}

void LibraryLoad() {
  if (loaded) return;
  loaded = true;
  TranslateForm::LoadCaptions();
}

void LibraryUnload() {
  if (!loaded) return;
  loaded = false;
  TranslateForm::ReleaseCaptions();
}

bool LibraryLoaded() { return loaded; }

}  // namespace vexa::LibraryLifecycle
