/*
 * Turns model fonts into Qt fonts and measures text with them. DesignFamily picks an installed
 * family and remembers it, DesignFont adds pixel size, weight and hinting, and both metrics
 * methods measure with that same font, so measured and drawn text agree.
 */
#include "platform/qt/DesignFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <cmath>
#include <map>
#include <string>

namespace vexa::qt {

namespace {

constexpr double kDesignDpi = 96.0;
constexpr double kPointsPerInch = 72.0;
const char* const kStandIns[] = {"Liberation Sans", "DejaVu Sans"};

}  // namespace

QString DesignFamily(const std::string& name) {
  // Asked for every measured text: the answer is kept per name.
  static std::map<std::string, QString> chosen;
  if (const auto found = chosen.find(name); found != chosen.end()) return found->second;
  const QStringList installed = QFontDatabase::families();
  QString family = QString::fromStdString(name);
  if (!installed.contains(family, Qt::CaseInsensitive)) {
    family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const char* standIn : kStandIns) {
      if (installed.contains(standIn, Qt::CaseInsensitive)) {
        family = standIn;
        break;
      }
    }
  }
  chosen.emplace(name, family);
  return family;
}

QFont DesignFont(const widgets::TFont& font) {
  QFont result(DesignFamily(font.Name));
  // Size 8 gives 8 * 96 / 72 = 10.67, rounded to 11 pixels; size 9 gives exactly 12. The lower
  // bound of 1 is there because Qt refuses a pixel size of zero or less.
  result.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size * kDesignDpi / kPointsPerInch))));
  result.setBold(font.Bold);
  // Whole pixels, as the design counts them.
  result.setHintingPreference(QFont::PreferFullHinting);
  return result;
}

int TQtTextMetrics::TextWidth(const widgets::TFont& font, std::string_view text) const {
  QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  line.remove('\r').remove('\n');  // line breaks measure nothing
  return QFontMetrics(DesignFont(font)).horizontalAdvance(line);
}

int TQtTextMetrics::LineHeight(const widgets::TFont& font) const {
  return QFontMetrics(DesignFont(font)).height();
}

}  // namespace vexa::qt
