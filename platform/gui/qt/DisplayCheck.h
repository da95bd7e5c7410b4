// Whether Qt can open the display platform it would choose, asked before Qt is started: Qt
// aborts when it cannot, and the user would see a core dump instead of what to do.
#pragma once

// Mirrors Qt's choice (QT_QPA_PLATFORM, else the session's default) and really opens the
// display of each candidate. Unless QT_QPA_PLATFORM chooses, X11 and Wayland are both tried, and
// one that Qt would not have chosen is set in QT_QPA_PLATFORM until ReleaseDisplayCheck. When
// none can be used, writes to stderr what is wrong with each and how to start programPath, and
// returns false.
bool DisplayUsable(const char* programPath);

// Closes the connection the check keeps open; call once the toolkit has connected.
void ReleaseDisplayCheck();
