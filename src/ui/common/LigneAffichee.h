// A line too long to lay out (a single line of many megabytes takes a text view minutes and
// gigabytes to draw) is shown cut: its first `LongueurAffichee` characters, then a marker that
// says its length. Only what is shown is cut: the key keeps every byte.
#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

namespace arbolys::ui {

// Lines longer than this (in characters) are shown cut.
constexpr std::size_t LongueurAffichee = 10000;
// A message box quoting a line shows at most this much of it.
constexpr std::size_t LongueurDansMessage = 500;

inline bool ligneACouper(std::size_t longueur) { return longueur > LongueurAffichee; }

// The line (Windows-1252) as a view shows it: whole when it has at most `longueur` characters,
// else its first `longueur` characters and the marker.
QString ligneAffichee(std::string_view cp1252, std::size_t longueur = LongueurAffichee);
// The same for a line of `longueurTotale` bytes of which `debut` holds at least the first
// LongueurAffichee + 1 (or all of them).
QString ligneAfficheeDe(std::string_view debut, std::size_t longueurTotale);

}  // namespace arbolys::ui
