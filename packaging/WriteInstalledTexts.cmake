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

# configure_file would quietly leave an empty string for a misspelt placeholder.
function(FillIn template output)
  file(READ "${TAVRELO_PACKAGING_DIR}/${template}" text)
  string(REGEX MATCHALL "@[A-Z_]+@" placeholders "${text}")
  foreach(placeholder IN LISTS placeholders)
    string(REPLACE "@" "" name "${placeholder}")
    if(NOT DEFINED ${name})
      message(FATAL_ERROR "${template}: nothing to fill in for ${placeholder}")
    endif()
  endforeach()
  configure_file("${TAVRELO_PACKAGING_DIR}/${template}" "${TAVRELO_GENERATED_DIR}/${output}" @ONLY)
endfunction()

set(out "${TAVRELO_GENERATED_DIR}")
file(REMOVE_RECURSE "${out}")
FillIn(tavreloprint.desktop.in tavreloprint.desktop)
FillIn(tavreloprint.metainfo.xml.in ${TAVRELO_APPSTREAM_ID}.metainfo.xml)
FillIn(copyright.in copyright)
FillIn(changelog.in changelog)
FillIn(man/TavreloPrint.1.in man/man1/TavreloPrint.1)
FillIn(man/ru/TavreloPrint.1.in man/ru/man1/TavreloPrint.1)

# -n leaves out the name and time stamp, so that the package is the same on every build.
foreach(document changelog man/man1/TavreloPrint.1 man/ru/man1/TavreloPrint.1)
  execute_process(COMMAND "${TAVRELO_GZIP}" -9nf "${out}/${document}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
