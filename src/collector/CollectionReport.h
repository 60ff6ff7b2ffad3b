// What the walk over the selection tells whoever runs it: how far it has got, and that
// there is nothing to collect. The collector's progress window implements it; the walk
// itself needs no window.
#pragma once

namespace vexa::CollectorForm {

class TCollectionReport {
 public:
  // Before item i of n is read (i from 0): position is i * 100 / n, truncated toward
  // zero. The window moves its bar there and lets the message loop run once.
  virtual void ItemProgress(int position) = 0;
  // Nothing is selected (or no document, or no host) and the collection is not silent:
  // the user is told "Select objects!".
  virtual void NothingSelected() = 0;

 protected:
  ~TCollectionReport() = default;
};

}  // namespace vexa::CollectorForm
