# Installs the build into a scratch DESTDIR and checks that every file the
# package must hold is there. Run by ctest (package/install_files).
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${WORK_DIR}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
foreach(f bin/velnora bin/velnora-cli share/applications/velnora.desktop share/mime/packages/velnora.xml
          share/icons/hicolor/scalable/apps/velnora.svg share/man/man1/velnora.1 share/man/man1/velnora-cli.1
          share/bash-completion/completions/velnora-cli share/zsh/vendor-completions/_velnora-cli)
  if(NOT EXISTS ${WORK_DIR}/usr/${f})
    message(FATAL_ERROR "not installed: /usr/${f}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK_DIR})
