# SPDX-License-Identifier: MIT
# Makes the Windows packages from the installed tree STAGE (cmake --install): in DIST the
# program vernalux.exe, the installer vernalux-VERSION-setup.exe (makensis with
# packaging/windows/vernalux.nsi) and the portable vernalux-VERSION-windows.zip, which holds
# the tree in a folder Vernalux/. WORK is a folder for the files in between.
#   cmake -DSTAGE=... -DWORK=... -DDIST=... -DVERSION=... -DMAKENSIS=... -DNSIS_SCRIPT=...
#         -DICON=... -P package.cmake
foreach(var STAGE WORK DIST VERSION MAKENSIS NSIS_SCRIPT ICON)
  if(NOT ${var})
    message(FATAL_ERROR "package.cmake: ${var} is not given (or makensis is not installed)")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK} ${DIST})
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)

# The installer's commands: the File commands of each folder of the tree, and the Delete and
# RMDir commands that take exactly those files away again, the deepest folders last.
set(install "")
set(uninstall "")
set(folders "")
set(folder_now "-")
foreach(file IN LISTS files)
  get_filename_component(folder ${file} DIRECTORY)
  if(NOT folder STREQUAL folder_now)
    set(folder_now ${folder})
    string(REPLACE "/" "\\" windows_folder "${folder}")
    string(APPEND install "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
    if(folder)
      list(APPEND folders ${folder})
    endif()
  endif()
  string(REPLACE "/" "\\" windows_file "${file}")
  string(APPEND install "File \"${STAGE}/${file}\"\n")
  string(APPEND uninstall "Delete \"$INSTDIR\\${windows_file}\"\n")
endforeach()
string(APPEND install "SetOutPath \"$INSTDIR\"\n")
list(REMOVE_DUPLICATES folders)
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(APPEND uninstall "RMDir \"$INSTDIR\\${windows_folder}\"\n")
endforeach()
file(WRITE ${WORK}/files.nsh "${install}")
file(WRITE ${WORK}/unfiles.nsh "${uninstall}")

set(setup ${DIST}/vernalux-${VERSION}-setup.exe)
execute_process(
  COMMAND ${MAKENSIS} -V2 -DVERSION=${VERSION} -DFILES=${WORK}/files.nsh
    -DUNFILES=${WORK}/unfiles.nsh -DICON=${ICON} -DOUTFILE=${setup} ${NSIS_SCRIPT}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "makensis failed (${status})")
endif()

# The zip: the same tree in a folder of its own, its entries in a fixed order.
file(COPY ${STAGE}/ DESTINATION ${WORK}/zip/Vernalux)
set(zip ${DIST}/vernalux-${VERSION}-windows.zip)
file(REMOVE ${zip})
list(TRANSFORM files PREPEND Vernalux/)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${files}
  WORKING_DIRECTORY ${WORK}/zip RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the zip could not be made (${status})")
endif()

file(COPY_FILE ${STAGE}/vernalux.exe ${DIST}/vernalux.exe)
message(STATUS "Windows packages in ${DIST}: vernalux.exe, vernalux-${VERSION}-setup.exe, "
  "vernalux-${VERSION}-windows.zip")
