/*
 * Takes the names of the marked objects once, then instantiates, in list order, the templates
 * whose names are absent.
 */
#include "UniqueNamedObjectInstancer.h"

#include <algorithm>

#include "UniqueNamedObject.h"
#include "engine/core/Template.h"

namespace Quillomar {

void UniqueNamedObjectInstancer::Awake() {
    std::vector<std::string> existing;
    for (auto* marker : engine::FindObjectsOfType<UniqueNamedObject>())
        existing.push_back(marker->gameObject()->name());
    for (const auto& name : templates) {
        if (std::find(existing.begin(), existing.end(), name) != existing.end()) continue;
        // The exact template name is what a later instancer's search compares.
        if (engine::GameObject* made = engine::Instantiate(name)) made->SetName(name);
    }
    engine::Destroy(gameObject());
}

}  // namespace Quillomar
