// Windows: Word is reached over COM and this process starts no program, so there is nothing to
// watch; a failure to create the document already surfaces from the automation call.
#include "app/office/OfficeExitWatch.h"

void WatchOfficeExits() {}
