<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the four numbers under the selection.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>%1 by %1 numbers; the four selected turn together</source>
        <translation>%1 sur %1 nombres&#xa0;; les quatre sélectionnés tournent ensemble</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>%1 by %1 game. %2</source>
        <translation>Partie %1 × %1. %2</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Dernière commande</translation>
    </message>
    <message>
        <source>Selection at row %1, column %2: %3.</source>
        <translation>Sélection en ligne %1, colonne %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Turned counter-clockwise. %1</source>
        <translation>Tourné dans le sens inverse des aiguilles d’une montre. %1</translation>
    </message>
    <message>
        <source>Turned clockwise. %1</source>
        <translation>Tourné dans le sens des aiguilles d’une montre. %1</translation>
    </message>
    <message>
        <source>Took back a clockwise turn. %1</source>
        <translation>Rotation dans le sens des aiguilles d’une montre annulée. %1</translation>
    </message>
    <message>
        <source>Took back a counter-clockwise turn. %1</source>
        <translation>Rotation dans le sens inverse des aiguilles d’une montre annulée. %1</translation>
    </message>
    <message>
        <source>Turned counter-clockwise again. %1</source>
        <translation>De nouveau tourné dans le sens inverse des aiguilles d’une montre. %1</translation>
    </message>
    <message>
        <source>Turned clockwise again. %1</source>
        <translation>De nouveau tourné dans le sens des aiguilles d’une montre. %1</translation>
    </message>
    <message>
        <source>Hint: turned counter-clockwise. %1</source>
        <translation>Indice&#xa0;: tourné dans le sens inverse des aiguilles d’une montre. %1</translation>
    </message>
    <message>
        <source>Hint: turned clockwise. %1</source>
        <translation>Indice&#xa0;: tourné dans le sens des aiguilles d’une montre. %1</translation>
    </message>
    <message>
        <source>Back to the start, 0 moves. %1</source>
        <translation>Retour au début, 0 coup. %1</translation>
    </message>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>Jusqu’à la dernière rotation, %n coup. %1</numerusform>
            <numerusform>Jusqu’à la dernière rotation, %n coups. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New %1 by %1 game. %2</source>
        <translation>Nouvelle partie %1 × %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Résolu en %n coup.</numerusform>
            <numerusform>Résolu en %n coups.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the board.</source>
        <translation>Plateau copié.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Enregistré dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 ouvert&#xa0;: %2 × %2, %n coup. %3</numerusform>
            <numerusform>%1 ouvert&#xa0;: %2 × %2, %n coups. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Rien à annuler.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Rien à rétablir.</translation>
    </message>
    <message>
        <source>The board is already solved.</source>
        <extracomment>After H, the hint key, on a board already in order.</extracomment>
        <translation>Le plateau est déjà résolu.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <extracomment>A tile whose top points right: its number, then this.</extracomment>
        <translation>%1, tourné à droite</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, à l’envers</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, tourné à gauche</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the %3 by %3 selected turn together</source>
        <translation>%1 sur %2 nombres&#xa0;; les %3 sur %3 sélectionnés tournent ensemble</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the four selected turn together</source>
        <translation>%1 sur %2 nombres&#xa0;; les quatre sélectionnés tournent ensemble</translation>
    </message>
    <message>
        <source>%1 game. %2</source>
        <translation>Partie %1. %2</translation>
    </message>
    <message>
        <source>New %1 game. %2</source>
        <translation>Nouvelle partie %1. %2</translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>After &quot;Solved in 14 moves.&quot;: the fewest turns that solve the game.</extracomment>
        <translation>Le moins possible&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 ouvert&#xa0;: %2, %n coup. %3</numerusform>
            <numerusform>%1 ouvert&#xa0;: %2, %n coups. %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>New best results for %1 by %1: fewest moves and shortest time.</source>
        <translation>Nouveaux records en %1 × %1&#xa0;: le moins de coups et le temps le plus court.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: fewest moves.</source>
        <translation>Nouveau record en %1 × %1&#xa0;: le moins de coups.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: shortest time.</source>
        <translation>Nouveau record en %1 × %1&#xa0;: le temps le plus court.</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Moins de coups</translation>
    </message>
    <message>
        <source>Set on</source>
        <extracomment>The column of the dates on which the best result beside it was set: a short heading such as &quot;Date&quot;.</extracomment>
        <translation>Établi le</translation>
    </message>
    <message>
        <source>Shortest time</source>
        <translation>Temps le plus court</translation>
    </message>
    <message>
        <source>Games solved</source>
        <translation>Parties résolues</translation>
    </message>
    <message>
        <source>%1 by %1</source>
        <extracomment>A board size in the table&apos;s row header.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucun pour l’instant</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nouveau)</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Nouveaux records en %1&#xa0;: le moins de coups et le temps le plus court.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Nouveau record en %1&#xa0;: le moins de coups.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Nouveau record en %1&#xa0;: le temps le plus court.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves of a game, and beside them the fewest possible in that game.</extracomment>
        <translation>%1 (par %2)</translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message>
        <source>the board is empty</source>
        <translation>le plateau est vide</translation>
    </message>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>le plateau est trop long (%n caractère)</numerusform>
            <numerusform>le plateau est trop long (%n caractères)</numerusform>
        </translation>
    </message>
    <message>
        <source>no size: a board starts with its size and a colon, as in 3:</source>
        <translation>pas de taille&#xa0;: un plateau commence par sa taille et deux-points, comme dans 3:</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is not a number</source>
        <translation>la taille «&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>the size %1 is not from %2 to %3</source>
        <translation>la taille %1 n’est pas comprise entre %2 et %3</translation>
    </message>
    <message>
        <source>a number is missing at place %1</source>
        <extracomment>The place of a number in the board&apos;s list, counted from 1.</extracomment>
        <translation>il manque un nombre en position %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>il faut %n nombre, pas %1</numerusform>
            <numerusform>il faut %n nombres, pas %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is not from 1 to %2</source>
        <translation>le nombre %1 n’est pas compris entre 1 et %2</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>le nombre %1 apparaît deux fois</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in u, r, d or l, where its top points</source>
        <extracomment>u, r, d and l are the letters of the file&apos;s form: keep them.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne finit pas par u, r, d ou l, là où pointe son haut</translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>la ligne %1 apparaît plus de %n fois</numerusform>
            <numerusform>la ligne %1 apparaît plus de %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>no turns of this game can order this board</source>
        <translation>aucune rotation de ce jeu ne peut remettre ce plateau en ordre</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>bad board &apos;%1&apos;: %2</source>
        <translation>plateau invalide «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write the turns to standard output</source>
        <translation>impossible d’écrire les rotations sur la sortie standard</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>option &apos;--solve&apos; needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1</source>
        <translation>l’option «&#xa0;--solve&#xa0;» demande un plateau, comme dans --solve 3:9,8,7,6,5,4,3,2,1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot open a display; start it from a graphical session (X11 or Wayland)</source>
        <translation>impossible d’ouvrir un écran&#xa0;; lance le jeu depuis une session graphique (X11 ou Wayland)</translation>
    </message>
    <message>
        <source>option takes no value &apos;%1&apos;</source>
        <translation>l’option «&#xa0;%1&#xa0;» ne prend pas de valeur</translation>
    </message>
    <message>
        <source>option needs a number &apos;%1&apos;</source>
        <translation>l’option «&#xa0;%1&#xa0;» demande un nombre</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>l’option «&#xa0;--%1&#xa0;» demande un nombre entier de 1 à %2, pas «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>options &apos;--optimal&apos; and &apos;--effort&apos; do not go together</source>
        <translation>les options «&#xa0;--optimal&#xa0;» et «&#xa0;--effort&#xa0;» ne vont pas ensemble</translation>
    </message>
    <message>
        <source>--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only</source>
        <translation>--optimal ne prouve le plus court chemin que sur les plateaux 3 × 3 et 4 × 4</translation>
    </message>
    <message>
        <source>License MIT (Expat): you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licence MIT (Expat)&#xa0;: tu es libre de le modifier et de le redistribuer.
