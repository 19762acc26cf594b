<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>AccesFichiers</name>
    <message>
        <source>Ce ficher existe déjà.  L&apos;écraser ?</source>
        <translation>This file already exists. Overwrite it?</translation>
    </message>
    <message>
        <source>Le fichier « %1 » est écrit en UTF-8 : %2 caractère(s) sans équivalent dans le jeu de caractères des clés ont été remplacés par « ? ».</source>
        <translation>The file &quot;%1&quot; is written in UTF-8: %2 character(s) with no equivalent in the character set of keys were replaced by &quot;?&quot;.</translation>
    </message>
</context>
<context>
    <name>BoiteMessage</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>ControleurLancement</name>
    <message>
        <source>Mémoire insuffisante pour ce lancement : il a été abandonné. Les clés sont restées telles quelles et peuvent être enregistrées.</source>
        <translation>Not enough memory for this run: it was abandoned. The keys were left as they were and can be saved.</translation>
    </message>
</context>
<context>
    <name>LigneAffichee</name>
    <message>
        <source> … (ligne de %L1 caractères coupée à l&apos;affichage)</source>
        <translation> … (line of %L1 characters cut for display)</translation>
    </message>
</context>
<context>
    <name>ListeErreursSyntaxe</name>
    <message>
        <source>Voir toutes les erreurs</source>
        <translation>See every error</translation>
    </message>
</context>
<context>
    <name>TExporter</name>
    <message>
        <source>Clé à crochets (texte)</source>
        <translation>Bracketed key (text)</translation>
    </message>
    <message>
        <source>Clé indentée (texte)</source>
        <translation>Indented key (text)</translation>
    </message>
    <message>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message>
        <source>Page HTML interactive</source>
        <translation>Interactive HTML page</translation>
    </message>
    <message>
        <source>Document LaTeX</source>
        <translation>LaTeX document</translation>
    </message>
    <message>
        <source>Tableau KeyBase (tabulations)</source>
        <translation>KeyBase table (tabs)</translation>
    </message>
    <message>
        <source>Tableau KeyBase (CSV)</source>
        <translation>KeyBase table (CSV)</translation>
    </message>
    <message>
        <source>Texte|*.txt</source>
        <translation>Text|*.txt</translation>
    </message>
    <message>
        <source>Markdown|*.md</source>
        <translation>Markdown|*.md</translation>
    </message>
    <message>
        <source>Page HTML|*.html</source>
        <translation>HTML page|*.html</translation>
    </message>
    <message>
        <source>LaTeX|*.tex</source>
        <translation>LaTeX|*.tex</translation>
    </message>
    <message>
        <source>KeyBase|*.tsv</source>
        <translation>KeyBase|*.tsv</translation>
    </message>
    <message>
        <source>KeyBase CSV|*.csv</source>
        <translation>KeyBase CSV|*.csv</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::ApercuOrdres</name>
    <message>
        <source>Après les ordres au-dessus de l&apos;ordre choisi</source>
        <translation>After the orders above the chosen one</translation>
    </message>
    <message>
        <source>Après l&apos;ordre choisi (lignes changées en couleur)</source>
        <translation>After the chosen order (changed lines in colour)</translation>
    </message>
    <message>
        <source>Pas de clé d&apos;origine ouverte.</source>
        <translation>No source key is open.</translation>
    </message>
    <message numerus="yes">
        <source>%n ligne(s) changée(s) sur les premières lignes.</source>
        <translation>
            <numerusform>%n line changed among the first lines.</numerusform>
            <numerusform>%n lines changed among the first lines.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>arbolys::ui::Atelier</name>
    <message>
        <source>Modification</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Ouvre</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Efface tout</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Trier</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Renuméroter</source>
        <translation>Renumber</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Run</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::BarreFenetrePrincipale</name>
    <message>
        <source>Impossible de supprimer le fichier « %1 » : </source>
        <translation>Cannot delete the file &quot;%1&quot;: </translation>
    </message>
