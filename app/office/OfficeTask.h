// How the window runs an automation sequence: away from the window thread, in an apartment of its
// own, so that a slow word processor does not freeze the window; the outcome comes back to it. A
// word processor that answers "busy, call again" is called again for a while (TBusyCallRetry).
#pragma once

#include <functional>

// Runs `sequence` (Application().RunInBackground), then `done` with its result on the window
// thread; a failure of the sequence reaches the error box there instead. Every reference the
// sequence held is released, and its apartment left, before done runs. Returns false, running
// nothing, while an earlier sequence still runs.
bool RunOfficeTask(std::function<bool()> sequence, std::function<void(bool)> done);
