// The design font: the windows are laid out for Tahoma 8 pt on a 96 dpi screen. A model
// font becomes the installed font closest to it (Tahoma itself, else Liberation Sans,
// whose widths are Arial's and near Tahoma's, else DejaVu Sans, else the default sans)
// at the pixel size the design gives the point size (8 pt: 11 pixels), so captions fit
// as designed; the model's text metrics then come from that font.
#pragma once

#include <QFont>
#include <QString>

#include "platform/widgets/Font.h"
#include "platform/widgets/TextMetrics.h"

namespace vexa::qt {

// The installed family used for `name` ("Tahoma" and any other missing family alike).
QString DesignFamily(const std::string& name);
QFont DesignFont(const widgets::TFont& font);

// Text metrics measured with DesignFont.
class TQtTextMetrics : public widgets::TTextMetrics {
 public:
  int TextWidth(const widgets::TFont& font, std::string_view text) const override;
  int LineHeight(const widgets::TFont& font) const override;
};

}  // namespace vexa::qt