Il n’y a AUCUNE GARANTIE, dans la mesure permise par la loi.</translation>
    </message>
    <message>
        <source>Usage: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-option...]</source>
        <extracomment>Printed before the help and after a refused argument: keep it within 80 columns, the options as they are.</extracomment>
        <translation>Usage&#xa0;: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [option-Qt...]</translation>
    </message>
    <message>
        <source>Quillamor, a number-rotation puzzle: turn the four numbers under a 2 x 2
frame until the board shows 1, 2, 3, ... row by row.

      --help         display this help and exit
      --version      output version information and exit
      --solve BOARD  print the turns that order BOARD and exit.
                     BOARD is N:a,b,c,... with the N x N numbers row by row,
                     N from 3 to 9, as in 3:9,8,7,6,5,4,3,2,1. One line a turn,
                     ROW COL cw or ROW COL ccw: the frame&apos;s top-left cell,
                     counted from 1 1, and the way the numbers go round.
                     No display is needed; a bad board is named on standard
                     error, status 2.
      --solve --optimal BOARD
                     a shortest way, proven; 3 x 3 and 4 x 4 only
      --solve --effort K [--threads T] BOARD
                     the shortest way found looking at about K boards;
                     the same K, the same turns, at any T (default: every core)
  BOARD              start the game on BOARD, a game&apos;s ID in the same form,
                     N from 3 to 5
  FILE               go on with the game saved in FILE (NAME.quillamor)
                     A bad board or file is named on standard error, status 2,
                     before any window opens.

