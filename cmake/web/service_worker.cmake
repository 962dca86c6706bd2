# SPDX-License-Identifier: MIT
# Writes the site's service worker (SITE/service_worker.js) from TEMPLATE: @SITE_FILES@ becomes
# the list of every file of the site but the worker itself, as paths relative to the site, and
# @SITE_VERSION@ a hash of all their contents, so that any change to the site is a new version
# whose cache replaces the old one. The file is rewritten only when it changes.
#   cmake -DSITE=build-web/site -DTEMPLATE=platform/web/service_worker.js.in -P service_worker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service_worker.js)
list(SORT files)
set(hashes "")
set(entries "  \"./\",\n")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND entries "  \"${file}\",\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES "${entries}")
configure_file(${TEMPLATE} ${SITE}/service_worker.js @ONLY)
