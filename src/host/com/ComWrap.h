// Adapters of one kind from a call's result, shared by the adapter files. A result that
// holds no object gives an empty handle.
#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "host/Illustrator_TLB.h"
#include "host/com/Dispatch.h"
#include "host/com/Variant.h"

namespace vexa::com {

// An adapter T over the object `result` holds.
template <class T>
std::shared_ptr<T> WrapAs(const TVariant& result, std::string_view member) {
  TDispatch object = ToDispatch(result.Get(), member);
  if (!object) return nullptr;
  return std::make_shared<T>(std::move(object));
}

std::shared_ptr<Illustrator_TLB::ILayer> WrapLayer(const TVariant& result, std::string_view member);
std::shared_ptr<Illustrator_TLB::IColor> WrapColor(const TVariant& result, std::string_view member);
std::shared_ptr<Illustrator_TLB::IPageItem> WrapPageItem(const TVariant& result, std::string_view member);
std::shared_ptr<Illustrator_TLB::IPageItem> WrapPageItem(TDispatch object);
std::shared_ptr<Illustrator_TLB::IPathItems> WrapPathItems(const TVariant& result, std::string_view member);
std::shared_ptr<Illustrator_TLB::ICompoundPathItems> WrapCompoundPathItems(const TVariant& result,
                                                                         std::string_view member);
std::shared_ptr<Illustrator_TLB::IPageItems> WrapPageItems(const TVariant& result, std::string_view member);
std::shared_ptr<Illustrator_TLB::IPathPoints> WrapPathPoints(const TVariant& result, std::string_view member);

}  // namespace vexa::com
