// What the error box says when the word processor cannot be started (LaunchWordTemplate and
// LaunchTestSheet gave false): on Linux, where that means no LibreOffice Writer is installed, a
// second line says what to install.
#pragma once

extern const char* const OfficeNotStartedText;