The options of every Qt program, such as -platform NAME and -display DISPLAY,
are accepted too. The game takes no other arguments.
Keys: arrows move the frame, &apos;,&apos; and &apos;.&apos; turn it (or a left and a right
click on the board), H a hint, Ctrl+Z undo, Ctrl+Y redo, Ctrl+Home and
Ctrl+End the start and the last turn, Alt+3/4/5 a new game, Ctrl+C copies
the board, Ctrl+V starts the game copied, Ctrl+S saves, Ctrl+O opens,
F1 the rules, Escape minimises, Ctrl+Q quits. See quillamor(6).
</source>
        <extracomment>The help of quillamor --help: keep every line within 80 columns (a Chinese or Japanese character counts two) and the options&apos; column. The board is solved when its numbers stand in order, 1, 2, 3, ... row by row from the top-left cell: say that as your language would, not word for word.</extracomment>
        <translation>Quillamor, un casse-tête de rotation de nombres&#xa0;: tourne les quatre nombres
sous un cadre de 2 × 2 jusqu’à ce que le plateau affiche 1, 2, 3, ... ligne
par ligne.

      --help         afficher cette aide et quitter
      --version      afficher la version et quitter
      --solve BOARD  afficher les rotations qui ordonnent BOARD et quitter&#xa0;;
                     aucun écran requis. BOARD s’écrit N:a,b,c,... avec les
                     N × N nombres ligne par ligne, N de 3 à 9, comme dans
                     3:9,8,7,6,5,4,3,2,1. Une ligne par rotation, ROW COL cw
                     ou ROW COL ccw&#xa0;: la case en haut à gauche du cadre,
                     comptée depuis 1 1, et le sens où tournent les nombres.
                     Un plateau invalide est signalé sur la sortie d’erreur,
                     code 2.
      --solve --optimal BOARD
                     un plus court chemin, prouvé&#xa0;; 3 × 3 et 4 × 4 seulement
      --solve --effort K [--threads T] BOARD
                     le plus court chemin trouvé en examinant environ
                     K plateaux&#xa0;; même K, mêmes rotations, quel que soit T
                     (par défaut&#xa0;: tous les cœurs)
  BOARD              commencer la partie sur BOARD, l’identifiant d’une
                     partie sous la même forme, N de 3 à 5
  FILE               reprendre la partie enregistrée dans FILE (NOM.quillamor)
                     Un plateau ou un fichier invalide est signalé sur la
                     sortie d’erreur, code 2, avant l’ouverture de la fenêtre.

Les options de tout programme Qt, comme -platform NOM et -display ÉCRAN, sont
aussi acceptées. Le jeu ne prend aucun autre argument.
Touches&#xa0;: les flèches déplacent le cadre, &apos;,&apos; et &apos;.&apos; le tournent (ou un clic
gauche et un clic droit sur le plateau), H un indice, Ctrl+Z annuler, Ctrl+Y
rétablir, Ctrl+Début et Ctrl+Fin le début et la dernière rotation, Alt+3/4/5
une nouvelle partie, Ctrl+C copie le plateau, Ctrl+V lance la partie copiée,
Ctrl+S enregistre, Ctrl+O ouvre, F1 les règles, Échap réduit la fenêtre,
Ctrl+Q quitte. Voir quillamor(6).
</translation>
    </message>
    <message>
        <source>option &apos;--threads&apos; goes only with &apos;--effort&apos;</source>
        <translation>l’option « --threads » ne va qu’avec « --effort »</translation>
    </message>
    <message>
        <source>%1% of the work, shortest so far %2 turns, %3 s</source>
        <extracomment>A long search&apos;s progress line, rewritten in place on the terminal: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.</extracomment>
        <translation>%1&#xa0;% du travail, plus court chemin jusqu’ici %2 rotations, %3&#xa0;s</translation>
    </message>
    <message>
        <source>%1% of the work, %2 s</source>
        <extracomment>A long search&apos;s progress line before it has found a way: %1 is a percentage, %2 whole seconds. Keep it short.</extracomment>
        <translation>%1&#xa0;% du travail, %2&#xa0;s</translation>
    </message>
    <message>
        <source>no way shorter than %1 turns, %2 s</source>
        <extracomment>The progress line of a proof, rewritten in place on the terminal: every way shorter than %1 turns has been ruled out; %2 is whole seconds.</extracomment>
        <translation>aucun chemin plus court que %1 rotations, %2&#xa0;s</translation>
    </message>
    <message>
        <source>Other games: PARAMS is WxH, width and height from 2 to 9, then bN, a block of
