#pragma once
// Base of services whose start-up is asynchronous: a status, pass and fail events, retries with
// a growing delay, and routines that wait for the system.
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "framework/foundation/Singleton.h"

namespace Quillomar {

enum class InitializationStatus : int32_t { NONE = 0, PASS = 1, FAIL = 2, PENDING = 3 };

class InitializableSystem : public engine::Component {
public:
    InitializationStatus initializationStatus() const { return _initializationStatus; }
    bool IsInitialized() const { return _initializationStatus == InitializationStatus::PASS; }
    float initializationRetryCount() const { return _initializationRetryCount; }

    // Starts an attempt whatever the current status.
    void StartInitialization();

    // Routines for other components to await; they test at once, then every interval of real
    // time.
    engine::Routine WaitToInitialize(float waitInterval);
    engine::Routine WaitToInitializeOrTimeOut(float realStartTime, float maxTime,
                                              float waitInterval);
    engine::Routine WaitToPassOrFail(float waitInterval);

    engine::Event<> OnInitializationPass;
    engine::Event<> OnInitializationFail;

    // Scene data: cleared when another component starts the system.
    bool _initializeOnStart = true;

protected:
    void Start() override;
    // Must end, now or later, in exactly one InitializationPass or InitializationFail.
    virtual void Initialize() = 0;
    void InitializationPass();
    void InitializationFail();

private:
    float GetRetryDelay() const;
    engine::Routine WaitFor(float waitInterval, bool acceptFail, float realStartTime,
                            float maxTime);

    float _initializationRetryCount = 0;
    InitializationStatus _initializationStatus = InitializationStatus::NONE;
};

// An initializable system published as a singleton; the first live instance wins.
template <typename T>
using SingletonInitializableSystem = Singleton<T, SingletonPolicy::FirstWins, InitializableSystem>;

}  // namespace Quillomar
