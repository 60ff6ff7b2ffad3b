// The cost tool's files and records: the parameter file and the two price lists below the
// settings root, the per-object dimensions, the price lists and the report's cost lines.
//
// Collections are a count and an array of Count + 1 elements used from index 1; element 0
// stays empty. Lengths are millimetres, areas square millimetres, prices per millimetre.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/widgets/Color.h"

namespace vexa::CostVars {

extern std::string INIFileMain;     // "c:\Vexa\ini\AI\Cost\Config.ini", section "eCOST"
extern std::string INIFileSheet;    // "c:\Vexa\ini\AI\Cost\Sheet.ini", material prices
extern std::string INIFileService;  // "c:\Vexa\ini\AI\Cost\Cut.ini", service prices

// The section of the parameter file.
inline constexpr const char* kCostSection = "eCOST";
// The number of report columns, and of column flags.
inline constexpr int kColumnCount = 10;
// The parameter file's key of a column's flag: "ecOutput<column>".
std::string ColumnKey(int column);

// Cost parameters, read once per report window.
struct TParameters {
  double MediaMinimal = 0;    // least material quantity charged per object
  double MediaRaport = 0;     // allowance added to every object's material quantity
  double MediaWidth = 0;      // material width: wider objects are marked in the report
  bool SortByColor = false;   // order the objects by name
  std::int32_t Units = 1;     // display unit: 1 metres, 2 inches
  bool UseLength = false;     // service by outline length (true) or by area (false)
  bool SheetAsLength = true;  // material by length (true) or by area (false)
  std::array<bool, kColumnCount> ShowColumn{true, true, true, true, true, true, true, true, true, true};
  std::string CDRFileName;  // the host document's file name
};

// One selected object.
struct TCostItemData {
  widgets::TColor Color = 0;
  std::string Name;
  double Width = 0;
  double Height = 0;
  double Area = 0;     // Width x Height
  double AreaD = 0;    // middle value of the area; never filled
  double Length = 0;   // outline length when the service goes by length, else 0
  double LengthD = 0;  // middle value of the length; never filled
  std::int32_t SbpCount = 0;
};

struct TCostData {
  std::int32_t Count = 0;
  std::vector<TCostItemData> Item;
};

struct TPriceItem {
  std::string Name;
  double Cost = 0;  // per millimetre
};

struct TPriceData {
  std::int32_t Count = 0;
  std::vector<TPriceItem> Item;
};

// One cost line of the report.
struct TFormSingleData {
  widgets::TColor Color = 0;
  std::string Name;
  double MediaLength = 0;                     // mm when the material goes by length, else mm²
  std::int32_t MediaPriceComboItemIndex = 0;  // 1-based into the material list
  double MediaPriceComboValue = 0;            // material price per mm
  double MediaPriceValue = 0;                 // material cost
  double CutLength = 0;                       // outline mm, or bounding-box mm²
  double CutAverage = 0;                      // middle value of CutLength
  std::int32_t CutPriceComboItemIndex = 0;    // 1-based into the service list
  double CutPriceComboValue = 0;              // service price per mm
  double CutPriceValue = 0;                   // service cost
  double CommonPrice = 0;                     // total of the line
};

struct TFormData {
  std::int32_t Count = 0;
  std::vector<TFormSingleData> Item;
};

}  // namespace vexa::CostVars
