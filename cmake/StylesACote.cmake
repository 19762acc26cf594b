# The library of house styles beside the programs of the build tree. The programs look for
# <their folder>/../share/arbolys/styles (installed, beside the help), then <their folder>/styles:
# arbolys_styles_a_cote(CIBLE) keeps a copy of styles/ in the folder of CIBLE's file, refreshed
# whenever a style is added, changed or removed, so that a moved build tree keeps its styles and
# no path of the sources is compiled in.
function(arbolys_styles_a_cote cible)
  file(GLOB fichiers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/styles/*)
  set(temoin ${CMAKE_CURRENT_BINARY_DIR}/${cible}_styles.stamp)
  set(dossier $<TARGET_FILE_DIR:${cible}>/styles)
  add_custom_command(OUTPUT ${temoin}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${dossier}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/styles ${dossier}
    COMMAND ${CMAKE_COMMAND} -E touch ${temoin}
    DEPENDS ${PROJECT_SOURCE_DIR}/styles ${fichiers}
    COMMENT "Styles beside ${cible}"
    VERBATIM)
  add_custom_target(${cible}_styles ALL DEPENDS ${temoin})
  add_dependencies(${cible} ${cible}_styles)
endfunction()
