// Where a tool window's settings are remembered, and the two ways the tools write them.
#pragma once

#include <string>

namespace vexa::widgets {
class TComponent;
}

namespace vexa::ToolSettings {

// A section of a tool's settings file. The file is named by the tool's global, read at
// each use (the tests move the settings root).
struct TSettingsPlace {
  const std::string& File;
  const char* Section;
};

// Restores `controls` (a window, page or single control) from the place; combo boxes too.
void RestoreSettings(widgets::TComponent* controls, const TSettingsPlace& place);
// Writes `controls` to the place; a file that cannot be written raises
// ini::EIniFileException.
void SaveSettings(widgets::TComponent* controls, const TSettingsPlace& place);
// Writes `controls` to the place; a file that cannot be written is reported with
// ShowMessage. True when everything was written.
bool SavedOrReported(widgets::TComponent* controls, const TSettingsPlace& place);

}  // namespace vexa::ToolSettings
