/*
 * Logs a parameterless event directly through FirebaseManager, so the switches of EventManager
 * have no effect on it. Without a FirebaseManager it leaves a warning and the event is lost.
 */
#include "NetworkDisconnectionEventSender.h"

#include "FirebaseManager.h"
#include "engine/util/Log.h"

namespace Quillomar {

void NetworkDisconnectionEventSender::OnConnectionLost() {
    auto* firebase = FirebaseManager::Instance();
    if (!firebase) {
        engine::Log::Warning("[" + className() +
                             "] no FirebaseManager: 'no_internet_connection' not sent");
        return;
    }
    firebase->LogEvent("no_internet_connection");
    engine::Log::Info("[" + className() + "] Event sent: 'no_internet_connection'");
}

}  // namespace Quillomar
