// Work that may block for long (automation calls into another program) runs on a thread of its
// own, so the window keeps painting, moving and closing meanwhile; what follows it runs back on the
// window thread, from the event loop.
#pragma once

#include <functional>

// Starts `work` on a new thread and returns; `done` runs on this (the window) thread once work has
// returned, unless the program has ended by then.
void StartBackgroundWork(std::function<void()> work, std::function<void()> done);

// While any work runs, the pointer over the program's windows shows the working-in-background
// cursor.
bool BackgroundWorkRunning();
