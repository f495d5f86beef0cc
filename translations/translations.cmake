# The game's catalogues, compiled into the program's resources under
# :/i18n, so that no install has to place them. quillamor_en holds only
# the English plural forms of the source texts.
# A language is shipped by its catalogue's being there.
file(GLOB catalogues CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/quillamor_*.ts)
set(QUILLAMOR_LANGUAGES)
foreach(ts ${catalogues})
    string(REGEX REPLACE "^.*/quillamor_(.*)\\.ts$" "\\1" language ${ts})
    if(NOT language STREQUAL "en")
        list(APPEND QUILLAMOR_LANGUAGES ${language})
    endif()
endforeach()
# The tests run once a language.
set(QUILLAMOR_LANGUAGES ${QUILLAMOR_LANGUAGES} PARENT_SCOPE)

find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(TARGET Qt6::lrelease)
    set(lrelease $<TARGET_FILE:Qt6::lrelease>)
else()
    # A cross build runs the build machine's own.
    find_program(lrelease NAMES lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)
endif()

file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/i18n)
set(qmFiles)
foreach(language en ${QUILLAMOR_LANGUAGES})
    set(ts ${PROJECT_SOURCE_DIR}/translations/quillamor_${language}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/i18n/quillamor_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${lrelease} -silent -nounfinished ${ts} -qm ${qm}
        DEPENDS ${ts}
        VERBATIM)
    list(APPEND qmFiles ${qm})
endforeach()
qt_add_resources(quillamor_ui quillamor_translations
    PREFIX "/i18n"
    BASE "${CMAKE_CURRENT_BINARY_DIR}/i18n"
    FILES ${qmFiles})

# Refreshes the catalogues from the sources: cmake --build build --target lupdate
add_custom_target(lupdate
    COMMAND ${PROJECT_SOURCE_DIR}/translations/update.sh
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    VERBATIM)

# The same catalogues as one JSON table, for the browser page:
# cmake --build build --target translations_json
add_custom_target(translations_json
    COMMAND ${PROJECT_SOURCE_DIR}/translations/ts2json.py ${PROJECT_BINARY_DIR}/translations.json
    VERBATIM)
