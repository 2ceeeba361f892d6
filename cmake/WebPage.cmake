# tolvi_add_web_page(<target> PAGE_DIR <dir>)
# Puts the rich-text page among the target's Qt resources under qrc:/web/: our
# own files from PAGE_DIR (render.html, scripts, styles) and, from the npm
# packages that scripts/setup.sh installs in web/node_modules (pinned by
# web/package-lock.json), the built files of the libraries the page loads and
# the fonts it uses. Nothing is fetched at build or run time.
function(tolvi_add_web_page target)
  cmake_parse_arguments(W "" "PAGE_DIR" "" ${ARGN})
  set(modules ${PROJECT_SOURCE_DIR}/web/node_modules)
  if(NOT EXISTS ${modules}/katex/package.json OR NOT EXISTS ${modules}/mermaid/package.json)
    message(FATAL_ERROR "The rich-text page needs the npm packages in ${modules}: run scripts/setup.sh")
  endif()

  # "<path inside qrc:/web/>|<file>"
  set(entries
    "purify.min.js|${modules}/dompurify/dist/purify.min.js"
    "marked.umd.js|${modules}/marked/lib/marked.umd.js"
    "math.min.js|${modules}/mathjs/lib/browser/math.js"
    "mermaid.min.js|${modules}/mermaid/dist/mermaid.min.js"
    "katex/katex.min.js|${modules}/katex/dist/katex.min.js"
    "katex/katex.min.css|${modules}/katex/dist/katex.min.css"
    "katex/mhchem.min.js|${modules}/katex/dist/contrib/mhchem.min.js")
  file(GLOB katex_fonts ${modules}/katex/dist/fonts/*.woff2)
  foreach(font IN LISTS katex_fonts)
    get_filename_component(name ${font} NAME)
    list(APPEND entries "katex/fonts/${name}|${font}")
  endforeach()
  foreach(face latin-400 latin-600 latin-ext-400 latin-ext-600)
    list(APPEND entries "fonts/outfit-${face}-normal.woff2|${modules}/@fontsource/outfit/files/outfit-${face}-normal.woff2")
  endforeach()
  file(GLOB own RELATIVE ${W_PAGE_DIR} ${W_PAGE_DIR}/*.html ${W_PAGE_DIR}/*.js ${W_PAGE_DIR}/*.css)
  foreach(name IN LISTS own)
    list(APPEND entries "${name}|${W_PAGE_DIR}/${name}")
  endforeach()

  # The files are copied into the build folder and listed in a resource file,
  # compiled as a big resource: the resource compiler writes the object file
  # itself, so the megabytes of script never pass through the C++ compiler.
  # The code calls Q_INIT_RESOURCE(tolvi_web_page) before loading the page.
  set(stage ${CMAKE_CURRENT_BINARY_DIR}/web)
  set(qrc "<RCC>\n  <qresource prefix=\"/web\">\n")
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 alias)
    list(GET pair 1 source)
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "The rich-text page is missing ${source}: run scripts/setup.sh")
    endif()
    configure_file(${source} ${stage}/${alias} COPYONLY)
    string(APPEND qrc "    <file>${alias}</file>\n")
  endforeach()
  string(APPEND qrc "  </qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT ${stage}/tolvi_web_page.qrc CONTENT "${qrc}")
  qt_add_big_resources(objects ${stage}/tolvi_web_page.qrc)
  target_sources(${target} PRIVATE ${objects})
endfunction()
