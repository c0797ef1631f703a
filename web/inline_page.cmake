# Writes OUTPUT: the page PAGE with the module MODULE and the page's script PAGE_SCRIPT in place
# of its two script placeholders, so that the page needs no other file.
file(READ ${PAGE} page)
file(READ ${MODULE} module)
file(READ ${PAGE_SCRIPT} page_script)
foreach(script IN ITEMS module page_script)
    string(FIND "${${script}}" "</script" closing)
    if(NOT closing EQUAL -1)
        message(FATAL_ERROR "${script} holds </script and cannot be inlined")
    endif()
endforeach()
string(REPLACE "/*ZYGORA_CORE_MODULE*/" "${module}" page "${page}")
string(REPLACE "/*ZYGORA_PAGE_SCRIPT*/" "${page_script}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
