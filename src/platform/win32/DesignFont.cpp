/*
 * Turns model fonts into GDI fonts and measures text with them. A measurement asks Context for the
 * memory device context, which selects the font that TDesignFonts finds in its cache or creates
 * after Family has picked an installed face. Fonts and the context are kept until their owning
 * object is destroyed.
 */
#include "platform/win32/DesignFont.h"

#include <cmath>

#include "platform/win32/FaceCore.h"

namespace vexa::win32 {

namespace {

constexpr int kDesignDpi = 96;

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Zero stops the enumeration, since one match is enough.
  return 0;
}

bool Installed(const std::wstring& family) {
  HDC screen = GetDC(nullptr);
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(wanted.lfFaceName, family.c_str(), LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(screen, &wanted, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

std::wstring Family(const std::string& name) {
  static std::map<std::string, std::wstring> chosen;  // asked for every text measured
  if (const auto known = chosen.find(name); known != chosen.end()) return known->second;
  std::wstring family = L"MS Shell Dlg";
  for (const std::wstring& candidate : {std::wstring(L"Tahoma"), Wide(name)}) {
    // An empty face name would enumerate every family and count as installed, so it is skipped
    // first.
    if (!candidate.empty() && Installed(candidate)) {
      family = candidate;
      break;
    }
  }
  chosen.emplace(name, family);
  return family;
}

}  // namespace

TDesignFonts::~TDesignFonts() {
  for (const auto& [key, font] : made_) DeleteObject(font);
}

HFONT TDesignFonts::Font(const widgets::TFont& font) const {
  // At 10 pt this is 13.33, rounded to 13; the minimum of 1 matters because a height of 0 makes
  // GDI choose a default size.
  const int pixels = std::max(1, static_cast<int>(std::lround(font.Size * kDesignDpi / 72.0)));
  const auto key = std::make_tuple(font.Name, pixels, font.Bold);
  if (const auto found = made_.find(key); found != made_.end()) return found->second;
  const std::wstring family = Family(font.Name);
  // A negative height asks for the character height, without the internal leading that a positive
  // cell height includes.
  HFONT made = CreateFontW(-pixels, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                           family.c_str());
  made_.emplace(key, made);
  return made;
}

TGdiTextMetrics::~TGdiTextMetrics() {
  // Runs before the member fonts_ is destroyed, so no font is still selected into the context when
  // it is deleted.
  if (context_) DeleteDC(context_);
}

HDC TGdiTextMetrics::Context(const widgets::TFont& font) const {
  if (!context_) context_ = CreateCompatibleDC(nullptr);
  SelectObject(context_, fonts_.Font(font));
  return context_;
}

int TGdiTextMetrics::TextWidth(const widgets::TFont& font, std::string_view text) const {
  std::wstring line = Wide(text);
  std::erase_if(line, [](wchar_t c) { return c == L'\r' || c == L'\n'; });  // breaks measure nothing
  SIZE size{};
  GetTextExtentPoint32W(Context(font), line.c_str(), static_cast<int>(line.size()), &size);
  return size.cx;
}

int TGdiTextMetrics::LineHeight(const widgets::TFont& font) const {
  TEXTMETRICW metrics{};
  GetTextMetricsW(Context(font), &metrics);
  return metrics.tmHeight;
}

}  // namespace vexa::win32
