/*
 * Finds the folder of the running program, asks dossierStylesDuProgramme for the styles folder
 * that goes with it, and loads it. Each loading error is passed to direSurErreur, and a library
 * with no style counts as a failure.
 */
#include "cli/StylesCli.h"

#include <filesystem>

#include "cli/FichiersCli.h"
#include "core/text/Cp1252.h"

namespace arbolys::cli {

bool chargerBibliotheque(BibliothequeStyles& bibliotheque) {
  namespace fs = std::filesystem;
  std::error_code e;
  // /proc/self/exe is the link to the running program on Linux; if the link cannot be read, the
  // folder stays empty and loading fails.
  const fs::path programme = fs::read_symlink("/proc/self/exe", e).parent_path();
  const std::string dossier = e ? std::string() : dossierStylesDuProgramme(programme.string());
  if (dossier.empty()) {
    direSurErreur(cp1252::W("arbolys-cli : bibliothèque de styles introuvable (dossier share/arbolys/styles)"));
    return false;
  }
  bibliotheque = chargerStyles(dossier);
  for (const std::string& erreur : bibliotheque.erreurs) direSurErreur(cp1252::W("arbolys-cli : ") + erreur);
  if (bibliotheque.styles.empty()) {
    direSurErreur(cp1252::W("arbolys-cli : aucun style dans ") + cp1252::W(dossier));
    return false;
  }
  return true;
}

}  // namespace arbolys::cli
