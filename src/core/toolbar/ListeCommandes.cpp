/*
 * Turns the owner window's declared menu commands into the command list a toolbar draws from.
 * Commands that cannot be buttons are skipped, and each kept record gets its index in the list as
 * its position. Saved entries refer to that position, so the same declarations must give the same
 * filtering. Each label gets the menu or popup name as a prefix ending in "| ", which the entry
 * helpers cut off.
 */
#include "core/toolbar/ListeCommandes.h"

namespace arbolys {

namespace {

// Going up from the command while the parent has a caption: the caption reached is the menu's.
std::size_t indiceNomMenu(const std::vector<std::string>& chemin) {
  std::size_t i = chemin.size() - 1;
  while (i > 0 && !chemin[i - 1].empty()) --i;
  return i;
}

}  // namespace

void AjouterCommande(std::vector<LaListe>& liste, const CommandeMenu& commande, int action, bool popupAccepte) {
  if (commande.chemin.empty()) return;
  const std::string& titre = commande.chemin.back();
  if (titre == "-" || commande.tag == -1 || !commande.gestionnaire) return;
  if (commande.popup && !popupAccepte) return;

  const std::size_t iMenu = indiceNomMenu(commande.chemin);
  const std::string& nomMenu = commande.chemin[iMenu];
  std::string prefixe;
  // Popup items read "-[name]-| caption" and menu items "name =>| caption". A command with no
  // captioned parent gets no prefix.
  if (commande.popup) prefixe = "-[" + nomMenu + "]-| ";
  else if (iMenu != commande.chemin.size() - 1) prefixe = nomMenu + " =>| ";

  LaListe r;
  r.label = prefixe + titre;
  r.hint = commande.aide;
  r.raccourci = commande.raccourci;
  // position is the record's own index, while action keeps the declaration index. The two differ
  // once any earlier command has been skipped.
  r.position = static_cast<int>(liste.size());
  r.image = commande.image;
  r.action = action;
  liste.push_back(std::move(r));
}

std::vector<LaListe> preparerCommandes(const std::vector<CommandeMenu>& commandes, bool popupAccepte) {
  std::vector<LaListe> liste;
  for (std::size_t i = 0; i < commandes.size(); ++i)
    AjouterCommande(liste, commandes[i], static_cast<int>(i), popupAccepte);
  return liste;
}

}  // namespace arbolys
