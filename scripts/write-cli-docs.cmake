# SPDX-License-Identifier: GPL-3.0-or-later
# Writes velnora-cli's manual page and shell completions with the built tool
# itself (its command table is their one source). Run at build time:
#   cmake -DCLI=<velnora-cli> -DOUT=<build dir> -P write-cli-docs.cmake
file(MAKE_DIRECTORY ${OUT}/man ${OUT}/completion ${OUT}/completion/home)
# A data folder without Veri/: writing the help touches no library.
set(home --home ${OUT}/completion/home)
foreach(job "man/velnora-cli.1;help;--man" "completion/velnora-cli;completion;bash"
            "completion/_velnora-cli;completion;zsh")
  list(POP_FRONT job file)
  execute_process(COMMAND ${CLI} ${home} ${job} OUTPUT_FILE ${OUT}/${file}.tmp RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "velnora-cli ${job} failed (${rc})")
  endif()
  file(RENAME ${OUT}/${file}.tmp ${OUT}/${file})
endforeach()
