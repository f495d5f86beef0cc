<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the four numbers under the selection.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>%1 by %1 numbers; the four selected turn together</source>
        <translation>%1 mal %1 Zahlen; die vier ausgewählten drehen sich gemeinsam</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1 by %1 game. %2</source>
        <translation>%1×%1-Spiel. %2</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Letzter Befehl</translation>
    </message>
    <message>
        <source>Selection at row %1, column %2: %3.</source>
        <translation>Auswahl in Zeile %1, Spalte %2: %3.</translation>
    </message>
    <message>
        <source>Turned counter-clockwise. %1</source>
        <translation>Gegen den Uhrzeigersinn gedreht. %1</translation>
    </message>
    <message>
        <source>Turned clockwise. %1</source>
        <translation>Im Uhrzeigersinn gedreht. %1</translation>
    </message>
    <message>
        <source>Took back a clockwise turn. %1</source>
        <translation>Drehung im Uhrzeigersinn zurückgenommen. %1</translation>
    </message>
    <message>
        <source>Took back a counter-clockwise turn. %1</source>
        <translation>Drehung gegen den Uhrzeigersinn zurückgenommen. %1</translation>
    </message>
    <message>
        <source>Turned counter-clockwise again. %1</source>
        <translation>Erneut gegen den Uhrzeigersinn gedreht. %1</translation>
    </message>
    <message>
        <source>Turned clockwise again. %1</source>
        <translation>Erneut im Uhrzeigersinn gedreht. %1</translation>
    </message>
    <message>
        <source>Hint: turned counter-clockwise. %1</source>
        <translation>Tipp: gegen den Uhrzeigersinn gedreht. %1</translation>
    </message>
    <message>
        <source>Hint: turned clockwise. %1</source>
        <translation>Tipp: im Uhrzeigersinn gedreht. %1</translation>
    </message>
    <message>
        <source>Back to the start, 0 moves. %1</source>
        <translation>Zurück zum Anfang, 0 Züge. %1</translation>
    </message>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>Vor bis zur letzten Drehung, %n Zug. %1</numerusform>
            <numerusform>Vor bis zur letzten Drehung, %n Züge. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New %1 by %1 game. %2</source>
        <translation>Neues %1×%1-Spiel. %2</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Gelöst in %n Zug.</numerusform>
            <numerusform>Gelöst in %n Zügen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the board.</source>
        <translation>Spielfeld kopiert.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>In %1 gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 geöffnet: %2×%2, %n Zug. %3</numerusform>
            <numerusform>%1 geöffnet: %2×%2, %n Züge. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nichts zum Wiederholen.</translation>
    </message>
    <message>
        <source>The board is already solved.</source>
        <extracomment>After H, the hint key, on a board already in order.</extracomment>
        <translation>Das Spielfeld ist schon gelöst.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <extracomment>A tile whose top points right: its number, then this.</extracomment>
        <translation>%1, nach rechts gedreht</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, auf dem Kopf</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, nach links gedreht</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the %3 by %3 selected turn together</source>
        <translation>%1 mal %2 Zahlen; die %3 mal %3 ausgewählten drehen sich gemeinsam</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the four selected turn together</source>
        <translation>%1 mal %2 Zahlen; die vier ausgewählten drehen sich gemeinsam</translation>
    </message>
    <message>
        <source>%1 game. %2</source>
        <translation>Spiel %1. %2</translation>
    </message>
    <message>
        <source>New %1 game. %2</source>
        <translation>Neues Spiel %1. %2</translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>After &quot;Solved in 14 moves.&quot;: the fewest turns that solve the game.</extracomment>
        <translation>Am wenigsten möglich: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 geöffnet: %2, %n Zug. %3</numerusform>
            <numerusform>%1 geöffnet: %2, %n Züge. %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>New best results for %1 by %1: fewest moves and shortest time.</source>
        <translation>Neue Bestleistungen für %1×%1: wenigste Züge und kürzeste Zeit.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: fewest moves.</source>
        <translation>Neue Bestleistung für %1×%1: wenigste Züge.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: shortest time.</source>
        <translation>Neue Bestleistung für %1×%1: kürzeste Zeit.</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Bestleistungen</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Wenigste Züge</translation>
    </message>
    <message>
        <source>Set on</source>
        <extracomment>The column of the dates on which the best result beside it was set: a short heading such as &quot;Date&quot;.</extracomment>
        <translation>Erzielt am</translation>
    </message>
    <message>
        <source>Shortest time</source>
        <translation>Kürzeste Zeit</translation>
    </message>
    <message>
        <source>Games solved</source>
        <translation>Gelöste Spiele</translation>
    </message>
    <message>
        <source>%1 by %1</source>
        <extracomment>A board size in the table&apos;s row header.</extracomment>
        <translation>%1×%1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (neu)</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Neue Bestleistungen für %1: wenigste Züge und kürzeste Zeit.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Neue Bestleistung für %1: wenigste Züge.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Neue Bestleistung für %1: kürzeste Zeit.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves of a game, and beside them the fewest possible in that game.</extracomment>
        <translation>%1 (Par %2)</translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message>
        <source>the board is empty</source>
        <translation>das Spielfeld ist leer</translation>
    </message>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>das Spielfeld ist zu lang (%n Zeichen)</numerusform>
            <numerusform>das Spielfeld ist zu lang (%n Zeichen)</numerusform>
        </translation>
    </message>
    <message>
        <source>no size: a board starts with its size and a colon, as in 3:</source>
        <translation>keine Größe: ein Spielfeld beginnt mit seiner Größe und einem Doppelpunkt, etwa 3:</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is not a number</source>
        <translation>die Größe „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>the size %1 is not from %2 to %3</source>
        <translation>die Größe %1 liegt nicht zwischen %2 und %3</translation>
    </message>
    <message>
        <source>a number is missing at place %1</source>
        <extracomment>The place of a number in the board&apos;s list, counted from 1.</extracomment>
        <translation>an Stelle %1 fehlt eine Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>%n Zahl erwartet, %1 gefunden</numerusform>
            <numerusform>%n Zahlen erwartet, %1 gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is not from 1 to %2</source>
        <translation>die Zahl %1 liegt nicht zwischen 1 und %2</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>die Zahl %1 kommt doppelt vor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in u, r, d or l, where its top points</source>
        <extracomment>u, r, d and l are the letters of the file&apos;s form: keep them.</extracomment>
        <translation>„%1“ endet nicht auf u, r, d oder l, wohin seine Oberseite zeigt</translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>die Zeile %1 kommt mehr als %n-mal vor</numerusform>
            <numerusform>die Zeile %1 kommt mehr als %n-mal vor</numerusform>
        </translation>
    </message>
    <message>
        <source>no turns of this game can order this board</source>
        <translation>keine Drehungen dieses Spiels bringen dieses Spielfeld in Ordnung</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>bad board &apos;%1&apos;: %2</source>
        <translation>ungültiges Spielfeld „%1“: %2</translation>
    </message>
    <message>
        <source>cannot write the turns to standard output</source>
        <translation>die Drehungen können nicht auf die Standardausgabe geschrieben werden</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>option &apos;--solve&apos; needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1</source>
        <translation>Option „--solve“ braucht ein Spielfeld, etwa --solve 3:9,8,7,6,5,4,3,2,1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>cannot open a display; start it from a graphical session (X11 or Wayland)</source>
        <translation>kein Bildschirm verfügbar; starte das Spiel aus einer grafischen Sitzung (X11 oder Wayland)</translation>
    </message>
    <message>
        <source>option takes no value &apos;%1&apos;</source>
        <translation>Option „%1“ nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>option needs a number &apos;%1&apos;</source>
        <translation>Option „%1“ braucht eine Zahl</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>Option „--%1“ braucht eine ganze Zahl von 1 bis %2, nicht „%3“</translation>
    </message>
    <message>
        <source>options &apos;--optimal&apos; and &apos;--effort&apos; do not go together</source>
        <translation>die Optionen „--optimal“ und „--effort“ schließen einander aus</translation>
    </message>
    <message>
        <source>--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only</source>
        <translation>--optimal beweist den kürzesten Weg nur auf Spielfeldern mit 3×3 und 4×4</translation>
    </message>
    <message>
        <source>License MIT (Expat): you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lizenz MIT (Expat): Du darfst es verändern und weitergeben.
