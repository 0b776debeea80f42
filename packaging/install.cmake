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

# Each program of a list goes into its part with its manual page, so a new program or tool needs
# no line here. The files it is to give the package are written down for the package check
# (tools/check_package.sh), which adds the part's other files from packaging/PACKAGE.files.
foreach(component programs standins)
  string(TOUPPER ${component} list)
  set(expected "")
  foreach(program ${VRD_${list}})
    if(TARGET ${program})
      install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${component})
      if(VRD_INSTALL_STRIPPED AND CMAKE_OBJCOPY)
        # Stripped as a Debian package's programs are: without the compiler's name either.
        install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
                        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\")"
                COMPONENT ${component})
      endif()
      if(EXISTS ${VRD_MANUAL_DIR}/${program}.1)
        vrd_install_manual_page(${VRD_MANUAL_DIR}/${program}.1 ${component})
      endif()
      string(APPEND expected "usr/bin/${program}\nusr/share/man/man1/${program}.1.gz\n")
    endif()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/packaging/${component}.programs "${expected}")
endforeach()
if(EXISTS ${VRD_MANUAL_DIR}/vrd.7)
  vrd_install_manual_page(${VRD_MANUAL_DIR}/vrd.7 programs)
endif()
install(FILES ${CMAKE_CURRENT_LIST_DIR}/profile.d/vrd.sh
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vrd-suite/examples/profile.d COMPONENT programs)

# ---- Each package's copyright and changelog, in /usr/share/doc/PACKAGE/. ----
# The copyright file is machine-readable (DEP-5), its licence text taken from LICENSE. The
# changelog is packaging/changelog: its latest entry takes the package's name, the project's
# version and the maintainer from here (a new release adds its entry above it and gives the old
# one its version in full).
set(VRD_PACKAGE_MAINTAINER "VRD suite developers <vrd-suite@example.org>" CACHE STRING
    "The Maintainer of the Debian packages: a name and a mail address that reaches them")
set(VRD_PROGRAMS_PACKAGE vrd-suite)
set(VRD_STANDINS_PACKAGE vrd-suite-standins)

file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^.*\n(Permission )" "\\1" licence "${licence}")
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
set(LICENSE_TEXT " ${licence}")
set(MAINTAINER ${VRD_PACKAGE_MAINTAINER})
set(VERSION ${PROJECT_VERSION})
foreach(component programs standins)
  string(TOUPPER ${component} list)
  set(PACKAGE ${VRD_${list}_PACKAGE})
  set(docs ${CMAKE_BINARY_DIR}/packaging/${PACKAGE})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${docs}/copyright @ONLY)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog ${docs}/changelog @ONLY)
  add_custom_command(OUTPUT ${docs}/changelog.gz
                     COMMAND gzip -9 -n -c ${docs}/changelog > ${docs}/changelog.gz
                     DEPENDS ${docs}/changelog VERBATIM)
  add_custom_target(changelog_${component} ALL DEPENDS ${docs}/changelog.gz)
  install(FILES ${docs}/copyright ${docs}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${PACKAGE} COMPONENT ${component})
endforeach()

# ---- The Debian packages. ----
# Their dependencies are what dpkg-shlibdeps finds the programs linked against, with the
# versions it gives; nothing that is always installed is named.
set(CPACK_PACKAGE_NAME ${VRD_PROGRAMS_PACKAGE})
set(CPACK_PACKAGE_VENDOR "VRD pharmacy suite")
set(CPACK_PACKAGE_CONTACT ${VRD_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VRD_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL programs standins)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME ${VRD_PROGRAMS_PACKAGE})
set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION
    "pharmacy dispensing programs for text terminals
SETTINGS, STOCKER, RXCOPY and DISPLOG keep the parameters, the drug stock,
the label reprints and the usage log of a pharmacy, on shared fixed-length
record files. With them come vrd-check, which checks a set of data files,
vrd-export, which writes them out as SQLite and CSV, vrd-audit, which reads
and verifies the audit journal, and vrd-lpt, which shows what was printed.")
set(CPACK_DEBIAN_STANDINS_PACKAGE_NAME ${VRD_STANDINS_PACKAGE})
set(CPACK_DEBIAN_STANDINS_PACKAGE_DEPENDS "${VRD_PROGRAMS_PACKAGE} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_STANDINS_DESCRIPTION
    "stand-ins and sample data for trying the VRD pharmacy suite
Stand-ins for LAUNCHER, DATAINIT and TAGDESK, so that the suite can be
tried on its own, and the builders of the sample data set. A pharmacy with
its own LAUNCHER, DATAINIT and TAGDESK does not install this package.")
include(CPack)
cpack_add_component(programs DISPLAY_NAME "Programs" REQUIRED)
cpack_add_component(standins DISPLAY_NAME "Stand-ins and sample data" DEPENDS programs)
