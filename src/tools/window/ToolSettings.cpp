/*
 * Sends loading and saving through the same LoadSaveParameters call, differing only in the last
 * argument, so a restore looks in the file and section that a save wrote.
 */
#include "tools/window/ToolSettings.h"

#include "dialogs/VexaDialogs.h"
#include "platform/ini/IniFile.h"
#include "ui/ParametersLoader.h"

namespace vexa::ToolSettings {

void RestoreSettings(widgets::TComponent* controls, const TSettingsPlace& place) {
  ParametersLoader::LoadSaveParameters(controls, place.File, place.Section, true, ParametersLoader::plLoad);
}

void SaveSettings(widgets::TComponent* controls, const TSettingsPlace& place) {
  ParametersLoader::LoadSaveParameters(controls, place.File, place.Section, true, ParametersLoader::plSave);
}

bool SavedOrReported(widgets::TComponent* controls, const TSettingsPlace& place) {
  // Only the ini exception becomes a message and false; any other passes on to the caller.
  try {
    SaveSettings(controls, place);
    return true;
  } catch (const ini::EIniFileException& error) {
    VexaDialogs::ShowMessage(error.what());
    return false;
  }
}

}  // namespace vexa::ToolSettings
