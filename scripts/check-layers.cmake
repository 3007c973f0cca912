# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the include direction of the source tree: core <- ui <- app.
#   cmake -DSRC=<path to src> -P check-layers.cmake
# - the core (src/<area>/*, and cli/) never includes a window: no "*/ui/",
#   "app/" or "widgets/";
# - widgets/ includes only widgets/;
# - src/<area>/ui/ includes its own core, its own ui/, other cores and
#   widgets/, never "app/" nor another subsystem's ui/;
# - the core includes no Qt widget or printing header either (<QWidget>,
#   <QPrinter>, <QtWidgets/...>): typesetting paints on QtGui's devices, and
#   the printer with its dialogs belongs to publish/ui.
# Fails with the offending lines listed.
cmake_minimum_required(VERSION 3.21)
if(NOT SRC)
  message(FATAL_ERROR "check-layers: SRC not set")
endif()
file(GLOB_RECURSE files ${SRC}/*.h ${SRC}/*.cpp)
set(faults)
foreach(f ${files})
  file(RELATIVE_PATH rel ${SRC} ${f})
  string(REGEX MATCH "^[^/]+" area "${rel}")
  if(area STREQUAL "app")
    continue()
  endif()
  if(NOT area STREQUAL "widgets" AND NOT rel MATCHES "^[^/]+/ui/")
    file(STRINGS ${f} qtIncludes REGEX "^[ \t]*#[ \t]*include[ \t]*<(QtWidgets|QtPrintSupport|QPrint[A-Za-z]*|QWidget|QApplication|QDialog|QFileDialog|QMessageBox|QMenu)[/>]")
    foreach(line ${qtIncludes})
      list(APPEND faults "src/${rel}: ${line}")
    endforeach()
  endif()
  file(STRINGS ${f} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" inc "${line}")
    set(bad FALSE)
    if(area STREQUAL "widgets")
      if(NOT inc MATCHES "^widgets/")
        set(bad TRUE)
      endif()
    elseif(rel MATCHES "^[^/]+/ui/")
      if(inc MATCHES "^app/")
        set(bad TRUE)
      elseif(inc MATCHES "^([^/]+)/ui/" AND NOT CMAKE_MATCH_1 STREQUAL area)
        set(bad TRUE)
      endif()
    else()
      if(inc MATCHES "^app/" OR inc MATCHES "^widgets/" OR inc MATCHES "^[^/]+/ui/")
        set(bad TRUE)
      endif()
    endif()
    if(bad)
      list(APPEND faults "src/${rel}: #include \"${inc}\"")
    endif()
  endforeach()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Include against the direction core <- ui <- app:\n  ${text}")
endif()
