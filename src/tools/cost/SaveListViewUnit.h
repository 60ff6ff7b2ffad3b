// CSV export of a list view: a header line of the column captions, then one line per
// row, every field followed by ";" and every line ended by a carriage return and a line
// feed.
#pragma once

#include <string>

namespace vexa::widgets {
class TListView;
}

namespace vexa::SaveListViewUnit {

// The field as the file holds it: as it is, or, when it holds ";", a double quote or a
// line break, enclosed in double quotes with its double quotes doubled, so that the file
// keeps its columns.
std::string CsvField(const std::string& field);

// The lines of the file (UTF-8): the captions, then per row its caption and one sub-item
// per further column (an empty field where the row has fewer sub-items).
std::string CsvText(const widgets::TListView& LV);

// The name the file gets: the chosen name, with ".csv" appended unless its extension is
// ".csv" in any case (report.txt becomes report.txt.csv).
std::string CsvFileName(const std::string& chosen);

// Asks for a file name in the file-save dialog (default extension "csv", filter
// "CSV (*.csv)|*.csv") and writes the list there atomically, replacing a file of that
// name; UTF-8 with a byte-order mark (on Windows the ANSI code page). Does nothing for a
// list without rows or when the dialog is cancelled. A file that cannot be written is
// reported with ShowMessage "Cannot create file "<name>"." and left as it was.
void SaveListView(const widgets::TListView& LV);

}  // namespace vexa::SaveListViewUnit