Es gibt KEINERLEI GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>Usage: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-option...]</source>
        <extracomment>Printed before the help and after a refused argument: keep it within 80 columns, the options as they are.</extracomment>
        <translation>Aufruf: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-Option...]</translation>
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
        <translation>Quillamor, ein Zahlendreh-Puzzle: Drehe die vier Zahlen unter einem
2×2-Rahmen, bis das Spielfeld Zeile für Zeile 1, 2, 3, ... zeigt.

      --help         diese Hilfe anzeigen und beenden
      --version      Versionsinformation anzeigen und beenden
      --solve BOARD  die Drehungen ausgeben, die BOARD ordnen, und beenden.
                     BOARD ist N:a,b,c,... mit den N×N Zahlen Zeile für
                     Zeile, N von 3 bis 9, etwa 3:9,8,7,6,5,4,3,2,1. Eine
                     Zeile je Drehung, ROW COL cw oder ROW COL ccw: die linke
                     obere Zelle des Rahmens, gezählt ab 1 1, und die
                     Drehrichtung der Zahlen. Ein Bildschirm ist nicht nötig;
                     ein ungültiges Spielfeld wird auf der
                     Standardfehlerausgabe genannt, Status 2.
      --solve --optimal BOARD
                     ein kürzester Weg, bewiesen; nur 3×3 und 4×4
      --solve --effort K [--threads T] BOARD
                     der kürzeste Weg, der sich unter etwa K Stellungen findet;
                     gleiches K, gleiche Drehungen, bei jedem T
                     (Standard: alle Kerne)
  BOARD              das Spiel mit BOARD beginnen, der ID eines Spiels in
                     derselben Form, N von 3 bis 5
  FILE               das in FILE gespeicherte Spiel fortsetzen (NAME.quillamor)
                     Ein ungültiges Spielfeld oder eine ungültige Datei wird
                     auf der Standardfehlerausgabe genannt, Status 2, bevor
                     sich ein Fenster öffnet.

