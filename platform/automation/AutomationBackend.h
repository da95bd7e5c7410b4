// What each platform supplies to the automation client: object creation by programmatic
// identifier, the system's text for a status code, and the thread's locale.
#pragma once

#include <string>

#include "platform/automation/AutomationTypes.h"

// Looks up the class of progId and creates an instance (in-process or local server) with its
// dispatch interface.
THResult CreateDispatchObject(const std::u16string& progId, TDispatchRef& object);

// The system's text for code, trailing blanks, control characters and periods removed; empty
// when the system has none.
std::string SystemErrorText(THResult code);

TLcid ThreadLocale();
