// The line lexer of the reader of printed keys: what one printed line holds (its indentation,
// its label, its text, the end-point closing it, page furniture), with no idea yet of the key's
// structure. Works on UTF-8 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace arbolys::lecture {

// A couplet or group label at the start of a line.
struct Etiquette {
  enum Genre { Aucune, Nombre, Tiret, Lettre, Symbole, Crochets, Grec, Romain, Mot };
  Genre genre = Aucune;
  std::string classe;        // the label's kind: "1", "-", "A", "a", "*", "[*]", "α", "I", "division:A" ...
  std::string valeur;        // the group it names: "5" for 5, 5', 5a, 5b; "A" for A and AA; "[*][*]" ...
  long numero = 0;           // for numbers
  bool second = false;       // a prime, a letter after the first, a dash, a doubled letter
  bool ocr = false;          // digits read from letters (I, l, o, O)
  std::size_t longueur = 0;  // bytes of the label and of the spaces after it
};

// What ends a lead: where its end-point starts.
enum class Separateur { Aucun, Points, Tabulation, Espaces, Tiret, DeuxPoints, Rien };

// What an end-point looks like.
enum class GenreFin { Aucune, Numero, Liste, Nom };

struct Coupe {
  std::string texte;  // the lead's text, without its end-point
  std::string fin;    // the end-point as printed (trimmed)
  GenreFin genre = GenreFin::Aucune;
  Separateur separateur = Separateur::Aucun;
  std::size_t colonne = 0;  // characters before the end-point in the part cut
  bool attendFin = false;   // the lead ends with a leader but its end-point is on the next line
};

// UTF-8 helpers of the reader.
char32_t pointUtf8(std::string_view s, std::size_t i, std::size_t& longueur);
bool estMajusculeU(char32_t c);
bool estMinusculeU(char32_t c);
bool estLettreU(char32_t c);
std::size_t caracteres(std::string_view s);
std::string rogne(std::string_view s);

// The label at the start of `contenu` (no indentation); genre Aucune when there is none.
Etiquette lireEtiquette(std::string_view contenu);
// What kind of end-point `t` is (Aucune when it is no end-point).
GenreFin genreFin(std::string_view t);
// The lead text and end-point of `corps` (the line after its label). `nombreNu`: a number after
// a single space at the end counts as an end-point (numbered keys only).
Coupe couperFin(std::string_view corps, bool nombreNu);
// Why `contenu` is page furniture (running head, page number, page-break mark, caption), in
// French; empty when it is not.
std::string mobilier(std::string_view contenu, std::string* raisonAnglais = nullptr);
// A heading of a key or of a group of keys ("Key to the species", "CLÉ DES GENRES").
bool estTitre(std::string_view contenu);
// The name at the head of a paragraph that starts with it ("ARCHIDIUM (3). Perennial",
// "Anemone. Involucre ..."); empty when there is none.
std::string nomEnTete(std::string_view texte);

}  // namespace arbolys::lecture
