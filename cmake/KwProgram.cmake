# kw_add_program(NAME SOURCES...): a program folder split into its Qt-free computation library
# (kw_NAME_core: every .cpp not ending in _screen.cpp or _qt.cpp), its Qt side (kw_NAME_screens: the
# *_screen.cpp screens and the *_qt.cpp devices that are not screens, such as a PDF writer), the window
# program NAME-window (a shared library from window_main_qt.cpp, holding the toolkit and the scenario
# scripts) and the executable NAME from main.cpp: a launcher without Qt that runs the console and
# loads the window program when it is needed. The computation links the floors core, astro and
# console; the screens add ui; only the window program links script.
include(GNUInstallDirs)
file(RELATIVE_PATH KW_WINDOW_LIBRARY_DIR /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR}/keelwright)

function(kw_add_program name)
  set(_core)
  set(_screens)
  foreach(f ${ARGN})
    if(f MATCHES "/(main|window_main_qt)\\.cpp$")
      continue()
    elseif(f MATCHES "_(screen|qt)\\.cpp$")
      list(APPEND _screens ${f})
    else()
      list(APPEND _core ${f})
    endif()
  endforeach()

  add_library(kw_${name}_core STATIC ${_core})
  target_include_directories(kw_${name}_core PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(kw_${name}_core PUBLIC kw_astro kw_common kw_console)
  target_compile_definitions(kw_${name}_core PRIVATE KW_VERSION="${PROJECT_VERSION}")

  add_library(kw_${name}_screens STATIC ${_screens})
  target_link_libraries(kw_${name}_screens PUBLIC kw_${name}_core kw_ui)

  # Only the entry is exported: the static libraries inside stay the library's own.
  add_library(${name}_window SHARED ${CMAKE_CURRENT_SOURCE_DIR}/window_main_qt.cpp)
  target_link_libraries(${name}_window PRIVATE kw_${name}_screens kw_script)
  target_link_options(${name}_window PRIVATE -Wl,--exclude-libs,ALL)
  set_target_properties(${name}_window PROPERTIES OUTPUT_NAME ${name}-window
    LIBRARY_OUTPUT_DIRECTORY ${KW_BIN_DIR} CXX_VISIBILITY_PRESET hidden)

  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${name} PRIVATE kw_${name}_core kw_console ${CMAKE_DL_LIBS})
  target_compile_definitions(${name} PRIVATE KW_WINDOW_LIBRARY_DIR="${KW_WINDOW_LIBRARY_DIR}")
  add_dependencies(${name} ${name}_window kw_data)
endfunction()
