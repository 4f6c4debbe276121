# Installation as a Linux desktop program, and the Debian package (cpack -G DEB).
#   cmake --install build [--prefix /usr]        (DESTDIR=... for a staging folder)
#   cd build && cpack -G DEB
include(GNUInstallDirs)

set(RECOLINO_APP_ID org.recolino.Recolino)
set(RECOLINO_DATA_DIR ${CMAKE_INSTALL_DATADIR}/recolino)
# udev and polkit read only /usr and /etc: an install below /usr/local needs these set to
# /etc/udev/rules.d and /usr/share/polkit-1/actions (or the helper's install script).
set(RECOLINO_UDEV_RULES_DIR lib/udev/rules.d CACHE STRING "Folder of the helper's udev rule")
set(RECOLINO_POLKIT_ACTIONS_DIR ${CMAKE_INSTALL_DATADIR}/polkit-1/actions
  CACHE STRING "Folder of the helper's polkit policy")
set(icon_sizes 16 22 24 32 48 64 128 256)

# The icon's PNG sizes, drawn by the code that draws the window's icon.
add_executable(recolino-render-icons src/tools/render_icons.cpp)
target_link_libraries(recolino-render-icons PRIVATE recolino_ui recolino_flags)
set(icon_folder ${CMAKE_CURRENT_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${icon_sizes})
  list(APPEND icon_files ${icon_folder}/${size}x${size}/apps/${RECOLINO_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:recolino-render-icons> ${icon_folder} ${RECOLINO_APP_ID} ${icon_sizes}
  DEPENDS recolino-render-icons VERBATIM)
# Debian wants man pages compressed, and reproducibly (-n: no name or time stamp).
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/recolino.1.gz)
add_custom_command(OUTPUT ${man_page}
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/recolino.1 > ${man_page}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/recolino.1 VERBATIM)
add_custom_target(recolino-install-files ALL DEPENDS ${icon_files} ${man_page})

install(TARGETS recolino RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS recolino-helper RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR})
install(DIRECTORY language/ DESTINATION ${RECOLINO_DATA_DIR}/language FILES_MATCHING PATTERN "*.lng")
install(FILES Doc/Handbuch.html Doc/Manual.html DESTINATION ${RECOLINO_DATA_DIR}/Doc)
install(DIRECTORY examples/ DESTINATION ${RECOLINO_DATA_DIR}/examples USE_SOURCE_PERMISSIONS)
install(FILES packaging/desktop/${RECOLINO_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/desktop/${RECOLINO_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/desktop/${RECOLINO_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${icon_folder}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/recolino)
install(FILES packaging/60-recolino-helper.rules DESTINATION ${RECOLINO_UDEV_RULES_DIR})

# The polkit policy names the helper's path, which is known only at install time (cpack
# installs below another prefix than the build's).
install(CODE "
  set(helper \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/recolino-helper\")
  file(READ \"${PROJECT_SOURCE_DIR}/packaging/org.recolino.helper.policy\" policy)
  string(REPLACE \"/usr/local/libexec/recolino-helper\" \"\${helper}\" policy \"\${policy}\")
  set(target \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${RECOLINO_POLKIT_ACTIONS_DIR}\")
  message(STATUS \"Installing: \${target}/org.recolino.helper.policy\")
  file(WRITE \"\${target}/org.recolino.helper.policy\" \"\${policy}\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${target}/org.recolino.helper.policy\")
")

# An install by hand as root sets the helper's rights the way the package does; a staging
# install (DESTDIR) or one by an ordinary user leaves that to root.
install(CODE "
  set(rights_script \"${CMAKE_CURRENT_BINARY_DIR}/packaging/helper-rights.sh\")
  file(READ \"${PROJECT_SOURCE_DIR}/packaging/debian/postinst.in\" script)
  string(REPLACE \"@RECOLINO_HELPER_INSTALLED@\"
    \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBEXECDIR}/recolino-helper\" script \"\${script}\")
  file(WRITE \"\${rights_script}\" \"\${script}\")
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\" AND uid STREQUAL \"0\")
    execute_process(COMMAND sh \"\${rights_script}\" configure)
  elseif(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    message(STATUS \"The helper needs its rights from root: sudo sh \${rights_script} configure\")
  endif()
")

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME recolino)
set(CPACK_PACKAGE_VENDOR "The Recolino developers")
set(CPACK_PACKAGE_CONTACT "The Recolino developers <recolino@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Video recorder scheduler for the Linux desktop")
set(CPACK_PACKAGE_DESCRIPTION "Recolino plans TV recording jobs, drives an outside tuner \
program and capture program by typing key scripts into their windows, stops the capture on \
time and then shuts down or suspends the computer after setting the wake-up for the next job.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside the libraries: setcap for the post-install step, xdg-open for the manual.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcap2-bin, xdg-utils")
# qt6-wayland: the windows of a Wayland session without going through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pkexec, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "ffmpeg, xterm")
set(RECOLINO_HELPER_INSTALLED /usr/${CMAKE_INSTALL_LIBEXECDIR}/recolino-helper)
configure_file(packaging/debian/postinst.in ${CMAKE_CURRENT_BINARY_DIR}/debian/postinst @ONLY)
file(COPY packaging/debian/postrm DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/debian)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
  ${CMAKE_CURRENT_BINARY_DIR}/debian/postinst ${CMAKE_CURRENT_BINARY_DIR}/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
