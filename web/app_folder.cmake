# Writes the app folder APP_DIR from the page PAGE: the page as index.html with the manifest and
# the home-screen icon named in its head, the manifest, the icons drawn from ICON_SVG in the
# sizes tablets ask for, and the service worker, which keeps them all in a cache named after
# their content: any change of any of them makes a new worker.
file(READ ${PAGE} page)
string(REPLACE "<title>" "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<link rel=\"apple-touch-icon\" href=\"zygora-180.png\">\n<title>"
       page "${page}")
file(WRITE ${APP_DIR}/index.html "${page}")
configure_file(${SOURCE_DIR}/manifest.webmanifest.in ${APP_DIR}/manifest.webmanifest COPYONLY)
configure_file(${ICON_SVG} ${APP_DIR}/zygora.svg COPYONLY)
set(app_files index.html manifest.webmanifest zygora.svg)
foreach(size IN ITEMS 180 192 512)
    execute_process(COMMAND rsvg-convert -w ${size} -h ${size} -o ${APP_DIR}/zygora-${size}.png ${ICON_SVG}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "rsvg-convert could not draw the ${size} pixel icon")
    endif()
    list(APPEND app_files zygora-${size}.png)
endforeach()

set(file_hashes "")
set(APP_FILES "\"./\"")
foreach(name IN LISTS app_files)
    file(SHA256 ${APP_DIR}/${name} file_hash)
    string(APPEND file_hashes "${file_hash} ${name}\n")
    string(APPEND APP_FILES ", \"${name}\"")
endforeach()
string(SHA256 content_hash "${file_hashes}")
string(SUBSTRING ${content_hash} 0 16 CONTENT_HASH)
configure_file(${SOURCE_DIR}/service-worker.js.in ${APP_DIR}/service-worker.js @ONLY)
