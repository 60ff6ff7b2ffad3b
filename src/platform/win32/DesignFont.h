// The design font: the windows are laid out for Tahoma 8 pt on a 96 dpi screen. A model
// font becomes that family when it is installed (else the model's own family, else the
// dialog font) at the pixel size the design gives the point size (8 pt: 11 pixels); the
// model's text metrics then come from that font.
#pragma once

#include "platform/win32/Win32.h"

#include <map>
#include <string>
#include <tuple>

#include "platform/widgets/Font.h"
#include "platform/widgets/TextMetrics.h"

namespace vexa::win32 {

// The fonts in use, made once per name, size and weight, deleted with the object.
class TDesignFonts {
 public:
  TDesignFonts() = default;
  ~TDesignFonts();
  TDesignFonts(const TDesignFonts&) = delete;
  TDesignFonts& operator=(const TDesignFonts&) = delete;
  HFONT Font(const widgets::TFont& font) const;

 private:
  mutable std::map<std::tuple<std::string, int, bool>, HFONT> made_;
};

// Text metrics measured with the design font on a memory device context, made on first
// use (so the metrics can be installed where no GDI call may run, as at library load).
class TGdiTextMetrics : public widgets::TTextMetrics {
 public:
  TGdiTextMetrics() = default;
  ~TGdiTextMetrics() override;
  TGdiTextMetrics(const TGdiTextMetrics&) = delete;
  TGdiTextMetrics& operator=(const TGdiTextMetrics&) = delete;
  int TextWidth(const widgets::TFont& font, std::string_view text) const override;
  int LineHeight(const widgets::TFont& font) const override;

 private:
  HDC Context(const widgets::TFont& font) const;

  TDesignFonts fonts_;
  mutable HDC context_ = nullptr;
};

}  // namespace vexa::win32
