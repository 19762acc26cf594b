// The figures table that stands beside a key: for "cle.cle", "cle.figures.tsv", tab-separated
// columns couplet, lead (1 for a couplet's first lead, 2 for the second ...), image file
// (relative to the table) and caption; an optional header row
// "couplet<TAB>lead<TAB>file<TAB>caption"; empty lines and lines starting with '#' are skipped.
// The couplet is a couplet number of the main key, or "N:couplet" for sub-key N.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace arbolys::exportation {

struct ModeleCle;

struct Figure {
  std::size_t ligne = 0;    // line of the table, from 1
  std::string couplet;      // as written
  std::size_t branche = 0;  // from 1
  std::string fichier;      // as written
  std::string chemin;       // the file, the table's folder prepended
  std::string legende;
};

struct ProblemeFigure {
  std::size_t ligne = 0;  // line of the table, from 1
  std::string message;    // French
  std::string messageAnglais;
};

struct TableFigures {
  std::vector<Figure> figures;
  std::vector<ProblemeFigure> problemes;  // malformed rows
};

// "dir/cle.cle" -> "dir/cle.figures.tsv" (the last extension replaced; added when none).
std::string cheminTableFigures(const std::string& cheminCle);
// Reads the rows of a table whose lines are `lignes` (UTF-8) and that stands in folder `dossier`.
TableFigures lireTableFigures(const std::vector<std::string>& lignes, const std::string& dossier);
// The figures that name a missing file, a couplet or a lead the key does not have.
std::vector<ProblemeFigure> verifierFigures(const TableFigures& table, const ModeleCle& modele);
// Where figure `f` belongs: its section and couplet indices in the model; false when nowhere.
bool placerFigure(const Figure& f, const ModeleCle& modele, std::size_t& section, std::size_t& couplet);
// The file's bytes as a "data:" URI (image type from the extension); empty when unreadable.
std::string uriDonnees(const std::string& chemin);

}  // namespace arbolys::exportation
