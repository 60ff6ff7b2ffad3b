/*
 * Holds the open document and hands it out as the host's application object. RegisterHostClasses
 * ties both class identifiers to factories. Closing drops only this object's handle, so a document
 * that others still hold lives on.
 */
#include "host/document/Application.h"

#include "host/ClassRegistry.h"
#include "host/HostClassIds.h"
#include "host/document/Color.h"
#include "host/document/Document.h"

namespace vexa::document {

void TApplication::Open(std::shared_ptr<TDocument> document) { document_ = std::move(document); }

void TApplication::Close() { document_.reset(); }

const std::shared_ptr<TDocument>& TApplication::Document() const { return document_; }

int TApplication::RedrawCount() const { return redrawCount_; }

std::shared_ptr<Illustrator_TLB::IDocument> TApplication::ActiveDocument() { return document_; }

void TApplication::Redraw() { ++redrawCount_; }

void RegisterHostClasses(const std::shared_ptr<TApplication>& application) {
  const Illustrator_TLB::THostClassIds& ids = Illustrator_TLB::HostClassIds();
  // The factory captures the shared handle by value, so the application lives at least as long as
  // the factory.
  ClassRegistry::Register(ids.Application, [application] { return application; });
  ClassRegistry::Register(ids.RGBColor,
                          [] { return std::make_shared<THostColor>(TColor::RGB(0, 0, 0)); });
}

}  // namespace vexa::document
