/*
 * Shows a model label as a QLabel. Text, wrapping, alignment and colour are all read from the
 * model and written again each time SyncState runs, so the mirror remembers nothing between
 * changes.
 */
#include <QLabel>

#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/Label.h"

namespace vexa::qt {

namespace {

// The model's colour has red in the low byte, then green, then blue: 0xFF8000 becomes QColor(0,
// 128, 255).
QColor QtColor(widgets::TColor color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The caption with each line break (CR LF, CR or LF, as a Windows label breaks) as the
// LF that QLabel breaks at.
QString LabelLines(const std::string& caption) {
  QString text = CaptionText(caption);
  // The pair has to go first: with lone CRs replaced before it, "a\r\nb" would break twice.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

class TLabelMirror : public TMirror {
 public:
  TLabelMirror(widgets::TLabel& label, QWidget* parent) : TMirror(label, new QLabel(parent)), label_(label) {}

 protected:
  void SyncState() override {
    QLabel* shown = static_cast<QLabel*>(Widget());
    shown->setText(LabelLines(label_.Caption()));
    shown->setWordWrap(label_.WordWrap());
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (label_.Alignment() == widgets::taRightJustify) horizontal = Qt::AlignRight;
    if (label_.Alignment() == widgets::taCenter) horizontal = Qt::AlignHCenter;
    shown->setAlignment(horizontal | Qt::AlignTop);
    // Changing a copy of the current palette leaves its other colours as they were.
    QPalette palette = shown->palette();
    palette.setColor(QPalette::WindowText, QtColor(label_.Font().Color));
    shown->setPalette(palette);
  }

 private:
  widgets::TLabel& label_;
};

}  // namespace

std::unique_ptr<TMirror> MakeLabelMirror(widgets::TLabel& label, QWidget* parent) {
  return std::make_unique<TLabelMirror>(label, parent);
}

}  // namespace vexa::qt