</context>
<context>
    <name>arbolys::ui::DialoguePolice</name>
    <message>
        <source>Couleur ...</source>
        <translation>Colour ...</translation>
    </message>
    <message>
        <source>Couleur</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::EditeurCle</name>
    <message>
        <source>Une ligne coupée à l&apos;affichage ne peut pas être modifiée à la main ; elle reste entière dans la clé.</source>
        <translation>A line cut for display cannot be edited by hand; it stays whole in the key.</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::EnteteEntreesSorties</name>
    <message>
        <source>%1 erreurs</source>
        <translation>%1 errors</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::FenetreAide</name>
    <message>
        <source>Aide d&apos;Arbolys</source>
        <translation>Arbolys Help</translation>
    </message>
    <message>
        <source>Le fichier d&apos;aide est introuvable : %1</source>
        <translation>The help file cannot be found: %1</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::FenetreStyles</name>
    <message>
        <source>Style de la clé</source>
        <translation>Style of the key</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Erreurs de syntaxe</source>
        <translation>Syntax errors</translation>
    </message>
    <message>
        <source>Noms atteints</source>
        <translation>Names reached</translation>
    </message>
    <message>
        <source>Défauts</source>
        <translation>Faults</translation>
    </message>
    <message>
        <source>Avant (vingt premières lignes)</source>
        <translation>Before (first twenty lines)</translation>
    </message>
    <message>
        <source>Après ce style</source>
        <translation>After this style</translation>
    </message>
    <message>
        <source>Utiliser ce style</source>
        <translation>Use this style</translation>
    </message>
    <message>
        <source>Aucun style trouvé : le dossier « styles » manque à côté du programme.</source>
        <translation>No style found: the &quot;styles&quot; folder is missing beside the program.</translation>
    </message>
    <message>
        <source>Essai de chaque style sur la clé d&apos;origine ...</source>
        <translation>Trying each style on the source key ...</translation>
    </message>
    <message>
        <source>Styles classés pour la clé d&apos;origine : le premier est le plus probable.</source>
        <translation>Styles ranked for the source key: the first is the most likely.</translation>
    </message>
    <message>
        <source>Aucun style ne lit cette clé sans erreur ; le plus proche est en tête.</source>
        <translation>No style reads this key without an error; the closest is first.</translation>
    </message>
    <message>
        <source> (premières lignes seulement)</source>
        <translation> (first lines only)</translation>
    </message>
    <message>
        <source>Lecture : %1 ; confiance %2 %</source>
        <translation>Reading: %1; confidence %2 %</translation>
    </message>
    <message>
        <source>La lecture se rompt ligne %1 : %2</source>
        <translation>The reading breaks at line %1: %2</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::ListeErreursSyntaxe</name>
    <message>
        <source>Erreurs de syntaxe</source>
        <translation>Syntax errors</translation>
    </message>
    <message numerus="yes">
        <source>%n ligne(s) avec une erreur de syntaxe</source>
        <translation>
            <numerusform>%n line with a syntax error</numerusform>
            <numerusform>%n lines with a syntax error</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>arbolys::ui::ModeleAnomalies</name>
    <message>
        <source>erreur</source>
        <translation>error</translation>
    </message>
    <message>
        <source>avertissement</source>
        <translation>warning</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::ModeleEntreesSorties</name>
    <message>
        <source>Terminé</source>
        <translation>Finished</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::ModeleErreursSyntaxe</name>
    <message>
        <source>Ligne</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::OffreStyle</name>
    <message>
        <source>Utiliser ce style</source>
        <translation>Use this style</translation>
    </message>
    <message>
        <source>Cette clé semble du style « %1 », pas de celui des ordres actuels.</source>
        <translation>This key looks like the style &quot;%1&quot;, not that of the current orders.</translation>
    </message>
    <message>
        <source>Ignorer</source>
        <translation>Dismiss</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::PageStatistiques</name>
    <message>
        <source>Liste de noms ...</source>
        <translation>List of names ...</translation>
    </message>
    <message>
        <source>Compare les noms atteints par la clé avec une liste de noms (un par ligne)</source>
        <translation>Compares the names the key reaches with a list of names (one a line)</translation>
    </message>
    <message>
        <source>Nombre de chemins qui atteignent un nom en 0, 1, 2 ... étapes</source>
        <translation>Number of paths that reach a name in 0, 1, 2 ... steps</translation>
    </message>
    <message>
        <source>Clé principale</source>
        <translation>Main key</translation>
    </message>
    <message>
        <source>Sous-clé %1</source>
        <translation>Sub-key %1</translation>
    </message>
    <message>
        <source>Liste de noms|*.txt</source>
        <translation>List of names|*.txt</translation>
    </message>
    <message>
        <source>Impossible de lire la liste de noms : %1</source>
        <translation>The list of names cannot be read: %1</translation>
    </message>
    <message>
        <source>Couverture complète : chaque nom de la liste est atteint (%1).</source>
        <translation>Complete coverage: every name of the list is reached (%1).</translation>
    </message>
    <message>
        <source>Couverture incomplète : %1 noms de la liste atteints.</source>
        <translation>Incomplete coverage: %1 names of the list reached.</translation>
    </message>
    <message>
        <source>Noms de la liste que la clé n&apos;atteint pas (%1) :</source>
        <translation>Names of the list the key never reaches (%1):</translation>
    </message>
    <message>
        <source>Noms atteints absents de la liste (%1) :</source>
        <translation>Names reached that the list lacks (%1):</translation>
    </message>
    <message>
        <source>Noms proches (%1) :</source>
        <translation>Near misses (%1):</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::PagesActions</name>
    <message>
        <source>Si la ligne ne commence pas par un chiffre</source>
        <translation>If the line does not start with a digit</translation>
    </message>
    <message>
        <source>Supprime les lignes</source>
        <translation>Delete the lines</translation>
    </message>
    <message>
        <source>Remonte les lignes</source>
        <translation>Move the lines up</translation>
    </message>
    <message>
        <source>Prends le même numéro que la ligne précédente si elle commence par :</source>
        <translation>Take the same number as the line above if it starts with:</translation>
    </message>
    <message>
        <source>Considère la ligne comme un commentaire</source>
        <translation>Consider the line a comment</translation>
    </message>
    <message>
        <source>Demander à chaque ligne</source>
        <translation>Ask at each line</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Numérotation type 1</source>
        <translation>Numbering style 1</translation>
    </message>
    <message>
        <source>Numérotation type 1.1</source>
        <translation>Numbering style 1.1</translation>
    </message>
    <message>
        <source>Numérotation type 1.a</source>
        <translation>Numbering style 1.a</translation>
    </message>
    <message>
        <source>Numérotation type A.a</source>
        <translation>Numbering style A.a</translation>
    </message>
    <message>
        <source>Numérotation type A.1</source>
        <translation>Numbering style A.1</translation>
    </message>
    <message>
        <source>Numérotation type A</source>
        <translation>Numbering style A</translation>
    </message>
    <message>
        <source>c&apos;est un renvoi ? Que faire ?</source>
        <translation>is it a reference? What to do?</translation>
    </message>
    <message>
        <source>Demande si c&apos;est un renvoi</source>
        <translation>Ask whether it is a reference</translation>
    </message>
    <message>
        <source>Ne rien faire</source>
        <translation>Do nothing</translation>
    </message>
    <message>
        <source>C&apos;est un renvoi !</source>
        <translation>It is a reference!</translation>
    </message>
    <message>
        <source>sauver</source>
        <translation>save</translation>
    </message>
    <message>
        <source>charger</source>
        <translation>load</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Si la ligne ne contient pas le texte &quot;%1&quot; et finit par un nombre, précédé d&apos;un espace.</source>
        <translation>If the line does not hold the text &quot;%1&quot; and ends with a number after a space.</translation>
    </message>
    <message>
        <source>Ajoute le carractère tabulation</source>
        <translation>Add the tab character</translation>
    </message>
    <message>
        <source>%1 — ordre « %2 »</source>
        <translation>%1 — order &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>With</translation>
    </message>
    <message>
        <source>Transforme ce caractère en tabulations</source>
        <translation>Turn this character into tabs</translation>
    </message>
    <message>
        <source>Supprime une tabulation s&apos;il y a une doubles tabulations</source>
        <translation>Removes one tab where there is a double tab</translation>
    </message>
    <message>
        <source>Remplace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>valeur numértique</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Intitulé</source>
        <translation>Heading</translation>
    </message>
    <message>
        <source>Devient</source>
        <translation>Becomes</translation>
    </message>
    <message>
        <source>Supprime le texte :</source>
        <translation>Delete the text:</translation>
    </message>
    <message>
        <source>Séparateur</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Les lignes de commentaire commencent par :</source>
        <translation>Comment lines start with:</translation>
    </message>
    <message>
        <source>A mettre en début de ligne</source>
        <translation>To put at the start of the line</translation>
    </message>
    <message>
        <source>Un renvoi est : une ligne finissant par une valeur numérique</source>
        <translation>A reference is: a line ending with a number</translation>
    </message>
    <message>
        <source>Les renvois sont normalement précédés de :</source>
        <translation>References are normally preceded by:</translation>
    </message>
    <message>
        <source>ou d&apos;une tabulation</source>
        <translation>or by a tab</translation>
    </message>
    <message>
        <source>Indice maximum de cette clé</source>
        <translation>Highest indice of this key</translation>
    </message>
    <message>
        <source>Si le texte est situé après le</source>
        <translation>If the text lies after character no.</translation>
    </message>
    <message>
        <source>° carractère avant la fin</source>
        <translation>before the end of the line</translation>
    </message>
    <message>
        <source>Si le texte commence avant le</source>
        <translation>If the text starts before character no.</translation>
    </message>
    <message>
        <source>° carractère</source>
        <translation>of the line</translation>
    </message>
    <message>
        <source>Pas d&apos;option pour cette action</source>
        <translation>No option for this action</translation>
    </message>
    <message>
        <source>Forme des étiquettes</source>
        <translation>Form of the labels</translation>
    </message>
    <message>
        <source>1. et 1&apos;. (primes)</source>
        <translation>1. and 1&apos;. (primes)</translation>
    </message>
    <message>
        <source>1a et 1b (lettres)</source>
        <translation>1a and 1b (letters)</translation>
    </message>
    <message>
        <source>1. et - (tiret pour la branche suivante)</source>
        <translation>1. and - (dash for the next lead)</translation>
    </message>
    <message>
        <source>3(1) (renvoi arrière) et -</source>
        <translation>3(1) (back-reference) and -</translation>
    </message>
    <message>
        <source>1 et 1 (numéro répété)</source>
        <translation>1 and 1 (repeated number)</translation>
    </message>
    <message>
        <source>Renvoi</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>En fin de branche (points de conduite, tabulation ou nombre)</source>
        <translation>At the end of the lead (leader dots, tab or number)</translation>
    </message>
    <message>
        <source>Pas de renvoi écrit : la branche mène au couplet qui la suit (clé indentée)</source>
        <translation>No pointer written: the lead goes to the couplet that follows it (indented key)</translation>
    </message>
    <message>
        <source>Séparateur des colonnes</source>
        <translation>Column separator</translation>
    </message>
    <message>
        <source>Guillemet des champs</source>
        <translation>Field quote</translation>
    </message>
    <message>
        <source>Une ligne par branche : de, texte, vers (en-tête et colonne de sous-clé reconnues). Une tabulation si le séparateur est vide.</source>
        <translation>One line per lead: from, text, to (header and sub-key column recognised). A tab if the separator is empty.</translation>
    </message>
    <message>
        <source>Une branche finie par « : » suivie de lignes sans numéro : ces lignes sont ses sous-couplets, deux branches à la fois, chacune finie par un nom (« 3. Genre. ») ou par « : ».</source>
        <translation>A lead ending with « : » followed by unnumbered lines: these lines are its nested couplets, two leads at a time, each ending on a name (« 3. Genus. ») or with « : ».</translation>
    </message>
    <message>
        <source>Couplets (aucun choix : trouvés par la lecture)</source>
        <translation>Couplets (no choice: found by the reading)</translation>
    </message>
    <message>
        <source>Couplets numérotés, chaque branche finie par un renvoi ou un nom</source>
        <translation>Numbered couplets, each lead ending on a reference or a name</translation>
    </message>
    <message>
        <source>Clé emboîtée : la même étiquette devant chaque branche d&apos;un groupe (A. ... A.)</source>
        <translation>Nested key: the same label before every lead of a group (A. ... A.)</translation>
    </message>
    <message>
        <source>Clé emboîtée : les branches d&apos;un groupe ont des étiquettes d&apos;une même sorte ([*], [*][*])</source>
        <translation>Nested key: the leads of a group carry labels of one kind ([*], [*][*])</translation>
    </message>
    <message>
        <source>Branches sur plusieurs lignes (aucun choix : trouvé par la lecture)</source>
        <translation>Leads over several lines (no choice: found by the reading)</translation>
    </message>
    <message>
        <source>Une ligne par branche, sauf les suites qui commencent par une minuscule</source>
        <translation>One line per lead, except run-on lines that start in lower case</translation>
    </message>
    <message>
        <source>Une branche va jusqu&apos;à sa fin, à l&apos;étiquette suivante ou à la fin d&apos;une phrase</source>
        <translation>A lead runs to its end-point, to the next label or to the end of a sentence</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::TAllerLigne</name>
    <message>
        <source>Aller à la ligne n°</source>
        <translation>Go to line no.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::TBChercher</name>
    <message>
        <source>BChercher</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Cherhcer :</source>
        <translation>Find:</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::TBarreIconePerso</name>
    <message>
        <source>Personaliser</source>
        <translation>Customise</translation>
    </message>
    <message>
        <source>Liste des menus</source>
        <translation>List of menus</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Separateur</source>
        <translation>Gap</translation>
    </message>
    <message>
        <source>Barre Verticale</source>
        <translation>Vertical bar</translation>
    </message>
    <message>
        <source>Aspect du menu</source>
        <translation>Toolbar layout</translation>
    </message>
    <message>
        <source>Enlever</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Icones</source>
        <translation>Icons</translation>
    </message>
    <message>
        <source>Aide avec raccourcis</source>
        <translation>Hints with shortcuts</translation>
    </message>
    <message>
        <source>Aide avec l&apos;aide du menu</source>
        <translation>Hints with the menu&apos;s hint</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Icône %1</source>
        <translation>Icon %1</translation>
    </message>
    <message>
        <source>Vide</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::TCleBase</name>
    <message>
        <source>Clé de base</source>
        <translation>Source key</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::TCleTransformee</name>
    <message>
        <source>Clé transformée</source>
        <translation>Transformed key</translation>
    </message>
    <message>
        <source>Indice : </source>
        <translation>Indice: </translation>
    </message>
    <message>
        <source>Texte</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>destination</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Revient au couplet d&apos;avant (touche Retour arrière)</source>
        <translation>Goes back to the previous couplet (Backspace key)</translation>
    </message>
    <message>
        <source>Recommencer</source>
        <translation>Start again</translation>
    </message>
    <message>
        <source>Chemin parcouru</source>
        <translation>Path so far</translation>
    </message>
    <message>
        <source>vers le couplet %1</source>
        <translation>to couplet %1</translation>
    </message>
    <message>
        <source>vers la sous-clé %1</source>
        <translation>to sub-key %1</translation>
    </message>
    <message>
        <source>nom absent</source>
        <translation>no name given</translation>
    </message>
    <message>
        <source>nom : %1</source>
        <translation>name: %1</translation>
    </message>
    <message>
        <source>vers %1, introuvable</source>
        <translation>to %1, which does not exist</translation>
    </message>
    <message>
        <source>Aucun couplet à parcourir.</source>
        <translation>No couplet to walk through.</translation>
    </message>
    <message>
        <source>Fin du chemin : la ligne ne donne pas de nom.</source>
        <translation>End of the path: the line gives no name.</translation>
    </message>
    <message numerus="yes">
        <source>Nom atteint : %1 (%n choix)</source>
        <translation>
            <numerusform>Name reached: %1 (%n choice)</numerusform>
            <numerusform>Name reached: %1 (%n choices)</numerusform>
        </translation>
    </message>
    <message>
        <source>Couplet %1 : choisir une branche (clic, Entrée ou son numéro)</source>
        <translation>Couplet %1: choose a lead (click, Enter or its number)</translation>
    </message>
    <message>
        <source>Couplet %1 de la sous-clé %2 : choisir une branche (clic, Entrée ou son numéro)</source>
        <translation>Couplet %1 of sub-key %2: choose a lead (click, Enter or its number)</translation>
    </message>
    <message>
        <source>Nom atteint</source>
        <translation>Name reached</translation>
    </message>
    <message numerus="yes">
        <source>%n nom(s) encore possible(s)</source>
        <translation>
            <numerusform>%n name still possible</numerusform>
            <numerusform>%n names still possible</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>arbolys::ui::TErreur</name>
    <message>
        <source>Erreur probable sur ligne ...</source>
        <translation>Probable error on line ...</translation>
    </message>
    <message>
        <source>Cette ligne comporte peut être une erreur pour le renvois, merci de la corriger si besoin</source>
        <translation>This line may hold an error in its reference; please correct it if needed</translation>
    </message>
    <message>
        <source>Corriger</source>
        <translation>Correct</translation>
    </message>
    <message>
        <source>Abandonner</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Abandon total</source>
        <translation>Stop asking</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::TExporter</name>
    <message>
        <source>Exporter la clé transformée</source>
        <translation>Export the transformed key</translation>
    </message>
    <message>
        <source>1. … puis – …</source>
        <translation>1. … then – …</translation>
    </message>
    <message>
        <source>1a. … puis 1b. …</source>
        <translation>1a. … then 1b. …</translation>
    </message>
    <message>
        <source>1. … puis 1&apos;. …</source>
        <translation>1. … then 1&apos;. …</translation>
    </message>
    <message>
        <source>Numéro du couplet d&apos;où l&apos;on vient : 3(1)</source>
        <translation>Number of the previous couplet in brackets: 3(1)</translation>
    </message>
    <message>
        <source>Titre du document (facultatif)</source>
        <translation>Document title (optional)</translation>
    </message>
    <message>
        <source>Format :</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Branches :</source>
        <translation>Leads:</translation>
    </message>
    <message>
        <source>Titre :</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Celle de la clé</source>
        <translation>The key&apos;s own</translation>
    </message>
    <message>
        <source>En français</source>
        <translation>In French</translation>
    </message>
    <message>
        <source>En anglais</source>
        <translation>In English</translation>
    </message>
    <message>
        <source>Sans coupure</source>
        <translation>No wrapping</translation>
    </message>
    <message>
        <source> caractères</source>
        <translation> characters</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Largeur :</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>Exporter ...</source>
        <translation>Export ...</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::TExtraction</name>
    <message>
        <source>Extraction de arbolys</source>
        <translation>Arbolys extraction</translation>
    </message>
    <message>
        <source>Mise à jour</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Liste des noms</source>
        <translation>List of names</translation>
    </message>
    <message>
        <source>erreurs</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>Sous clés</source>
        <translation>Sub-keys</translation>
    </message>
    <message>
        <source>Chronologie</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Commentaires </source>
        <translation>Comments </translation>
    </message>
    <message>
        <source>Lignes prises en compte</source>
        <translation>Lines taken into account</translation>
    </message>
    <message>
        <source>Titre complet</source>
        <translation>Full titles</translation>
    </message>
    <message>
        <source>Arbre</source>
        <translation>Tree</translation>
    </message>
    <message>
        <source>entrées / sorties</source>
        <translation>entries / exits</translation>
    </message>
    <message>
        <source>Clé complète</source>
        <translation>Whole key</translation>
    </message>
    <message>
        <source>Extrait de la clé :</source>
        <translation>Key extract:</translation>
    </message>
    <message>
        <source>Extrait de la clé</source>
        <translation>Key extract</translation>
    </message>
    <message>
        <source>Anomalies</source>
        <translation>Anomalies</translation>
    </message>
    <message>
        <source>Aucune anomalie</source>
        <translation>No anomaly</translation>
    </message>
    <message numerus="yes">
        <source>%n anomalie(s)</source>
        <translation>
            <numerusform>%n anomaly</numerusform>
            <numerusform>%n anomalies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, dont %n erreur(s)</source>
        <translation>
            <numerusform>, %n of them an error</numerusform>
            <numerusform>, %n of them errors</numerusform>
        </translation>
    </message>
    <message>
        <source>Statistiques</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>L&apos;arbre est vide : le plus grand numéro de cette sous-clé (%1) dépasse le maximum de l&apos;ordre « Les renvois » (%2), qui ne peut dépasser %3.</source>
        <translation>The tree is empty: the largest number of this sub-key (%1) is above the maximum of the order “Les renvois” (%2), which cannot go beyond %3.</translation>
    </message>
    <message>
        <source>L&apos;arbre est vide : le plus grand numéro de cette sous-clé (%1) dépasse le maximum de l&apos;ordre « Les renvois » (%2).</source>
        <translation>The tree is empty: the largest number of this sub-key (%1) is above the maximum of the order “Les renvois” (%2).</translation>
    </message>
    <message>
        <source>Porter le maximum à %1</source>
        <translation>Raise the maximum to %1</translation>
    </message>
    <message>
        <source>Cette analyse ne correspond plus à la clé transformée, qui a changé depuis. « Mise à jour » la refait.</source>
        <translation>This analysis no longer matches the transformed key, which has changed since. “Update” makes it again.</translation>
    </message>
    <message>
        <source>%1 (périmée)</source>
        <translation>%1 (out of date)</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::TForm1</name>
    <message>
        <source>Efface tout</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Efface tout (les deux clés)</source>
        <translation>Clears everything (both keys)</translation>
    </message>
    <message>
        <source>Ouvre</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Efface tout et ouvre une nouvelle clé d&apos;origine</source>
        <translation>Clears everything and opens a new source key</translation>
    </message>
    <message>
        <source>Sauve sous ...</source>
        <translation>Save as ...</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copier depuis la clé d&apos;origine</source>
        <translation>Copy from the source key</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Colle dans la clé d&apos;origine</source>
        <translation>Pastes into the source key</translation>
    </message>
    <message>
        <source>Chercher</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Cherche dans la clé d&apos;origine</source>
        <translation>Searches the source key</translation>
    </message>
    <message>
        <source>Remplacer ... par ...</source>
        <translation>Replace ... with ...</translation>
    </message>
    <message>
        <source>Cherche et remplace dans la clé d&apos;origine</source>
        <translation>Finds and replaces in the source key</translation>
    </message>
    <message>
        <source>Aller à la ligne ...</source>
        <translation>Go to line ...</translation>
    </message>
    <message>
        <source>Aller à la ligne n°... de la clé d&apos;origine</source>
        <translation>Go to line no. ... of the source key</translation>
    </message>
    <message>
        <source>Visualise</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Visualise la clé d&apos;origine en pleine écran</source>
        <translation>Shows the source key full screen</translation>
    </message>
    <message>
        <source>Police</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Change la police de la clé d&apos;origine</source>
        <translation>Changes the font of the source key</translation>
    </message>
    <message>
        <source>Enregistrer sous ...</source>
        <translation>Save as ...</translation>
    </message>
    <message>
        <source>Sauve la clé transformée</source>
        <translation>Saves the transformed key</translation>
    </message>
    <message>
        <source>Copier depuis la clé transformée</source>
        <translation>Copy from the transformed key</translation>
    </message>
    <message>
        <source>Cherche dans la clé transformée</source>
        <translation>Searches the transformed key</translation>
    </message>
    <message>
        <source>Aller à la ligne n°... de la clé transformée</source>
        <translation>Go to line no. ... of the transformed key</translation>
    </message>
    <message>
        <source>Visualiser</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Visualise la clé transformée en pleine écran</source>
        <translation>Shows the transformed key full screen</translation>
    </message>
    <message>
        <source>Extraire</source>
        <translation>Extract</translation>
    </message>
    <message>
        <source>Réalise une extraction, vérification de la clé transformée</source>
        <translation>Runs an extraction: checks the transformed key</translation>
    </message>
    <message>
        <source>Trier</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Tri la clé transformée par ordre croissant</source>
        <translation>Sorts the transformed key in ascending order</translation>
    </message>
    <message>
        <source>Change la police de la clé transformée</source>
        <translation>Changes the font of the transformed key</translation>
    </message>
    <message>
        <source>Lancer</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Lance les transformations</source>
        <translation>Runs the transformations</translation>
    </message>
    <message>
        <source>Mode expert</source>
        <translation>Expert mode</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Charge une configuration</source>
        <translation>Loads a configuration</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Sauvarge la configuration</source>
        <translation>Saves the configuration</translation>
    </message>
    <message>
        <source>Présentation</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Verticale</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Présentation des clés verticalement</source>
        <translation>Shows the keys side by side, as columns</translation>
    </message>
    <message>
        <source>Horizontale</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Présentation des clés horizontalement</source>
        <translation>Shows the keys one above the other</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Aide sur le programme</source>
        <translation>Help on the program</translation>
    </message>
    <message>
        <source>A propos ...</source>
        <translation>About ...</translation>
    </message>
    <message>
        <source>Paramétrer la barre d&apos;icones</source>
        <translation>Customise the toolbar</translation>
    </message>
    <message>
        <source>Barre d&apos;icones Initiale</source>
        <translation>Initial toolbar</translation>
    </message>
    <message>
        <source>Ouvrir le fichier &quot;recherche d&apos;erreurs&quot;</source>
        <translation>Open the &quot;error search&quot; file</translation>
    </message>
    <message>
        <source>Le choix de la langue ne peut pas être enregistré dans %1.</source>
        <translation>The language choice cannot be saved in %1.</translation>
    </message>
    <message>
        <source>Mettre comme commentaire</source>
        <translation>Make comment</translation>
    </message>
    <message>
        <source>Met les lignes sélectionnées en commentaire</source>
        <translation>Turns the selected lines into comments</translation>
    </message>
    <message>
        <source>Historique des transformations</source>
        <translation>Transformation history</translation>
    </message>
    <message>
        <source>Suivi de toutes les transformations</source>
        <translation>Record of every transformation</translation>
    </message>
    <message>
        <source>Visualiser paramètrage</source>
        <translation>Show settings</translation>
    </message>
    <message>
        <source>Visualise ou masque la zone de paramètrage</source>
        <translation>Shows or hides the settings area</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Les ordres</source>
        <translation>Orders</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Effacer tout</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Pédéfinit</source>
        <translation>Predefined</translation>
    </message>
    <message>
        <source>couleurs</source>
        <translation>colours</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Ligne avec résultat</source>
        <translation>Line with a result</translation>
    </message>
    <message>
        <source>Ligne vers sous clé</source>
        <translation>Line to a sub-key</translation>
    </message>
    <message>
        <source>Début sous clé</source>
        <translation>Start of a sub-key</translation>
    </message>
    <message>
        <source>Ligne vers autre ligne</source>
        <translation>Line to another line</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>Overall</translation>
    </message>
    <message>
        <source>Ponctuel</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Ligne : %1</source>
        <translation>Line: %1</translation>
    </message>
    <message>
        <source>Enregistrer les modifications ?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Ligne : %1  à la ligne : %2</source>
        <translation>Lines %1 to %2</translation>
    </message>
    <message>
        <source>sauvé</source>
        <translation>saved</translation>
    </message>
    <message>
        <source>Vous ne devez plus avoir d&apos;erreur de syntaxe pour accéder à cette boite de dialogue</source>
        <translation>Correct every syntax error before opening this dialog</translation>
    </message>
    <message>
        <source>Fichier texte|*.txt</source>
        <translation>Text file|*.txt</translation>
    </message>
    <message>
        <source>Clé de détermination|*.cle</source>
        <translation>Identification key|*.cle</translation>
    </message>
    <message>
        <source>Configuration|*.cfg</source>
        <translation>Configuration|*.cfg</translation>
    </message>
    <message>
        <source>configuration|*.cfg</source>
        <translation>configuration|*.cfg</translation>
    </message>
    <message>
        <source>&amp;Clé d&apos;origine</source>
        <translation>&amp;Source key</translation>
    </message>
    <message>
        <source>C&amp;lé transformée</source>
        <translation>T&amp;ransformed key</translation>
    </message>
    <message>
        <source>&amp;Transformation</source>
        <translation>&amp;Transformation</translation>
    </message>
    <message>
        <source>&amp;Paramètres</source>
        <translation>S&amp;ettings</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Renuméroter</source>
        <translation>Renumber</translation>
    </message>
    <message>
        <source>Numérote les couplets dans l&apos;ordre de lecture et réécrit les renvois</source>
        <translation>Numbers the couplets in reading order and rewrites the pointers</translation>
    </message>
    <message>
        <source>Exporter ...</source>
        <translation>Export ...</translation>
    </message>
    <message>
        <source>Écrit la clé pour la publier ou l&apos;échanger : texte, Markdown, page HTML, LaTeX, KeyBase</source>
        <translation>Writes the key to publish or exchange it: text, Markdown, HTML page, LaTeX, KeyBase</translation>
    </message>
    <message>
        <source>Ouvrir dans le navigateur</source>
        <translation>Open in the browser</translation>
    </message>
    <message>
        <source>Ouvre la dernière page HTML exportée</source>
        <translation>Opens the last exported HTML page</translation>
    </message>
    <message>
        <source>Corrigez les erreurs de syntaxe avant d&apos;exporter la clé.</source>
        <translation>Correct the syntax errors before exporting the key.</translation>
    </message>
    <message>
        <source>La page est écrite. L&apos;ouvrir dans le navigateur ?</source>
        <translation>The page is written. Open it in the browser?</translation>
    </message>
    <message>
        <source>Style de la clé ...</source>
        <translation>Style of the key ...</translation>
    </message>
    <message>
        <source>Classe les styles de clé de la bibliothèque pour la clé d&apos;origine</source>
        <translation>Ranks the library&apos;s key styles for the source key</translation>
    </message>
    <message>
        <source>Exporter l&apos;arbre ...</source>
        <translation>Export the tree ...</translation>
    </message>
    <message>
        <source>Écrit l&apos;arbre de la clé : dessin SVG (.svg) ou Newick (.nwk)</source>
        <translation>Writes the key&apos;s tree: an SVG drawing (.svg) or Newick (.nwk)</translation>
    </message>
    <message>
        <source>Arbre (SVG, Newick)|*.svg *.nwk</source>
        <translation>Tree (SVG, Newick)|*.svg *.nwk</translation>
    </message>
    <message>
        <source>Clé (texte ou clé transformée)|*.txt *.cle|Tous les fichiers|*</source>
        <translation>Key (text or transformed key)|*.txt *.cle|All files|*</translation>
    </message>
    <message>
        <source>Clé de détermination|*.cle|Tous les fichiers|*</source>
        <translation>Identification key|*.cle|All files|*</translation>
    </message>
    <message>
        <source>« %1 » est une clé transformée enregistrée.

