# The program's Russian translations: translations/otpusk_ru.ts compiled to a .qm by Qt's lrelease
# at build time and built into otpusk_app as the resource :/i18n/otpusk_ru.qm. The target
# update_translations (not part of the build) runs lupdate over the sources to refresh the .ts;
# the reader's messages are found through their marker, SHEETS_MESSAGE.
find_program(OTPUSK_LRELEASE NAMES lrelease-qt6 lrelease
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/bin
  REQUIRED)
find_program(OTPUSK_LUPDATE NAMES lupdate-qt6 lupdate
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_LIBEXECS} /usr/lib/qt6/bin)

set(OTPUSK_TS ${PROJECT_SOURCE_DIR}/translations/otpusk_ru.ts)
set(OTPUSK_QM ${CMAKE_CURRENT_BINARY_DIR}/i18n/otpusk_ru.qm)
add_custom_command(OUTPUT ${OTPUSK_QM}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/i18n
  COMMAND ${OTPUSK_LRELEASE} -silent ${OTPUSK_TS} -qm ${OTPUSK_QM}
  DEPENDS ${OTPUSK_TS}
  COMMENT "Compiling the Russian translations"
  VERBATIM)
set_source_files_properties(${OTPUSK_QM} PROPERTIES GENERATED TRUE)
qt_add_resources(otpusk_app otpusk_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}/i18n
  FILES ${OTPUSK_QM})

if(OTPUSK_LUPDATE)
  set(translated_folders)
  foreach(folder app cli records calendar sheets import store check documents)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${folder})
      list(APPEND translated_folders ${PROJECT_SOURCE_DIR}/${folder})
    endif()
  endforeach()
  add_custom_target(update_translations
    COMMAND ${OTPUSK_LUPDATE} -silent -locations none -no-obsolete
            -tr-function-alias QT_TRANSLATE_NOOP+=SHEETS_MESSAGE -target-language ru_RU
            -I ${PROJECT_SOURCE_DIR} -extensions cpp,h ${translated_folders} -ts ${OTPUSK_TS}
    COMMENT "Refreshing translations/otpusk_ru.ts from the sources"
    VERBATIM)
endif()
