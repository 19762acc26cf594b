#include "core/run/Lancement.h"

#include <new>

#include "core/text/ErreurEntier.h"
#include "core/analysis/TLigneCle.h"
#include "core/text/Cp1252.h"
#include "core/text/Limites.h"

namespace arbolys {

const std::vector<std::string>& OrdresPredefinis() {
  static const std::vector<std::string> ordres = [] {
    std::vector<std::string> v;
    for (const char* o :
         {"Supprime les espaces()", "Remplace par, avec nombre(\t^ . E.^#\t^ . E.)", "Remplacement simple(N° ^N°)",
          "Supprime les tabulation en début de ligne()", "Supprime espace avant tabulation()", "Numérotation(0^.)",
          "Pas de numéro au début(1^-)", "Sous clé(Clé N°^CS)", "Supprime les lignes vides()",
          "Met les renvois non mentionnés()", "Les renvois(... ^99^1)", "Supprime les tabulations en fin de ligne()",
          "Supprime toutes les tabulations()", "Supprime les espaces()", "Supprimer(#)"}) {
      v.push_back(cp1252::W(o));
    }
    return v;
  }();
  return ordres;
}

void Lancement::copier(const Cle& source, Cle& final) { copier(Cle(source), final); }

void Lancement::copier(Cle&& source, Cle& final) {
  Cle lignes = std::move(source);
  source.clear();
  Cle().swap(final);
  rapport_.fixerMaximumSimple(static_cast<long long>(lignes.size()) - 1);
  rapport_.SignalerLigne(0);
  const std::size_t n = lignes.size();
  std::size_t garde = 0;
  for (std::size_t i = 0; i < n; ++i) {
    rapport_.SignalerLigne(static_cast<long long>(i));
    if (lignes[i].empty()) continue;
    std::erase(lignes[i], '$');
    if (garde != i) lignes[garde] = std::move(lignes[i]);
    ++garde;
  }
  lignes.resize(garde);
  final = std::move(lignes);
  rapport_.SignalerEtape(cp1252::W("Copier la clé d'origine et supprime les $"), final);
  rapport_.fixerMaximumSimple(static_cast<long long>(final.size()) - 1);
  rapport_.SignalerLigne(0);
}

namespace {

// "L'ordre n° 3 « Remplacement simple(a^aa) » ... à la ligne 12 : REASON. La clé est restée
// telle qu'avant cet ordre." (Windows-1252; numbers counted from 1).
std::string messageOrdreArrete(std::size_t k, const std::string& ordre, long long ligne, const std::string& raison) {
  return cp1252::W("L'ordre n° ") + std::to_string(k + 1) + cp1252::W(" « ") + ordre +
         cp1252::W(" » a été arrêté à la ligne ") + std::to_string(ligne + 1) + " : " + cp1252::W(raison) +
         cp1252::W(". La clé est restée telle qu'avant cet ordre.");
}

// The first line longer than LongueurLigneMaximum, or -1.
long long ligneTropLongue(const Cle& cle) {
  for (std::size_t i = 0; i < cle.size(); ++i) {
    if (cle[i].size() > LongueurLigneMaximum) return static_cast<long long>(i);
  }
  return -1;
}

// The key as it was before an order, to give back when the order cannot finish. A fresh copy
// of the key before every order would cost, on a key of one long line, as much as the orders
// themselves (mostly in first writes to new memory). When the last snapshot of the history is
// the key, the lines are read back from it instead: only room for them is taken before the
// order (memory not yet written costs neither time nor resident pages). Otherwise one copy
// is kept over the whole run and brought up to date before each order: only the lines that
// changed are copied, into the room they already have. Either way all the memory needed to
// give the key back is taken before the order, never after it.
class CleAvantOrdre {
 public:
  // Before each order. May throw std::bad_alloc (the copy is then incomplete: the run stops).
  void garder(const Cle& cle, const Historique& historique) {
    if (estDernierInstantane(cle, historique)) {
      historique_ = &historique;
      debut_ = historique.debutDernierInstantane();
      Cle().swap(lignes_);
      lignes_.resize(cle.size());
      for (std::size_t i = 0; i < cle.size(); ++i) lignes_[i].reserve(cle[i].size());
      return;
    }
    if (historique_) Cle().swap(lignes_);  // room only, nothing worth keeping
    historique_ = nullptr;
    lignes_.resize(cle.size());
    for (std::size_t i = 0; i < cle.size(); ++i) {
      std::string& garde = lignes_[i];
      if (garde == cle[i]) continue;
      // A line that became much shorter does not keep the room of its longer past.
      if (garde.capacity() / 2 > cle[i].size()) {
        garde = std::string(cle[i]);
      } else {
        garde.assign(cle[i]);
      }
    }
  }

