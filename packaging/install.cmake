# What `cmake --install` puts where (GNUInstallDirs), in two parts, and the Debian packages
# CPack makes of them (`cpack -G DEB` in the build folder):
#   programs  the four programs and the tools for a real installation, their manual pages,
#             the suite's page vrd(7) and a profile.d example   -> package vrd-suite
#   standins  LAUNCHER, DATAINIT and TAGDESK and the sample data-set builders, for trying the
#             suite on its own; a pharmacy with its own LAUNCHER, DATAINIT and TAGDESK leaves
#             this part out                                      -> package vrd-suite-standins
# The two lists, VRD_PROGRAMS and VRD_STANDINS, are set at the top of the tree.
set(VRD_MANUAL_DIR ${CMAKE_SOURCE_DIR}/docs/man)

# The installed programs are stripped (the build folder keeps its debugging copies): what
# `cmake --install --strip` asks for, here the default.
option(VRD_INSTALL_STRIPPED "Strip the programs as they are installed" ON)
if(VRD_INSTALL_STRIPPED)
  install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)" ALL_COMPONENTS)
endif()

# Manual pages are installed compressed, as man reads them and Debian expects.
function(vrd_install_manual_page page component)
  get_filename_component(name ${page} NAME)
  string(REGEX REPLACE ".*\\." "" section ${name})
  set(compressed ${CMAKE_BINARY_DIR}/man/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                     COMMAND gzip -9 -n -c ${page} > ${compressed}
                     DEPENDS ${page} VERBATIM)
  add_custom_target(man_${name} ALL DEPENDS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
endfunction()

foreach(component programs standins)
  string(TOUPPER ${component} list)
  foreach(program ${VRD_${list}})
    if(TARGET ${program})
      install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
      if(EXISTS ${VRD_MANUAL_DIR}/${program}.1)
        vrd_install_manual_page(${VRD_MANUAL_DIR}/${program}.1 ${component})
      endif()
    endif()
  endforeach()
endforeach()
if(EXISTS ${VRD_MANUAL_DIR}/vrd.7)
  vrd_install_manual_page(${VRD_MANUAL_DIR}/vrd.7 programs)
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/profile.d/vrd.sh
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vrd-suite/examples/profile.d COMPONENT programs)

# ---- The Debian packages. ----
set(CPACK_PACKAGE_NAME vrd-suite)
set(CPACK_PACKAGE_VENDOR "VRD pharmacy suite")
set(CPACK_PACKAGE_CONTACT "VRD suite maintainers <vrd-suite@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL programs standins)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME vrd-suite)
# The terminal descriptions are read from the system's terminfo database at run time.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "ncurses-base")
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION
    "pharmacy dispensing programs for text terminals
SETTINGS, STOCKER, RXCOPY and DISPLOG: the parameters, the drug stock, label reprints and the \
usage log of a pharmacy, on shared fixed-length record files; with vrd-check, which checks a \
set of data files, vrd-audit, which reads and verifies the audit journal, and vrd-lpt, which \
shows what was printed.")
set(CPACK_DEBIAN_STANDINS_PACKAGE_NAME vrd-suite-standins)
set(CPACK_DEBIAN_STANDINS_PACKAGE_DEPENDS "vrd-suite (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_STANDINS_DESCRIPTION
    "stand-ins and sample data for trying the VRD pharmacy suite
LAUNCHER, DATAINIT and TAGDESK stand-ins, so that the suite can be tried on its own, and the \
builders of the sample data set. A pharmacy with its own LAUNCHER, DATAINIT and TAGDESK does \
not install this package.")
include(CPack)
cpack_add_component(programs DISPLAY_NAME "Programs" REQUIRED)
cpack_add_component(standins DISPLAY_NAME "Stand-ins and sample data" DEPENDS programs)
