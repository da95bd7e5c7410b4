// "Word.Application" on Linux: LibreOffice Writer behind the members the program uses.
#pragma once

#include "platform/automation/AutomationTypes.h"

// Fails with ServerExecFailure when no soffice is found on PATH. The object has "Visible"
// (put and read) and "Documents", whose "Add" starts `soffice -n <template>` detached.
THResult CreateWriterApplication(TDispatchRef& object);
