/*
 * Keeps a layer's name, source reference and item stack, and builds collection objects over that
 * stack for the host interface.
 */
#include "host/document/Layer.h"

#include "host/document/Collections.h"
#include "host/document/Item.h"

namespace vexa::document {

TLayer::TLayer(std::string name) : name_(std::move(name)) {}

// Destroying items_ marks the items still in the layer as removed, nested ones included, even if
// handles elsewhere keep them alive.
TLayer::~TLayer() = default;

const std::string& TLayer::Name() const { return name_; }

void TLayer::SetName(std::string name) { name_ = std::move(name); }

std::int64_t TLayer::SourceRef() const { return sourceRef_; }

void TLayer::SetSourceRef(std::int64_t sourceRef) { sourceRef_ = sourceRef; }

TMembers& TLayer::Items() { return items_; }

const TMembers& TLayer::Items() const { return items_; }

void TLayer::Append(std::shared_ptr<TItem> item) { items_.Append(std::move(item)); }

TDocument* TLayer::Document() const { return document_; }

std::shared_ptr<Illustrator_TLB::IPathItems> TLayer::PathItems() {
  // shared_from_this needs the layer to be owned by a shared_ptr already. A new collection object
  // is made on each call.
  return std::make_shared<TPathItems>(shared_from_this(), items_, nullptr);
}

std::shared_ptr<Illustrator_TLB::ICompoundPathItems> TLayer::CompoundPathItems() {
  return std::make_shared<TCompoundPathItems>(shared_from_this());
}

}  // namespace vexa::document
