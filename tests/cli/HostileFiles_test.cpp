// Files no key author meant to give us: empty, binary, huge, damaged. Each goes through
// arbolys-cli (in a child process that is killed if it runs too long) and through the engine,
// and must give a result or a clear French message, in bounded time and memory.
//
// The files are made at test time in a temporary folder. The 50 MB line is the heavy one: the
// run keeps a snapshot of the key after each of its steps, some 1.8 GB in all (2 GB under
// AddressSanitizer); ARBOLYS_HOSTILES_LEGERS=1 leaves it out on a machine short of memory.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "commun/DossierTemporaire.h"
#include "core/actions/EtatActions.h"
#include "core/analysis/ArbreSousCle.h"
#include "core/analysis/EntreesSorties.h"
#include "core/analysis/Extraction.h"
#include "core/analysis/TriCle.h"
#include "core/run/Lancement.h"
#include "core/report/QuestionsScriptees.h"
#include "core/report/Rapport.h"
#include "core/text/Cp1252.h"
#include "core/text/FichierLignes.h"
#include "core/toolbar/ConstructionBarre.h"
#include "core/toolbar/ReglagesBarre.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC and recent Clang announce AddressSanitizer with __SANITIZE_ADDRESS__; this macro then gives
// the child three times the processor time, since a sanitized run of the 50 MB line is much
// slower.
#define ARBOLYS_SOUS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Older Clang only reports the sanitizer through __has_feature, which is tested inside its own #if
// because the expression cannot be evaluated where __has_feature is not defined.
#define ARBOLYS_SOUS_ASAN 1
#endif
#endif