N x N (2 unless given), o, tiles that face a way, r, rows only, and mK, a
shuffle of K random turns, in that order, as in 5x5b3, 3x3o or 4x4m6.
  PARAMS             start a new game of PARAMS
      --generate N PARAMS
                     print N new game IDs of PARAMS, one a line
  PARAMS:a,b,c,...   such a game&apos;s ID, for --solve and to start it: the numbers
                     row by row (with r, the rows), each followed with o by
                     u, r, d or l, where its top points. --optimal proves the
                     shortest way where a search can within its budget.
</source>
        <extracomment>Printed after the help: keep every line within 80 columns and the options&apos; column; PARAMS, bN, o, r, mK and u, r, d, l are the game&apos;s own letters.</extracomment>
        <translation>Autres parties&#xa0;: PARAMS s’écrit WxH, largeur W et hauteur H de 2 à 9, puis
bN, un bloc de N × N (2 par défaut), o, des tuiles orientées, r, les lignes
seulement, et mK, un mélange de K rotations au hasard, dans cet ordre, comme
dans 5x5b3, 3x3o ou 4x4m6.
  PARAMS             commencer une nouvelle partie de PARAMS
      --generate N PARAMS
                     afficher N nouveaux identifiants de partie de PARAMS, un
                     par ligne
  PARAMS:a,b,c,...   l’identifiant d’une telle partie, pour --solve et pour la
                     commencer&#xa0;: les nombres ligne par ligne (avec r, les
                     lignes), chacun suivi avec o de u, r, d ou l, là où pointe
                     son haut. --optimal prouve le plus court chemin là où une
                     recherche le peut dans son budget.
