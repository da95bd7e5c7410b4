# Install-time step: writes the desktop entry, the manual pages, the Debian copyright file and
# changelog, and the AppStream metadata, then compresses what Debian wants compressed. Runs inside
# the install script, where the TAVRELO_* settings of packaging/CMakeLists.txt are set.
cmake_path(ABSOLUTE_PATH TAVRELO_BIN_DIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE binDir)
cmake_path(ABSOLUTE_PATH TAVRELO_DATA_ROOT BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE dataRoot)
set(TAVRELO_PROGRAM "${binDir}/TavreloPrint")
set(TAVRELO_DATA_DIR "${dataRoot}/tavreloprint")

# The copyright file quotes the licence's permission text in the machine-readable format: each
# line indented by one space, an empty line written as " .".
file(READ "${TAVRELO_LICENSE_FILE}" licence)
string(FIND "${licence}" "Permission is hereby granted" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${TAVRELO_LICENSE_FILE} does not hold the MIT permission text")
endif()
string(SUBSTRING "${licence}" ${start} -1 licence)
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
set(TAVRELO_LICENSE_TEXT " ${licence}")

set(in "${TAVRELO_PACKAGING_DIR}")
set(out "${TAVRELO_GENERATED_DIR}")
file(REMOVE_RECURSE "${out}")
configure_file("${in}/tavreloprint.desktop.in" "${out}/tavreloprint.desktop" @ONLY)
configure_file("${in}/tavreloprint.metainfo.xml.in" "${out}/${TAVRELO_APPSTREAM_ID}.metainfo.xml"
               @ONLY)
configure_file("${in}/copyright.in" "${out}/copyright" @ONLY)
configure_file("${in}/changelog.in" "${out}/changelog" @ONLY)
configure_file("${in}/man/TavreloPrint.1.in" "${out}/man/man1/TavreloPrint.1" @ONLY)
configure_file("${in}/man/ru/TavreloPrint.1.in" "${out}/man/ru/man1/TavreloPrint.1" @ONLY)

# -n leaves out the name and time stamp, so that the package is the same on every build.
foreach(document changelog man/man1/TavreloPrint.1 man/ru/man1/TavreloPrint.1)
  execute_process(COMMAND "${TAVRELO_GZIP}" -9nf "${out}/${document}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
