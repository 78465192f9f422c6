#include "WebStorage.h"

#include <emscripten.h>

#include "engine/io/File.h"

namespace platform {

namespace {
// Module.dentistFlush is pre.js's: it coalesces flushes that come while one runs.
EM_JS(void, FlushToIndexedDb, (), { Module.dentistFlush(); });
}  // namespace

void WebStorage::FlushAfterEachWrite() {
    engine::File::SetOnWritten([](const std::filesystem::path&) { Flush(); });
}

void WebStorage::Flush() {
    FlushToIndexedDb();
}

}  // namespace platform
