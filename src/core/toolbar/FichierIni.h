// A settings file in the common INI form: "[section]" headers and "key=value" lines, in
// Windows-1252. Only the keys asked for are read or changed; every other line of the file,
// other sections, comments and blank lines included, is written back as it was read.
//
// The reading follows the habits of the classic profile functions, so files written by other
// tools keep working: section and key names are compared without regard to case and without
// the blanks around them, the first section of a name and the first key of a name win, a value
// loses its surrounding blanks and one pair of enclosing double quotes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/text/Texte.h"

namespace arbolys {

class FichierIni {
 public:
  FichierIni() = default;
  explicit FichierIni(Cle lignes);

  struct Chargement;
  // A missing file gives an empty settings file (`existe` false); a file that exists but
  // cannot be read fails with the system's reason; only a regular file is read (a named pipe or a
  // device is refused at once, never waited on).
  static Chargement charger(const std::string& chemin);
  // Written atomically: a failed save leaves the previous file whole.
  bool sauver(const std::string& chemin, std::string& erreur) const;

  std::optional<std::string> lire(std::string_view section, std::string_view cle) const;
  // Replaces the value of the key in place, or adds the key at the end of its section (the
  // section itself at the end of the file when it is missing).
  void ecrire(std::string_view section, std::string_view cle, std::string_view valeur);

  // Every key of a section with its value, the first of each name; for reading many keys.
  std::unordered_map<std::string, std::string> valeursSection(std::string_view section) const;

  const Cle& lignes() const { return lignes_; }

 private:
  struct Etendue {
    std::size_t entete = 0;  // index of the "[section]" line
    std::size_t fin = 0;     // index one past the last line of the section
  };
  std::optional<Etendue> trouverSection(std::string_view section) const;
  std::optional<std::size_t> trouverCle(const Etendue& e, std::string_view cle) const;

  Cle lignes_;
};

struct FichierIni::Chargement {
  bool reussi = false;
  bool existe = false;
  FichierIni fichier;
  std::string erreur;  // the system's reason, Windows-1252
};

}  // namespace arbolys
