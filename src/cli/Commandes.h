// The sub-commands of arbolys-cli. Each adds itself to the application and, when chosen,
// leaves its exit status in `code`. Texts on the terminal are UTF-8; files stay Windows-1252.
#pragma once

#include <CLI/CLI.hpp>

namespace arbolys::cli {

void ajouterCommandeApply(CLI::App& app, int& code);
void ajouterCommandeRun(CLI::App& app, int& code);
void ajouterCommandeCheck(CLI::App& app, int& code);
void ajouterCommandeSort(CLI::App& app, int& code);
void ajouterCommandeStyles(CLI::App& app, int& code);
void ajouterCommandeRenumber(CLI::App& app, int& code);
void ajouterCommandeExport(CLI::App& app, int& code);
void ajouterCommandeImport(CLI::App& app, int& code);
void ajouterCommandeStats(CLI::App& app, int& code);

}  // namespace arbolys::cli
