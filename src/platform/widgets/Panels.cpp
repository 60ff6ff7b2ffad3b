/*
 * Gives the panel, group box and bevel their default sizes at position 0, 0 on construction.
 */
#include "platform/widgets/Panels.h"

namespace vexa::widgets {

TPanel::TPanel(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

TGroupBox::TGroupBox(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 105); }

TBevel::TBevel(TComponent* owner) : TControl(owner) { SetBounds(0, 0, 50, 50); }

}  // namespace vexa::widgets
