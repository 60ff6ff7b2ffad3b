/*
 * Shows a model list box as a QListWidget whose row numbers are the model's item indexes, with
 * check boxes when the model is a TCheckListBox. Model changes arrive through SyncState or
 * SyncChange, which edit the rows and then show the selection again. Clicks and toggled checks
 * leave through HandOver, which afterwards shows what the model settled on.
 */
#include <QListWidget>

#include "platform/qt/FaceCore.h"
#include "platform/qt/MirrorKinds.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/ListBox.h"

namespace vexa::qt {

namespace {

class TListBoxMirror : public TMirror {
 public:
  TListBoxMirror(widgets::TListBox& listBox, QWidget* parent)
      : TMirror(listBox, new QListWidget(parent)), listBox_(listBox), checks_(dynamic_cast<widgets::TCheckListBox*>(&listBox)) {
    connect(List(), &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      if (Syncing()) return;
      const int row = List()->row(item);
      // The action captures the model's list rather than the mirror, which may end while the
      // action runs.
      widgets::TListBox& list = listBox_;
      HandOver([&list, row] { widgets::SelectItem(list, row); }, [this] { ShowSelection(); });
    });
    // Qt also emits itemChanged when ShowItem sets text, flags or check state, so without the
    // Syncing test the model's own changes would come back as the user's.
    connect(List(), &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
      if (Syncing() || !checks_) return;
      const int row = List()->row(item);
      const bool checked = item->checkState() == Qt::Checked;
      widgets::TCheckListBox& list = *checks_;
      HandOver([&list, row, checked] { widgets::CheckItem(list, row, checked); }, [this, row] { ShowItem(row); });
    });
  }

 protected:
  void SyncState() override {
    List()->clear();
    for (int i = 0; i < listBox_.Items().Count(); ++i) {
      List()->addItem(QString());
      ShowItem(i);
    }
    ShowSelection();
  }

  void SyncChange(const widgets::TChangeNote& note) override {
    switch (note.What) {
      case widgets::TChange::Items:
        if (note.How == widgets::TStringsChange::Inserted) {
          // The row is added empty first, because ShowItem only fills a row that exists.
          List()->insertItem(note.Index, QString());
          ShowItem(note.Index);
        } else if (note.How == widgets::TStringsChange::Deleted) {
          // takeItem gives up ownership of the row, so it is deleted here.
          delete List()->takeItem(note.Index);
        } else if (note.How == widgets::TStringsChange::Replaced) {
          ShowItem(note.Index);
        } else {
          List()->clear();
        }
        break;
      case widgets::TChange::Checked:
      case widgets::TChange::Enabled:
        // Index -1 in an Enabled note means the whole control, which the base has already dealt
        // with.
        if (note.Index >= 0) ShowItem(note.Index);
        break;
      default:
        break;
    }
    ShowSelection();
  }

 private:
  QListWidget* List() const { return static_cast<QListWidget*>(Widget()); }

  void ShowItem(int index) {
    QListWidgetItem* item = List()->item(index);
    if (!item) return;
    item->setText(QString::fromStdString(listBox_.Items()[index]));
    if (!checks_) return;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    if (checks_->ItemEnabled(index)) flags |= Qt::ItemIsEnabled;
    item->setFlags(flags);
    item->setCheckState(checks_->Checked(index) ? Qt::Checked : Qt::Unchecked);
  }

  void ShowSelection() {
    const int selected = listBox_.ItemIndex();
    List()->setCurrentRow(selected);
    // With no item selected the model's index is negative, and any highlight left in the widget is
    // removed too.
    if (selected < 0) List()->clearSelection();
  }

  widgets::TListBox& listBox_;
  // Null when the model is a plain list box; the check box code is then skipped.
  widgets::TCheckListBox* checks_;
};

}  // namespace

std::unique_ptr<TMirror> MakeListBoxMirror(widgets::TListBox& listBox, QWidget* parent) {
  return std::make_unique<TListBoxMirror>(listBox, parent);
}

}  // namespace vexa::qt