namespace arbolys {
namespace {

namespace fs = std::filesystem;
using cp1252::W;

// The time bound is processor time, so that a loaded machine (tests side by side under ctest -j)
// cannot make a sound run look endless; the wall-clock bound only catches a child that waits forever.
#ifdef ARBOLYS_SOUS_ASAN
constexpr rlim_t DelaiProcesseurSecondes = 180;
#else
// executerCli makes this the soft RLIMIT_CPU of the child, with the hard limit one second higher:
// 60 s of processor time brings SIGXCPU and 61 s brings SIGKILL.
constexpr rlim_t DelaiProcesseurSecondes = 60;
#endif
// The polling loop of executerCli checks this wall-clock bound every 10 ms. Past it, the child is
// killed with SIGKILL and the Execution keeps termine at false.
constexpr auto DelaiMaximum = std::chrono::minutes(10);
// Far above what any of these files needs (the 50 MB line keeps a snapshot of the key after
// every step of the run), far below what would starve the machine.
constexpr long MemoireMaximumKo = 3L * 1024 * 1024;

// The heavy cases run unless the variable is exactly "1". An unset variable, an empty one or "0"
// all keep them.
bool casLourdsDemandes() {
  const char* v = std::getenv("ARBOLYS_HOSTILES_LEGERS");
  return v == nullptr || std::string(v) != "1";
}

// ---------------------------------------------------------------------------------------------
// The child process.

struct Execution {
  // Only the branch where wait4 reaps the child sets this to true. A crash by another signal still
  // counts as finished: a SIGSEGV (11) gives termine true and statut 139, so the status check of
  // the test reports it.
  bool termine = false;  // false: killed at the processor-time or wall-clock limit
  int statut = -1;       // exit status; 128 + signal when a signal ended it
  std::string sortie;
  std::string erreur;
  // Taken from ru_maxrss of the reaped child, which Linux gives in kilobytes. It is the peak
  // resident size, not the memory in use at the end.
  long memoireKo = 0;
};

// Reads the whole file as raw bytes. A file that does not exist or cannot be opened gives an empty
// string, because the failed stream yields an empty iterator range.
std::string contenu(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file. Binary mode keeps CR LF, NUL and random bytes exactly as given.
void ecrireOctets(const fs::path& f, const std::string& octets) {
  std::ofstream out(f, std::ios::binary);
  out << octets;
}

// Runs arbolys-cli with `arguments` in `dossier`. `limiteFichierOctets` > 0 sets the file size
// limit of the child (a full disk, even for the super-user), with SIGXFSZ ignored so a write
// fails with EFBIG instead of killing the program.
// `sortieStandard`, when given, receives the standard output instead of a file of the folder.
// `signalParDefaut` leaves SIGXFSZ as the system sets it, so that the tool must cope by itself.
Execution executerCli(const std::vector<std::string>& arguments, const fs::path& dossier, long limiteFichierOctets = 0,
                      const std::string& sortieStandard = "", bool signalParDefaut = false) {
  // Read on each call. When it is unset, the Execution returned has termine false, so the
  // ASSERT_TRUE(r.termine) of every caller stops the test after this failure.
  const char* cli = std::getenv("ARBOLYS_CLI");
  Execution r;
  if (cli == nullptr) {
    ADD_FAILURE() << "ARBOLYS_CLI is not set";
    return r;
  }
  // Both files sit in the scratch folder and are removed before returning, so the later counts of
  // files in the folder (nombreFichiers) see only what the test and the tool made.
  const fs::path sortie = dossier / ".stdout";
  const fs::path erreur = dossier / ".stderr";
  // Only the child (pid 0) sets up its descriptors and limits and then execs the tool. The parent
  // goes on to the wait loop.
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::chdir(dossier.c_str());
    // Standard input comes from /dev/null, so a tool that reads its input gets end of file at once
    // instead of waiting on the test's terminal.
    const int entree = ::open("/dev/null", O_RDONLY);
    // A named target such as /dev/full is opened without O_CREAT or O_TRUNC because it is a
    // device, not a file to make. The default .stdout file is created or emptied.
    const int out = sortieStandard.empty() ? ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)
                                           : ::open(sortieStandard.c_str(), O_WRONLY);
    const int err = ::open(erreur.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(entree, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    const rlimit processeur{DelaiProcesseurSecondes, DelaiProcesseurSecondes + 1};  // SIGXCPU, then SIGKILL
    ::setrlimit(RLIMIT_CPU, &processeur);
    // A disposition set to SIG_IGN stays in force across execv, so the tool starts with SIGXFSZ
    // already ignored. With signalParDefaut, SIG_DFL would end the tool on its first write past
    // the limit unless the tool changes the disposition itself.
    if (limiteFichierOctets > 0) {
      ::signal(SIGXFSZ, signalParDefaut ? SIG_DFL : SIG_IGN);
      // The limit also covers writes to .stderr, which is opened before it. The tool's messages
      // must therefore fit under limiteFichierOctets, or they would be cut.
      rlimit limite{static_cast<rlim_t>(limiteFichierOctets), static_cast<rlim_t>(limiteFichierOctets)};
      ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    // execv takes non-const char*, so the path and the arguments are copied into strings the child
    // owns. argv[0] is the program path and a nullptr ends the list.
    std::vector<char*> argv;
    std::string nom = cli;
    argv.push_back(nom.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(cli, argv.data());
    ::_exit(127);
  }
  // When fork fails, no child exists and no file was redirected, so the empty Execution is
  // returned with termine false.
  if (pid < 0) {
    ADD_FAILURE() << "fork failed";
    return r;
  }
  // The wall clock is measured with steady_clock so that a change of the system time does not
  // shorten or lengthen the bound.
  const auto debut = std::chrono::steady_clock::now();
  int etat = 0;
  rusage usage{};
  // The loop polls with WNOHANG every 10 ms instead of blocking, so both the child's end and the
  // wall-clock bound are noticed. wait4 also fills usage for the reaped child.
  for (;;) {
    const pid_t fini = ::wait4(pid, &etat, WNOHANG, &usage);
    if (fini == pid) {
      // A death by SIGXCPU or SIGKILL means a processor limit was reached, so it is counted as not
      // finished. Any other end, a crash included, counts as finished.
      r.termine = !(WIFSIGNALED(etat) && (WTERMSIG(etat) == SIGXCPU || WTERMSIG(etat) == SIGKILL));
      break;
    }
    // After the wall-clock bound, the child is killed and then reaped with a blocking wait4, so it
    // leaves no zombie and usage still gets filled. termine stays false.
    if (std::chrono::steady_clock::now() - debut > DelaiMaximum) {
      ::kill(pid, SIGKILL);
      ::wait4(pid, &etat, 0, &usage);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A normal exit keeps its code, for example 2 for a refused run. A signal gives 128 plus its
  // number, as a shell would: SIGKILL (9) gives 137.
  r.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
  r.memoireKo = usage.ru_maxrss;
  // The outputs are read only after the child is gone, so both files are complete. When
  // sortieStandard was given, .stdout was never written and sortie comes back empty.
  r.sortie = contenu(sortie);
  r.erreur = contenu(erreur);
  fs::remove(sortie);
  fs::remove(erreur);
  return r;
}

// Keeps failure messages readable when the tool prints megabytes of diagnostics. substr on a
// shorter text returns all of it.
std::string debut(const std::string& t) { return t.substr(0, 400); }

// The files are made in a scratch folder of the test's own.
struct DossierTemporaire : test::DossierTemporaire {
  // Shadows test::DossierTemporaire inside this namespace, so every test here gets a folder with
  // the "arbolys-hostiles" prefix without naming it.
  DossierTemporaire() : test::DossierTemporaire("arbolys-hostiles") {}
};

// ---------------------------------------------------------------------------------------------
// The files.

std::string octetsAleatoires(std::size_t n) {
  // The seed is fixed, so the "random" megabyte is the same bytes on every run and a failure can
  // be reproduced. Each draw keeps only its low byte.
  std::mt19937 alea(20240613);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(alea() & 0xFF);
  return s;
}

// 50u << 20 is 52,428,800 bytes. The pattern is 27 characters long and fits 1,941,807 times, which
// is 52,428,789 bytes. The last 11 bytes are 'x', so the line has exactly that length and no line
// end.
std::string uneLigneDe50Mo() {
  // Digits, dots, tabs and renvoi marks, so that every action finds work in it.
  const std::string motif = "1 Feuilles. 2\tfleurs ... 3 ";
  std::string s;
  // Reserving the full size up front avoids the repeated reallocations and copies of a string that
  // grows to 50 MiB.
  s.reserve(50u << 20);
  while (s.size() + motif.size() <= (50u << 20)) s += motif;
  s.append((50u << 20) - s.size(), 'x');
  return s;
}

// Ten couplets, each made of a line with a number, 100,000 tabs and a taxon, followed by a line of
// only 100,000 tabs. That is 20 lines, about 2 MB in all.
std::string lignesDeTabulations() {
  std::string s;
  for (int i = 0; i < 10; ++i) {
    s += std::to_string(i + 1) + " " + std::string(100000, '\t') + "Abies\r\n";
    s += std::string(100000, '\t') + "\r\n";
  }
  return s;
}

// The file starts with the UTF-8 byte order mark, so the tool reads it as UTF-8. The
// InvalidUtf8AfterBom case then expects the message about characters replaced by "?".
std::string utf8InvalideApresBom() {
  // A lone continuation byte, a cut sequence, an overlong form, a surrogate, bytes never valid.
  return "\xEF\xBB\xBF"
         "1 Caf\xC3\xA9 \x80 \xC3\x28 \xC0\xAF \xED\xA0\x80 \xFF\xFE 2\r\n"
         "1 Th\xC3\xA9 Abies\r\n2 \xF8\x88\x80\x80\x80 Pinus\r\n2 Lait Larix\r\n";
}

// Orders of every action, each with twenty parameters (numbers where an action wants one).
std::string dixMilleOrdres() {
  // There are 18 names and i % 18 cycles through them, so each action gets about 555 of the 10,000
  // orders. W converts the accented names to Windows-1252, as in an orders file of the tool.
  static const char* const noms[] = {"Remplacement simple",
                                     "Pas de numéro au début",
                                     "Transforme en tabulation",
                                     "Remplace par, avec nombre",
                                     "Sous clé",
                                     "Supprimer",
                                     "Numérotation",
                                     "Commentaires",
                                     "Les renvois",
                                     "Supprime les espaces",
                                     "Supprime espace avant tabulation",
                                     "Remplace si en fin de ligne",
                                     "Remplace si en début de ligne",
                                     "Supprime toutes les tabulations",
                                     "Supprime les tabulation en début de ligne",
                                     "Supprime les tabulations en fin de ligne",
                                     "Supprime les lignes vides",
                                     "Met les renvois non mentionnés"};
  std::string s;
  for (int i = 0; i < 10000; ++i) {
    std::string ordre = W(noms[i % 18]) + "(";
    // The twenty parameters are joined by "^" and cycle through 0..6. For i = 0 they are
    // 0,1,2,3,4,5,6,0,1,2,3,4,5,6,0,1,2,3,4,5, and each next order shifts the cycle by one.
    for (int k = 0; k < 20; ++k) ordre += (k ? "^" : "") + std::to_string((i + k) % 7);
    s += ordre + ")\r\n";
  }
  return s;
}

// Built once and converted to Windows-1252 by W. Couplet 3 leads to the "Clé N° 2" part given
// after the first one, so runs on it also meet a second key.
const std::string& petiteCle() {
  static const std::string cle =
      W("Clé des petits arbres\r\n1 Feuilles opposées\t2\r\n1 Feuilles alternes\t3\r\n2 Fleurs blanches\tSambucus\r\n"
        "2 Fleurs jaunes\tForsythia\r\n3 Feuilles composées\tClé N° 2\r\n3 Feuilles simples\tCorylus\r\n"
        "Clé N° 2 Feuilles composées\r\n1 Folioles dentées\tSorbus\r\n1 Folioles entières\tRobinia\r\n");
  return cle;
}

// Renvois that go round in circles or lead back to their own couplet.
std::string cleEnBoucle() {
  // Couplet 2 leads back to 1 or to itself, and couplet 3 leads to 2 or to itself, so no path from
  // couplet 1 is free of a loop.
  return "1 Feuilles opposées 2\r\n1 Feuilles alternes 3\r\n2 Retour au début 1\r\n2 Sur elle-même 2\r\n"
         "3 Vers 2 2\r\n3 Sur elle-même 3\r\n";
}

// Thirty digits are far beyond what any 64-bit integer holds (at most 20 digits), both as a
// couplet number and as a renvoi.
std::string indiceDe30Chiffres() {
  return "123456789012345678901234567890 Feuilles 987654321098765432109876543210\r\n"
         "123456789012345678901234567890 Fleurs Abies\r\n";
}

// The predefined orders with "Les renvois" given another `Maxi`.
std::string ordresAvecMaxi(const std::string& maxi) {
  std::string s;
  for (const std::string& o : OrdresPredefinis()) {
    // rfind with position 0 only looks for the text at the start, so this is a prefix test. Only
    // the "Les renvois(" order is replaced, and every other predefined order is kept as it is.
    s += (o.rfind("Les renvois(", 0) == 0 ? "Les renvois(... ^" + maxi + "^1)" : o) + "\r\n";
  }
  return s;
}

// ---------------------------------------------------------------------------------------------
// The command-line cases.

struct CasHostile {
  const char* nom;
  std::function<std::string()> fichier;  // the key (or lines) given to the tool
  std::function<std::string()> ordres;   // the ".cfg", when there is one
  std::string commande;                  // run, apply or sort
  std::vector<int> statutsAdmis;         // 0 result, 1 syntax errors, 2 refused
  std::string message;                   // UTF-8, expected on standard error when not empty
  // Heavy cases are skipped in SetUp when ARBOLYS_HOSTILES_LEGERS=1, before their file is even
  // built.
  bool lourd = false;
};

// Lets gtest print a failing parameter as its name instead of dumping the std::function members.
std::ostream& operator<<(std::ostream& o, const CasHostile& c) { return o << c.nom; }

const std::string SyntaxeFr = "erreur de syntaxe : ";

std::vector<CasHostile> casHostiles() {
  using F = std::function<std::string()>;
  // An empty std::function: argumentsDe and SetUp test it with `if (c.ordres)`, so such a case
  // writes no ordres.cfg and passes no -c.
  const F aucun;
  std::vector<CasHostile> v = {
      {"Empty", [] { return std::string(); }, aucun, "run", {0}, ""},
      {"EmptySorted", [] { return std::string(); }, aucun, "sort", {0}, ""},
      {"NulBytes", [] { return std::string(1 << 20, '\0'); }, aucun, "run", {1}, SyntaxeFr},
      {"NulBytesSorted", [] { return std::string(1 << 20, '\0'); }, aucun, "sort", {0}, ""},
      {"Binary", [] { return octetsAleatoires(1 << 20); }, aucun, "run", {1}, SyntaxeFr},
      {"BinarySorted", [] { return octetsAleatoires(1 << 20); }, aucun, "sort", {0}, ""},
      {"BinaryAsOrders", [] { return petiteCle(); }, [] { return octetsAleatoires(1 << 16); }, "apply", {0, 2}, ""},
      {"OneLineOf50MB", uneLigneDe50Mo, aucun, "run", {0, 1}, "", true},
      {"OneLineOf50MBSorted", uneLigneDe50Mo, aucun, "sort", {0}, "", true},
      {"MillionEmptyLines", [] { return std::string(2000000, '\n'); }, aucun, "run", {0}, ""},
      {"MillionEmptyLinesCrLf",
       [] {
         // One million CR LF pairs make 2,000,000 bytes, the same size as the LF-only case above
         // but in the tool's own line ends.
         std::string s;
         for (int i = 0; i < 1000000; ++i) s += "\r\n";
         return s;
       },
       aucun,
       "sort",
       {0},
       ""},
      {"LinesOf100000Tabs", lignesDeTabulations, aucun, "run", {0, 1}, ""},
      {"InvalidUtf8AfterBom",
       utf8InvalideApresBom,
       aucun,
       "run",
       {0, 1},
       "caractère(s) sans équivalent Windows-1252 remplacé(s) par « ? »"},
      {"TenThousandOrdersOf20Parameters", [] { return petiteCle(); }, dixMilleOrdres, "run", {0, 1}, ""},
      {"TenThousandOrdersApplied", [] { return petiteCle(); }, dixMilleOrdres, "apply", {0}, ""},
      {"RenvoisInALoop", cleEnBoucle, aucun, "run", {0, 1}, ""},
      {"IndiceOf30Digits", indiceDe30Chiffres, aucun, "run", {0, 1}, ""},
      {"IndiceOf30DigitsSorted", indiceDe30Chiffres, aucun, "sort", {0}, ""},
      {"MaxiZero", [] { return petiteCle(); }, [] { return ordresAvecMaxi("0"); }, "run", {0, 1}, ""},
      {"MaxiOne", [] { return petiteCle(); }, [] { return ordresAvecMaxi("1"); }, "run", {0, 1}, ""},
      {"Maxi9999", [] { return petiteCle(); }, [] { return ordresAvecMaxi("9999"); }, "run", {0, 1}, ""},
      {"Maxi10000", [] { return petiteCle(); }, [] { return ordresAvecMaxi("10000"); }, "run", {0, 1}, ""},
      {"MaxiLargestWholeNumber",
       [] { return petiteCle(); },
       [] { return ordresAvecMaxi("2147483647"); },
       "run",
       {0, 1},
       ""},
      {"MaxiSmallestWholeNumber",
       [] { return petiteCle(); },
       [] { return ordresAvecMaxi("-2147483648"); },
       "run",
       {0, 1},
       ""},
      // Whole numbers beyond 32 bits are clamped like any other out-of-range number.
      {"MaxiBeyondWholeNumbers",
       [] { return petiteCle(); },
       [] { return ordresAvecMaxi("2147483648"); },
       "run",
       {0, 1},
       ""},
      // Each order doubles the line: the run stops before a line passes 64 MiB.
      {"OrdersThatDoubleALine",
       [] { return std::string("1 a 2\r\n1 b Abies\r\n"); },
       [] {
         // Each order turns "a" into "aa". Doubling a single "a" 26 times already gives 67,108,864
         // bytes (64 MiB), so forty such orders must be stopped partway with status 2.
         std::string s;
         for (int i = 0; i < 40; ++i) s += "Remplacement simple(a^aa)\r\n";
         return s;
       },
       "run",
       {2},
       "a été arrêté à la ligne 1 : une ligne dépasserait 64 Mo",
       true},
      {"MaxiOf30Digits",
       [] { return petiteCle(); },
       [] { return ordresAvecMaxi("123456789012345678901234567890"); },
       "run",
       {0, 1},
       ""},
      {"MaxiOf30DigitsAndALetter",
       [] { return petiteCle(); },
       [] { return ordresAvecMaxi("123456789012345678901234567890x"); },
       "run",
       {2},
       "'123456789012345678901234567890x' n'est pas une valeur entière correcte"},
  };
  return v;
}

// For a case with orders the arguments are {"apply", "-c", "ordres.cfg", "entree.txt", "-o",
// "sortie.cle"}. Without orders they are {"run", "entree.txt", "-o", "sortie.cle"}.
std::vector<std::string> argumentsDe(const CasHostile& c) {
  std::vector<std::string> a = {c.commande};
  if (c.ordres) a.insert(a.end(), {"-c", "ordres.cfg"});
  a.insert(a.end(), {"entree.txt", "-o", "sortie.cle"});
  return a;
}

class FichiersHostilesCli : public testing::TestWithParam<CasHostile> {
 protected:
  // The file bytes are generated here, through the case's lambdas, and only for the case being
  // run. Skipping a heavy case first therefore also spares building the 50 MB line.
  void SetUp() override {
    if (GetParam().lourd && !casLourdsDemandes()) GTEST_SKIP() << "heavy case left out (ARBOLYS_HOSTILES_LEGERS=1)";
    ecrireOctets(dossier.chemin() / "entree.txt", GetParam().fichier());
    if (GetParam().ordres) ecrireOctets(dossier.chemin() / "ordres.cfg", GetParam().ordres());
  }
  DossierTemporaire dossier;
};

TEST_P(FichiersHostilesCli, GivesAResultOrAFrenchMessageInBoundedTimeAndMemory) {
  const CasHostile& c = GetParam();
  const Execution r = executerCli(argumentsDe(c), dossier.chemin());
  // Without a finished child, status, memory and output mean nothing, so the test stops here.
  ASSERT_TRUE(r.termine) << "arbolys-cli did not stop in time";
  // The status must be one of the statuses the case admits. The first 400 bytes of standard error
  // are shown when it is not.
  EXPECT_NE(std::find(c.statutsAdmis.begin(), c.statutsAdmis.end(), r.statut), c.statutsAdmis.end())
      << "statut " << r.statut << "\n"
      << debut(r.erreur);
  // MemoireMaximumKo is 3 × 1024 × 1024 = 3,145,728 KiB, which is 3 GiB, compared against the
  // child's peak resident size.
  EXPECT_LT(r.memoireKo, MemoireMaximumKo);
  if (!c.message.empty()) {
    EXPECT_NE(r.erreur.find(c.message), std::string::npos) << debut(r.erreur);
  }
  // A success must have written the output file. A refusal is only checked for its message.
  if (r.statut == 0) {
    EXPECT_TRUE(fs::exists(dossier.chemin() / "sortie.cle"));
  } else {
    // Refused or flagged: a French message says why (the tool's texts are UTF-8).
    EXPECT_FALSE(r.erreur.empty());
    // Whatever the case admits, a nonzero status must come with one of these four French reasons:
    // a syntax error, a value that is not a whole number, a stopped run or a file that could not
    // be used.
    EXPECT_TRUE(r.erreur.find(SyntaxeFr) != std::string::npos ||
                r.erreur.find("n'est pas une valeur entière correcte") != std::string::npos ||
                r.erreur.find("a été arrêté à la ligne") != std::string::npos ||
                r.erreur.find("Impossible d") != std::string::npos)
        << debut(r.erreur);
  }
}

// gtest test names allow only letters, digits and underscores, which is why every nom is written
// in one CamelCase word.
INSTANTIATE_TEST_SUITE_P(Files, FichiersHostilesCli, testing::ValuesIn(casHostiles()),
                         [](const testing::TestParamInfo<CasHostile>& i) { return std::string(i.param.nom); });

// ---------------------------------------------------------------------------------------------
// The same files through the engine: reading, the whole run, then the extraction with its trees
// and table and the sort of what came out, as the desktop program would go on.

void analyserCommeLaFenetre(const Cle& cle, const TParametresActions& p) {
  // The steps run in the desktop program's order. FormActivate must succeed before the rest, and a
  // failure must list at least one syntax error.
  Extraction extraction(cle, p);
  if (!extraction.FormActivate()) {
    EXPECT_FALSE(extraction.erreursSyntaxe().empty());
    return;
  }
  extraction.Action1Click();
  // Every leaf is opened, and a tree is built for every sub-key, so every index the extraction
  // produced is used at least once.
  for (std::size_t i = 0; i < extraction.lesfins().size(); ++i) extraction.lesfinsDblClick(i);
  for (std::size_t i = 0; i < extraction.sousCles().size(); ++i) {
    ArbreSousCle::construire(extraction.cle(), extraction.sousCles(), i, p, true, extraction.index());
  }
  EntreesSorties::RemplirEntreesSorties(extraction.cle(), extraction.sousCles(), p);
}

// Reuses the CLI fixture's SetUp, which writes the files and skips heavy cases, but is
// instantiated with its own list of cases.
class FichiersHostilesMoteur : public FichiersHostilesCli {};

TEST_P(FichiersHostilesMoteur, ReadRunAnalyseAndSortWithoutHarm) {
  const CasHostile& c = GetParam();
  // The file is read as the tool would read it, so the engine sees the same lines as arbolys-cli.
  const LectureLignes source = lireLignes((dossier.chemin() / "entree.txt").string());
  ASSERT_TRUE(source.reussi) << source.erreur;
  // Cases without an orders file run the predefined orders, like "run" without -c.
  std::vector<std::string> ordres = OrdresPredefinis();
  if (c.ordres) {
    const LectureLignes lus = lireLignes((dossier.chemin() / "ordres.cfg").string());
    ASSERT_TRUE(lus.reussi) << lus.erreur;
    ordres = lus.lignes;
  }
  EtatActions actions;
  Rapport rapport;
  QuestionsScriptees questions;
  Lancement lancement(actions, rapport, questions);
  Cle final;
  const ResultatLancement r = lancement.lancer(source.lignes, ordres, final);
  // A run that stopped is only accepted for these two reasons. The analysis and the sort are then
  // skipped.
  if (!r.termine) {
    EXPECT_TRUE(r.erreur.find(W("n'est pas une valeur entière correcte")) != std::string::npos ||
                r.erreur.find(W("La clé est restée telle qu'avant cet ordre.")) != std::string::npos)
        << r.erreur;
    return;
  }
  // 1u << 24 is 16,777,216 bytes. A single line above it, which is the 50 MB case, skips the
  // window analysis and only goes through the sort.
  const bool lourd = source.lignes.size() == 1 && source.lignes[0].size() > (1u << 24);
  if (!lourd) analyserCommeLaFenetre(final, actions.parametres);
  Journal journal;
  const std::size_t lignes = final.size();
  // Sorting must reorder lines and never add or drop any, so the count before and after must
  // match.
  TrierCle(final, actions.parametres.Devient, journal);
  EXPECT_EQ(final.size(), lignes);
}

// The engine sorts what every run gives; the files the tool only sorts add nothing here.
std::vector<CasHostile> casDuLancement() {
  std::vector<CasHostile> v;
  // The vector returned by casHostiles() lives for the whole loop, so its cases can be moved out
  // one by one.
  for (CasHostile& c : casHostiles()) {
    if (c.commande != "sort") v.push_back(std::move(c));
  }
  return v;
}

INSTANTIATE_TEST_SUITE_P(Files, FichiersHostilesMoteur, testing::ValuesIn(casDuLancement()),
                         [](const testing::TestParamInfo<CasHostile>& i) { return std::string(i.param.nom); });

// ---------------------------------------------------------------------------------------------
// Transformed keys whose renvois go round in circles, with huge numbers or `Maxi` at its bounds:
// the extraction, the trees and the table end, and say what is wrong.

struct CasCleTransformee {
  const char* nom;
  Cle cle;
  int maxi;
  bool syntaxeCorrecte;
  // Tells the test that the table must fail with a message containing "n'est pas une valeur
  // entière correcte".
  bool tableauRefuse;  // a value that is no whole number stops the table, with its message
  bool arbreSignale;   // the first tree reports a largest indice above Maxi, or a bad indice
};

std::ostream& operator<<(std::ostream& o, const CasCleTransformee& c) { return o << c.nom; }

class ClesTransformeesHostiles : public testing::TestWithParam<CasCleTransformee> {};

TEST_P(ClesTransformeesHostiles, ExtractionTreesAndTableEndAndReport) {
  const CasCleTransformee& c = GetParam();
  TParametresActions p;
  // MaxiOutOfBounds passes the smallest int here, so fixerMaxi must handle a value far outside its
  // range.
  p.fixerMaxi(c.maxi);
  Extraction extraction(c.cle, p);
  ASSERT_EQ(extraction.FormActivate(), c.syntaxeCorrecte);
  if (!c.syntaxeCorrecte) return;
  extraction.Action1Click();
  for (std::size_t i = 0; i < extraction.lesfins().size(); ++i) {
    extraction.lesfinsDblClick(i);
    // The determination of a leaf must never hold more entries than the key has lines, even when
    // renvois loop.
    EXPECT_LE(extraction.Determination().size(), c.cle.size());
  }
  ASSERT_FALSE(extraction.sousCles().empty());
  const ArbreSousCle arbre =
      ArbreSousCle::construire(extraction.cle(), extraction.sousCles(), 0, p, false, extraction.index());
  EXPECT_EQ(arbre.message.has_value(), c.arbreSignale);
  // A tree with more nodes than the key has lines would mean a loop was followed more than once.
  EXPECT_LE(arbre.nombreNoeuds(), c.cle.size());
  const EntreesSorties tableau = EntreesSorties::RemplirEntreesSorties(extraction.cle(), extraction.sousCles(), p);
  EXPECT_EQ(tableau.echec.has_value(), c.tableauRefuse);
  if (tableau.echec) {
    EXPECT_NE(tableau.echec->find(W("n'est pas une valeur entière correcte")), std::string::npos);
  }
}

const std::string Indice30 = "123456789012345678901234567890";

// -2147483647 - 1 is how the smallest int is written as an int expression, since 2147483648 alone
// does not fit an int and its negation would be of a wider type.
INSTANTIATE_TEST_SUITE_P(
    Cles, ClesTransformeesHostiles,
    testing::Values(
        CasCleTransformee{"OntoItself", {"1,1 $ a", "1,0 $ b $ Abies"}, 99, true, false, false},
        CasCleTransformee{
            "TwoCoupletsInALoop", {"1,2 $ a", "1,0 $ b $ Abies", "2,1 $ c", "2,0 $ d $ Pinus"}, 99, true, false, false},
        CasCleTransformee{"LoopWithoutExit",
                          {"1,2 $ a", "1,2 $ b", "2,3 $ c", "2,3 $ d", "3,1 $ e", "3,2 $ f"},
                          99,
                          true,
                          false,
                          false},
        CasCleTransformee{"SubKeyLeadingToItself",
                          {"1,CS1 $ a", "1,0 $ b $ Abies", "CS1,0 $ Sous-clé", "1,CS1 $ c", "1,1 $ d"},
                          99,
                          true,
                          false,
                          false},
        CasCleTransformee{"IndiceOf30Digits",
                          {Indice30 + ",0 $ a $ Abies", Indice30 + "," + Indice30 + " $ b"},
                          99,
                          true,
                          false,
                          true},
        // The table keeps the last five digits of a longer value.
        CasCleTransformee{"RenvoiOf30Digits", {"1," + Indice30 + " $ a", "1,0 $ b $ Abies"}, 99, true, false, false},
        CasCleTransformee{"FractionalRenvoi", {"1,1/2 $ a", "1,0 $ b $ Abies"}, 99, true, true, false},
        CasCleTransformee{"MaxiOneExceeded",
                          {"1,2 $ a", "1,0 $ b $ Abies", "2,0 $ c $ Pinus", "2,0 $ d $ Larix"},
                          1,
                          true,
                          false,
                          true},
        CasCleTransformee{"Maxi9999Reached",
                          {"1,9999 $ a", "1,0 $ b $ Abies", "9999,0 $ c $ Pinus", "9999,0 $ d $ Larix"},
                          9999,
                          true,
                          false,
                          false},
        CasCleTransformee{
            "Maxi9999Exceeded", {"1,10000 $ a", "1,0 $ b $ Abies", "10000,0 $ c $ Pinus"}, 9999, true, false, true},
        CasCleTransformee{"MaxiOutOfBounds", {"1,0 $ a $ Abies"}, -2147483647 - 1, true, false, false},
        CasCleTransformee{"WithoutComma", {"1 a", "1,0 $ b $ Abies"}, 99, false, false, false}),
    [](const testing::TestParamInfo<CasCleTransformee>& i) { return std::string(i.param.nom); });

// The same transformed keys through "arbolys-cli check": a report, or the reason it stopped.
TEST_P(ClesTransformeesHostiles, CheckCommandReportsInBoundedTime) {
  const CasCleTransformee& c = GetParam();
  DossierTemporaire dossier;
  std::string texte;
  for (const std::string& l : c.cle) texte += l + "\r\n";
  ecrireOctets(dossier.chemin() / "cle.cle", texte);
  // The CLI is given a --maxi inside the accepted bounds, so a case with an out-of-range Maxi runs
  // "check" with MaxiMin or MaxiMax instead.
  const int maxi = std::clamp(c.maxi, TParametresActions::MaxiMin, TParametresActions::MaxiMax);
  const Execution r = executerCli({"check", "--maxi", std::to_string(maxi), "cle.cle"}, dossier.chemin());
  ASSERT_TRUE(r.termine);
  // A syntax error or a refused table must give status 1. Other cases may give 0 or 1, since the
  // tree reports also count as findings.
  const bool fautif = !c.syntaxeCorrecte || c.tableauRefuse;
  if (fautif) {
    EXPECT_EQ(r.statut, 1) << debut(r.erreur + r.sortie);
  } else {
    EXPECT_LE(r.statut, 1) << debut(r.erreur + r.sortie);
  }
  if (c.tableauRefuse) {
    EXPECT_NE((r.sortie + r.erreur).find("n'est pas une valeur entière correcte"), std::string::npos)
        << debut(r.erreur + r.sortie);
  }
  // Keys with a syntax error must say so in the tool's own words, on standard output or standard
  // error.
  if (!c.syntaxeCorrecte) {
    EXPECT_NE((r.sortie + r.erreur).find("Vous ne devez plus avoir d'erreur de syntaxe"), std::string::npos)
        << debut(r.erreur + r.sortie);
  }
}

// ---------------------------------------------------------------------------------------------
// Settings files with an absurd number of entries: the toolbar is read and built with a bounded
// number of buttons, and saving it back works.

struct CasReglages {
  const char* nom;
  std::string totals;
  std::size_t entrees;
};

std::ostream& operator<<(std::ostream& o, const CasReglages& c) { return o << c.nom; }

class ReglagesHostiles : public testing::TestWithParam<CasReglages> {};

TEST_P(ReglagesHostiles, TotalsOutOfReasonGivesABoundedToolbar) {
  DossierTemporaire dossier;
  const std::string ini = (dossier.chemin() / "Arbolys.ini").string();
  // The section declares Totals entries but holds only one entry, "0", a separator, so the reader
  // must not trust the declared count.
  ecrireOctets(ini,
               "[Bar Icone 1]\r\nTotals=" + GetParam().totals + "\r\nRaccourci=1\r\n0=" + W("= = Séparateur") + "\r\n");
  ReglagesBarre reglages;
  const ResultatIni lu = LireFichierIni(ini, "Bar Icone 1", reglages);
  ASSERT_TRUE(lu.reussi) << lu.erreur;
  // The expected counts are MaxEntreesBarre for the largest int, which is clamped, and 0 for
  // negative or overflowing totals.
  EXPECT_EQ(reglages.entrees.size(), GetParam().entrees);
  const PlanBarre plan = ConstruireBoutons(reglages, {});
  // Building the toolbar from the entries must give at most one button per entry.
  EXPECT_LE(plan.boutons.size(), reglages.entrees.size());
  // Saving must still work after the absurd Totals was read, since the file must stay usable.
  const ResultatIni ecrit = EcrireFichierIni(ini, "Bar Icone 1", reglages);
  EXPECT_TRUE(ecrit.reussi) << ecrit.erreur;
}

INSTANTIATE_TEST_SUITE_P(Totals, ReglagesHostiles,
                         testing::Values(CasReglages{"LargestWholeNumber", "2147483647", MaxEntreesBarre},
                                         CasReglages{"BeyondWholeNumbers", "99999999999999999999999999999", 0},
                                         CasReglages{"MinusOne", "-1", 0},
                                         CasReglages{"SmallestWholeNumber", "-2147483648", 0}),
                         [](const testing::TestParamInfo<CasReglages>& i) { return std::string(i.param.nom); });

// ---------------------------------------------------------------------------------------------
// Saves that cannot be made: the previous file stays whole, the message gives the system's reason,
// the tool ends with status 2 and says nothing of success.

class EnregistrementImpossible : public testing::Test {
 protected:
  void SetUp() override {
    // Some 30 kB of key: well beyond the file size limit below, which the tool's messages on
    // standard error (a file too) stay under.
    std::string cle;
    // Sixty copies of the small key give the tool a result far larger than the 8192-byte file
    // limit used by the tests below.
    for (int i = 0; i < 60; ++i) cle += petiteCle();
    ecrireOctets(dossier.chemin() / "entree.txt", cle);
    // The two old files plus entree.txt are the three files nombreFichiers expects after a refused
    // run. A fourth file would be a temporary file the tool left behind.
    ecrireOctets(dossier.chemin() / "sortie.cle", Ancien);
    ecrireOctets(dossier.chemin() / "journal.txt", Ancien);
  }
  // Counts only the direct entries of the folder. .stdout and .stderr are already removed by
  // executerCli when this is called.
  std::size_t nombreFichiers() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dossier.chemin()), fs::directory_iterator()));
  }
  const std::string Ancien = "ancien contenu\r\n";
  DossierTemporaire dossier;
};

TEST_F(EnregistrementImpossible, FullDiskKeepsTheKeyAndTheLog) {
  const Execution r =
      executerCli({"run", "entree.txt", "-o", "sortie.cle", "--log", "journal.txt"}, dossier.chemin(), 8192);
  ASSERT_TRUE(r.termine);
  EXPECT_EQ(r.statut, 2);
  EXPECT_EQ(contenu(dossier.chemin() / "sortie.cle"), Ancien);
  EXPECT_EQ(contenu(dossier.chemin() / "journal.txt"), Ancien);
  EXPECT_NE(r.erreur.find("Impossible d'enregistrer le fichier « sortie.cle » : le fichier est trop grand"),
            std::string::npos)
      << r.erreur;
  EXPECT_NE(r.erreur.find("Impossible d'enregistrer le fichier « journal.txt » : le fichier est trop grand"),
            std::string::npos)
      << r.erreur;
  EXPECT_TRUE(r.sortie.empty());
  EXPECT_EQ(nombreFichiers(), 3u) << "un fichier temporaire est resté";
}

TEST_F(EnregistrementImpossible, FileSizeLimitDoesNotKillTheTool) {
  // signalParDefaut leaves SIGXFSZ at its default, which would end the process, so status 2 and
  // the message prove that the tool protects itself from the signal.
  const Execution r = executerCli({"run", "entree.txt", "-o", "sortie.cle"}, dossier.chemin(), 8192, "", true);
  ASSERT_TRUE(r.termine);
  EXPECT_EQ(r.statut, 2);
  EXPECT_NE(r.erreur.find("le fichier est trop grand"), std::string::npos) << r.erreur;
  EXPECT_EQ(contenu(dossier.chemin() / "sortie.cle"), Ancien);
  EXPECT_EQ(nombreFichiers(), 3u) << "un fichier temporaire est resté";
}

TEST_F(EnregistrementImpossible, FullStandardOutputIsReported) {
  // Every write to /dev/full fails with ENOSPC, which the tool must report as a full disk.
  const Execution r = executerCli({"sort", "entree.txt"}, dossier.chemin(), 0, "/dev/full");
  ASSERT_TRUE(r.termine);
  EXPECT_EQ(r.statut, 2);
  EXPECT_NE(r.erreur.find("le disque est plein"), std::string::npos) << r.erreur;
}

TEST_F(EnregistrementImpossible, PathThroughAFileIsRefused) {
  // sortie.cle is a file, so the path sortie.cle/cle.cle fails with ENOTDIR and the old key must
  // stay untouched.
  const Execution r =
      executerCli({"apply", "-e", "Supprimer(#)", "entree.txt", "-o", "sortie.cle/cle.cle"}, dossier.chemin());
  ASSERT_TRUE(r.termine);
  EXPECT_EQ(r.statut, 2);
  EXPECT_EQ(contenu(dossier.chemin() / "sortie.cle"), Ancien);
  EXPECT_NE(r.erreur.find("un élément du chemin n'est pas un dossier"), std::string::npos) << r.erreur;
}

TEST_F(EnregistrementImpossible, ReadOnlyFolderKeepsTheKey) {
  // The super-user ignores directory permissions, so the test would not show a refusal. It is
  // skipped instead.
  if (::geteuid() == 0) GTEST_SKIP() << "the super-user writes into a read-only folder";
  fs::permissions(dossier.chemin(), fs::perms::owner_read | fs::perms::owner_exec);
  const Execution r = executerCli({"run", "entree.txt", "-o", "sortie.cle"}, dossier.chemin());
  // The write permission comes back before any ASSERT, which would return early and leave a folder
  // that cannot be removed.
  fs::permissions(dossier.chemin(), fs::perms::owner_all);
  ASSERT_TRUE(r.termine);
  EXPECT_EQ(r.statut, 2);
  EXPECT_EQ(contenu(dossier.chemin() / "sortie.cle"), Ancien);
  EXPECT_NE(r.erreur.find("accès refusé"), std::string::npos) << r.erreur;
}

// ---------------------------------------------------------------------------------------------
// Targets that are not plain files, and outputs that would overwrite one another.

class CiblesHostiles : public EnregistrementImpossible {};

TEST_F(CiblesHostiles, LinkIsFollowedAndStaysALink) {
  // The link uses a relative target and points into a subfolder, so the tool writes through it and
  // the link itself must survive as a link.
  fs::create_directory(dossier.chemin() / "vraie");
  ecrireOctets(dossier.chemin() / "vraie" / "cle.cle", Ancien);
  fs::create_symlink("vraie/cle.cle", dossier.chemin() / "lien.cle");
  const Execution r = executerCli({"sort", "entree.txt", "-o", "lien.cle"}, dossier.chemin());
  ASSERT_TRUE(r.termine);
  EXPECT_EQ(r.statut, 0) << r.erreur;
  EXPECT_TRUE(fs::is_symlink(dossier.chemin() / "lien.cle"));
  EXPECT_NE(contenu(dossier.chemin() / "vraie" / "cle.cle"), Ancien);
}

TEST_F(CiblesHostiles, ReadOnlyKeyIsRefusedEvenForTheSuperUser) {
  // The file is made read-only (0440). This test is not skipped for the super-user, so the refusal
  // must come from the tool itself.
  fs::permissions(dossier.chemin() / "sortie.cle", fs::perms::owner_read | fs::perms::group_read);
  const Execution r = executerCli({"run", "entree.txt", "-o", "sortie.cle"}, dossier.chemin());
  ASSERT_TRUE(r.termine);
  EXPECT_EQ(r.statut, 2);
  EXPECT_EQ(contenu(dossier.chemin() / "sortie.cle"), Ancien);
  EXPECT_NE(r.erreur.find("Impossible d'enregistrer le fichier « sortie.cle » : accès refusé"), std::string::npos)
      << r.erreur;
  EXPECT_EQ(nombreFichiers(), 3u);
}

TEST_F(CiblesHostiles, StandardOutputByNameGoesDownThePipe) {
  // /dev/stdout names the child's descriptor 1, here the .stdout file, so the sorted key must
  // arrive there in full and no file must appear in the folder.
  const Execution r = executerCli({"sort", "entree.txt", "-o", "/dev/stdout"}, dossier.chemin());
  ASSERT_TRUE(r.termine);
  EXPECT_EQ(r.statut, 0) << r.erreur;
  EXPECT_EQ(r.sortie.size(), contenu(dossier.chemin() / "entree.txt").size());
  // Confirms that /dev/stdout on this machine is a link or a device, so the test really writes
  // through a descriptor and not to a regular file.
  EXPECT_TRUE(fs::is_symlink("/dev/stdout") || !fs::is_regular_file("/dev/stdout"));
  EXPECT_EQ(nombreFichiers(), 3u);
}

TEST_F(CiblesHostiles, FolderIsCalledAFolder) {
  fs::create_directory(dossier.chemin() / "sous");
  // The trailing slash names a folder that exists. The tool must say so instead of giving a system
  // error.
  const Execution r = executerCli({"sort", "entree.txt", "-o", "sous/"}, dossier.chemin());
  ASSERT_TRUE(r.termine);
  EXPECT_EQ(r.statut, 2);
  EXPECT_NE(r.erreur.find("« sous/ » : c'est un dossier"), std::string::npos) << r.erreur;
}

struct CasSortiesEnDouble {
  const char* nom;
  std::vector<std::string> arguments;
  std::string message;
};

std::ostream& operator<<(std::ostream& o, const CasSortiesEnDouble& c) { return o << c.nom; }

class SortiesEnDouble : public testing::TestWithParam<CasSortiesEnDouble> {
 protected:
  void SetUp() override {
    ecrireOctets(dossier.chemin() / "entree.txt", petiteCle());
    ecrireOctets(dossier.chemin() / "x", "ancien\r\n");
    // "lien" points to "x", so SameFileThroughALink gives the same file under two names.
    fs::create_symlink("x", dossier.chemin() / "lien");
  }
  DossierTemporaire dossier;
};

// Every pair of outputs is rejected before any writing: x keeps its old content and standard
// output stays empty.
TEST_P(SortiesEnDouble, AreRefusedBeforeAnythingIsWritten) {
  const Execution r = executerCli(GetParam().arguments, dossier.chemin());
  ASSERT_TRUE(r.termine);
  EXPECT_EQ(r.statut, 2);
  EXPECT_NE(r.erreur.find(GetParam().message), std::string::npos) << r.erreur;
  EXPECT_EQ(contenu(dossier.chemin() / "x"), "ancien\r\n");
  EXPECT_TRUE(r.sortie.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sorties, SortiesEnDouble,
    testing::Values(CasSortiesEnDouble{"KeyLogAndHistory",
                                       {"run", "entree.txt", "-o", "x", "--log", "x", "--history", "x"},
                                       "-o et --log désignent le même fichier « x »"},
                    CasSortiesEnDouble{"LogAndHistoryOnStandardOutput",
                                       {"run", "entree.txt", "-o", "y", "--log", "-", "--history", "-"},
                                       "--log et --history désignent la sortie standard"},
                    CasSortiesEnDouble{"DefaultKeyAndLogOnStandardOutput",
                                       {"apply", "-e", "Supprimer(#)", "entree.txt", "--log", "-"},
                                       "-o et --log désignent la sortie standard"},
                    CasSortiesEnDouble{"SameFileThroughALink",
                                       {"apply", "-e", "Supprimer(#)", "entree.txt", "-o", "lien", "--history", "./x"},
                                       "-o et --history désignent le même fichier"}),
    [](const testing::TestParamInfo<CasSortiesEnDouble>& i) { return std::string(i.param.nom); });

// ---------------------------------------------------------------------------------------------
// What reaches the terminal, and the messages of a wrong command line.

TEST(TerminalHostile, ControlCharactersOfTheKeyAreShownEscapedAndKeptInFiles) {
  DossierTemporaire dossier;
  // An escape that would retitle the terminal, one that clears it, and a C1 control (0x9D in
  // Windows-1252).
  const std::string cle = "1,2 $ a\x1B]0;titre\x07\r\n1,0 $ b $ Ab\x1B[2Jies\r\n2,0 $ c\x9D $ X\r\n2,0 $ d $ Y\r\n";
  // A ".cle" key: check reads it as a transformed key and prints its findings.
  ecrireOctets(dossier.chemin() / "cle.cle", cle);
  const Execution check = executerCli({"check", "cle.cle"}, dossier.chemin());
  ASSERT_TRUE(check.termine);
  // No raw ESC may reach the terminal. The clear-screen sequence must show as the four characters
  // \x1B followed by its text.
  EXPECT_EQ(check.sortie.find('\x1B'), std::string::npos);
  EXPECT_NE(check.sortie.find("Ab\\x1B[2Jies"), std::string::npos) << check.sortie;

  ecrireOctets(dossier.chemin() / "brute.txt", "1 a\x1B]0;titre\x07 2\r\n");
  // The raw line has no valid couplet, so run ends with status 1 and its syntax message shows both
  // ESC and BEL escaped.
  const Execution run = executerCli({"run", "brute.txt", "-o", "sortie.cle"}, dossier.chemin());
  ASSERT_TRUE(run.termine);
  EXPECT_EQ(run.statut, 1);
  EXPECT_EQ(run.erreur.find('\x1B'), std::string::npos);
  EXPECT_EQ(run.erreur.find('\x07'), std::string::npos);
  EXPECT_NE(run.erreur.find("a\\x1B]0;titre\\x07"), std::string::npos) << run.erreur;
  // Escaping is only for display: the key written to the file keeps the control bytes unchanged.
  EXPECT_NE(contenu(dossier.chemin() / "sortie.cle").find("\x1B]0;titre\x07"), std::string::npos);

  const Execution sort = executerCli({"sort", "cle.cle"}, dossier.chemin());
  // Standard output here is a file, not a terminal, and the sorted key must keep every byte, so
  // its size equals the input's.
  EXPECT_EQ(sort.sortie.size(), cle.size()) << "the key written to standard output keeps every byte";
}

TEST(TerminalHostile, FullStandardOutputFailsEveryCommand) {
  DossierTemporaire dossier;
  ecrireOctets(dossier.chemin() / "cle.cle", "1,0 $ a $ Abies\r\n1,0 $ b $ Pinus\r\n");
  for (const std::vector<std::string>& a : std::vector<std::vector<std::string>>{
           {"check", "cle.cle"}, {"check", "--json", "cle.cle"}, {"sort", "cle.cle"}, {"--help"}}) {
    // /dev/full makes every write to standard output fail, including the help text, and every
    // command must end with status 2 and the full-disk message.
    const Execution r = executerCli(a, dossier.chemin(), 0, "/dev/full");
    ASSERT_TRUE(r.termine);
    EXPECT_EQ(r.statut, 2) << a[0];
    EXPECT_NE(r.erreur.find("le disque est plein"), std::string::npos) << a[0] << ": " << r.erreur;
  }
}

struct CasLigneDeCommande {
  const char* nom;
  std::vector<std::string> arguments;
  std::string message;
};

std::ostream& operator<<(std::ostream& o, const CasLigneDeCommande& c) { return o << c.nom; }

class LigneDeCommandeHostile : public testing::TestWithParam<CasLigneDeCommande> {};

TEST_P(LigneDeCommandeHostile, SaysWhatIsWrongInFrench) {
  DossierTemporaire dossier;
  ecrireOctets(dossier.chemin() / "cle.txt", petiteCle());
  // The arguments go straight to the tool; cle.txt exists so that only the wrong part of the
  // command line can be refused.
  const Execution r = executerCli(GetParam().arguments, dossier.chemin());
  ASSERT_TRUE(r.termine);
  EXPECT_EQ(r.statut, 2);
  EXPECT_NE(r.erreur.find(GetParam().message), std::string::npos) << r.erreur;
  // No English wording such as "required" may leak into the messages.
  EXPECT_EQ(r.erreur.find("required"), std::string::npos) << r.erreur;
}

// In the two UTF-8 cases the lone byte 0xE9 is not valid UTF-8, yet the expected message shows it
// as "é", so the tool must still display the wrong argument readably.
INSTANTIATE_TEST_SUITE_P(
    Arguments, LigneDeCommandeHostile,
    testing::Values(
        CasLigneDeCommande{"UnknownCommand", {"lancer", "cle.txt"}, "commande inconnue « lancer » (commandes : "},
        CasLigneDeCommande{"MissingCommand", {}, "commande manquante (commandes : "},
        CasLigneDeCommande{"OrderThatIsNotUtf8",
                           {"apply", "-e", "Remplacement simple(caf\xE9^the)", "cle.txt"},
                           "l'argument « Remplacement simple(café^the) » n'est pas un texte UTF-8 valide"},
        CasLigneDeCommande{
            "MarkerThatIsNotUtf8", {"sort", "--marker", "C\xE9", "cle.txt"}, "n'est pas un texte UTF-8 valide"}),
    [](const testing::TestParamInfo<CasLigneDeCommande>& i) { return std::string(i.param.nom); });

// ---------------------------------------------------------------------------------------------
// Input that never ends: the reading stops at its bound with the reason, in bounded memory.

TEST(EntreesSansFin, DevZeroStopsAtTheLongestLine) {
  DossierTemporaire dossier;
  const Execution r = executerCli({"run", "/dev/zero", "-o", "sortie.cle"}, dossier.chemin());
  ASSERT_TRUE(r.termine);
  EXPECT_EQ(r.statut, 2);
  EXPECT_NE(r.erreur.find("Impossible de lire le fichier « /dev/zero » : la ligne 1 est plus longue que 64 Mo"),
            std::string::npos)
      << debut(r.erreur);
  // The reading must stop with less than 512 MiB resident, so it does not grow to the reported
  // bound many times over.
  EXPECT_LT(r.memoireKo, 512L * 1024);
  // A run whose input could not be read writes no output file at all.
  EXPECT_FALSE(fs::exists(dossier.chemin() / "sortie.cle"));
}

TEST(EntreesSansFin, EndlessShortLinesOnStandardInputStopAtTheMostLines) {
  DossierTemporaire dossier;
  const char* cli = std::getenv("ARBOLYS_CLI");
  ASSERT_NE(cli, nullptr);
  const std::string erreur = (dossier.chemin() / "erreur.txt").string();
  // yes repeats "y" lines forever on the tool's standard input ("-"). Only standard error goes to
  // a file, since the key goes to sortie.cle.
  const std::string commande = "yes | '" + std::string(cli) + "' run - -o '" +
                               (dossier.chemin() / "sortie.cle").string() + "' 2> '" + erreur + "'";
  // std::system itself runs /bin/sh. The status of a pipeline is that of its last command, the
  // tool, so yes dying by SIGPIPE once the tool stops does not matter.
  const int etat = std::system(("sh -c \"" + commande + "\"").c_str());
  ASSERT_TRUE(WIFEXITED(etat));
  EXPECT_EQ(WEXITSTATUS(etat), 2);
  // 16,777,216 is 2^24 lines. Each "y" line is two bytes, so this bound is reached long before the
  // 64 MB line bound applies.
  EXPECT_NE(contenu(erreur).find("Impossible de lire le fichier « - » : le fichier a plus de 16 777 216 lignes"),
            std::string::npos)
      << contenu(erreur);
}

}  // namespace
}  // namespace arbolys
