# The program's Russian translations. Every text the program shows is written in English in the
# sources (tr(), QCoreApplication::translate, QT_TRANSLATE_NOOP, the reader's SHEETS_MESSAGE);
# translations/otpusk_ru.ts holds the Russian of each, and is the only place it is kept. To add or
# change a text: write the English in the source, run `cmake --build build --target
# update_translations` (lupdate adds the text to the .ts as "unfinished"), and translate it there
# with Qt Linguist or an editor. The test translations_complete fails while a text has no
# translation or the .ts holds one the sources no longer have.
#
# At build time Qt's lrelease compiles the .ts to a .qm, built into otpusk_app as the resource
# :/i18n/otpusk_ru.qm; the tests of the core load the same .qm as a file (the target
# otpusk_russian_qm, its path in the global property OTPUSK_RUSSIAN_QM).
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
add_custom_target(otpusk_russian_qm DEPENDS ${OTPUSK_QM})
set_property(GLOBAL PROPERTY OTPUSK_RUSSIAN_QM ${OTPUSK_QM})

if(OTPUSK_LUPDATE)
  add_custom_target(update_translations
    COMMAND ${CMAKE_COMMAND} -DLUPDATE=${OTPUSK_LUPDATE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DTS=${OTPUSK_TS}
            -P ${PROJECT_SOURCE_DIR}/translations/refresh_translations.cmake
    COMMENT "Refreshing translations/otpusk_ru.ts from the sources"
    VERBATIM)
endif()
