# Installing Kelvo as a desktop program (cmake --install), and its Debian
# package (cpack -G DEB). Included by the top-level CMakeLists.txt.
include(GNUInstallDirs)

set(KELVO_APP_ID org.kelvo.Kelvo)
set(KELVO_HOMEPAGE "https://kelvo.org" CACHE STRING
    "The project's web address; the software centre looks for the screenshots under its screenshots/")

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

# ---------------------------------------------------------------- Debian package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelvo)
set(CPACK_PACKAGE_VENDOR "Kelvo developers")
set(CPACK_PACKAGE_CONTACT "Kelvo developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "live title projection for screenings and stage shows")
# The summary above is the package's first line; this is the text below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Kelvo projects titles (subtitles or surtitles) live, one at a time, during a\n\
screening or a stage performance. The operator loads a text or SubRip title\n\
file and steps through it with the keyboard, a numeric keypad or a timer,\n\
while the audience reads the projected part of the screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KELVO_HOMEPAGE})
# The libraries it links are found by dpkg-shlibdeps; what it loads at run
# time is named: the toolkit's screen plugins, and the font every width is
# measured in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package built, installed into a scratch root and started there.
add_test(NAME e2e.package
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/e2e_package.sh ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
set_tests_properties(e2e.package PROPERTIES LABELS e2e TIMEOUT 300 RUN_SERIAL TRUE)
