cmake_policy(SET CMP0057 NEW)  # if(... IN_LIST ...)
# Installs the build into a fresh prefix and runs both installed programs from an empty working
# folder: they must find their data files in the prefix and give the scenario scripts' outputs.
# -DBUILD=... -DSOURCE=... -DWORK=...
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/run)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
foreach(f bin/keelwright bin/skyledger libexec/keelwright/start-in-data-folder.sh
          share/keelwright/SUN.DAT share/keelwright/STARPM.DAT share/keelwright/stars.csv share/keelwright/moon05.ico
          share/applications/keelwright.desktop share/applications/skyledger.desktop
          share/icons/hicolor/48x48/apps/keelwright.png share/icons/hicolor/256x256/apps/skyledger.png)
  if(NOT EXISTS ${WORK}/prefix/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(READ ${WORK}/prefix/share/applications/skyledger.desktop desktop)
if(NOT desktop MATCHES "Exec=${WORK}/prefix/libexec/keelwright/start-in-data-folder.sh skyledger")
  message(FATAL_ERROR "the desktop entry does not start the installed program:\n${desktop}")
endif()
# Each entry has one main category of the freedesktop.org menu standard, so a menu lists it once.
set(_main AudioVideo Audio Video Development Education Game Graphics Network Office Science Settings System Utility)
foreach(p keelwright skyledger)
  file(STRINGS ${WORK}/prefix/share/applications/${p}.desktop _categories REGEX "^Categories=")
  string(REGEX REPLACE "^Categories=" "" _categories "${_categories}")
  string(REGEX MATCHALL "[A-Za-z0-9-]+" _list "${_categories}")
  set(_count 0)
  foreach(c ${_list})
    if(c IN_LIST _main)
      math(EXPR _count "${_count} + 1")
    endif()
  endforeach()
  if(NOT _count EQUAL 1)
    message(FATAL_ERROR "${p}.desktop has ${_count} main categories (${_categories}); a menu wants one")
  endif()
endforeach()

foreach(case keelwright/celestial_star_fix skyledger/body_rows)
  get_filename_component(program ${case} DIRECTORY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${WORK}/config
      ${WORK}/prefix/bin/${program} --script ${SOURCE}/tests/e2e/${case}.script
    WORKING_DIRECTORY ${WORK}/run OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc TIMEOUT 120)
  file(READ ${SOURCE}/tests/e2e/${case}.expected want)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL want)
    file(WRITE ${WORK}/${program}.out "${out}")
    message(FATAL_ERROR "the installed ${program} did not give ${case}.expected (exit ${rc}; output in ${WORK}/${program}.out)\n${err}")
  endif()
endforeach()

# The console finds the data files too, from any folder.
execute_process(COMMAND ${WORK}/prefix/bin/skyledger position sun 1987-04-10 19:21:00
  WORKING_DIRECTORY ${WORK}/run OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT out MATCHES "ghaAries 128\\.7377")
  message(FATAL_ERROR "the installed console did not find its data files: ${out}")
endif()
