# Runs one scenario script in an empty working folder.
# A folder NAME.files beside the script, if present, is copied into it first (tzone.dat, logs, ...).
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
get_filename_component(_dir ${SCRIPT} DIRECTORY)
get_filename_component(_name ${SCRIPT} NAME_WE)
if(IS_DIRECTORY ${_dir}/${_name}.files)
  file(GLOB _fixture ${_dir}/${_name}.files/*)
  file(COPY ${_fixture} DESTINATION ${WORKDIR})
endif()
# The program's options start from their defaults in a folder of the run's own.
file(REMOVE_RECURSE ${WORKDIR}-config)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${WORKDIR}-config ${PROGRAM} --script ${SCRIPT}
  WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc TIMEOUT 120)
# The working folder differs from machine to machine: it prints as <work>.
string(REPLACE "${WORKDIR}" "<work>" _out "${_out}")
message("${_out}")
if(_err)
  message("stderr:\n${_err}")
endif()
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "script ${_name} exited with ${_rc}")
endif()
if(EXISTS ${_dir}/${_name}.expected)
  file(READ ${_dir}/${_name}.expected _want)
  if(NOT _out STREQUAL _want)
    file(WRITE ${WORKDIR}/actual.out "${_out}")
    message(FATAL_ERROR "output of ${_name} differs from ${_name}.expected (actual in ${WORKDIR}/actual.out)")
  endif()
endif()
