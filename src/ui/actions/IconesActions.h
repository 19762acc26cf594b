// The small pictures of the actions dialog, drawn in code: the three kinds of node of the
// catalogue tree and the five buttons of the working order list.
#pragma once

#include <QIcon>

namespace arbolys::ui::icones {

enum class Noeud { Groupe, SousGroupe, Feuille };
enum class Deplacement { Debut, Haut, Efface, Bas, Fin };

QIcon noeud(Noeud genre);
QIcon deplacement(Deplacement genre);

}  // namespace arbolys::ui::icones
