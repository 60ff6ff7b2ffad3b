/*
 * Places a new image at 0, 0 in its default size.
 */
#include "platform/widgets/Image.h"

namespace vexa::widgets {

TImage::TImage(TComponent* owner) : TControl(owner) { SetBounds(0, 0, 105, 105); }

}  // namespace vexa::widgets
