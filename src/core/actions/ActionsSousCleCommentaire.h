// P4 (sub-key headings and references) and P7 (comment lines).
#pragma once

#include <string>

#include "core/actions/ContexteAction.h"

namespace arbolys {

// "Sous clé": a heading «Clé N° 3 Graminées» becomes «CS3,0 $ Graminées», and a line that leads
// to a sub-key, «12 Graminées→Clé N° 3», becomes «12,CS 3 $ Graminées». Both rules are tried on
// every line, the reference rule on what the heading rule left.
void actionSousCle(ContexteAction& c);

// "Commentaires": a line that begins with the source key's comment sign `Com` gets the prefix
// `Rem` in its place.
void actionCommentaires(ContexteAction& c);

namespace souscle {
// The rules of the two actions on one line, for `actionSousCle` and `actionCommentaires`.
void appliquerIntitule(std::string& ligne, const std::string& Est, const std::string& Devient);
void appliquerReference(std::string& ligne, const std::string& Est, const std::string& Devient);
void appliquerCommentaire(std::string& ligne, const std::string& Com, const std::string& Rem);
}  // namespace souscle

}  // namespace arbolys
