# manpage.cmake - writes the program's manual page with help2man from its --help and
# --version, run as cmake -DHELP2MAN=... -DPROGRAM=... -DINCLUDE=... -DOUTPUT=... -DDOCDIR=...
# -P manpage.cmake.  --help names the user's data folder under $HOME; the program runs with
# a stand-in home folder that the page then shows as "~", so the page is the same whoever
# builds it.  @DOCDIR@ in the included sections becomes the folder of the user's page.
cmake_minimum_required(VERSION 3.25)
set(home /QVHOME)
file(READ ${INCLUDE} sections)
string(REPLACE "@DOCDIR@" "${DOCDIR}" sections "${sections}")
file(WRITE ${OUTPUT}.h2m "${sections}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=XDG_CONFIG_HOME HOME=${home} LC_ALL=C.UTF-8
    ${HELP2MAN} --no-info --section=1
    --include=${OUTPUT}.h2m --output=${OUTPUT}.tmp ${PROGRAM}
  RESULT_VARIABLE status)
file(REMOVE ${OUTPUT}.h2m)
if(NOT status EQUAL 0)
  file(REMOVE ${OUTPUT}.tmp)
  message(FATAL_ERROR "help2man could not write the manual page from ${PROGRAM} (status ${status})")
endif()
file(READ ${OUTPUT}.tmp page)
string(REPLACE "${home}/" "~/" page "${page}")
file(WRITE ${OUTPUT} "${page}")
file(REMOVE ${OUTPUT}.tmp)
