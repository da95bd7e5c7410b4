// Watches the word processors the create button started, from the event loop.
#pragma once

// Call after a successful start. While started programs are running, a timer collects the ended
// ones; one that ended unsuccessfully is thrown from the tick, so the application's error box
// shows it with its status. A clean exit says nothing.
void WatchOfficeExits();
