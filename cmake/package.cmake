# The Debian package and the tar.gz of the programs, the manual pages, the
# user's guide, the menu entry and the sample database: `cpack` in the build
# directory (tools/package). The package installs under /usr.

# The programs stripped as Debian strips its own (dh_strip): without the
# compilers' .comment notes either.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(program wirlo wirlo-photo wirlo-gedcom)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

# The sample database among Wirlo's data (it is what the manual page's
# example opens, not documentation, which minimal systems leave out). It
# needs no PHOTO.DRV: wirlo shows its photos with the wirlo-photo beside it.
set(wirlo_sample_dir ${CMAKE_INSTALL_DATADIR}/wirlo/sample)
install(DIRECTORY ${CMAKE_BINARY_DIR}/sample-db/ DESTINATION ${wirlo_sample_dir})
install(FILES ${CMAKE_SOURCE_DIR}/docs/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The changelog of the release, compressed as Debian keeps it.
file(READ ${CMAKE_SOURCE_DIR}/docs/changelog.in wirlo_changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/changelog.in)
string(REPLACE "@PROJECT_VERSION@" "${PROJECT_VERSION}" wirlo_changelog "${wirlo_changelog}")
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/changelog CONTENT "${wirlo_changelog}")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/changelog
  VERBATIM)
add_custom_target(wirlo_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(WIRLO_PACKAGE_MAINTAINER "Wirlo developers <wirlo@example.org>"
  CACHE STRING "The Maintainer field of the Debian package")

# The tar.gz, unpacked anywhere, says at its top what it is and how to
# start it (README) and under which licence it comes (LICENSE, the text of
# docs/copyright without Debian's format).
configure_file(${CMAKE_SOURCE_DIR}/docs/tarball/README.in ${CMAKE_BINARY_DIR}/tarball/README @ONLY)
include(${CMAKE_SOURCE_DIR}/cmake/copyright-holder.cmake)
file(READ ${CMAKE_SOURCE_DIR}/docs/copyright wirlo_copyright)
string(REGEX MATCH "\nLicense: Expat\n( [^\n]*\n)+$" wirlo_licence "${wirlo_copyright}")
string(REGEX REPLACE "^\nLicense: Expat\n" "" wirlo_licence "${wirlo_licence}")
string(REPLACE "\n .\n" "\n\n" wirlo_licence "${wirlo_licence}")
string(REGEX REPLACE "(^|\n) " "\\1" wirlo_licence "${wirlo_licence}")
file(WRITE ${CMAKE_BINARY_DIR}/tarball/LICENSE
  "Copyright (c) ${wirlo_copyright_holder}\n\n${wirlo_licence}")
file(WRITE ${CMAKE_BINARY_DIR}/tarball/add-top-files.cmake "
if(CPACK_GENERATOR STREQUAL \"TGZ\")
  file(COPY \"${CMAKE_BINARY_DIR}/tarball/README\" \"${CMAKE_BINARY_DIR}/tarball/LICENSE\"
    DESTINATION \"\${CPACK_TEMPORARY_INSTALL_DIRECTORY}\")
endif()
")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/tarball/add-top-files.cmake)

set(CPACK_GENERATOR DEB TGZ)
set(CPACK_PACKAGE_NAME wirlo)
set(CPACK_PACKAGE_VENDOR "Wirlo developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode reports for PAF 2 genealogy databases")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_FILE_NAME wirlo-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${WIRLO_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Wirlo reads the four data files of a PAF 2 (Personal Ancestral File)
genealogy database and shows, on an 80x25 DOS-style text screen in the
terminal, summaries of individuals and marriages with parents, siblings and
children, listings, filters by name, date or place (birthday and
anniversary lists), a search of the note pads and a delimited export for
spreadsheets. Every report can be copied into a log file. The database is
only ever read.

The package also holds wirlo-photo, which shows the GIF and BMP photos of a
database in the terminal, wirlo-gedcom, which converts a database to GEDCOM
5.5.1, and a small sample database.")

include(CPack)
