# SPDX-License-Identifier: GPL-3.0-or-later
# What Velnora installs, and the Debian package made from it (CPack):
#   cmake --install build --prefix /usr        (or: sh scripts/velnora.sh package)
# The desktop files are also built into the program, which registers them for
# the user at every log-in (shell/FileTypes).

set(VELNORA_DATA ${CMAKE_SOURCE_DIR}/data)
set(VELNORA_DESKTOP_FILES ${VELNORA_DATA}/velnora.desktop ${VELNORA_DATA}/velnora-mime.xml
                          ${VELNORA_DATA}/icons/velnora.svg)
qt_add_resources(velnora_shell velnora_desktop_files PREFIX /velnora BASE ${VELNORA_DATA}
                 FILES ${VELNORA_DESKTOP_FILES})

# The icon sizes drawn from velnora.svg (data/icons/velnora-<N>.png, rendered
# once with rsvg-convert and kept in the repository, so a build needs no SVG
# tools). The windows carry the ones a task bar or a window switcher asks for
# (Qt itself reads no SVG without its svg plugin).
set(VELNORA_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(VELNORA_WINDOW_ICONS)
foreach(n 16 24 32 48 64 128 256)
  list(APPEND VELNORA_WINDOW_ICONS ${VELNORA_DATA}/icons/velnora-${n}.png)
endforeach()
qt_add_resources(velnora_app velnora_window_icons PREFIX /velnora BASE ${VELNORA_DATA}
                 FILES ${VELNORA_WINDOW_ICONS})

# The package's documents folder is named after the package, /usr/share/doc/velnora
# (GNUInstallDirs would take the project's name, Velnora), unless one is given.
if(NOT CMAKE_INSTALL_DOCDIR)
  set(CMAKE_INSTALL_DOCDIR share/doc/velnora)
endif()
include(GNUInstallDirs)

# The installed documents' folder, for the program that opens the guide.
set(VELNORA_DOC_DIR ${CMAKE_INSTALL_FULL_DOCDIR})
file(RELATIVE_PATH VELNORA_DOC_DIR_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DOCDIR})
configure_file(${CMAKE_SOURCE_DIR}/cmake/InstallPaths.h.in ${CMAKE_BINARY_DIR}/generated/shell/InstallPaths.h @ONLY)
target_include_directories(velnora_shell PUBLIC ${CMAKE_BINARY_DIR}/generated)

# The release, in one place: the version is the project's, the package's
# revision is 1 (Debian's form "0.1-1": a package of upstream version 0.1), and
# the date (2026-12-13) is kept in seconds since 1970 so that both of its
# written forms, the changelog's and AppStream's, come from it.
set(VELNORA_DEB_REVISION 1)
set(VELNORA_DEB_VERSION ${PROJECT_VERSION}-${VELNORA_DEB_REVISION})
set(VELNORA_RELEASE_EPOCH 1797120000)
set(_epoch_given "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${VELNORA_RELEASE_EPOCH})
string(TIMESTAMP VELNORA_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP VELNORA_RELEASE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(_epoch_given STREQUAL "")
  unset(ENV{SOURCE_DATE_EPOCH})
else()
  set(ENV{SOURCE_DATE_EPOCH} "${_epoch_given}")
endif()

set(VELNORA_METAINFO ${CMAKE_BINARY_DIR}/data/org.velnora.Velnora.metainfo.xml)
configure_file(${VELNORA_DATA}/org.velnora.Velnora.metainfo.xml.in ${VELNORA_METAINFO} @ONLY)

# The changelog as Debian keeps it: gzip -9n (no name, no time stamp, so the
# same sources give the same package).
configure_file(${VELNORA_DATA}/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog @ONLY)
find_program(VELNORA_GZIP gzip REQUIRED)
execute_process(COMMAND ${VELNORA_GZIP} -9n -c ${CMAKE_BINARY_DIR}/debian/changelog
                OUTPUT_FILE ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
                RESULT_VARIABLE _gzip_rc)
if(NOT _gzip_rc EQUAL 0)
  message(FATAL_ERROR "gzip could not compress the Debian changelog")
endif()

install(TARGETS velnora velnora-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VELNORA_DATA}/velnora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELNORA_DATA}/velnora-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME velnora.xml)
install(FILES ${VELNORA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VELNORA_DATA}/icons/velnora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(n ${VELNORA_ICON_SIZES})
  install(FILES ${VELNORA_DATA}/icons/velnora-${n}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${n}x${n}/apps
          RENAME velnora.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/docs/kullanim.md
              ${VELNORA_DATA}/debian/copyright ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${VELNORA_DATA}/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME velnora)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/img/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/img
        FILES_MATCHING PATTERN "*.png")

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
                 "-DICON_SIZES=${VELNORA_ICON_SIZES}"
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake)
# The desktop data as the desktop's own validators read it, and the package as
# lintian does; each skips when its tool is missing (scripts/install-deps.sh
# installs them for the package command only).
add_test(NAME package/desktop_file
         COMMAND ${CMAKE_COMMAND} -DTOOL=desktop-file-validate -DFILE=${VELNORA_DATA}/velnora.desktop
                 -P ${CMAKE_SOURCE_DIR}/cmake/Validate.cmake)
