# The layers of the window's code, as its includes have them: the pages (app/card, app/list,
# app/check, app/overview, app/print) include nothing of the window (app/window), and the widget
# helpers they share with it (app/widgets) include nothing of the window or of a page, and the
# session both pages work on (app/session.*) nothing of the window, a page, a helper or Qt's
# widgets, so that it keeps working without a window. Fails naming
# every include that breaks it. A tree of its own with two such includes is checked first, so that
# a rule that finds nothing is known to be able to find something.
#
#   cmake -DSOURCE_DIR=<the project> -DWORK_DIR=<a scratch folder> -P include_rule_test.cmake
cmake_minimum_required(VERSION 3.20)

foreach(variable SOURCE_DIR WORK_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "include_rule_test.cmake needs -D${variable}=...")
  endif()
endforeach()

set(pages card list check overview print)

# Every "#include "app/<forbidden>/..." in the sources of app/<folder>, as "file: include" lines.
function(forbidden_includes root folder forbidden out)
  list(JOIN forbidden "|" alternatives)
  file(GLOB_RECURSE sources "${root}/app/${folder}/*.h" "${root}/app/${folder}/*.cpp")
  set(found)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]app/(${alternatives})/")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH name ${root} ${source})
      string(STRIP "${line}" line)
      list(APPEND found "${name}: ${line}")
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every include of the window's code or of Qt Widgets in the session's files.
function(session_includes root out)
  file(GLOB sources "${root}/app/session.h" "${root}/app/session.cpp")
  list(JOIN pages "|" page_names)
  set(found)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines
         REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](app/(window|widgets|${page_names})/|QtWidgets|Q(Widget|Dialog|MessageBox|Application)[\">])")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH name ${root} ${source})
      string(STRIP "${line}" line)
      list(APPEND found "${name}: ${line}")
    endforeach()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(layering_faults root out)
  session_includes(${root} faults)
  foreach(page IN LISTS pages)
    forbidden_includes(${root} ${page} "window" found)
    list(APPEND faults ${found})
  endforeach()
  forbidden_includes(${root} widgets "window;${pages}" found)
  list(APPEND faults ${found})
  set(${out} ${faults} PARENT_SCOPE)
endfunction()

# The rule's own check: a page that includes the window, a helper that includes a page, and a
# session that includes a page and two of Qt's widgets.
file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/app/card/card_page.cpp "#include \"app/card/card_page.h\"\n#include \"app/window/main_window.h\"\n")
file(WRITE ${WORK_DIR}/app/widgets/look.h "#pragma once\n  #  include <app/list/list_page.h>\n")
file(WRITE ${WORK_DIR}/app/window/main_window.cpp "#include \"app/card/card_page.h\"\n")
file(WRITE ${WORK_DIR}/app/session.h "#pragma once\n#include \"app/list/list_model.h\"\n#include <QSettings>\n")
file(WRITE ${WORK_DIR}/app/session.cpp "#include \"app/session.h\"\n#include <QWidget>\n#include <QtWidgets/QLabel>\n")
layering_faults(${WORK_DIR} planted)
list(LENGTH planted count)
if(NOT count EQUAL 5)
  message(FATAL_ERROR "the rule found ${count} of the 5 planted includes: ${planted}")
endif()

layering_faults(${SOURCE_DIR} faults)
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes across the window's layers:\n  ${text}")
endif()