Die Optionen jedes Qt-Programms, etwa -platform NAME und -display DISPLAY,
werden ebenfalls angenommen. Weitere Argumente nimmt das Spiel nicht.
Tasten: Pfeile bewegen den Rahmen, &apos;,&apos; und &apos;.&apos; drehen ihn (oder ein Links-
und ein Rechtsklick aufs Spielfeld), H ein Tipp, Strg+Z rückgängig, Strg+Y
wiederholen, Strg+Pos1 und Strg+Ende der Anfang und die letzte Drehung,
Alt+3/4/5 ein neues Spiel, Strg+C kopiert das Spielfeld, Strg+V beginnt das
kopierte Spiel, Strg+S speichert, Strg+O öffnet, F1 die Regeln, Escape
minimiert, Strg+Q beendet. Siehe quillamor(6).
</translation>
    </message>
    <message>
        <source>option &apos;--threads&apos; goes only with &apos;--effort&apos;</source>
        <translation>die Option „--threads“ gibt es nur zusammen mit „--effort“</translation>
    </message>
    <message>
        <source>%1% of the work, shortest so far %2 turns, %3 s</source>
        <extracomment>A long search&apos;s progress line, rewritten in place on the terminal: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.</extracomment>
        <translation>%1 % der Arbeit, kürzester Weg bisher %2 Drehungen, %3 s</translation>
    </message>
    <message>
        <source>%1% of the work, %2 s</source>
        <extracomment>A long search&apos;s progress line before it has found a way: %1 is a percentage, %2 whole seconds. Keep it short.</extracomment>
        <translation>%1 % der Arbeit, %2 s</translation>
    </message>
    <message>
        <source>no way shorter than %1 turns, %2 s</source>
        <extracomment>The progress line of a proof, rewritten in place on the terminal: every way shorter than %1 turns has been ruled out; %2 is whole seconds.</extracomment>
        <translation>kein Weg kürzer als %1 Drehungen, %2 s</translation>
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
        <translation>Andere Spiele: PARAMS ist WxH, Breite W und Höhe H von 2 bis 9, dann bN, ein
Block von N×N (2, wenn nicht angegeben), o, Steine mit Richtung, r, nur Zeilen,
und mK, Mischen mit K zufälligen Drehungen, in dieser Reihenfolge, etwa 5x5b3,
3x3o oder 4x4m6.
  PARAMS             ein neues Spiel mit PARAMS beginnen
      --generate N PARAMS
                     N neue Spiel-IDs von PARAMS ausgeben, eine je Zeile
  PARAMS:a,b,c,...   die ID eines solchen Spiels, für --solve und zum Beginnen:
                     die Zahlen Zeile für Zeile (mit r die Zeilen), mit o
                     jede gefolgt von u, r, d oder l, wohin ihre Oberseite
                     zeigt. --optimal beweist den kürzesten Weg, wo eine Suche
                     es innerhalb ihres Budgets kann.
