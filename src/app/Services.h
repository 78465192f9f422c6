#pragma once
// Templates of the persistent services that the instancer of each scene creates once per run.
#include <string>
#include <vector>

#include "framework/localization/SystemLanguage.h"

namespace app {

void RegisterServiceTemplates();
// Names of the service templates, in creation order.
const std::vector<std::string>& ServiceTemplates();
// The languages a parent can choose, in the settings panel's order.
const std::vector<Quillomar::SystemLanguage>& SelectableLanguages();
// Every scene that can start on its own carries one of these.
void AddServiceInstancer();

}  // namespace app
