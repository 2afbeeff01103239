# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Kelvo as a desktop program (cmake --install); debian/ packs
# the same files. Included by the top-level CMakeLists.txt.
include(GNUInstallDirs)

set(KELVO_APP_ID org.kelvo.Kelvo)

# The application icon, drawn at build time from the logo's artwork: PNG for
# the sizes the icon theme wants, and SVG of the same outlines.
add_executable(kelvo_icon src/Imag/Kelvo_icon.cpp)
target_link_libraries(kelvo_icon PRIVATE Qt6::Gui)
set(KELVO_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(KELVO_ICON_SIZES 48 128 256)
set(KELVO_ICON_FILES ${KELVO_ICON_DIR}/kelvo.svg)
foreach(size IN LISTS KELVO_ICON_SIZES)
  list(APPEND KELVO_ICON_FILES ${KELVO_ICON_DIR}/kelvo-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${KELVO_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:kelvo_icon> ${KELVO_ICON_DIR}
  DEPENDS kelvo_icon
  COMMENT "Drawing the application icon into ${KELVO_ICON_DIR}"
  VERBATIM)
add_custom_target(kelvo_icons DEPENDS ${KELVO_ICON_FILES})
# Whoever builds the program alone can install it.
add_dependencies(kelvo kelvo_icons)

configure_file(dist/${KELVO_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${KELVO_APP_ID}.metainfo.xml @ONLY)

install(TARGETS kelvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES dist/${KELVO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${KELVO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS KELVO_ICON_SIZES)
  install(FILES ${KELVO_ICON_DIR}/kelvo-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${KELVO_APP_ID}.png)
endforeach()
install(FILES ${KELVO_ICON_DIR}/kelvo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KELVO_APP_ID}.svg)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The language files and manuals the program holds, for translators to start
# a language of their own from (docs/translating.md); the program reads its
# own compiled-in copies.
install(FILES src/Help/Kelvo_Lang_En.txt src/Help/Kelvo_Help_En.htm
              src/Help/Kelvo_Lang_Fr.txt src/Help/Kelvo_Help_Fr.htm
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvo)

# The manual page, made from the program's own --help by help2man. Required
# with KELVO_MANPAGE=ON (the package); built when help2man is there otherwise.
set(KELVO_MANPAGE AUTO CACHE STRING "Build the manual page kelvo.1 with help2man: ON, OFF or AUTO")
find_program(KELVO_HELP2MAN help2man)
if(KELVO_MANPAGE STREQUAL "ON" AND NOT KELVO_HELP2MAN)
  message(FATAL_ERROR "KELVO_MANPAGE=ON needs help2man")
endif()
if(KELVO_HELP2MAN AND NOT KELVO_MANPAGE STREQUAL "OFF")
  # Made with the program, so whatever built the program can install it. No
  # display is needed: --help and --version are answered before any window.
  add_custom_command(TARGET kelvo POST_BUILD
    COMMAND ${KELVO_HELP2MAN} --no-info --section=1
            "--name=${PROJECT_DESCRIPTION}"
            --include=${CMAKE_CURRENT_SOURCE_DIR}/dist/kelvo.h2m
            --output=${CMAKE_BINARY_DIR}/kelvo.1 $<TARGET_FILE:kelvo>
    BYPRODUCTS ${CMAKE_BINARY_DIR}/kelvo.1
    COMMENT "Writing the manual page kelvo.1"
    VERBATIM)
  install(FILES ${CMAKE_BINARY_DIR}/kelvo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(STATUS "help2man not found: the manual page kelvo.1 is not built")
endif()
