/*
 * Shows a model list view as a flat QTreeWidget whose top-level row numbers are the model's item
 * indexes. SyncState builds the columns and rows, and SyncChange then touches only what a note
 * names. Clicks and double clicks go to the model through HandOver, after which the selection is
 * drawn from the model's ItemIndex. Columns must be set up before rows are filled, since FillRow
 * writes as many cells as the tree has columns.
 */
#include <QHeaderView>
#include <QMouseEvent>
#include <QTreeWidget>

#include "platform/qt/FaceCore.h"
#include "platform/qt/MirrorKinds.h"
#include "platform/qt/Pictures.h"
#include "platform/widgets/Headless.h"
#include "platform/widgets/ListView.h"

namespace vexa::qt {

namespace {

// Rows follow the model one notification at a time (a row added, changed or deleted),
// so a list of thousands is never rebuilt for one row.
class TListViewMirror : public TMirror {
 public:
  TListViewMirror(widgets::TListView& listView, QWidget* parent)
      : TMirror(listView, new QTreeWidget(parent)), listView_(listView) {
    Tree()->setRootIsDecorated(false);
    // Lets Qt take one row's height for all instead of measuring each, which counts in long lists.
    Tree()->setUniformRowHeights(true);
    Tree()->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(Tree(), &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
      Pick(item, [](widgets::TListView& list, int row) { widgets::SelectItem(list, row); });
    });
    connect(Tree(), &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
      Pick(item, [](widgets::TListView& list, int row) { widgets::DblClick(list, row); });
    });
  }

 protected:
  void SyncState() override {
    ShowColumns();
    Tree()->clear();
    // The rows are gathered and added in one call, so the tree does not handle an insertion for
    // each row.
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < listView_.Items().Count(); ++i) rows << MakeRow(i);
    Tree()->addTopLevelItems(rows);
    ShowSelection();
  }

  void SyncChange(const widgets::TChangeNote& note) override {
    if (note.What == widgets::TChange::Rows) {
      switch (note.How) {
        case widgets::TStringsChange::Inserted:
          // The model must already hold the new item at this index, as MakeRow reads it from
          // there.
          Tree()->insertTopLevelItem(note.Index, MakeRow(note.Index));
          break;
        case widgets::TStringsChange::Deleted:
          // takeTopLevelItem gives up ownership of the row, so it is deleted here.
          delete Tree()->takeTopLevelItem(note.Index);
          break;
        case widgets::TStringsChange::Replaced:
          if (QTreeWidgetItem* row = Tree()->topLevelItem(note.Index)) FillRow(*row, note.Index);
          break;
        case widgets::TStringsChange::Cleared:
          Tree()->clear();
          break;
      }
    }
    if (note.What == widgets::TChange::Columns) {
      ShowColumns();
      // The number of cells may have changed, so the rows are filled again. Testing both counts
      // keeps the loop within the tree and the model should they differ.
      for (int i = 0; i < Tree()->topLevelItemCount() && i < listView_.Items().Count(); ++i) {
        FillRow(*Tree()->topLevelItem(i), i);
      }
    }
    if (note.What == widgets::TChange::ItemIndex) ShowSelection();
  }

  // The model moves the selection; Left and Right scroll the columns.
  bool WidgetUsesKey(const QKeyEvent& key) const override {
    return key.key() == Qt::Key_Left || key.key() == Qt::Key_Right;
  }

  // A double click on the empty space below the rows is the model's too (row -1); Qt
  // reports double clicks on rows only.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Mouse events land on the viewport, where the base has installed this filter as well.
    if (watched == Tree()->viewport() && event->type() == QEvent::MouseButtonDblClick && !Syncing()) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // A double click on a row goes on to Qt, which reports it through itemDoubleClicked.
      if (!Tree()->itemAt(at)) {
        widgets::TListView& list = listView_;
        HandOver([&list] { widgets::DblClick(list, -1); }, [this] { ShowSelection(); });
        return true;
      }
    }
    return TMirror::eventFilter(watched, event);
  }

 private:
  QTreeWidget* Tree() const { return static_cast<QTreeWidget*>(Widget()); }

  // Shared by both click signals: turns the Qt item into its row number, runs the action on the
  // model's list, then shows the model's selection, so a pick the model refused does not stay
  // highlighted. The row is worked out beforehand because the action may delete the item.
  template <class Action>
  void Pick(QTreeWidgetItem* item, Action action) {
    if (Syncing()) return;
    const int row = item ? Tree()->indexOfTopLevelItem(item) : -1;
    widgets::TListView& list = listView_;
    HandOver([&list, row, action] { action(list, row); }, [this] { ShowSelection(); });
  }

  void ShowColumns() {
    const bool report = listView_.ViewStyle() == widgets::vsReport;
    Tree()->setHeaderHidden(!report);
    const widgets::TListColumns& columns = listView_.Columns();
    // Outside the report style, or without columns, a single unlabelled column holds the captions.
    if (!report || columns.Count() == 0) {
      Tree()->setColumnCount(1);
      Tree()->setHeaderLabels({QString()});
      return;
    }
    QStringList captions;
    for (int i = 0; i < columns.Count(); ++i) captions << QString::fromStdString(columns.Items(i)->Caption());
    Tree()->setHeaderLabels(captions);
    for (int i = 0; i < columns.Count(); ++i) Tree()->setColumnWidth(i, columns.Items(i)->Width());
  }

  // The new row has no owner until the caller puts it in the tree.
  QTreeWidgetItem* MakeRow(int index) {
    auto* row = new QTreeWidgetItem();
    FillRow(*row, index);
    return row;
  }

  void FillRow(QTreeWidgetItem& row, int index) {
    const widgets::TListItem& item = *listView_.Items()[index];
    row.setText(0, QString::fromStdString(item.Caption()));
    row.setIcon(0, ListIcon(listView_.SmallImages(), item.ImageIndex()));
    const int columns = Tree()->columnCount();
    // Column 0 is the caption, so sub-item i goes in column i + 1. With three columns and one
    // sub-item, column 1 gets the sub-item and column 2 is blanked, which clears text left from
    // before.
    for (int i = 0; i + 1 < columns; ++i) {
      row.setText(i + 1, i < item.SubItems().Count() ? QString::fromStdString(item.SubItems()[i]) : QString());
    }
  }

  void ShowSelection() {
    const int selected = listView_.ItemIndex();
    QTreeWidgetItem* row = selected >= 0 ? Tree()->topLevelItem(selected) : nullptr;
    // A null row, for no selection or an index the tree lacks, leaves no current item.
    Tree()->setCurrentItem(row);
    if (!row) Tree()->clearSelection();
  }

  widgets::TListView& listView_;
};

}  // namespace

std::unique_ptr<TMirror> MakeListViewMirror(widgets::TListView& listView, QWidget* parent) {
  return std::make_unique<TListViewMirror>(listView, parent);
}

}  // namespace vexa::qt
