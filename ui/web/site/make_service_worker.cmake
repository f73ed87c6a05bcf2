# Writes the site's service worker from sw.js.in once every other file of the site is
# built: its cache is named after the program's version and the digest of those files
# (the worker adds its scope when it runs), so that any change to them makes a new
# service worker, which replaces the old cache.
#   cmake -DSITE_DIR=<site> -DTEMPLATE=<sw.js.in> -DVERSION=<version> -DFILES=<a,b,...>
#         -P make_service_worker.cmake
string(REPLACE , ";" FILES "${FILES}")
set(digests "")
set(cached "\"./\"")
foreach(file IN LISTS FILES)
    file(SHA256 ${SITE_DIR}/${file} digest)
    string(APPEND digests "${file} ${digest}\n")
    string(APPEND cached ", \"${file}\"")
endforeach()
string(SHA256 digest "${digests}")
string(SUBSTRING ${digest} 0 16 digest)
set(PLOXEN_CACHE_NAME "ploxen-${VERSION}-${digest}")
set(PLOXEN_CACHED_FILES "${cached}")
configure_file(${TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