Oui : l&apos;ouvrir comme clé transformée, pour reprendre le travail.
Non : l&apos;ouvrir comme clé d&apos;origine.</source>
        <translation>“%1” is a saved transformed key.

Yes: open it as the transformed key, to resume the work.
No: open it as a source key.</translation>
    </message>
    <message>
        <source>Ouvrir ...</source>
        <translation>Open ...</translation>
    </message>
    <message>
        <source>Ouvre une clé transformée enregistrée (.cle) pour reprendre le travail</source>
        <translation>Opens a saved transformed key (.cle) to resume the work</translation>
    </message>
    <message>
        <source>É&amp;dition</source>
        <translation>Ed&amp;it</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Annuler : %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>Rétablir : %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message numerus="yes">
        <source>Clé triée : %n ligne(s)</source>
        <translation>
            <numerusform>Key sorted: %n line</numerusform>
            <numerusform>Key sorted: %n lines</numerusform>
        </translation>
    </message>
    <message>
        <source>Clé déjà dans l&apos;ordre : rien à trier</source>
        <translation>Key already in order: nothing to sort</translation>
    </message>
    <message numerus="yes">
        <source>%n couplet(s) renuméroté(s)</source>
        <translation>
            <numerusform>%n couplet renumbered</numerusform>
            <numerusform>%n couplets renumbered</numerusform>
        </translation>
    </message>
    <message>
        <source>Clé écrite : %1</source>
        <translation>Key written: %1</translation>
    </message>
    <message>
        <source>Enregistre la clé transformée dans son fichier</source>
        <translation>Saves the transformed key to its file</translation>
    </message>
    <message>
        <source>Chercher le suivant</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Aucun programme n&apos;a pu ouvrir le fichier (pas de navigateur ni de lanceur de documents) :
