# Writes a program's manual page from its own --help and --version, plus the hand-written
# sections of an include file, so that the page cannot drift from the program.
#   cmake -DHELP2MAN=... -DPROGRAM=... -DSUMMARY=... -DINCLUDE=... -DOUTPUT=page.1.gz -P man_page.cmake
get_filename_component(page ${OUTPUT} NAME_WLE)
get_filename_component(folder ${OUTPUT} DIRECTORY)
set(raw ${folder}/${page}.raw)
# The help texts hold UTF-8 (key labels such as x²): help2man must not turn them into "?".
execute_process(
    COMMAND ${HELP2MAN} --no-info --section=1 --locale=C.UTF-8 --name=${SUMMARY} --include=${INCLUDE}
            --output=${raw} ${PROGRAM}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "help2man failed on ${PROGRAM}")
endif()
file(READ ${raw} text)
# help2man makes a subsection of a heading such as "Keys:"; in the page each is a section of
# its own, whose rows (keys, exit codes) stand without blank lines between them.
string(REGEX MATCHALL "\n\\.SS \"[^\"\n]*:\"" headings "${text}")
foreach(heading IN LISTS headings)
    string(REGEX REPLACE "\n\\.SS \"([^\"\n]*):\"" "\\1" name "${heading}")
    string(TOUPPER "${name}" name)
    string(REPLACE "${heading}" "\n.SH \"${name}\"\n.PD 0" text "${text}")
endforeach()
string(REPLACE "\n.SH " "\n.PD\n.SH " text "${text}")
file(WRITE ${folder}/${page} "${text}")
file(REMOVE ${raw})
execute_process(COMMAND gzip -9nf ${folder}/${page} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${page}")
endif()
