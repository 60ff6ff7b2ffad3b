// TImageList: a list of equally sized pictures (16 x 16 by default) that list views and
// tool bars draw their icons from.
#pragma once

#include <vector>

#include "platform/widgets/Component.h"
#include "platform/widgets/Graphics.h"

namespace vexa::widgets {

class TImageList : public TComponent {
  VEXA_CLASS(TImageList, TDragImageList)

 public:
  explicit TImageList(TComponent* owner);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Changes the picture size; the list is emptied, as the platform does.
  void SetSize(int width, int height);

  int Count() const { return static_cast<int>(images_.size()); }
  // Appends a copy of the bitmap (no mask), cut or padded with white to the list's size;
  // returns its index.
  int Add(const TBitmap& bitmap);
  // Throws EListError when the index is out of range.
  void Delete(int index);
  void Clear() { images_.clear(); }
  // Throws EListError when the index is out of range.
  const TBitmap& Bitmap(int index) const;

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<TBitmap> images_;
};

}  // namespace vexa::widgets
