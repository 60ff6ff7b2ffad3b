// Layers: named stacks of items in a document.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/Illustrator_TLB.h"
#include "host/document/Members.h"

namespace vexa::document {

class TDocument;
class TItem;

class TLayer : public Illustrator_TLB::ILayer, public std::enable_shared_from_this<TLayer> {
 public:
  // Create it with TDocument::AddLayer (or std::make_shared for a layer on its own).
  explicit TLayer(std::string name);
  ~TLayer() override;
  TLayer(const TLayer&) = delete;
  TLayer& operator=(const TLayer&) = delete;

  const std::string& Name() const;
  void SetName(std::string name);
  // Opaque reference to what the layer was read from; 0 when none.
  std::int64_t SourceRef() const;
  void SetSourceRef(std::int64_t sourceRef);

  // The layer's items, bottom first.
  TMembers& Items();
  const TMembers& Items() const;
  // Puts `item` on top; raises EHostError as TMembers::Append does.
  void Append(std::shared_ptr<TItem> item);

  // The document the layer belongs to; null when none.
  TDocument* Document() const;

  std::shared_ptr<Illustrator_TLB::IPathItems> PathItems() override;
  std::shared_ptr<Illustrator_TLB::ICompoundPathItems> CompoundPathItems() override;

 private:
  friend class TDocument;

  std::string name_;
  std::int64_t sourceRef_ = 0;
  TMembers items_{nullptr, this};
  TDocument* document_ = nullptr;
};

}  // namespace vexa::document