add_test(NAME package/metainfo
         COMMAND ${CMAKE_COMMAND} -DTOOL=appstreamcli "-DARGS=validate;--no-net" -DFILE=${VELNORA_METAINFO}
                 -P ${CMAKE_SOURCE_DIR}/cmake/Validate.cmake)
add_test(NAME package/lintian
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DWORK_DIR=${CMAKE_BINARY_DIR}/package-check
                 -DCPACK=${CMAKE_CPACK_COMMAND} -P ${CMAKE_SOURCE_DIR}/cmake/CheckPackage.cmake)
set_tests_properties(package/desktop_file package/metainfo package/lintian PROPERTIES
                     SKIP_REGULAR_EXPRESSION "-- SKIP: ")
set_tests_properties(package/lintian PROPERTIES TIMEOUT 300)
add_test(NAME package/prerm
         COMMAND sh ${CMAKE_SOURCE_DIR}/tests/package/prerm.sh ${VELNORA_DATA}/debian/prerm)
# The licence line on every source file (scripts/spdx.sh adds it to new ones),
# and the script itself on a small tree.
add_test(NAME package/spdx COMMAND sh ${CMAKE_SOURCE_DIR}/scripts/spdx.sh --check ${CMAKE_SOURCE_DIR})
add_test(NAME package/spdx_script
         COMMAND sh ${CMAKE_SOURCE_DIR}/tests/package/spdx-script.sh ${CMAKE_SOURCE_DIR}/scripts/spdx.sh)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velnora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VELNORA_DEB_REVISION})
set(CPACK_PACKAGE_VENDOR Velnora)
set(CPACK_PACKAGE_CONTACT "Velnora Geliştiricileri <gelistirici@velnora.org>")
# The summary, then the extended description wrapped as it is shown (cpack
# puts the summary first and turns an empty line into Debian's " ." break).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Türkçe şiir kitaplığı ve şiir yazma yardımcısı")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Velnora, Türkçe şiirlerin ve şairlerinin hayatlarının kitaplığını tutar:
onları gösterir, arar, düzenler, puanlar ve şifreler. Yazma yardımcısı,
kitaplıktaki dizelerden kelime, uyak ve kıta koşullarına uyan yeni şiirler
kurar.

Komut satırı aracı velnora-cli aynı işleri pencere olmadan yapar: toplu
içe aktarma, arama, dize veritabanı kurma, şiir kurma, metin araçları ve
şifreleme.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Removal takes the user's own desktop registration with it (data/debian/prerm).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${VELNORA_DATA}/debian/prerm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# After the staging install and before the archive: the manual pages gzipped
# and the programs rid of sections nothing reads at run time (cmake/PackageTidy.cmake).
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/PackageTidy.cmake)
set(CPACK_VELNORA_GZIP ${VELNORA_GZIP})
set(CPACK_VELNORA_OBJCOPY ${CMAKE_OBJCOPY})
# The libraries the programs link (found by dpkg-shlibdeps when dpkg-dev is
# there, else named here), and what they load at run time: the Turkish dictionary.
find_program(VELNORA_SHLIBDEPS dpkg-shlibdeps)
if(VELNORA_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "hunspell-tr")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libqt6network6 (>= 6.4), libsqlite3-0, libsodium23, libhunspell-1.7-0, hunspell-tr")
endif()
include(CPack)
