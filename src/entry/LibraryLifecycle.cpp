/*
 * Runs the start and end steps of the units in a fixed order behind one flag, which makes loads
 * and unloads alternate.
 */
#include "entry/LibraryLifecycle.h"

#include "collector/CollectorForm.h"
#include "host/IllustratorTLB.h"
#include "platform/widgets/Form.h"
#include "tools/arrange/AlignForm.h"
#include "tools/arrange/ReplaceForm.h"
#include "tools/arrange/ReplaceProgressForm.h"
#include "tools/measure/LengthForm.h"
#include "ui/TranslateForm.h"

namespace vexa::LibraryLifecycle {

namespace {
bool loaded = false;
}

void LibraryLoad() {
  if (loaded) return;
  // Set before the steps, so if one of them throws, LibraryUnload still runs the end steps.
  loaded = true;
  TranslateForm::LoadCaptions();
  IllustratorTLB::Initialization();
  LengthForm::Initialization();
  AlignForm::Initialization();
  ReplaceForm::Initialization();
}

void LibraryUnload() {
  if (!loaded) return;
  loaded = false;
  // Floating windows still open go with the library that made them.
  widgets::DestroyAllForms();
  // Captions were loaded first and are released last, after this and the other end steps.
  IllustratorTLB::Finalization();
  CollectorForm::Finalization();
  ReplaceProgressForm::Finalization();
  TranslateForm::ReleaseCaptions();
}

bool LibraryLoaded() { return loaded; }

}  // namespace vexa::LibraryLifecycle
