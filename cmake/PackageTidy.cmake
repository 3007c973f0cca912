# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on its staging tree, after the install and before the archive
# (CPACK_PRE_BUILD_SCRIPTS in cmake/Package.cmake):
#  - every manual page installed (velnora.1, velnora-cli.1, whatever the build
#    makes) is gzipped as Debian wants it, -9n: no name, no time stamp;
#  - the programs lose the compiler's version notes (.comment, .note), which
#    nothing reads at run time. The build id note (.note.gnu.build-id) and the
#    ABI note stay: debuggers and the loader use them.
set(_root ${CPACK_TEMPORARY_INSTALL_DIRECTORY})

file(GLOB_RECURSE _pages LIST_DIRECTORIES false ${_root}/*/share/man/*)
foreach(_page ${_pages})
  if(_page MATCHES "\\.[1-9]$")
    execute_process(COMMAND ${CPACK_VELNORA_GZIP} -9nf ${_page} RESULT_VARIABLE _rc)
    if(NOT _rc EQUAL 0)
      message(FATAL_ERROR "gzip failed on ${_page}")
    endif()
  endif()
endforeach()

file(GLOB _programs LIST_DIRECTORIES false ${_root}/*/bin/* ${_root}/bin/*)
foreach(_program ${_programs})
  execute_process(COMMAND ${CPACK_VELNORA_OBJCOPY} --remove-section=.comment --remove-section=.note ${_program}
                  RESULT_VARIABLE _rc ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "objcopy failed on ${_program}: ${_err}")
  endif()
endforeach()
