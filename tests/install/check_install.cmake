# Installs the build tree into a staging folder, below a prefix, and checks that everything a
# user's system needs lands there, where the programs and the desktop look for it.
# usage: cmake -DBUILD=<build tree> -DSTAGE=<empty folder> -P check_install.cmake

cmake_minimum_required(VERSION 3.25)
set(prefix /opt/norvu)
file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                        ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(root ${STAGE}${prefix})
# Norvu finds its help at ../share/norvu from its own folder.
foreach(file bin/Norvu bin/rcdump bin/rcload share/norvu/norvu-help.html
             share/man/man1/Norvu.1 share/man/man1/rcdump.1 share/man/man1/rcload.1
             share/applications/norvu.desktop share/icons/hicolor/scalable/apps/norvu.svg
             share/norvu/examples/welcome.nv3)
  if(NOT EXISTS ${root}/${file})
    message(SEND_ERROR "not installed: ${prefix}/${file}")
  endif()
endforeach()
foreach(program Norvu rcdump rcload)
  execute_process(COMMAND test -x ${root}/bin/${program} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "not executable: ${prefix}/bin/${program}")
  endif()
endforeach()

# The desktop entry names the program and the icon by what was installed.
file(STRINGS ${root}/share/applications/norvu.desktop entry)
foreach(line "Exec=Norvu %f" "Icon=norvu")
  if(NOT line IN_LIST entry)
    message(SEND_ERROR "the desktop entry lacks \"${line}\"")
  endif()
endforeach()

# Nothing may land outside the staging folder.
file(GLOB_RECURSE everything LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
foreach(file IN LISTS everything)
  if(NOT "/${file}" MATCHES "^${prefix}/")
    message(SEND_ERROR "installed outside the prefix: ${file}")
  endif()
endforeach()
file(REMOVE_RECURSE ${STAGE})
