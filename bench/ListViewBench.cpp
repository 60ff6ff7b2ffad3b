// A list view of 10,000 rows in a real (offscreen) Qt window:
//   BM_ListView_Open           the window shown: every row's widget item made once
//   BM_ListView_UpdateOneRow   one cell of one row changed, as a re-priced cost line: the
//                              widget follows that row alone, so the time per update does
//                              not grow with the rows (compare the /1000 and /10000 runs)
//   BM_ListView_AddAndDelete   a row added at the end and the first one deleted
// The update benchmarks fail when a widget item of an untouched row was made again.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTreeWidget>

#include <memory>
#include <string>

#include "platform/qt/QtFace.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/Form.h"
#include "platform/widgets/ListView.h"

namespace vexa::bench {
namespace {

// A report window with `rows` cost-like rows, not shown yet.
struct TListWindow {
  explicit TListWindow(int rows) : form(std::make_unique<widgets::TForm>(nullptr)) {
    form->SetBounds(0, 0, 720, 400);
    list = new widgets::TListView(form.get());
    list->SetName("ListView1");
    list->SetParent(form.get());
    list->SetBounds(0, 0, 700, 360);
    list->SetViewStyle(widgets::vsReport);
    for (const char* caption : {"№", "Name", "Sheet", "Price", "Common"}) list->Columns().Add()->SetCaption(caption);
    for (int i = 0; i < rows; ++i) AddRow(i);
  }

  void AddRow(int i) {
    widgets::TListItem* row = list->Items().Add();
    row->SetCaption(std::to_string(i + 1));
    for (const std::string& cell : {std::string("---"), std::to_string(i % 97), std::string("12 | Banner"),
                                    std::to_string(i % 13)}) {
      row->SubItems().Add(cell);
    }
  }

  std::unique_ptr<widgets::TForm> form;
  widgets::TListView* list;
};

void Settle() { QCoreApplication::processEvents(); }

// The window shown in the face, its rows made.
struct TShownList {
  explicit TShownList(int rows) : Window(rows) {
    Window.form->Show();
    Settle();
  }
  QTreeWidget& Tree() const { return *static_cast<QTreeWidget*>(Face.WidgetOf(*Window.list)); }

  qt::TQtFace Face;
  TListWindow Window;
};

void BM_ListView_Open(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  qt::TQtFace face;
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<TListWindow>(rows);
    state.ResumeTiming();
    window->form->Show();
    Settle();
    benchmark::DoNotOptimize(face.WidgetOf(*window->list));
    state.PauseTiming();
    window.reset();
    Settle();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * rows);
}

void BM_ListView_UpdateOneRow(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  TShownList shown(rows);
  TListWindow& window = shown.Window;
  QTreeWidget& tree = shown.Tree();
  QTreeWidgetItem* first = tree.topLevelItem(0);
  int price = 0;
  for (auto _ : state) {
    window.list->Items()[rows / 2]->SubItems().SetStrings(3, std::to_string(++price));
    widgets::Application().ProcessMessages();
    Settle();
  }
  if (tree.topLevelItem(0) != first) state.SkipWithError("the rows were made again for one changed row");
}

void BM_ListView_AddAndDelete(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  TShownList shown(rows);
  TListWindow& window = shown.Window;
  QTreeWidget& tree = shown.Tree();
  QTreeWidgetItem* middle = tree.topLevelItem(rows / 2);
  int added = rows;
  for (auto _ : state) {
    window.AddRow(added++);
    window.list->Items().Delete(0);
    Settle();
  }
  if (tree.topLevelItemCount() != rows || tree.indexOfTopLevelItem(middle) < 0) {
    state.SkipWithError("the rows were made again for one added and one deleted row");
  }
}

BENCHMARK(BM_ListView_Open)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListView_UpdateOneRow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListView_AddAndDelete)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vexa::bench

int main(int argc, char** argv) {
  const std::unique_ptr<QApplication> application = vexa::qt::MakeQtApplication(argc, argv, true);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
