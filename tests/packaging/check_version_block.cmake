# Compiles the version block as a Windows build would, reads the compiled block back and
# checks every entry. Run as cmake -P with VERSION_BLOCK, PREPROCESSOR, WORK_DIR, VERSION.
find_program(WINDRES x86_64-w64-mingw32-windres)
if(NOT WINDRES)
    message(FATAL_ERROR "x86_64-w64-mingw32-windres not found (Debian: binutils-mingw-w64-x86-64)")
endif()
file(MAKE_DIRECTORY ${WORK_DIR})

# windres looks for a MinGW C compiler to preprocess with; the host's compiler does.
set(preprocess --preprocessor=${PREPROCESSOR} --preprocessor-arg=-E --preprocessor-arg=-xc
               --preprocessor-arg=-DRC_INVOKED)
execute_process(
    COMMAND ${WINDRES} ${preprocess} -O coff -i ${VERSION_BLOCK} -o ${WORK_DIR}/ploxen_rc.o
    RESULT_VARIABLE compiled ERROR_VARIABLE errors)
if(NOT compiled EQUAL 0)
    message(FATAL_ERROR "windres could not compile ${VERSION_BLOCK}:\n${errors}")
endif()
execute_process(
    COMMAND ${WINDRES} -J coff -i ${WORK_DIR}/ploxen_rc.o -O rc
    RESULT_VARIABLE decompiled OUTPUT_VARIABLE block ERROR_VARIABLE errors)
if(NOT decompiled EQUAL 0)
    message(FATAL_ERROR "windres could not read back the compiled block:\n${errors}")
endif()

string(REPLACE "." ";" numbers ${VERSION})
list(GET numbers 0 major)
list(GET numbers 1 minor)
string(REPLACE ";" ", " fourNumbers "${numbers}")
set(versionText "${major}.0${minor}")

set(expected
    "FILEVERSION ${fourNumbers}\n"
    "PRODUCTVERSION ${fourNumbers}\n"
    "FILEOS 0x4\n"
    "FILETYPE 0x1\n"
    "BLOCK \"040904B0\"\n"
    "VALUE \"CompanyName\", \"Halvorsk\"\n"
    "VALUE \"FileVersion\", \"${versionText}\"\n"
    "VALUE \"InternalName\", \"Ploxen\"\n"
    "VALUE \"OriginalFilename\", \"Ploxen.exe\"\n"
    "VALUE \"ProductName\", \"Ploxen\"\n"
    "VALUE \"ProductVersion\", \"${versionText}\"\n"
    "VALUE \"Translation\", 0x409, 1200\n"
    "/* RT_GROUP_ICON */"
    "/* Has 3 elements.  */")
set(missing "")
foreach(entry IN LISTS expected)
    string(FIND "${block}" "${entry}" at)
    if(at EQUAL -1)
        string(APPEND missing "  ${entry}\n")
    endif()
endforeach()
# Exactly one string table, and no file flags (windres leaves out a FILEFLAGS of 0).
string(REGEX MATCHALL "BLOCK \"[0-9A-Fa-f]+\"" tables "${block}")
list(LENGTH tables tableCount)
if(NOT tableCount EQUAL 1)
    string(APPEND missing "  exactly one string table (found ${tableCount})\n")
endif()
if(block MATCHES "FILEFLAGS ")
    string(APPEND missing "  no file flags\n")
endif()
if(missing)
    message(FATAL_ERROR "The compiled version block lacks:\n${missing}\nIt reads:\n${block}")
endif()
message(STATUS "Version block compiled; ${tableCount} string table, version ${VERSION}, \"${versionText}\"")
