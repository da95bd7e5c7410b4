/*
 * Picks the error box's text at compile time. Off Windows, a second line names the package.
 */
#include "OfficeNotStarted.h"

#ifdef _WIN32
const char* const OfficeNotStartedText = "Не могу запустить MS Word";
#else
const char* const OfficeNotStartedText =
    "Не могу запустить MS Word\n"
    "Нужен LibreOffice Writer: установите пакет libreoffice-writer";
#endif
