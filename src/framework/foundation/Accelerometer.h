#pragma once
// Tells a shake of the device from its slow movements: the acceleration is low-pass filtered,
// and a frame whose reading is far enough from the filtered value raises OnShake (every such
// frame does).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/util/Math.h"

namespace Quillomar {

class Accelerometer : public engine::Component {
public:
    engine::Event<> OnShake;

    // Scene data.
    float shakeDetectionThreshold = 2;  // g; squared when started
    float accelerometerUpdateInterval = 1.0f / 60;
    float lowPassKernelWidthInSeconds = 1;

    float lowPassFilterFactor = 1;
    engine::Vector3 lowPassValue;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Quillomar
