#pragma once
// Limits the attribution service's data sharing for a user the consent flow found in a
// regulated region. Called by scene wiring after the consent flow.
#include "engine/core/Component.h"

namespace Quillomar {

class SetSingularLimitDataSharing : public engine::Component {
public:
    void SetFromConsent();
};

}  // namespace Quillomar
