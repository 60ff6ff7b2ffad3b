/*
 * Answers the model's requests for a user: a modal window is handed to the face to wait on, and a
 * save dialog becomes Qt's file dialog.
 */
#include "platform/qt/QtUserAgent.h"

#include <QFileDialog>
#include <QStringList>

#include "platform/qt/FaceCore.h"
#include "platform/widgets/SaveDialog.h"

namespace vexa::qt {

namespace {

// "Description|*.ext|..." as Qt writes filters: "Description (*.ext);;...".
QString QtFilter(const std::string& filter) {
  // Parts are taken in pairs, and a last part without a partner is left out.
  // "Text|*.txt;*.log|All|*.*" becomes "Text (*.txt *.log);;All (*.*)".
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    filters << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
  }
  return filters.join(";;");
}

}  // namespace

bool TQtUserAgent::Act(widgets::TForm& modal) {
  face_.WaitModal(modal);
  return true;
}

std::optional<std::string> TQtUserAgent::SaveFileName(const widgets::TSaveDialog& dialog) {
  const QString name = QFileDialog::getSaveFileName(nullptr, QString::fromStdString(dialog.Title()),
                                                    QString::fromStdString(dialog.FileName()),
                                                    QtFilter(dialog.Filter()));
  // Qt returns an empty name when the user cancels.
  if (name.isEmpty()) return std::nullopt;
  return name.toStdString();
}

}  // namespace vexa::qt
