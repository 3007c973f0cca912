# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a desktop validator on one data file: TOOL (its name), ARGS (its
# options), FILE. Fails on a non-zero exit or any error, warning or
# AppStream info line; skipped (a line "-- SKIP ...") when TOOL is not
# installed. Run by ctest (package/desktop_file, package/metainfo).
find_program(tool ${TOOL})
if(NOT tool)
  message(STATUS "SKIP: ${TOOL} is not installed")
  return()
endif()
execute_process(COMMAND ${tool} ${ARGS} ${FILE} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "(^|\n)[EWI]: |: (error|warning): ")
  message(FATAL_ERROR "${TOOL} ${FILE}:\n${out}")
endif()
