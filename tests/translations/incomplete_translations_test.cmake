# The completeness check refuses the two faults it is there for: a text whose translation is left
# "unfinished", and a translation of a text the sources no longer have. Each is made in a copy of
# translations/otpusk_ru.ts, which the check must then refuse, naming the text.
#
#   cmake -DLUPDATE=... -DSOURCE_DIR=<the project> -DWORK_DIR=<a scratch folder> -P incomplete_translations_test.cmake
cmake_minimum_required(VERSION 3.21)

set(committed ${SOURCE_DIR}/translations/otpusk_ru.ts)
file(READ ${committed} content)
file(MAKE_DIRECTORY ${WORK_DIR})

# One translation of the committed file marked unfinished again.
string(REGEX MATCH "<source>([^<]*)</source>\n *<translation>" first "${content}")
set(unfinished_source "${CMAKE_MATCH_1}")
string(REPLACE "${first}" "<source>${unfinished_source}</source>\n        <translation type=\"unfinished\">"
       unfinished "${content}")
# A text no source has, translated, in the first context.
set(vanished_source "A text the program no longer shows")
string(REGEX REPLACE "(<context>\n *<name>[^<]*</name>\n)"
       "\\1    <message>\n        <source>${vanished_source}</source>\n        <translation>Текст, которого нет</translation>\n    </message>\n"
       vanished "${content}")

foreach(case unfinished vanished)
  set(broken ${WORK_DIR}/${case}.ts)
  file(WRITE ${broken} "${${case}}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=${LUPDATE} -DSOURCE_DIR=${SOURCE_DIR} -DCHECK=${broken}
            -DTS=${WORK_DIR}/${case}_refreshed/otpusk_ru.ts
            -P ${SOURCE_DIR}/translations/refresh_translations.cmake
    RESULT_VARIABLE status
    ERROR_VARIABLE said)
  if(status EQUAL 0)
    message(FATAL_ERROR "the check took a .ts with a text ${case}")
  endif()
  string(FIND "${said}" "${${case}_source}" named)
  if(named EQUAL -1)
    message(FATAL_ERROR "the check refused the .ts with a text ${case} without naming it:\n${said}")
  endif()
endforeach()
