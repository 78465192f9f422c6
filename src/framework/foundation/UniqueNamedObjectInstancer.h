#pragma once
// Creates each persistent service object from its template unless an object of that name is
// already there, then removes itself: every scene can carry one and each service exists once.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace Quillomar {

class UniqueNamedObjectInstancer : public engine::Component {
public:
    // Scene data: names of registered templates, in creation order. A template's top object
    // carries a UniqueNamedObject and is named after the template.
    std::vector<std::string> templates;

protected:
    void Awake() override;
};

}  // namespace Quillomar
