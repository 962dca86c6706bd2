# SPDX-License-Identifier: MIT
# Renders one picture of the help book: vernalux-script runs the example's script and cuts the
# picture to the rows of regions that the build's list gives for the example.
#   cmake -DDRIVER=... -DSCREEN=WxH -DLIST=... -DNAME=... -DSCRIPT=... -DPICTURE=... -DREPORT=...
#         -DWORK=... -P render_picture.cmake
file(STRINGS "${LIST}" lines)
set(crops "")
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(POP_FRONT fields name)
  if(name STREQUAL NAME)
    foreach(row IN LISTS fields)
      list(APPEND crops --crop "${row}")
    endforeach()
  endif()
endforeach()
if(NOT crops)
  message(FATAL_ERROR "The help picture ${NAME} has no crop regions in ${LIST}")
endif()
execute_process(
  COMMAND "${DRIVER}" --screen "${SCREEN}" ${crops} --png "${PICTURE}" --report "${REPORT}"
          "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "vernalux-script ended with ${status} on ${SCRIPT}")
endif()
