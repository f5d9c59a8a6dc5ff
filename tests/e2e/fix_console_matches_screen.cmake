# Runs a keelwright scenario script that works a fix through the screens in an empty working folder
# (its sights go into the sight book sights.csv there), then each `keelwright fix` command the
# script names ("# console: fix ARGS", FILE being sights.csv), and compares what the command prints
# with what the Fix screen showed last: the latitude and longitude texts (Latd latm ns, lond lonm
# ew) and each sight's intercept and azimuth in the table (Picture1).
#   -DPROGRAM=keelwright -DSCRIPT=NAME.script -DWORKDIR=fresh folder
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
  OUTPUT_VARIABLE _shown ERROR_VARIABLE _err RESULT_VARIABLE _rc TIMEOUT 120)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "script ${_name} exited with ${_rc}\n${_shown}${_err}")
endif()

# The texts the Fix screen showed last.
macro(kw_last_shown control out)
  string(REGEX MATCHALL "Form3\\.${control} text=\"[^\"]*\"" _all "${_shown}")
  if(NOT _all)
    message(FATAL_ERROR "${_name} never shows Form3.${control}")
  endif()
  list(GET _all -1 _last)
  string(REGEX REPLACE "^Form3\\.${control} text=\"([^\"]*)\"$" "\\1" ${out} "${_last}")
endmacro()
set(_want "")
foreach(_row "latitude=Latd;latm;ns" "longitude=lond;lonm;ew")
  string(REGEX REPLACE "=.*" "" _label "${_row}")
  string(REGEX REPLACE "^[a-z]+=" "" _controls "${_row}")
  set(_line "${_label}")
  foreach(_control IN LISTS _controls)
    kw_last_shown(${_control} _text)
    if(NOT _text STREQUAL "")
      string(APPEND _line " ${_text}")
    endif()
  endforeach()
  string(APPEND _want "${_line}\n")
endforeach()
# The table's rows "     1        -5.1      085.8": the sight's number, intercept and azimuth.
kw_last_shown(Picture1 _table)
string(REPLACE "\\n" ";" _rows "${_table}")
list(REMOVE_AT _rows 0)
set(_sights "")
foreach(_r IN LISTS _rows)
  string(REGEX REPLACE "^ *([0-9]+) +([-.0-9]+) +([0-9.]+)$" "sight \\1 intercept \\2 azimuth \\3" _s "${_r}")
  string(APPEND _sights "${_s} residual\n")
endforeach()

file(STRINGS ${SCRIPT} _cases REGEX "^# console: fix ")
if(NOT _cases)
  message(FATAL_ERROR "${_name}.script names no keelwright fix command")
endif()
foreach(_case IN LISTS _cases)
  string(REGEX REPLACE "^# console: " "" _args "${_case}")
  separate_arguments(_argv UNIX_COMMAND "${_args}")
  execute_process(COMMAND ${PROGRAM} ${_argv}
    WORKING_DIRECTORY ${WORKDIR}
    OUTPUT_VARIABLE _out ERROR_VARIABLE _err RESULT_VARIABLE _rc TIMEOUT 60)
  # What the command prints of the screen's texts: the sights cut after their azimuth, the position.
  string(REGEX REPLACE "(sight [0-9]+ intercept [^ ]+ azimuth [^ ]+ residual)[^\n]*" "\\1" _got "${_out}")
  string(REGEX MATCHALL "(sight [^\n]*|latitude [^\n]*|longitude [^\n]*)\n" _got "${_got}")
  string(REPLACE ";" "" _got "${_got}")
  if(NOT _rc EQUAL 0)
    message(SEND_ERROR "keelwright ${_args}: exit status ${_rc}\n${_err}")
  elseif(NOT _got STREQUAL "${_sights}${_want}")
    message(SEND_ERROR "keelwright ${_args} prints\n${_got}the Fix screen shows\n${_sights}${_want}")
  else()
    message("keelwright ${_args}: as the Fix screen shows\n${_out}")
  endif()
endforeach()
