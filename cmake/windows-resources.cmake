# The Windows programs' resources, linked into each of wirlo.exe,
# wirlo-gedcom.exe and wirlo-photo.exe: the version information (from the
# project's version), the icon (drawn at build time from the SVG of the
# desktop entry with rsvg-convert and packed by icotool) and the manifest
# (cmake/wirlo.manifest). One resource script, cmake/wirlo.rc.in, written
# for each program.
enable_language(RC)
find_program(WIRLO_RSVG_CONVERT rsvg-convert)
find_program(WIRLO_ICOTOOL icotool)
if(NOT WIRLO_RSVG_CONVERT OR NOT WIRLO_ICOTOOL)
  message(FATAL_ERROR "The programs' icon needs rsvg-convert and icotool: "
    "install librsvg2-bin and icoutils (tools/install-deps --windows)")
endif()

set(resource_dir ${CMAKE_BINARY_DIR}/resources)
set(icon_svg ${CMAKE_SOURCE_DIR}/docs/desktop/wirlo.svg)
set(rc_icon ${resource_dir}/wirlo.ico)
set(rc_manifest ${CMAKE_SOURCE_DIR}/cmake/wirlo.manifest)

# The sizes Windows asks for at the usual scales; the largest is kept as
# PNG inside the .ico, as Windows expects of 256 pixels.
set(icon_pictures "")
foreach(size 16 24 32 48 64 256)
  set(picture ${resource_dir}/wirlo-${size}.png)
  add_custom_command(OUTPUT ${picture}
    COMMAND ${WIRLO_RSVG_CONVERT} --width=${size} --height=${size} --output=${picture} ${icon_svg}
    DEPENDS ${icon_svg}
    VERBATIM)
  list(APPEND icon_pictures ${picture})
endforeach()
list(POP_BACK icon_pictures largest)
add_custom_command(OUTPUT ${rc_icon}
  COMMAND ${WIRLO_ICOTOOL} --create --output=${rc_icon} ${icon_pictures} --raw=${largest}
  DEPENDS ${icon_pictures} ${largest}
  COMMENT "Packing the programs' icon"
  VERBATIM)

# FILEVERSION and PRODUCTVERSION take four numbers.
set(rc_version_numbers "")
foreach(part MAJOR MINOR PATCH TWEAK)
  set(number "${PROJECT_VERSION_${part}}")
  if(number STREQUAL "")
    set(number 0)
  endif()
  list(APPEND rc_version_numbers ${number})
endforeach()
string(REPLACE ";" "," rc_version_numbers "${rc_version_numbers}")
include(${CMAKE_SOURCE_DIR}/cmake/copyright-holder.cmake)
set(rc_copyright "Copyright ${wirlo_copyright_holder}")
string(REGEX REPLACE "^[0-9, -]+" "" rc_company "${wirlo_copyright_holder}")

foreach(entry "wirlo|Wirlo genealogy reports"
    "wirlo-gedcom|Wirlo GEDCOM converter" "wirlo-photo|Wirlo photo viewer")
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 rc_program)
  list(GET entry 1 rc_description)
  set(rc_file ${rc_program}.exe)
  set(script ${resource_dir}/${rc_program}.rc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/wirlo.rc.in ${script} @ONLY)
  set_source_files_properties(${script} PROPERTIES OBJECT_DEPENDS "${rc_icon};${rc_manifest}")
  add_library(${rc_program}_resources OBJECT ${script})
  target_link_libraries(${rc_program} PRIVATE ${rc_program}_resources)
endforeach()
