# Writes OUTPUT: the page PAGE with its style sheet STYLE, the core's module MODULE (its
# WebAssembly apart, in a data block), the npm libraries PAGE_LIBRARIES and the page's ES modules
# PAGE_MODULES (in that order) in place of its placeholders, so that the page needs no other file.
# A library's "</" is written "<\/", which means the same in its strings and cannot end the
# script. The modules become one module script: their one-line imports are dropped and a leading
# `export ` is cut, so every top-level name is unique across them. The icon ICON_SVG goes in as a
# data: address, and the page's content policy names its inline style and scripts by their
# hashes: they are all the page runs, wherever it is opened from.
file(READ ${PAGE} page)
file(READ ${STYLE} style)
file(READ ${MODULE} module)
file(READ ${ICON_SVG} icon)
set(page_script "")
foreach(library IN LISTS PAGE_LIBRARIES)
    file(READ ${library} content)
    string(REPLACE "</" "<\\/" content "${content}")
    string(APPEND page_script "\n${content}")
endforeach()
foreach(source IN LISTS PAGE_MODULES)
    file(READ ${source} content)
    string(PREPEND content "\n")
    string(REGEX REPLACE "\nimport [^\n]*" "\n" content "${content}")
    string(REPLACE "\nexport " "\n" content "${content}")
    string(APPEND page_script "${content}")
endforeach()
# The core's WebAssembly, which the module holds as a data: address, goes into a data block of its
# own: the page compiles it from there, and the module's source stays small for the script engine.
set(wasm_start "wasmBinaryFile=\"data:application/octet-stream;base64,")
string(FIND "${module}" "${wasm_start}" wasm_at)
if(wasm_at EQUAL -1)
    message(FATAL_ERROR "the core's module holds no WebAssembly as a data: address")
endif()
string(LENGTH "${wasm_start}" wasm_start_length)
math(EXPR wasm_at "${wasm_at} + ${wasm_start_length}")
string(SUBSTRING "${module}" ${wasm_at} -1 module_rest)
string(FIND "${module_rest}" "\"" wasm_length)
string(SUBSTRING "${module_rest}" 0 ${wasm_length} wasm)
string(SUBSTRING "${module}" 0 ${wasm_at} module_start)
string(SUBSTRING "${module_rest}" ${wasm_length} -1 module_rest)
set(module "${module_start}${module_rest}")

foreach(part IN ITEMS style module page_script)
    string(FIND "${${part}}" "</s" closing)
    if(NOT closing EQUAL -1)
        message(FATAL_ERROR "${part} holds </s and cannot be inlined")
    endif()
endforeach()

# The content policy's source for `text`: 'sha256-' and the digest in base64.
function(policy_hash text out)
    set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
    string(SHA256 hex "${text}")
    set(base64 "")
    string(LENGTH "${hex}" length)
    math(EXPR last "${length} - 1")
    # Three bytes (six hex digits) make four base64 digits; the last two bytes make three and "=".
    foreach(start RANGE 0 ${last} 6)
        string(SUBSTRING "${hex}" ${start} 6 group)
        string(LENGTH "${group}" digits)
        math(EXPR bits "(0x${group}) << (4 * (6 - ${digits}))")
        math(EXPR kept "${digits} / 2 + 1")
        foreach(shift IN ITEMS 18 12 6 0)
            if(kept EQUAL 0)
                string(APPEND base64 "=")
                continue()
            endif()
            math(EXPR index "(${bits} >> ${shift}) & 63")
            string(SUBSTRING "${alphabet}" ${index} 1 letter)
            string(APPEND base64 "${letter}")
            math(EXPR kept "${kept} - 1")
        endforeach()
    endforeach()
    set(${out} "'sha256-${base64}'" PARENT_SCOPE)
endfunction()

policy_hash("${style}" style_hash)
policy_hash("${module}" module_hash)
policy_hash("${page_script}" page_script_hash)

# The icon as a data: address, its characters that an address or the attribute cannot hold
# percent-encoded.
set(icon_address "${icon}")
foreach(character IN ITEMS "%" "\"" "#" "<" ">" "\n")
    string(HEX "${character}" code)
    string(TOUPPER "${code}" code)
    string(REPLACE "${character}" "%${code}" icon_address "${icon_address}")
endforeach()

string(REPLACE "/*ZYGORA_SCRIPT_HASHES*/" "${module_hash} ${page_script_hash}" page "${page}")
string(REPLACE "/*ZYGORA_STYLE_HASH*/" "${style_hash}" page "${page}")
string(REPLACE "/*ZYGORA_ICON*/" "data:image/svg+xml,${icon_address}" page "${page}")
string(REPLACE "/*ZYGORA_STYLE*/" "${style}" page "${page}")
string(REPLACE "/*ZYGORA_CORE_MODULE*/" "${module}" page "${page}")
string(REPLACE "/*ZYGORA_CORE_WASM*/" "${wasm}" page "${page}")
string(REPLACE "/*ZYGORA_PAGE_SCRIPT*/" "${page_script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
