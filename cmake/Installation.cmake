# Installation layout and the Debian package.
#
# The programs go to bin, everything they read at run time under share/arbolys: the help window
# looks for <exe dir>/../share/arbolys/help, so the two must stay in step. Nothing here is ever
# written to by the programs; their settings and trace files live in the user's folders.
include(GNUInstallDirs)

# The one setting for the maintainer, written into the package's Maintainer field.
set(ARBOLYS_MAINTENEUR "Arbolys maintainers <maintainers@arbolys.org>" CACHE STRING
    "Maintainer of the packages: Name <address>")

set(ARBOLYS_ID org.arbolys.Arbolys)
set(ARBOLYS_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${CMAKE_INSTALL_DATADIR}/arbolys/help)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/arbolys/samples)
install(FILES ${ARBOLYS_PACKAGING_DIR}/${ARBOLYS_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
# The package's licence and changelog, where Debian tools look for them.
install(FILES ${ARBOLYS_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/arbolys)
set(ARBOLYS_CHANGELOG ${PROJECT_BINARY_DIR}/changelog)
string(TIMESTAMP ARBOLYS_DATE_CHANGELOG "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${ARBOLYS_CHANGELOG}
  "arbolys (${PROJECT_VERSION}) unstable; urgency=medium\n\n"
  "  * Release ${PROJECT_VERSION}.\n\n"
  " -- ${ARBOLYS_MAINTENEUR}  ${ARBOLYS_DATE_CHANGELOG}\n")
add_custom_command(OUTPUT ${ARBOLYS_CHANGELOG}.gz
  COMMAND gzip -9nkf ${ARBOLYS_CHANGELOG}
  DEPENDS ${ARBOLYS_CHANGELOG}
  COMMENT "Changelog of the package")
add_custom_target(arbolys_changelog ALL DEPENDS ${ARBOLYS_CHANGELOG}.gz)
install(FILES ${ARBOLYS_CHANGELOG}.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/arbolys)
if(ARBOLYS_BUILD_UI)
  install(FILES ${ARBOLYS_PACKAGING_DIR}/${ARBOLYS_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${ARBOLYS_PACKAGING_DIR}/${ARBOLYS_ID}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# The desktop entry and the MIME entry are checked with the freedesktop tools when they are there.
if(ARBOLYS_BUILD_TESTS)
  find_program(ARBOLYS_DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(ARBOLYS_DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging.desktop_file
             COMMAND ${ARBOLYS_DESKTOP_FILE_VALIDATE} ${ARBOLYS_PACKAGING_DIR}/${ARBOLYS_ID}.desktop)
  endif()
  find_program(ARBOLYS_XMLLINT xmllint)
  if(ARBOLYS_XMLLINT)
    add_test(NAME packaging.mime_xml
             COMMAND ${ARBOLYS_XMLLINT} --noout ${ARBOLYS_PACKAGING_DIR}/${ARBOLYS_ID}.xml
                     ${ARBOLYS_PACKAGING_DIR}/${ARBOLYS_ID}.svg)
  endif()
endif()

# Debian package: `cpack -G DEB` in a build tree configured with CMAKE_BUILD_TYPE=Release.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME arbolys)
set(CPACK_PACKAGE_VENDOR "Arbolys")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${ARBOLYS_MAINTENEUR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tidies up and checks dichotomous identification keys")
# The summary above is the synopsis line; this is the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Arbolys helps authors of identification keys (botany, zoology). A key
typed as free text is rewritten, through a list of orders, into one
strict form, one line per branch; the result is then checked: syntax,
names reached, sub-keys, the path from the top of the key to each name,
and a step-by-step walk through the key. It comes as a desktop program
(arbolys) and a command-line tool for batch work (arbolys-cli).

Arbolys aide les auteurs de clés de détermination (botanique,
zoologie). Une clé tapée en texte libre est réécrite, par une liste
d'ordres, sous une forme stricte, une ligne par branche ; la clé
transformée est ensuite vérifiée : syntaxe, noms atteints, sous-clés,
chemin du haut de la clé jusqu'à chaque nom, parcours pas à pas. Il
comprend un programme de bureau (arbolys) et un outil en ligne de
commande pour le traitement par lots (arbolys-cli).")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Library dependencies are read off the binaries by dpkg-shlibdeps (package dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window system plugins are not a link dependency of Qt Widgets, yet the window needs one.
if(ARBOLYS_BUILD_UI)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/")
include(CPack)
