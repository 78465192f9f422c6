/*
 * Moves a filtered value towards each frame's reading and raises OnShake when the two are far
 * apart.
 */
#include "Accelerometer.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace Quillomar {

void Accelerometer::Start() {
    shakeDetectionThreshold *= shakeDetectionThreshold;  // compared with squared lengths
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    // Starting from the current reading keeps gravity from counting as a shake in the first
    // frames.
    lowPassValue = engine::Input::acceleration();
}

void Accelerometer::Update() {
    engine::Vector3 acceleration = engine::Input::acceleration();
    // The clamp keeps a step from overshooting the reading.
    lowPassValue += (acceleration - lowPassValue) * std::clamp(lowPassFilterFactor, 0.0f, 1.0f);
    if ((acceleration - lowPassValue).sqrMagnitude() >= shakeDetectionThreshold) OnShake.Invoke();
}

}  // namespace Quillomar
