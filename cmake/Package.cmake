# What Velnora installs, and the Debian package made from it (CPack):
#   cmake --install build --prefix /usr        (or: sh scripts/velnora.sh package)
# The desktop files are also built into the program, which registers them for
# the user at every log-in (shell/FileTypes).

set(VELNORA_DATA ${CMAKE_SOURCE_DIR}/data)
set(VELNORA_DESKTOP_FILES ${VELNORA_DATA}/velnora.desktop ${VELNORA_DATA}/velnora-mime.xml
                          ${VELNORA_DATA}/icons/velnora.svg)
qt_add_resources(velnora_shell velnora_desktop_files PREFIX /velnora BASE ${VELNORA_DATA}
                 FILES ${VELNORA_DESKTOP_FILES})

include(GNUInstallDirs)
install(TARGETS velnora velnora-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VELNORA_DATA}/velnora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELNORA_DATA}/velnora-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME velnora.xml)
install(FILES ${VELNORA_DATA}/icons/velnora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velnora)

# The manual pages and shell completions the build writes (velnora_cli_docs).
install(FILES ${CMAKE_BINARY_DIR}/man/velnora.1 ${CMAKE_BINARY_DIR}/man/velnora-cli.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/completion/velnora-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${CMAKE_BINARY_DIR}/completion/_velnora-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)

# The installed file list, checked without building a package.
add_test(NAME package/install_files
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/install-check
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velnora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Velnora)
set(CPACK_PACKAGE_CONTACT "Velnora <velnora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Türkçe şiir kitaplığı ve şiir yazma yardımcısı")
set(CPACK_PACKAGE_DESCRIPTION
    "Şiirleri ve şairlerin hayatlarını saklar, arar, puanlar ve şifreler; kütüphanedeki dizelerden yeni şiirler kurar. velnora-cli aynı işleri pencere olmadan yapar.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
# The libraries the programs link (found by dpkg-shlibdeps when dpkg-dev is
# there, else named here), and what they load at run time: the Turkish dictionary.
find_program(VELNORA_SHLIBDEPS dpkg-shlibdeps)
if(VELNORA_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "hunspell-tr")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libsqlite3-0, libsodium23, libhunspell-1.7-0, hunspell-tr")
endif()
include(CPack)