  // Puts the key back into `cle`; allocates nothing.
  void rendre(Cle& cle) {
    if (historique_) {
      for (std::size_t i = 0; i < lignes_.size(); ++i) historique_->copierLigne(debut_ + i, lignes_[i]);
    }
    cle.swap(lignes_);
  }

 private:
  static bool estDernierInstantane(const Cle& cle, const Historique& historique) {
    if (historique.tailleDernierInstantane() != cle.size()) return false;
    const std::size_t debut = historique.debutDernierInstantane();
    for (std::size_t i = 0; i < cle.size(); ++i) {
      if (!historique.egale(debut + i, cle[i])) return false;
    }
    return true;
  }

  Cle lignes_;
  const Historique* historique_ = nullptr;
  std::size_t debut_ = 0;
};

}  // namespace

bool Lancement::appliquerOrdres(const std::vector<std::string>& ordres, Cle& final, ResultatLancement& resultat) {
  const std::size_t n = ordres.size();
  const auto arreter = [&](std::size_t k, std::string message) {
    resultat.termine = false;
    resultat.ordreEnErreur = k;
    resultat.erreur = std::move(message);
    return false;
  };
  CleAvantOrdre avant;
  for (std::size_t k = 0; k < n; ++k) {
    rapport_.signalerOrdre(ordres[k]);
    try {
      actions_.analyser(ordres[k]);
    } catch (const ErreurEntier& e) {
      return arreter(k, e.what());
    }
    // The key before the order, given back when the order cannot finish (a line past the
    // longest allowed, memory exhausted); taken before anything else can fail.
    try {
      avant.garder(final, rapport_.historique);
    } catch (const std::bad_alloc&) {
      return arreter(k, messageOrdreArrete(k, ordres[k], 0, "mémoire insuffisante pour garder la clé"));
    }
    std::string raison;
    long long ligne = -1;
    try {
      actions_.RealiseClick(final, rapport_, questions_);
      ligne = ligneTropLongue(final);  // a line grown by pieces (lines joined)
      if (ligne >= 0) throw LigneTropLongue();
    } catch (const LigneTropLongue&) {
      raison = "une ligne dépasserait 64 Mo, la longueur maximale d'une ligne";
    } catch (const std::bad_alloc&) {
      raison = "mémoire insuffisante";
    }
    if (!raison.empty()) {
      avant.rendre(final);
      return arreter(k, messageOrdreArrete(k, ordres[k], ligne >= 0 ? ligne : rapport_.simplePosition, raison));
    }
  }
  return true;
}

bool Lancement::estSuspecte(const std::string& ligne, const std::string& devient) {
  if (texte::contient(ligne, devient) || ligne.find('$') == std::string::npos) return false;
  const IndiceRenvoi l = indiceEtRenvoi(ligne);
  return l.indice == l.renvoi;
}

void Lancement::verifierRenvois(Cle& final) {
  bool demander = true;
  const std::size_t n = final.size();
  for (std::size_t c = 0; c < n; ++c) {
    rapport_.SignalerLigne(static_cast<long long>(c));
    // The marker is read at each line: it is the value the last order left.
    if (!estSuspecte(final[c], actions_.parametres.Devient)) continue;
    const std::string avant = c > 0 ? final[c - 1] : std::string();
    const std::string apres = c + 1 < n ? final[c + 1] : std::string();
    std::string phrase = final[c];
    questions_.montrerLigneSuspecte(c);
    if (!demander) continue;
    switch (questions_.erreurProbable(avant, phrase, apres, c)) {
      case ChoixErreur::Corriger: final[c] = phrase; break;
      case ChoixErreur::AbandonTotal: demander = false; break;
      case ChoixErreur::Abandonner: break;
    }
  }
  rapport_.SignalerEtape(cp1252::W("Vérifit que les renvois ne soient pas égale aux indice"), final);
}

ResultatLancement Lancement::lancer(const Cle& source, const std::vector<std::string>& ordres, Cle& final) {
  return lancer(Cle(source), ordres, final);
}

ResultatLancement Lancement::lancer(Cle&& source, const std::vector<std::string>& ordres, Cle& final) {
  ResultatLancement resultat;
  rapport_.historique.vider();
  rapport_.totalPosition = 0;
  rapport_.totalMaximum = static_cast<int>(ordres.size());
  copier(std::move(source), final);
  if (!appliquerOrdres(ordres, final, resultat)) return resultat;
  verifierRenvois(final);
  resultat.erreursSyntaxe = VerifierSyntaxe(final, actions_.parametres.Rem, actions_.parametres.Devient);
  return resultat;
}

}  // namespace arbolys
