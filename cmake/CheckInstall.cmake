# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch DESTDIR and checks that every file the
# package must hold is there and fits together. Run by ctest (package/install_files)
# with BUILD_DIR, WORK_DIR and ICON_SIZES.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK_DIR}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
set(usr ${WORK_DIR}/usr)
set(doc ${usr}/share/doc/velnora)
set(faults)

foreach(f bin/velnora bin/velnora-cli share/applications/velnora.desktop share/mime/packages/velnora.xml
          share/icons/hicolor/scalable/apps/velnora.svg share/metainfo/org.velnora.Velnora.metainfo.xml
          share/bash-completion/completions/velnora-cli share/zsh/vendor-completions/_velnora-cli
          share/man/man1/velnora.1 share/man/man1/velnora-cli.1
          share/doc/velnora/copyright share/doc/velnora/changelog.Debian.gz share/doc/velnora/README.md
          share/doc/velnora/kullanim.md)
  if(NOT EXISTS ${usr}/${f})
    list(APPEND faults "not installed: /usr/${f}")
  endif()
endforeach()

# Each PNG icon in the folder of its own size (a task bar picks by the folder
# and scales what it finds there).
foreach(n ${ICON_SIZES})
  set(png ${usr}/share/icons/hicolor/${n}x${n}/apps/velnora.png)
  if(NOT EXISTS ${png})
    list(APPEND faults "not installed: ${n}x${n} icon")
    continue()
  endif()
  file(READ ${png} ihdr OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${ihdr} 0 8 w)
  string(SUBSTRING ${ihdr} 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT w EQUAL n OR NOT h EQUAL n)
    list(APPEND faults "the ${n}x${n} icon is ${w}x${h}")
  endif()
endforeach()

# The software centre starts the program through the desktop file AppStream names.
if(EXISTS ${usr}/share/metainfo/org.velnora.Velnora.metainfo.xml)
  file(READ ${usr}/share/metainfo/org.velnora.Velnora.metainfo.xml meta)
  if(NOT meta MATCHES "<launchable type=\"desktop-id\">([^<]+)</launchable>")
    list(APPEND faults "the metainfo names no desktop file")
  elseif(NOT EXISTS ${usr}/share/applications/${CMAKE_MATCH_1})
    list(APPEND faults "the metainfo's desktop file ${CMAKE_MATCH_1} is not installed")
  endif()
endif()

# Compressed without a name or a time stamp (gzip -n): flags byte 0, time 0.
if(EXISTS ${doc}/changelog.Debian.gz)
  file(READ ${doc}/changelog.Debian.gz head LIMIT 8 HEX)
  if(NOT head MATCHES "^1f8b0800")
    list(APPEND faults "changelog.Debian.gz is not gzip -n (header ${head})")
  elseif(NOT head MATCHES "00000000$")
    list(APPEND faults "changelog.Debian.gz carries a time stamp (header ${head})")
  endif()
endif()

# Every picture the guide shows is installed where its link points.
if(EXISTS ${doc}/kullanim.md)
  file(READ ${doc}/kullanim.md guide)
  # Only the "(img/x.png)" parts: Markdown's [ ] would upset CMake's lists.
  string(REGEX MATCHALL "\\([^()]+\\.png\\)" links "${guide}")
  if(NOT links)
    list(APPEND faults "the installed guide shows no picture")
  endif()
  foreach(link ${links})
    string(REGEX REPLACE "^\\((.+)\\)$" "\\1" picture "${link}")
    if(NOT EXISTS ${doc}/${picture})
      list(APPEND faults "the guide shows ${picture}, not installed beside it")
    endif()
  endforeach()
endif()

file(REMOVE_RECURSE ${WORK_DIR})
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "installed tree:\n  ${text}")
endif()