%1</source>
        <translation>No program could open the file (no browser nor document launcher):
%1</translation>
    </message>
    <message>
        <source>Copier le chemin</source>
        <translation>Copy the path</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::THistorique</name>
    <message>
        <source>Historique des modifications</source>
        <translation>History of changes</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::TRemplacerPar</name>
    <message>
        <source>Remplacer ... par ...</source>
        <translation>Replace ... with ...</translation>
    </message>
    <message>
        <source>Remplace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>With</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::TRetourLigne</name>
    <message>
        <source>Que faire ?</source>
        <translation>What to do?</translation>
    </message>
    <message>
        <source>Que faire de cette ligne (ligne bleue)</source>
        <translation>What to do with this line (blue line)</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Remonter</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Même nurméro que précédent</source>
        <translation>Same number as above</translation>
    </message>
    <message>
        <source>Remarque</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Conserver après sélection</source>
        <translation>Keep after choosing</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::Tactions</name>
    <message>
        <source>Corrections</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Supprime ...</source>
        <translation>Remove ...</translation>
    </message>
    <message>
        <source>Remplacer ... par ...</source>
        <translation>Replace ... with ...</translation>
    </message>
    <message>
        <source>Numérotation &amp; paramètres</source>
        <translation>Numbering &amp; settings</translation>
    </message>
    <message>
        <source>Gestions</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Le choix n&apos;est pas valide</source>
        <translation>The choice is not valid</translation>
    </message>
    <message>
        <source>Ajoute cette action</source>
        <translation>Add this action</translation>
    </message>
    <message>
        <source>Insert cette action</source>
        <translation>Insert this action</translation>
    </message>
    <message>
        <source>Corrige l&apos;action</source>
        <translation>Correct the action</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Au début de la liste</source>
        <translation>To the start of the list</translation>
    </message>
    <message>
        <source>Monter</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Descendre</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>A la fin de la liste</source>
        <translation>To the end of the list</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Aperçu &gt;&gt;</source>
        <translation>Preview &gt;&gt;</translation>
    </message>
    <message>
        <source>Clés publiées</source>
        <translation>Published keys</translation>
    </message>
    <message>
        <source>Aperçu &lt;&lt;</source>
        <translation>Preview &lt;&lt;</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::Tpropos</name>
    <message>
        <source>A propos</source>
        <translation>About</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dichotomie</source>
        <translation>Dichotomy</translation>
    </message>
</context>
<context>
    <name>arbolys::ui::VueDocument</name>
    <message>
        <source>Modification</source>
        <translation>Edit</translation>
    </message>
</context>
</TS>
