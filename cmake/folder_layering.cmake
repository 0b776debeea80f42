# The layering of the tree, held by the compiler: the targets of a folder see only the folders
# they may include. Every include names its folder ("common/parameters.h"), so each folder gets
# an include path of its own in the build tree that holds links to those folders and no others:
# an include across a forbidden line is a missing header, and the build stops there.
#   host/                      host/
#   common/                    common/, host/
#   a program's folder         itself, common/, host/
#   a tool's folder            itself, the folders it uses
#   tests/, bench/, fuzz/      everything
#
# vrd_folder_sees(FOLDER...) sets the include path of the targets made in the calling folder
# (and in folders added below it afterwards) to FOLDER..., each a path from the source root.
function(vrd_folder_sees)
  file(RELATIVE_PATH here ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "." here "${here}")  # views side by side: none inside another
  set(view ${CMAKE_BINARY_DIR}/folder_views/${here})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder IN LISTS ARGN)
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "vrd_folder_sees: no folder ${folder}")
    endif()
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  include_directories(${view})
  # The headers made at configure time are common/'s (common/version.h).
  if("common" IN_LIST ARGN)
    include_directories(${CMAKE_BINARY_DIR}/generated)
  endif()
endfunction()

# The whole tree, for the tests, benchmarks and fuzzers.
function(vrd_folder_sees_everything)
  include_directories(${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated)
endfunction()
