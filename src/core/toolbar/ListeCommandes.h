// The command list of a customisable toolbar: the menu commands of the owner window that may
// become buttons, in the order the window declares them. An entry names its command by its
// position in this list, so the list must be rebuilt the same way every time.
#pragma once

#include <string>
#include <vector>

namespace arbolys {

// One menu command as the owner window declares it, in Windows-1252.
struct CommandeMenu {
  // Captions from the outermost menu item down to the command itself; an item of a popup menu
  // starts at its first item under the popup.
  std::vector<std::string> chemin;
  std::string aide;       // the command's own hint
  std::string raccourci;  // the shortcut as the platform names it ("F1"), empty when none
  int image = -1;         // picture number, -1 for none
  int tag = 0;            // -1 keeps the command off the toolbar
  bool popup = false;
  bool gestionnaire = true;  // whether something runs when it is chosen
};

// One record of the command list.
struct LaListe {
  std::string label;  // "&Clé d'origine =>| Efface tout"
  std::string hint;
  std::string raccourci;
  int position = 0;  // index in the command list
  int image = -1;
  int action = -1;  // index of the command in the window's declaration list
};

// Appends the record of `commande` (declared at index `action`) when it may be on a toolbar:
// not a separator, a tag other than -1, something to run, and not from a popup menu unless
// popups are accepted. Only the outermost menu name goes into the label.
void AjouterCommande(std::vector<LaListe>& liste, const CommandeMenu& commande, int action, bool popupAccepte);

// The whole list, from the commands in declaration order.
std::vector<LaListe> preparerCommandes(const std::vector<CommandeMenu>& commandes, bool popupAccepte);

}  // namespace arbolys
