// A scratch folder of its own for a test: made empty under the system's temporary folder with a
// unique name, removed with everything in it at the end (even the entries a test made
// read-only).
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace arbolys::test {

class DossierTemporaire {
 public:
  // `prefixe` starts the folder's name, to tell the tests' folders apart.
  explicit DossierTemporaire(const std::string& prefixe = "arbolys-test") {
    std::string modele = (std::filesystem::temp_directory_path() / (prefixe + "-XXXXXX")).string();
    if (::mkdtemp(modele.data()) != nullptr) chemin_ = modele;
  }
  ~DossierTemporaire() {
    if (chemin_.empty()) return;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(chemin_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      std::error_code ignore;
      if (it->is_directory(ignore) && !it->is_symlink(ignore))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignore);
    }
    std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(chemin_, ec);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  // False when the folder could not be made.
  bool valide() const { return !chemin_.empty(); }
  const std::filesystem::path& chemin() const { return chemin_; }
  // The path of an entry of the folder.
  std::string chemin(const std::string& nom) const { return (chemin_ / nom).string(); }

  // Writes `octets` as they are into the entry `nom`; returns its path.
  std::string ecrire(const std::string& nom, const std::string& octets) const {
    std::ofstream(chemin(nom), std::ios::binary) << octets;
    return chemin(nom);
  }
  std::string lire(const std::string& nom) const {
    std::ifstream f(chemin(nom), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  bool existe(const std::string& nom) const { return std::filesystem::exists(chemin(nom)); }

 private:
  std::filesystem::path chemin_;
};

}  // namespace arbolys::test
