// The document host's application object: at most one open document, and a count of the
// view updates asked for.
#pragma once

#include <memory>

#include "host/Illustrator_TLB.h"

namespace vexa::document {

class TDocument;

class TApplication : public Illustrator_TLB::IApplication {
 public:
  // Makes `document` the open document (an empty handle closes it).
  void Open(std::shared_ptr<TDocument> document);
  void Close();
  const std::shared_ptr<TDocument>& Document() const;
  // How often Redraw was called.
  int RedrawCount() const;

  // The open document, or an empty handle when none is open.
  std::shared_ptr<Illustrator_TLB::IDocument> ActiveDocument() override;
  // Counts the call; there is no view to update.
  void Redraw() override;

 private:
  std::shared_ptr<TDocument> document_;
  int redrawCount_ = 0;
};

// Registers the document host for this build's class identifiers: the application class
// gives `application` (as a running host answers every creation with itself), and the
// RGB colour class gives a new black RGB colour.
void RegisterHostClasses(const std::shared_ptr<TApplication>& application);

}  // namespace vexa::document
