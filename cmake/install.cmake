# Installation: the root directory of an installed zorvex is <libdir>/zorvex,
# laid out as the build directory is (the programs, the data files, zorlib's
# headers and libraries, the library sources for -build). The driver takes the
# folder of its own program as the root, following a symbolic link, so bin/
# holds links to the programs there.
include(GNUInstallDirs)
set(ZV_ROOT_INSTALL ${CMAKE_INSTALL_LIBDIR}/zorvex)

install(TARGETS zorvex setup RUNTIME DESTINATION ${ZV_ROOT_INSTALL})
install(TARGETS zrlib0 zrlib1 ARCHIVE DESTINATION ${ZV_ROOT_INSTALL})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${ZV_ROOT_INSTALL})
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${ZV_ROOT_INSTALL})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/runtime/ DESTINATION ${ZV_ROOT_INSTALL}
        FILES_MATCHING PATTERN "*.h")
install(DIRECTORY ${CMAKE_SOURCE_DIR}/runtime/ DESTINATION ${ZV_ROOT_INSTALL}/src/zorlib
        PATTERN CMakeLists.txt EXCLUDE)

# The prefix is the one given at install time (cmake --install --prefix).
file(RELATIVE_PATH zv_bin_to_root /${CMAKE_INSTALL_BINDIR} /${ZV_ROOT_INSTALL})
foreach(program zorvex setup)
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(REMOVE \"\${bin}/${program}\")
    file(CREATE_LINK ${zv_bin_to_root}/${program} \"\${bin}/${program}\" SYMBOLIC)
    message(STATUS \"Installing: \${bin}/${program} -> ${zv_bin_to_root}/${program}\")")
endforeach()

# pkg-config description of zorlib: C++ code includes zorlib.h and links the
# double-element library with the libraries it runs on.
# The file finds the prefix from its own place, so that any install prefix works.
set(ZV_PC_LIBS "")
get_target_property(zv_zorlib_deps zrlib0 INTERFACE_LINK_LIBRARIES)
foreach(lib ${zv_zorlib_deps})
  if(lib MATCHES "^-")
    set(flag ${lib})
  else()
    get_filename_component(name ${lib} NAME_WE)
    string(REGEX REPLACE "^lib" "-l" flag ${name})
  endif()
  if(NOT " ${ZV_PC_LIBS} " MATCHES " ${flag} ")
    string(APPEND ZV_PC_LIBS " ${flag}")
  endif()
endforeach()
file(RELATIVE_PATH ZV_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" ZV_PC_TO_PREFIX ${ZV_PC_TO_PREFIX})
configure_file(${CMAKE_SOURCE_DIR}/cmake/zorlib.pc.in ${CMAKE_BINARY_DIR}/pkgconfig/zorlib.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/pkgconfig/zorlib.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

# The manual page, written from the program's usage text.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/man/zorvex.1
  COMMAND ${CMAKE_COMMAND} -DZORVEX=$<TARGET_FILE:zorvex> -DVERSION=${ZV_VERSION}
          -DOUT=${CMAKE_BINARY_DIR}/man/zorvex.1 -P ${CMAKE_SOURCE_DIR}/cmake/man-page.cmake
  DEPENDS zorvex ${CMAKE_SOURCE_DIR}/cmake/man-page.cmake VERBATIM)
add_custom_target(man_page ALL DEPENDS ${CMAKE_BINARY_DIR}/man/zorvex.1)
install(FILES ${CMAKE_BINARY_DIR}/man/zorvex.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
