// Work that may block for long (automation calls into another program) runs on a thread of its
// own, so the window keeps painting, moving and closing meanwhile; what follows it runs back on the
// window thread, from the event loop (also inside modal loops).
#pragma once

#include <functional>

// Starts `work` on a new thread and returns; `done` runs on this (the window) thread once work has
// returned. Throws, starting nothing, when the window that takes the outcome cannot be made.
void StartBackgroundWork(std::function<void()> work, std::function<void()> done);

// While work runs, the pointer over the program's windows shows the working-in-background cursor.
bool BackgroundWorkRunning();

// Once the event loop has ended: waits a bounded time for running work, so that a call into the
// word processor ends and lets go of its objects before the program does; false when it did not.
bool EndBackgroundWork();
