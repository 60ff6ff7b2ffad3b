/*
 * Stores pictures as copies brought to one common size, so the stored bitmaps match Width and
 * Height; a new size therefore drops them instead of rescaling.
 */
#include "platform/widgets/ImageList.h"

#include <algorithm>

#include "platform/widgets/Strings.h"

namespace vexa::widgets {

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

void TImageList::SetSize(int width, int height) {
  // Negative sizes become 0. The list is emptied even when the size stays the same.
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  images_.clear();
}

int TImageList::Add(const TBitmap& bitmap) {
  TBitmap copy = bitmap;
  copy.SetSize(width_, height_);
  images_.push_back(std::move(copy));
  return Count() - 1;
}

void TImageList::Delete(int index) {
  CheckListIndex(index, Count());
  images_.erase(images_.begin() + index);
}

const TBitmap& TImageList::Bitmap(int index) const {
  CheckListIndex(index, Count());
  return images_[static_cast<std::size_t>(index)];
}

}  // namespace vexa::widgets
