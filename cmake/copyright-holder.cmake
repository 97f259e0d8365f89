# The copyright holder as docs/copyright names them ("2026 The Wirlo
# developers"), in wirlo_copyright_holder, for the Windows programs' version
# information and the tar.gz's LICENSE; CMake configures again when the file
# changes.
file(STRINGS ${CMAKE_SOURCE_DIR}/docs/copyright wirlo_copyright_holder
  REGEX "^Copyright: " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright: " "" wirlo_copyright_holder "${wirlo_copyright_holder}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/copyright)
