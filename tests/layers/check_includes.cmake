# The floors and folders hold to their order: each file includes only its own folder's headers and
# those of the floors below it, and a feature folder of keelwright no other feature folder's screen.
#   cmake -DSOURCE=DIR -P check_includes.cmake      fails, naming every include out of order
#
# The shared floors, lowest first: common/core, astro, common/console, common/ui, common/script.
# The programs stand on them: keelwright's feature folders (shell, celestial, sailings, coastal,
# utilities) on keelwright/base, its ground floor; skyledger on its own. Only the window programs
# (window_main_qt.cpp) run scenario scripts, so only they include common/script.

set(_floors common/core astro common/console common/ui common/script)
set(_features celestial sailings coastal utilities)
set(_faults)

function(_check_file file allowed)
  file(RELATIVE_PATH _rel ${SOURCE} ${file})
  file(STRINGS ${file} _lines REGEX "^#include \"")
  foreach(_line ${_lines})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" _header "${_line}")
    if(NOT _header MATCHES "/")
      continue()  # a header beside the file
    endif()
    set(_ok FALSE)
    foreach(_prefix ${allowed})
      string(LENGTH "${_prefix}" _n)
      string(SUBSTRING "${_header}" 0 ${_n} _start)
      if(_start STREQUAL _prefix)
        set(_ok TRUE)
      endif()
    endforeach()
    if(NOT _ok)
      list(APPEND _faults "${_rel}: #include \"${_header}\"")
    endif()
  endforeach()
  set(_faults ${_faults} PARENT_SCOPE)
endfunction()

function(_check_folder folder allowed)
  file(GLOB _files ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
  foreach(_f ${_files})
    _check_file(${_f} "${allowed}")
  endforeach()
  set(_faults ${_faults} PARENT_SCOPE)
endfunction()

# Each floor: itself and the floors below.
set(_below)
foreach(_floor ${_floors})
  list(APPEND _below ${_floor}/)
  _check_folder(${_floor} "${_below}")
endforeach()

# The programs: every shared floor but script, and their own folders; the window programs script too.
set(_shared common/core/ astro/ common/console/ common/ui/)
_check_folder(keelwright/base "${_shared};keelwright/base/")
foreach(_feature ${_features})
  # Another feature folder's computations and devices, never its screens.
  set(_allowed ${_shared} keelwright/base/ keelwright/${_feature}/)
  foreach(_other ${_features})
    if(NOT _other STREQUAL _feature)
      file(GLOB _headers RELATIVE ${SOURCE} ${SOURCE}/keelwright/${_other}/*.h)
      foreach(_h ${_headers})
        if(NOT _h MATCHES "_screen\\.h$")
          list(APPEND _allowed ${_h})
        endif()
      endforeach()
    endif()
  endforeach()
  _check_folder(keelwright/${_feature} "${_allowed}")
endforeach()
# The shell is the menu: it opens every screen.
_check_folder(keelwright/shell "${_shared};keelwright/")
file(GLOB _skyledger ${SOURCE}/skyledger/*.h ${SOURCE}/skyledger/*.cpp)
list(FILTER _skyledger EXCLUDE REGEX "/(window_main_qt|main)\\.cpp$")
foreach(_f ${_skyledger})
  _check_file(${_f} "${_shared};skyledger/")
endforeach()
foreach(_program keelwright skyledger)
  _check_file(${SOURCE}/${_program}/window_main_qt.cpp "${_shared};common/script/;${_program}/")
  _check_file(${SOURCE}/${_program}/main.cpp "${_shared};${_program}/")
endforeach()

if(_faults)
  list(JOIN _faults "\n  " _text)
  message(FATAL_ERROR "includes out of the floors' order:\n  ${_text}")
endif()
message(STATUS "every include within its floors")
