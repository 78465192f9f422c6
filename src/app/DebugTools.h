#pragma once
// The debug overlay of development builds (the on-screen log, frame timing and the ads panel);
// builds for the stores have none.
namespace app {

struct Options;

// Registers the ads panel's template where the build has it.
void RegisterDebugTemplates();
// Creates the overlay, open when --debug asked for it; its hidden gesture works where no
// automation drives the input, so scripted runs stay as written.
void InstallDebugTools(const Options& options);
// Whether --debug asked for the overlay (the ads manager then shows its panel).
bool DebugRequested();

}  // namespace app
