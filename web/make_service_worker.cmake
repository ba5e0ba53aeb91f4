# Writes the service worker (sw.js) of the built page: the list of the site's files and a
# version made from their contents, so that a changed file makes a new version.
#   cmake -DSITE=... -DFILES=name,help/name,... -DTEMPLATE=... -P make_service_worker.cmake
string(REPLACE "," ";" files "${FILES}")
list(SORT files)
set(list "['./'")
set(contents "")
foreach(file IN LISTS files)
    file(SHA256 ${SITE}/${file} hash)
    string(APPEND contents "${file}:${hash}\n")
    string(APPEND list ", './${file}'")
endforeach()
string(APPEND list "]")
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 version)
set(VERSION "oskel-${version}")
set(FILES "${list}")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
