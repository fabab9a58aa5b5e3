cmake_minimum_required(VERSION 3.25)

# Fails when a source includes a header of a layer it may not use. Run with -DROOT=<source dir>.
# Each rule: folders of one layer, then the include roots that layer may use.
# The game's folders are one layer.
set(game "core,config,game,board,coins,ui,services")
set(rules
  "src/engine|engine"
  "src/platform|engine,platform"
  "src/core,src/config,src/game,src/board,src/coins,src/ui,src/services|engine,platform,${game}"
  "src/host|engine,platform,${game},host"
  "app|engine,platform,${game},host,app"
  "tools/sim|engine,platform,${game},host,sim")

set(faults "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folders)
  list(GET parts 1 allowed)
  string(REPLACE "," ";" folders "${folders}")
  string(REPLACE "," ";" allowed "${allowed}")
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
      file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*/")
      foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"<]*[\"<]([^/\">]*)/.*" "\\1" root "${line}")
        if(root MATCHES "^SDL" OR line MATCHES "<SDL")
          set(root SDL)
        elseif(NOT line MATCHES "\"")
          continue()  # a system or package header
        endif()
        if(NOT root IN_LIST allowed AND NOT (root STREQUAL "SDL" AND folder STREQUAL "app"))
          file(RELATIVE_PATH shown ${ROOT} ${source})
          string(STRIP "${line}" line)
          string(APPEND faults "  ${shown}: ${line}\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "includes that cross a layer the wrong way:\n${faults}")
endif()
