// The current values of every action parameter, one field per field of the actions dialog.
// There is one set for the whole program run; each parsed order changes only the fields of
// its own action, and several subsystems read `Devient`, `Rem` and `Maxi` as they stand.
#pragma once

#include <string>

#include "core/text/Cp1252.h"
#include "core/text/ValeursParDefaut.h"

namespace arbolys {

struct TParametresActions {
  // P0, simple replacement
  std::string Remplacer2 = "1";
  std::string Par2 = " - zorel - ";
  // P1, lines that do not start with a number (choice 0..4, -1 none)
  int SiPasNb = 0;
  std::string debut = "-";
  // P2, symbol to tab
  std::string tabulation = ".";
  // P3, replacement around a number
  std::string debutI = "(";
  std::string FinI = ")";
  std::string debutD = "---";
  std::string FinD = "---";
  // P4, sub-keys
  std::string Est = cp1252::W("Clé N°");
  std::string Devient{defaut::Devient};
  // P5, deletion
  std::string Supprime;
  // P6, numbering (choice 0..5, -1 none)
  int Formatindice = 0;
  std::string Separateur = ".";
  // P7, comments
  std::string Com = "-->";
  std::string Rem{defaut::Rem};
  // P8, cross-references (Maxi 1..9999, choice 0..3)
  std::string renvois = "... ";
  int Maxi = defaut::Maxi;
  int renvoisactions = 1;
  // P11, replacement after a position
  std::string remplacerfin = "1";
  std::string parfin = " - zorel - ";
  int FinNbcar = 0;
  // P12, replacement before a position
  std::string remplacerdebut = "1";
  std::string pardebut = " - zorel - ";
  int DebutNbCar = 0;
  // P18, table of leads: field separator (a tab when empty) and quote character
  std::string SeparateurTableau = "\t";
  std::string Guillemets = "\"";
  // P19, leads in running text: label shapes (choice 0..4) and where the renvoi is written
  // (choice 0..1)
  int Etiquettes = 0;
  int PlaceRenvoi = 0;
  // P20, leads in running text with unnumbered nested couplets: the same two choices
  int EtiquettesSousCouplets = 0;
  int PlaceSousCouplets = 1;
  // P21, printed key read by the reader: the structure (choice 0..2) and how leads run over
  // lines (choice 0..1); -1 lets the reader find them
  int StructureLecture = -1;
  int SuitesLecture = -1;

  // Setters that clamp as the dialog's fields do: a choice above its last index becomes
  // the last index, below -1 becomes -1; Maxi stays within 1..9999.
  void fixerSiPasNb(int v);
  void fixerFormatindice(int v);
  void fixerRenvoisactions(int v);
  void fixerMaxi(int v);
  void fixerEtiquettes(int v);
  void fixerPlaceRenvoi(int v);
  void fixerEtiquettesSousCouplets(int v);
  void fixerPlaceSousCouplets(int v);
  void fixerStructureLecture(int v);
  void fixerSuitesLecture(int v);

  static constexpr int DernierSiPasNb = 4;
  static constexpr int DernierFormatindice = 5;
  static constexpr int DernierRenvoisactions = 3;
  static constexpr int DernierEtiquettes = 4;
  static constexpr int DernierPlaceRenvoi = 1;
  static constexpr int DerniereStructureLecture = 2;
  static constexpr int DerniereSuitesLecture = 1;
  static constexpr int MaxiMin = 1;
  static constexpr int MaxiMax = 9999;
};

}  // namespace arbolys