</translation>
    </message>
    <message>
        <source>--optimal finds no proof of a shortest way within its budget</source>
        <translation>--optimal findet innerhalb seines Budgets keinen Beweis für einen kürzesten Weg</translation>
    </message>
    <message>
        <source>bad game &apos;%1&apos;: %2</source>
        <translation>ungültiges Spiel „%1“: %2</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of games and a game, as in --generate 10 4x4o</source>
        <translation>Option „--generate“ braucht eine Anzahl Spiele und ein Spiel, etwa --generate 10 4x4o</translation>
    </message>
    <message>
        <source>the number of games &apos;%1&apos; is not from 1 to %2</source>
        <translation>die Anzahl der Spiele „%1“ liegt nicht zwischen 1 und %2</translation>
    </message>
    <message>
        <source>cannot write the games to standard output</source>
        <translation>die Spiele können nicht auf die Standardausgabe geschrieben werden</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Spiel öffnen</translation>
    </message>
    <message>
        <source>Quillamor games (*.quillamor)</source>
        <translation>Quillamor-Spiele (*.quillamor)</translation>
    </message>
    <message>
        <source>the board is %1 by %1; the game plays %2 by %2 to %3 by %3</source>
        <extracomment>Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.</extracomment>
        <translation>das Spielfeld ist %1×%1; gespielt wird %2×%2 bis %3×%3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>New 3x3</source>
        <translation>Neues Spiel 3×3</translation>
    </message>
    <message>
        <source>New 4x4</source>
        <translation>Neues Spiel 4×4</translation>
    </message>
    <message>
        <source>New 5x5</source>
        <translation>Neues Spiel 5×5</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Zurück zum Anfang</translation>
    </message>
    <message>
        <source>Forward to the last turn</source>
        <translation>Vor bis zur letzten Drehung</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Bestleistungen…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigenes…</translation>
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
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Take back the last turn (Ctrl+Z)</source>
        <translation>Letzte Drehung zurücknehmen (Strg+Z)</translation>
    </message>
    <message>
        <source>Make the turn taken back again (Ctrl+Y)</source>
        <translation>Zurückgenommene Drehung wiederholen (Strg+Y)</translation>
    </message>
    <message>
        <source>Play the next turn of a solution (H)</source>
        <translation>Nächste Drehung einer Lösung spielen (H)</translation>
    </message>
    <message>
        <source>Copy the link to this game</source>
        <translation>Link zu diesem Spiel kopieren</translation>
    </message>
    <message>
        <source>Download this game as a file (Ctrl+S)</source>
        <translation>Dieses Spiel als Datei herunterladen (Strg+S)</translation>
    </message>
    <message>
        <source>Continue a game from a file (Ctrl+O)</source>
        <translation>Ein Spiel aus einer Datei fortsetzen (Strg+O)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. A new game starts instead.</source>
        <extracomment>The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.</extracomment>
        <translation>Die Spiel-ID im Link ist kein spielbares Spielfeld: %1. Stattdessen beginnt ein neues Spiel.</translation>
    </message>
    <message>
        <source>This browser does not keep the game: it plays on, but is gone after a reload.</source>
        <extracomment>&quot;It plays on&quot;: the game goes on as usual for now.</extracomment>
        <translation>Dieser Browser behält das Spiel nicht: Es geht weiter, ist aber nach dem Neuladen weg.</translation>
    </message>
    <message>
        <source>Copied the link to this game.</source>
        <translation>Link zu diesem Spiel kopiert.</translation>
    </message>
    <message>
        <source>The link to this game: %1</source>
        <translation>Der Link zu diesem Spiel: %1</translation>
    </message>
    <message>
        <source>Change how the game plays (Ctrl+,)</source>
        <extracomment>The Settings button&apos;s description: the game&apos;s settings, not its rules.</extracomment>
        <translation>Einstellen, wie das Spiel läuft (Strg+,)</translation>
    </message>
    <message>
        <source>The best result of each size (Ctrl+B)</source>
        <translation>Die Bestleistung jeder Größe (Strg+B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The clock rests while the page is hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the page is back.</extracomment>
        <translation>Die Uhr hält an, solange die Seite verdeckt ist</translation>
    </message>
    <message>
        <source>The game is kept in this browser and taken up again after a reload.</source>
        <translation>Das Spiel wird in diesem Browser behalten und geht nach dem Neuladen weiter.</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. The game in play goes on.</source>
        <translation>Die Spiel-ID im Link ist kein spielbares Spielfeld: %1. Das laufende Spiel geht weiter.</translation>
    </message>
    <message>
        <source>This browser does not keep the settings: they hold until the page is closed or reloaded.</source>
        <translation>Dieser Browser behält die Einstellungen nicht: Bis die Seite geschlossen oder neu geladen wird, gelten sie.</translation>
    </message>
    <message>
        <source>This browser does not keep the best results: those of this visit show, but are gone after a reload.</source>
        <translation>Dieser Browser behält die Bestleistungen nicht: Die dieses Besuchs werden gezeigt, sind aber nach dem Neuladen weg.</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s size in a game&apos;s name: %1 columns by %2 rows.</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>, blocks of %1 by %1</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the square of tiles that turns is %1 by %1.</extracomment>
        <translation>, Blöcke %1×%1</translation>
    </message>
    <message>
        <source>, orientable</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: each tile must end upright too.</extracomment>
        <translation>, mit Ausrichtung</translation>
    </message>
    <message>
        <source>, rows only</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: only each tile&apos;s row counts.</extracomment>
        <translation>, nur Reihen</translation>
    </message>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>, gemischt mit %n Drehung</numerusform>
            <numerusform>, gemischt mit %n Drehungen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 numbers; the four selected turn together</source>
        <translation>%1 Zahlen; die vier ausgewählten drehen sich gemeinsam</translation>
    </message>
    <message>
        <source>%1 numbers; the %2 by %2 selected turn together</source>
        <translation>%1 Zahlen; die ausgewählten %2×%2 drehen sich gemeinsam</translation>
    </message>
    <message>
        <source>Every tile must end upright.</source>
        <translation>Jedes Feld muss am Ende aufrecht stehen.</translation>
    </message>
    <message>
        <source>Each tile shows its row&apos;s number and must end in that row.</source>
        <translation>Jedes Feld zeigt die Zahl seiner Reihe und muss am Ende in dieser Reihe stehen.</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <translation>Neues Spiel: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 geöffnet: %2, %n Zug. %3</numerusform>
            <numerusform>%1 geöffnet: %2, %n Züge. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>Said after the solving turn&apos;s sentence: the least number of turns that solve this game&apos;s starting board.</extracomment>
        <translation>Am wenigsten möglich: %1.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <translation>%1, nach rechts gedreht</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, auf dem Kopf</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, nach links gedreht</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Neue Bestleistungen für %1: wenigste Züge und kürzeste Zeit.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Neue Bestleistung für %1: wenigste Züge.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Neue Bestleistung für %1: kürzeste Zeit.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves in the best results, %1, beside the fewest possible for that game&apos;s board, %2.</extracomment>
        <translation>%1 (Par %2)</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>The button that opens the choice of other kinds of board.</extracomment>
        <translation>Andere Spiele</translation>
    </message>
    <message>
        <source>Other boards: the presets, or a game of your own (Ctrl+G)</source>
        <translation>Andere Bretter: die Vorlagen oder ein Spiel nach deinen Vorgaben (Strg+G)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>A game of the player&apos;s own parameters.</extracomment>
        <translation>Eigenes</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Block:</source>
        <extracomment>The side of the square of tiles that turns together.</extracomment>
        <translation>Block:</translation>
    </message>
    <message>
        <source>Orientable tiles</source>
        <translation>Felder mit Ausrichtung</translation>
    </message>
    <message>
        <source>Rows only</source>
        <translation>Nur Reihen</translation>
    </message>
    <message>
        <source>Limited shuffle, turns:</source>
        <extracomment>Shuffle the board by a given number of random turns, rather than fully.</extracomment>
        <translation>Begrenzt mischen, Drehungen:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a whole number from 0 to %3</source>
        <extracomment>%1 is the field&apos;s name as the file spells it (turns, played, moves, seconds), %2 its value.</extracomment>
        <translation>%1 „%2“ ist keine ganze Zahl von 0 bis %3</translation>
    </message>
    <message>
        <source>not a Quillamor saved game: its first line is not &apos;quillamor-game %1&apos;</source>
        <translation>kein gespeichertes Quillamor-Spiel: die erste Zeile ist nicht „quillamor-game %1“</translation>
    </message>
    <message>
        <source>the version &apos;%1&apos; is not a number</source>
        <translation>die Version „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>eine Version %1 gibt es nicht</translation>
    </message>
    <message>
        <source>made by a newer Quillamor (version %1)</source>
        <translation>von einem neueren Quillamor gespeichert (Version %1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>die Datei ist zu groß für ein gespeichertes Spiel (%n Byte, höchstens %1)</numerusform>
            <numerusform>die Datei ist zu groß für ein gespeichertes Spiel (%n Byte, höchstens %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short: its last line, line %1, has no line end</source>
        <translation>die Datei ist abgeschnitten: ihrer letzten Zeile, Zeile %1, fehlt das Zeilenende</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>die Zeile ist leer</translation>
    </message>
    <message>
        <source>more turns than the %1 its &apos;turns&apos; line declares</source>
        <extracomment>&apos;turns&apos; is the field&apos;s name as the file spells it.</extracomment>
        <translation>mehr Drehungen als die %1, die ihre Zeile „turns“ angibt</translation>
    </message>
    <message>
        <source>a turn before the &apos;turns&apos; line</source>
        <translation>eine Drehung vor der Zeile „turns“</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <extracomment>A field is a line&apos;s first word, the name of what it holds.</extracomment>
        <translation>unbekannter Eintrag „%1“</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos; line, after line %2</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>eine zweite Zeile „%1“, nach Zeile %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no value</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>„%1“ hat keinen Wert</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>die Datei ist abgeschnitten: sie endet nach %1 ihrer %n Drehung</numerusform>
            <numerusform>die Datei ist abgeschnitten: sie endet nach %1 ihrer %n Drehungen</numerusform>
        </translation>
    </message>
    <message>
        <source>expected turn %1 of %2, found the &apos;%3&apos; line</source>
        <extracomment>%3 is a field&apos;s name as the file spells it.</extracomment>
        <translation>Drehung %1 von %2 erwartet, Zeile „%3“ gefunden</translation>
    </message>
    <message>
        <source>turn %1 of %2 is not ROW COL cw or ROW COL ccw: &apos;%3&apos;</source>
        <extracomment>ROW COL cw and ROW COL ccw are the form of a turn&apos;s line in the file: keep cw and ccw.</extracomment>
        <translation>Drehung %1 von %2 ist nicht ROW COL cw oder ROW COL ccw: „%3“</translation>
    </message>
    <message>
        <source>the file is cut short: it has no &apos;%1&apos; line</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>die Datei ist abgeschnitten: ihr fehlt die Zeile „%1“</translation>
    </message>
    <message>
        <source>the game&apos;s ID: %1</source>
        <translation>die Spiel-ID: %1</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %4 board</source>
        <translation>Drehung %1 in Zeile %2, Spalte %3 passt nicht auf ein Spielfeld mit %4×%4</translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 ist mehr als die %n Drehung</numerusform>
            <numerusform>played %1 ist mehr als die %n Drehungen</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1 is not played %2: every played turn is one move</source>
        <extracomment>moves and played are the fields&apos; names as the file spells them.</extracomment>
        <translation>moves %1 ist nicht played %2: jede gespielte Drehung ist ein Zug</translation>
    </message>
    <message>
        <source>solved &apos;%1&apos; is neither yes nor no</source>
        <extracomment>solved, yes and no are words of the file, as it spells them.</extracomment>
        <translation>solved „%1“ ist weder yes noch no</translation>
    </message>
    <message>
        <source>it is not a plain file but a pipe, a device or a socket</source>
        <extracomment>Said of what a saved game&apos;s name leads to when it is neither a file nor a folder.</extracomment>
        <translation>das ist keine gewöhnliche Datei, sondern eine Pipe, ein Gerät oder ein Socket</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; a saved game is read as UTF-8 only</source>
        <extracomment>UTF-16 and UTF-8 are the names of the text encodings, as editors show them.</extracomment>
        <translation>die Datei ist UTF-16-Text; ein gespeichertes Spiel wird nur als UTF-8 gelesen</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %5 board with block %6</source>
        <translation>Drehung %1 in Zeile %2, Spalte %3 passt nicht auf ein Spielfeld mit %4×%5 und Block %6</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Turn animations</source>
        <translation>Drehungen animieren</translation>
    </message>
    <message>
        <source>Blinking banner when solved</source>
        <translation>Blinkendes Banner, wenn gelöst</translation>
    </message>
    <message>
        <source>The clock rests while the window is minimised or hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the window is back.</extracomment>
        <translation>Die Uhr hält an, solange das Fenster minimiert oder verdeckt ist</translation>
    </message>
    <message>
        <source>Keep the game when the window closes</source>
        <translation>Das Spiel beim Schließen des Fensters behalten</translation>
    </message>
    <message>
        <source>%1x%1</source>
        <extracomment>A board size, as in the New 3x3 command.</extracomment>
        <translation>%1×%1</translation>
    </message>
    <message>
        <source>First game&apos;s size:</source>
        <translation>Größe des ersten Spiels:</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>The settings cannot be written to %1; the changes last until the game closes.</source>
        <translation>Die Einstellungen können nicht in %1 geschrieben werden; die Änderungen gelten, bis das Spiel endet.</translation>
    </message>
    <message>
        <source>The best results cannot be written to %1; those of this run are shown until the game closes.</source>
        <translation>Die Bestleistungen können nicht in %1 geschrieben werden; die dieses Laufs werden gezeigt, bis das Spiel endet.</translation>
    </message>
    <message>
        <source>The game cannot be kept for the next start: %1. Close anyway and lose it, or go back to the game?</source>
        <translation>Das Spiel kann nicht für den nächsten Start behalten werden: %1. Trotzdem schließen und es verlieren, oder zurück zum Spiel?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Trotzdem schließen</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Zurück zum Spiel</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Show the rules (F1)</source>
        <translation>Regeln anzeigen (F1)</translation>
    </message>
    <message>
        <source>New 3 by 3 game (Alt+3)</source>
        <translation>Neues 3×3-Spiel (Alt+3)</translation>
    </message>
    <message>
        <source>New 4 by 4 game (Alt+4)</source>
        <translation>Neues 4×4-Spiel (Alt+4)</translation>
    </message>
    <message>
        <source>New 5 by 5 game (Alt+5)</source>
        <translation>Neues 5×5-Spiel (Alt+5)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>%1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Moves :  %1</source>
        <translation>Züge :  %1</translation>
    </message>
    <message>
        <source>Time :  %1 sec</source>
        <translation>Zeit :  %1 s</translation>
    </message>
    <message>
        <source>Bravo we lame !!!
Ae vij si rezultata i se pohvali... ;-)</source>
        <extracomment>The player has just solved the board: a cheeky pat on the back, in two lines.</extracomment>
        <translation>Bravo, du Teufelskerl!!!
Schau dir dein Ergebnis an und gib ruhig damit an... ;-)</translation>
    </message>
    <message>
        <source> Use the arrows to move the
selection frame and &quot;&lt;&quot; or &quot;&gt;&quot; key to
rotate the numbers in that frame.

 Your goal is to make a correct number
line: 1, 2, 3, ...</source>
        <extracomment>The rules, in the box the information button opens. Break the lines where they read well; a line that starts a paragraph starts with a space.</extracomment>
        <translation> Bewege den Auswahlrahmen mit den
Pfeiltasten und drehe mit „&lt;“ oder „&gt;“
die Zahlen in diesem Rahmen.

 Dein Ziel ist eine richtige Zahlenreihe:
1, 2, 3, ...</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Programmierung: </translation>
    </message>
    <message>
        <source>Web page: </source>
        <translation>Webseite: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1) nor set aside; a new game starts.</source>
        <translation>Das behaltene Spiel kann weder gelesen (%1) noch beiseitegelegt werden; ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1); it is set aside as %2, and a new game starts.</source>
        <translation>Das behaltene Spiel kann nicht gelesen werden (%1); es liegt jetzt als %2 beiseite, und ein neues Spiel beginnt.</translation>
    </message>
    <message>
        <source>The turn is not made: %1.</source>
        <translation>Die Drehung wird nicht ausgeführt: %1.</translation>
    </message>
    <message>
        <source>The Custom game&apos;s parameters cannot be kept in %1.</source>
        <translation>Die Werte des eigenen Spiels lassen sich nicht in %1 behalten.</translation>
    </message>
    <message>
        <source>No hint for this board: the solver finds no way to order it.</source>
        <translation>Kein Tipp für dieses Spielfeld: Der Löser findet keinen Weg, es zu ordnen.</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>the game has made %1 turns, the most a game keeps; undo a turn or start a new game</source>
        <translation>das Spiel hat %1 Drehungen gemacht, so viele, wie ein Spiel behält; mach eine Drehung rückgängig oder beginne ein neues Spiel</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>the %1 %2 is not from %3 to %4</source>
        <extracomment>%1 is the word width or height; %2 its value.</extracomment>
        <translation>die %1 %2 liegt nicht zwischen %3 und %4</translation>
    </message>
    <message>
        <source>block %1 does not fit a %2 by %3 board</source>
        <extracomment>The block is the square of tiles that turns.</extracomment>
        <translation>Block %1 passt nicht auf ein Spielfeld mit %2×%3</translation>
    </message>
    <message>
        <source>block %1 has only one place on a %2 by %3 board</source>
        <translation>Block %1 hat auf einem Spielfeld mit %2×%3 nur einen Platz</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no game: it starts with its width, x and its height, as in 4x4</source>
        <translation>„%1“ ist kein Spiel: es beginnt mit Breite, x und Höhe, etwa 4x4</translation>
    </message>
    <message>
        <source>width</source>
        <extracomment>Said of a board&apos;s width, in &quot;the width 12 is not from 2 to 9&quot;.</extracomment>
        <translation>Breite</translation>
    </message>
    <message>
        <source>height</source>
        <extracomment>Said of a board&apos;s height, in &quot;the height 12 is not from 2 to 9&quot;.</extracomment>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>the block in &apos;%1&apos; has no size, as in b3</source>
        <translation>der Block in „%1“ hat keine Größe, etwa b3</translation>
    </message>
    <message>
        <source>the shuffle in &apos;%1&apos; is not m and 1 to %2 turns</source>
        <extracomment>mK: a shuffle of exactly K turns.</extracomment>
        <translation>das Mischen in „%1“ ist nicht m und 1 bis %2 Drehungen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a parameter: after the size come bN, o, r and mK, in that order</source>
        <extracomment>bN, o, r and mK are the parameters&apos; own letters: keep them.</extracomment>
        <translation>„%1“ ist kein Parameter: nach der Größe kommen bN, o, r und mK, in dieser Reihenfolge</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Custom game</source>
        <translation>Eigenes Spiel</translation>
    </message>
    <message>
        <source>&amp;Orientable: every tile must end upright</source>
        <translation>&amp;Ausrichtung zählt: jedes Plättchen muss aufrecht enden</translation>
    </message>
    <message>
        <source>&amp;Rows only: a tile is home anywhere in its row</source>
        <translation>Nur &amp;Reihen: ein Plättchen ist überall in seiner Reihe daheim</translation>
    </message>
    <message>
        <source>&amp;Limited shuffle</source>
        <translation>&amp;Begrenztes Mischen</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>&amp;Block side:</source>
        <translation>&amp;Blockseite:</translation>
    </message>
    <message>
        <source>&amp;Shuffle turns:</source>
        <translation>&amp;Drehungen beim Mischen:</translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message>
        <source>orientable</source>
        <extracomment>A game whose tiles must end upright too.</extracomment>
        <translation>mit Ausrichtung</translation>
    </message>
    <message>
        <source>rows only</source>
        <extracomment>A game where a tile is home anywhere in its row.</extracomment>
        <translation>nur Reihen</translation>
    </message>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>mit %n Drehung gemischt</numerusform>
            <numerusform>mit %n Drehungen gemischt</numerusform>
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
        <translation>Block %1 × %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s width and height, read aloud, as in &quot;4 by 3&quot;.</extracomment>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>%1 by %1 block</source>
        <extracomment>The side of the block that turns, read aloud.</extracomment>
        <translation>Block %1 mal %1</translation>
    </message>
</context>
</TS>
