#pragma once
// libasound prints its own errors to the console when a machine has no sound card, before SDL
// falls back to silence and our log says so in one line. Those lines go to the full log instead.

namespace platform {

// Routes libasound's error messages to the log at info level; does nothing where SDL would not
// find libasound either.
void RouteAlsaMessagesToLog();

}  // namespace platform