</translation>
    </message>
    <message>
        <source>--optimal finds no proof of a shortest way within its budget</source>
        <translation>--optimal ne trouve pas de preuve d’un plus court chemin dans son budget</translation>
    </message>
    <message>
        <source>bad game &apos;%1&apos;: %2</source>
        <translation>partie invalide «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of games and a game, as in --generate 10 4x4o</source>
        <translation>l’option «&#xa0;--generate&#xa0;» demande un nombre de parties et une partie, comme dans --generate 10 4x4o</translation>
    </message>
    <message>
        <source>the number of games &apos;%1&apos; is not from 1 to %2</source>
        <translation>le nombre de parties «&#xa0;%1&#xa0;» n’est pas compris entre 1 et %2</translation>
    </message>
    <message>
        <source>cannot write the games to standard output</source>
        <translation>impossible d’écrire les parties sur la sortie standard</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Ouvrir une partie</translation>
    </message>
    <message>
        <source>Quillamor games (*.quillamor)</source>
        <translation>Parties Quillamor (*.quillamor)</translation>
    </message>
    <message>
        <source>the board is %1 by %1; the game plays %2 by %2 to %3 by %3</source>
        <extracomment>Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.</extracomment>
        <translation>le plateau fait %1 × %1&#xa0;; le jeu va de %2 × %2 à %3 × %3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>New 3x3</source>
        <translation>Nouvelle partie 3 × 3</translation>
    </message>
    <message>
        <source>New 4x4</source>
        <translation>Nouvelle partie 4 × 4</translation>
    </message>
    <message>
        <source>New 5x5</source>
        <translation>Nouvelle partie 5 × 5</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Retour au début</translation>
    </message>
    <message>
        <source>Forward to the last turn</source>
        <translation>Jusqu’à la dernière rotation</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Records…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisée…</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Take back the last turn (Ctrl+Z)</source>
        <translation>Annuler la dernière rotation (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Make the turn taken back again (Ctrl+Y)</source>
        <translation>Refaire la rotation annulée (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Play the next turn of a solution (H)</source>
        <translation>Jouer la rotation suivante d’une solution (H)</translation>
    </message>
    <message>
        <source>Copy the link to this game</source>
        <translation>Copier le lien vers cette partie</translation>
    </message>
    <message>
        <source>Download this game as a file (Ctrl+S)</source>
        <translation>Télécharger cette partie dans un fichier (Ctrl+S)</translation>
    </message>
    <message>
        <source>Continue a game from a file (Ctrl+O)</source>
        <translation>Reprendre une partie depuis un fichier (Ctrl+O)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. A new game starts instead.</source>
        <extracomment>The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.</extracomment>
        <translation>L’identifiant de partie du lien n’est pas un plateau jouable&#xa0;: %1. Une nouvelle partie commence à la place.</translation>
    </message>
    <message>
        <source>This browser does not keep the game: it plays on, but is gone after a reload.</source>
        <extracomment>&quot;It plays on&quot;: the game goes on as usual for now.</extracomment>
        <translation>Ce navigateur ne garde pas la partie&#xa0;: tu peux continuer, mais elle disparaîtra au rechargement.</translation>
    </message>
    <message>
        <source>Copied the link to this game.</source>
        <translation>Lien vers cette partie copié.</translation>
    </message>
    <message>
        <source>The link to this game: %1</source>
        <translation>Le lien vers cette partie&#xa0;: %1</translation>
    </message>
    <message>
        <source>Change how the game plays (Ctrl+,)</source>
        <extracomment>The Settings button&apos;s description: the game&apos;s settings, not its rules.</extracomment>
        <translation>Modifier la façon de jouer (Ctrl+,)</translation>
    </message>
    <message>
        <source>The best result of each size (Ctrl+B)</source>
        <translation>Le record de chaque taille (Ctrl+B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The clock rests while the page is hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the page is back.</extracomment>
        <translation>L’horloge s’arrête quand la page est cachée</translation>
    </message>
    <message>
        <source>The game is kept in this browser and taken up again after a reload.</source>
        <translation>La partie est gardée dans ce navigateur et reprend après un rechargement.</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. The game in play goes on.</source>
        <translation>L’identifiant de partie du lien n’est pas un plateau jouable&#xa0;: %1. La partie en cours continue.</translation>
    </message>
    <message>
        <source>This browser does not keep the settings: they hold until the page is closed or reloaded.</source>
        <translation>Ce navigateur ne garde pas les paramètres&#xa0;: ils valent jusqu’à ce que la page soit fermée ou rechargée.</translation>
    </message>
    <message>
        <source>This browser does not keep the best results: those of this visit show, but are gone after a reload.</source>
        <translation>Ce navigateur ne garde pas les records&#xa0;: ceux de cette visite s’affichent, mais disparaîtront au rechargement.</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s size in a game&apos;s name: %1 columns by %2 rows.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>, blocks of %1 by %1</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the square of tiles that turns is %1 by %1.</extracomment>
        <translation>, blocs de %1 × %1</translation>
    </message>
    <message>
        <source>, orientable</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: each tile must end upright too.</extracomment>
        <translation>, orientable</translation>
    </message>
    <message>
        <source>, rows only</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: only each tile&apos;s row counts.</extracomment>
        <translation>, lignes seules</translation>
    </message>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>, mélangé en %n rotation</numerusform>
            <numerusform>, mélangé en %n rotations</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 numbers; the four selected turn together</source>
        <translation>%1 nombres&#xa0;; les quatre sélectionnés tournent ensemble</translation>
    </message>
    <message>
        <source>%1 numbers; the %2 by %2 selected turn together</source>
        <translation>%1 nombres&#xa0;; les %2 × %2 sélectionnés tournent ensemble</translation>
    </message>
    <message>
        <source>Every tile must end upright.</source>
        <translation>Chaque case doit finir à l’endroit.</translation>
    </message>
    <message>
        <source>Each tile shows its row&apos;s number and must end in that row.</source>
        <translation>Chaque case montre le numéro de sa ligne et doit finir dans cette ligne.</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <translation>Nouvelle partie&#xa0;: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 ouvert&#xa0;: %2, %n coup. %3</numerusform>
            <numerusform>%1 ouvert&#xa0;: %2, %n coups. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>Said after the solving turn&apos;s sentence: the least number of turns that solve this game&apos;s starting board.</extracomment>
        <translation>Le moins possible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <translation>%1, tourné à droite</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, à l’envers</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, tourné à gauche</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Nouveaux records en %1&#xa0;: le moins de coups et le temps le plus court.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Nouveau record en %1&#xa0;: le moins de coups.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Nouveau record en %1&#xa0;: le temps le plus court.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves in the best results, %1, beside the fewest possible for that game&apos;s board, %2.</extracomment>
        <translation>%1 (par %2)</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>The button that opens the choice of other kinds of board.</extracomment>
        <translation>Autres parties</translation>
    </message>
    <message>
        <source>Other boards: the presets, or a game of your own (Ctrl+G)</source>
        <translation>Autres plateaux&#xa0;: les modèles, ou une partie à ta façon (Ctrl+G)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>A game of the player&apos;s own parameters.</extracomment>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Block:</source>
        <extracomment>The side of the square of tiles that turns together.</extracomment>
        <translation>Bloc&#xa0;:</translation>
    </message>
    <message>
        <source>Orientable tiles</source>
        <translation>Cases orientables</translation>
    </message>
    <message>
        <source>Rows only</source>
        <translation>Lignes seules</translation>
    </message>
    <message>
        <source>Limited shuffle, turns:</source>
        <extracomment>Shuffle the board by a given number of random turns, rather than fully.</extracomment>
        <translation>Mélange limité, rotations&#xa0;:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a whole number from 0 to %3</source>
        <extracomment>%1 is the field&apos;s name as the file spells it (turns, played, moves, seconds), %2 its value.</extracomment>
        <translation>%1 «&#xa0;%2&#xa0;» n’est pas un nombre entier de 0 à %3</translation>
    </message>
    <message>
        <source>not a Quillamor saved game: its first line is not &apos;quillamor-game %1&apos;</source>
        <translation>ce n’est pas une partie enregistrée de Quillamor&#xa0;: sa première ligne n’est pas «&#xa0;quillamor-game %1&#xa0;»</translation>
    </message>
    <message>
        <source>the version &apos;%1&apos; is not a number</source>
        <translation>la version «&#xa0;%1&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>la version %1 n’existe pas</translation>
    </message>
    <message>
        <source>made by a newer Quillamor (version %1)</source>
        <translation>enregistrée par un Quillamor plus récent (version %1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>le fichier est trop gros pour une partie enregistrée (%n octet, %1 au plus)</numerusform>
            <numerusform>le fichier est trop gros pour une partie enregistrée (%n octets, %1 au plus)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short: its last line, line %1, has no line end</source>
        <translation>le fichier est tronqué&#xa0;: sa dernière ligne, la ligne %1, n’a pas de fin de ligne</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>la ligne est vide</translation>
    </message>
    <message>
        <source>more turns than the %1 its &apos;turns&apos; line declares</source>
        <extracomment>&apos;turns&apos; is the field&apos;s name as the file spells it.</extracomment>
        <translation>plus de rotations que les %1 qu’annonce sa ligne «&#xa0;turns&#xa0;»</translation>
    </message>
    <message>
        <source>a turn before the &apos;turns&apos; line</source>
        <translation>une rotation avant la ligne «&#xa0;turns&#xa0;»</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <extracomment>A field is a line&apos;s first word, the name of what it holds.</extracomment>
        <translation>champ inconnu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos; line, after line %2</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>une deuxième ligne «&#xa0;%1&#xa0;», après la ligne %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no value</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’a pas de valeur</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>le fichier est tronqué&#xa0;: il s’arrête à %1 sur %n rotation</numerusform>
            <numerusform>le fichier est tronqué&#xa0;: il s’arrête à %1 sur %n rotations</numerusform>
        </translation>
    </message>
    <message>
        <source>expected turn %1 of %2, found the &apos;%3&apos; line</source>
        <extracomment>%3 is a field&apos;s name as the file spells it.</extracomment>
        <translation>rotation %1 sur %2 attendue, ligne «&#xa0;%3&#xa0;» trouvée</translation>
    </message>
    <message>
        <source>turn %1 of %2 is not ROW COL cw or ROW COL ccw: &apos;%3&apos;</source>
        <extracomment>ROW COL cw and ROW COL ccw are the form of a turn&apos;s line in the file: keep cw and ccw.</extracomment>
        <translation>la rotation %1 sur %2 n’est pas ROW COL cw ou ROW COL ccw&#xa0;: «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>the file is cut short: it has no &apos;%1&apos; line</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>le fichier est tronqué&#xa0;: il n’a pas de ligne «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the game&apos;s ID: %1</source>
        <translation>l’identifiant de partie&#xa0;: %1</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %4 board</source>
        <translation>la rotation %1 en ligne %2, colonne %3 ne tient pas sur un plateau %4 × %4</translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 dépasse le nombre de rotations (%n)</numerusform>
            <numerusform>played %1 dépasse le nombre de rotations (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1 is not played %2: every played turn is one move</source>
        <extracomment>moves and played are the fields&apos; names as the file spells them.</extracomment>
        <translation>moves %1 n’est pas played %2&#xa0;: chaque rotation jouée est un coup</translation>
    </message>
    <message>
        <source>solved &apos;%1&apos; is neither yes nor no</source>
        <extracomment>solved, yes and no are words of the file, as it spells them.</extracomment>
        <translation>solved «&#xa0;%1&#xa0;» n’est ni yes ni no</translation>
    </message>
    <message>
        <source>it is not a plain file but a pipe, a device or a socket</source>
        <extracomment>Said of what a saved game&apos;s name leads to when it is neither a file nor a folder.</extracomment>
        <translation>ce n’est pas un fichier ordinaire mais un tube, un périphérique ou une socket</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; a saved game is read as UTF-8 only</source>
        <extracomment>UTF-16 and UTF-8 are the names of the text encodings, as editors show them.</extracomment>
        <translation>le fichier est un texte UTF-16&#xa0;; une partie enregistrée se lit en UTF-8 seulement</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %5 board with block %6</source>
        <translation>la rotation %1 en ligne %2, colonne %3 ne tient pas sur un plateau %4 × %5 avec un bloc de %6</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Turn animations</source>
        <translation>Animer les rotations</translation>
    </message>
    <message>
        <source>Blinking banner when solved</source>
        <translation>Bannière clignotante une fois résolu</translation>
    </message>
    <message>
        <source>The clock rests while the window is minimised or hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the window is back.</extracomment>
        <translation>L’horloge s’arrête quand la fenêtre est réduite ou cachée</translation>
    </message>
    <message>
        <source>Keep the game when the window closes</source>
        <translation>Garder la partie à la fermeture de la fenêtre</translation>
    </message>
    <message>
        <source>%1x%1</source>
        <extracomment>A board size, as in the New 3x3 command.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>First game&apos;s size:</source>
        <translation>Taille de la première partie&#xa0;:</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>The settings cannot be written to %1; the changes last until the game closes.</source>
        <translation>Les paramètres ne peuvent pas être écrits dans %1&#xa0;; les changements valent jusqu’à la fermeture du jeu.</translation>
    </message>
    <message>
        <source>The best results cannot be written to %1; those of this run are shown until the game closes.</source>
        <translation>Les records ne peuvent pas être écrits dans %1&#xa0;; ceux de cette séance restent affichés jusqu’à la fermeture du jeu.</translation>
    </message>
    <message>
        <source>The game cannot be kept for the next start: %1. Close anyway and lose it, or go back to the game?</source>
        <translation>La partie ne peut pas être gardée pour le prochain lancement&#xa0;: %1. Fermer quand même et la perdre, ou revenir à la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Fermer quand même</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Revenir à la partie</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Show the rules (F1)</source>
        <translation>Afficher les règles (F1)</translation>
    </message>
    <message>
        <source>New 3 by 3 game (Alt+3)</source>
        <translation>Nouvelle partie 3 × 3 (Alt+3)</translation>
    </message>
    <message>
        <source>New 4 by 4 game (Alt+4)</source>
        <translation>Nouvelle partie 4 × 4 (Alt+4)</translation>
    </message>
    <message>
        <source>New 5 by 5 game (Alt+5)</source>
        <translation>Nouvelle partie 5 × 5 (Alt+5)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossible d’ouvrir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Moves :  %1</source>
        <translation>Coups&#xa0;:  %1</translation>
    </message>
    <message>
        <source>Time :  %1 sec</source>
        <translation>Temps&#xa0;:  %1 s</translation>
    </message>
    <message>
        <source>Bravo we lame !!!
Ae vij si rezultata i se pohvali... ;-)</source>
        <extracomment>The player has just solved the board: a cheeky pat on the back, in two lines.</extracomment>
        <translation>Bravo, espèce de génie&#xa0;!!!
Admire ton résultat et va t’en vanter...&#xa0;;-)</translation>
    </message>
    <message>
        <source> Use the arrows to move the
selection frame and &quot;&lt;&quot; or &quot;&gt;&quot; key to
rotate the numbers in that frame.

 Your goal is to make a correct number
line: 1, 2, 3, ...</source>
        <extracomment>The rules, in the box the information button opens. Break the lines where they read well; a line that starts a paragraph starts with a space.</extracomment>
        <translation> Déplace le cadre de sélection avec les
flèches, et tourne les nombres du cadre
avec la touche «&#xa0;&lt;&#xa0;» ou «&#xa0;&gt;&#xa0;».

 Ton but&#xa0;: remettre les nombres dans
l’ordre 1, 2, 3, ...</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Programmation&#xa0;: </translation>
    </message>
    <message>
        <source>Web page: </source>
        <translation>Site web&#xa0;: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>Courriel&#xa0;: </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1) nor set aside; a new game starts.</source>
        <translation>La partie gardée ne peut être ni lue (%1) ni mise de côté&#xa0;; une nouvelle partie commence.</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1); it is set aside as %2, and a new game starts.</source>
        <translation>La partie gardée ne peut pas être lue (%1)&#xa0;; elle est mise de côté sous le nom %2, et une nouvelle partie commence.</translation>
    </message>
    <message>
        <source>The turn is not made: %1.</source>
        <translation>La rotation n’est pas jouée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The Custom game&apos;s parameters cannot be kept in %1.</source>
        <translation>Les paramètres de la partie personnalisée ne peuvent pas être gardés dans %1.</translation>
    </message>
    <message>
        <source>No hint for this board: the solver finds no way to order it.</source>
        <translation>Pas d’indice pour ce plateau&#xa0;: le solveur ne trouve aucun moyen de le remettre en ordre.</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>the game has made %1 turns, the most a game keeps; undo a turn or start a new game</source>
        <translation>la partie compte %1 rotations, le plus qu’une partie garde&#xa0;; annule une rotation ou commence une nouvelle partie</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>the %1 %2 is not from %3 to %4</source>
        <extracomment>%1 is the word width or height; %2 its value.</extracomment>
        <translation>la %1 %2 n’est pas comprise entre %3 et %4</translation>
    </message>
    <message>
        <source>block %1 does not fit a %2 by %3 board</source>
        <extracomment>The block is the square of tiles that turns.</extracomment>
        <translation>le bloc de %1 ne tient pas sur un plateau %2 × %3</translation>
    </message>
    <message>
        <source>block %1 has only one place on a %2 by %3 board</source>
        <translation>le bloc de %1 n’a qu’une place sur un plateau %2 × %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no game: it starts with its width, x and its height, as in 4x4</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un jeu&#xa0;: il commence par sa largeur, x et sa hauteur, comme dans 4x4</translation>
    </message>
    <message>
        <source>width</source>
        <extracomment>Said of a board&apos;s width, in &quot;the width 12 is not from 2 to 9&quot;.</extracomment>
        <translation>largeur</translation>
    </message>
    <message>
        <source>height</source>
        <extracomment>Said of a board&apos;s height, in &quot;the height 12 is not from 2 to 9&quot;.</extracomment>
        <translation>hauteur</translation>
    </message>
    <message>
        <source>the block in &apos;%1&apos; has no size, as in b3</source>
        <translation>le bloc dans «&#xa0;%1&#xa0;» n’a pas de taille, comme dans b3</translation>
    </message>
    <message>
        <source>the shuffle in &apos;%1&apos; is not m and 1 to %2 turns</source>
        <extracomment>mK: a shuffle of exactly K turns.</extracomment>
        <translation>le mélange dans «&#xa0;%1&#xa0;» n’est pas m et 1 à %2 rotations</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a parameter: after the size come bN, o, r and mK, in that order</source>
        <extracomment>bN, o, r and mK are the parameters&apos; own letters: keep them.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un paramètre&#xa0;: après la taille viennent bN, o, r et mK, dans cet ordre</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Custom game</source>
        <translation>Partie personnalisée</translation>
    </message>
    <message>
        <source>&amp;Orientable: every tile must end upright</source>
        <translation>&amp;Orientation&#xa0;: chaque tuile doit finir droite</translation>
    </message>
    <message>
        <source>&amp;Rows only: a tile is home anywhere in its row</source>
        <translation>&amp;Lignes seulement&#xa0;: une tuile est chez elle partout dans sa ligne</translation>
    </message>
    <message>
        <source>&amp;Limited shuffle</source>
        <translation>Mélange &amp;limité</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Block side:</source>
        <translation>Côté du &amp;bloc&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Shuffle turns:</source>
        <translation>&amp;Rotations du mélange&#xa0;:</translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message>
        <source>orientable</source>
        <extracomment>A game whose tiles must end upright too.</extracomment>
        <translation>orientée</translation>
    </message>
    <message>
        <source>rows only</source>
        <extracomment>A game where a tile is home anywhere in its row.</extracomment>
        <translation>lignes seulement</translation>
    </message>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>mélangée en %n rotation</numerusform>
            <numerusform>mélangée en %n rotations</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of a game&apos;s name, as in &quot;4 × 4, orientable&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A board&apos;s width and height in a menu entry, as in &quot;4 × 3&quot;.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1 × %1 block</source>
        <extracomment>The side of the block that turns, in a menu entry.</extracomment>
        <translation>bloc %1 × %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s width and height, read aloud, as in &quot;4 by 3&quot;.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>%1 by %1 block</source>
        <extracomment>The side of the block that turns, read aloud.</extracomment>
        <translation>bloc %1 sur %1</translation>
    </message>
</context>
</TS>
