# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package as lintian sees it: built by cpack, then lintian must
# report no error and no warning. Skipped (a line "-- SKIP ...") without
# lintian. Run by ctest (package/lintian) with BUILD_DIR, WORK_DIR and CPACK.
# cpack first brings the build tree up to date: nothing to do after the full
# build that "velnora.sh test" makes before it runs the tests.
find_program(LINTIAN lintian)
if(NOT LINTIAN)
  message(STATUS "SKIP: lintian is not installed")
  return()
endif()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB deb ${WORK_DIR}/velnora_*.deb)
if(NOT rc EQUAL 0 OR NOT deb)
  message(FATAL_ERROR "cpack made no package:\n${out}")
endif()

execute_process(COMMAND ${LINTIAN} --tag-display-limit 0 ${deb}
                RESULT_VARIABLE lrc OUTPUT_VARIABLE report ERROR_VARIABLE report)
# 2 is lintian's "errors found" (listed below); anything else but 0, lintian itself failing.
if(NOT lrc EQUAL 0 AND NOT lrc EQUAL 2)
  message(FATAL_ERROR "lintian failed (${lrc}):\n${report}")
endif()
string(REGEX MATCHALL "[EW]: [^\n]*" tags "${report}")
file(REMOVE_RECURSE ${WORK_DIR})
if(tags)
  list(JOIN tags "\n  " text)
  message(FATAL_ERROR "lintian:\n  ${text}")
endif()
