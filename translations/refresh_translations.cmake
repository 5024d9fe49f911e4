# Runs lupdate over the sources into a .ts, the one place that says how: the target
# update_translations refreshes translations/otpusk_ru.ts with it, and the test
# translations_complete refreshes a copy and fails when the copy is not the file as committed.
#
#   cmake -DLUPDATE=... -DSOURCE_DIR=<the project> -DTS=<the .ts to refresh> -P refresh_translations.cmake
#   ... -DCHECK=<the committed .ts> ...: TS is made a copy of CHECK first, and the run fails when a
#       text has no translation ("unfinished") or the committed file holds a text the sources no
#       longer have.
#
# The reader's messages are found through their marker, SHEETS_MESSAGE; -no-obsolete drops the
# texts the sources no longer have, so that the .ts holds only what the program shows.
cmake_minimum_required(VERSION 3.20)

foreach(variable LUPDATE SOURCE_DIR TS)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "refresh_translations.cmake needs -D${variable}=...")
  endif()
endforeach()

set(folders)
foreach(folder app cli records calendar sheets import store check documents)
  if(EXISTS ${SOURCE_DIR}/${folder})
    list(APPEND folders ${SOURCE_DIR}/${folder})
  endif()
endforeach()

if(DEFINED CHECK)
  get_filename_component(copy_dir ${TS} DIRECTORY)
  file(MAKE_DIRECTORY ${copy_dir})
  file(COPY_FILE ${CHECK} ${TS})
endif()

execute_process(
  COMMAND ${LUPDATE} -silent -locations none -no-obsolete
          -tr-function-alias QT_TRANSLATE_NOOP+=SHEETS_MESSAGE -target-language ru_RU
          -I ${SOURCE_DIR} -extensions cpp,h ${folders} -ts ${TS}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()

if(NOT DEFINED CHECK)
  return()
endif()

# The texts of a .ts, each as its source (and its comment, which tells two of one source apart).
function(texts_of file out)
  file(READ ${file} content)
  string(REGEX MATCHALL "<source>[^<]*</source>(\n *<comment>[^<]*</comment>)?" found "${content}")
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(READ ${TS} refreshed)
string(REGEX MATCHALL "<source>[^<]*</source>(\n *<comment>[^<]*</comment>)?\n *<translation type=\"unfinished\""
       unfinished "${refreshed}")
set(problems "")
foreach(entry IN LISTS unfinished)
  string(REGEX REPLACE "\n *<translation.*" "" entry "${entry}")
  string(APPEND problems "  no translation: ${entry}\n")
endforeach()
texts_of(${CHECK} committed_texts)
texts_of(${TS} refreshed_texts)
foreach(entry IN LISTS committed_texts)
  if(NOT entry IN_LIST refreshed_texts)
    string(APPEND problems "  no longer in the sources: ${entry}\n")
  endif()
endforeach()
if(problems STREQUAL "")
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${CHECK} ${TS} RESULT_VARIABLE differs)
  if(differs)
    set(problems "  the file is not as lupdate writes it\n")
  endif()
endif()
if(NOT problems STREQUAL "")
  message(FATAL_ERROR "${CHECK} is not complete:\n${problems}"
          "Run `cmake --build build --target update_translations` and translate the new texts in the .ts "
          "(Qt Linguist or an editor).")
endif()
