<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Accessibility</name>
    <message>
        <source>blank</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the four numbers under the selection.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>%1 by %1 numbers; the four selected turn together</source>
        <translation>%1 bij %1 getallen; de vier geselecteerde draaien samen</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolom %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>rij %1</translation>
    </message>
    <message>
        <source>%1 by %1 game. %2</source>
        <translation>Spel van %1 × %1. %2</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Laatste opdracht</translation>
    </message>
    <message>
        <source>Selection at row %1, column %2: %3.</source>
        <translation>Selectie op rij %1, kolom %2: %3.</translation>
    </message>
    <message>
        <source>Turned counter-clockwise. %1</source>
        <translation>Linksom gedraaid. %1</translation>
    </message>
    <message>
        <source>Turned clockwise. %1</source>
        <translation>Rechtsom gedraaid. %1</translation>
    </message>
    <message>
        <source>Took back a clockwise turn. %1</source>
        <translation>Draai rechtsom teruggenomen. %1</translation>
    </message>
    <message>
        <source>Took back a counter-clockwise turn. %1</source>
        <translation>Draai linksom teruggenomen. %1</translation>
    </message>
    <message>
        <source>Turned counter-clockwise again. %1</source>
        <translation>Opnieuw linksom gedraaid. %1</translation>
    </message>
    <message>
        <source>Turned clockwise again. %1</source>
        <translation>Opnieuw rechtsom gedraaid. %1</translation>
    </message>
    <message>
        <source>Hint: turned counter-clockwise. %1</source>
        <translation>Hint: linksom gedraaid. %1</translation>
    </message>
    <message>
        <source>Hint: turned clockwise. %1</source>
        <translation>Hint: rechtsom gedraaid. %1</translation>
    </message>
    <message>
        <source>Back to the start, 0 moves. %1</source>
        <translation>Terug naar het begin, 0 zetten. %1</translation>
    </message>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>Vooruit naar de laatste draai, %n zet. %1</numerusform>
            <numerusform>Vooruit naar de laatste draai, %n zetten. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New %1 by %1 game. %2</source>
        <translation>Nieuw spel van %1 × %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Opgelost in %n zet.</numerusform>
            <numerusform>Opgelost in %n zetten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the board.</source>
        <translation>Speelbord gekopieerd.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Opgeslagen in %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 geopend: %2 × %2, %n zet. %3</numerusform>
            <numerusform>%1 geopend: %2 × %2, %n zetten. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Niets om ongedaan te maken.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Niets om opnieuw te doen.</translation>
    </message>
    <message>
        <source>The board is already solved.</source>
        <extracomment>After H, the hint key, on a board already in order.</extracomment>
        <translation>Het speelbord is al opgelost.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <extracomment>A tile whose top points right: its number, then this.</extracomment>
        <translation>%1, naar rechts gedraaid</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, ondersteboven</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, naar links gedraaid</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the %3 by %3 selected turn together</source>
        <translation>%1 bij %2 getallen; de %3 bij %3 geselecteerde draaien samen</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the four selected turn together</source>
        <translation>%1 bij %2 getallen; de vier geselecteerde draaien samen</translation>
    </message>
    <message>
        <source>%1 game. %2</source>
        <translation>Spel van %1. %2</translation>
    </message>
    <message>
        <source>New %1 game. %2</source>
        <translation>Nieuw spel van %1. %2</translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>After &quot;Solved in 14 moves.&quot;: the fewest turns that solve the game.</extracomment>
        <translation>Het minst mogelijke: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 geopend: %2, %n zet. %3</numerusform>
            <numerusform>%1 geopend: %2, %n zetten. %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>New best results for %1 by %1: fewest moves and shortest time.</source>
        <translation>Nieuwe records voor %1 × %1: minste zetten en kortste tijd.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: fewest moves.</source>
        <translation>Nieuw record voor %1 × %1: minste zetten.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: shortest time.</source>
        <translation>Nieuw record voor %1 × %1: kortste tijd.</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Minste zetten</translation>
    </message>
    <message>
        <source>Set on</source>
        <extracomment>The column of the dates on which the best result beside it was set: a short heading such as &quot;Date&quot;.</extracomment>
        <translation>Behaald op</translation>
    </message>
    <message>
        <source>Shortest time</source>
        <translation>Kortste tijd</translation>
    </message>
    <message>
        <source>Games solved</source>
        <translation>Opgeloste spellen</translation>
    </message>
    <message>
        <source>%1 by %1</source>
        <extracomment>A board size in the table&apos;s row header.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nog geen</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nieuw)</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Nieuwe records voor %1: minste zetten en kortste tijd.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Nieuw record voor %1: minste zetten.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Nieuw record voor %1: kortste tijd.</translation>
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
        <translation>het bord is leeg</translation>
    </message>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>het bord is te lang (%n teken)</numerusform>
            <numerusform>het bord is te lang (%n tekens)</numerusform>
        </translation>
    </message>
    <message>
        <source>no size: a board starts with its size and a colon, as in 3:</source>
        <translation>geen grootte: een bord begint met zijn grootte en een dubbele punt, zoals in 3:</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is not a number</source>
        <translation>de grootte ‘%1’ is geen getal</translation>
    </message>
    <message>
        <source>the size %1 is not from %2 to %3</source>
        <translation>de grootte %1 ligt niet tussen %2 en %3</translation>
    </message>
    <message>
        <source>a number is missing at place %1</source>
        <extracomment>The place of a number in the board&apos;s list, counted from 1.</extracomment>
        <translation>er ontbreekt een getal op plaats %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>‘%1’ is geen getal</translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>%n getal verwacht, %1 gevonden</numerusform>
            <numerusform>%n getallen verwacht, %1 gevonden</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is not from 1 to %2</source>
        <translation>het getal %1 ligt niet tussen 1 en %2</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>het getal %1 komt twee keer voor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in u, r, d or l, where its top points</source>
        <extracomment>u, r, d and l are the letters of the file&apos;s form: keep them.</extracomment>
        <translation>‘%1’ eindigt niet op u, r, d of l, waar zijn bovenkant heen wijst</translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>rij %1 komt meer dan %n keer voor</numerusform>
            <numerusform>rij %1 komt meer dan %n keer voor</numerusform>
        </translation>
    </message>
    <message>
        <source>no turns of this game can order this board</source>
        <translation>met geen enkele draai van dit spel komt dit bord op orde</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>bad board &apos;%1&apos;: %2</source>
        <translation>ongeldig bord ‘%1’: %2</translation>
    </message>
    <message>
        <source>cannot write the turns to standard output</source>
        <translation>kan de draaien niet naar standaarduitvoer schrijven</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>kan ‘%1’ niet openen: %2</translation>
    </message>
    <message>
        <source>option &apos;--solve&apos; needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1</source>
        <translation>optie ‘--solve’ vraagt om een bord, zoals in --solve 3:9,8,7,6,5,4,3,2,1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie ‘%1’</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument ‘%1’</translation>
    </message>
    <message>
        <source>cannot open a display; start it from a graphical session (X11 or Wayland)</source>
        <translation>kan geen scherm openen; start het spel vanuit een grafische sessie (X11 of Wayland)</translation>
    </message>
    <message>
        <source>option takes no value &apos;%1&apos;</source>
        <translation>optie ‘%1’ accepteert geen waarde</translation>
    </message>
    <message>
        <source>option needs a number &apos;%1&apos;</source>
        <translation>optie ‘%1’ vraagt om een getal</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>optie ‘--%1’ vraagt om een geheel getal van 1 tot %2, niet ‘%3’</translation>
    </message>
    <message>
        <source>options &apos;--optimal&apos; and &apos;--effort&apos; do not go together</source>
        <translation>de opties ‘--optimal’ en ‘--effort’ gaan niet samen</translation>
    </message>
    <message>
        <source>--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only</source>
        <translation>--optimal bewijst de kortste weg alleen op borden van 3 × 3 en 4 × 4</translation>
    </message>
    <message>
        <source>License MIT (Expat): you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licentie MIT (Expat): je mag het vrij aanpassen en verder verspreiden.
Er is GEEN GARANTIE, voor zover de wet dat toestaat.</translation>
    </message>
    <message>
        <source>Usage: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-option...]</source>
        <extracomment>Printed before the help and after a refused argument: keep it within 80 columns, the options as they are.</extracomment>
        <translation>Gebruik: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-optie...]</translation>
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
        <translation>Quillamor, een puzzel met draaiende getallen: draai de vier getallen onder
een kader van 2 × 2 tot er rij voor rij 1, 2, 3, ... op het bord staat.

      --help         deze hulp tonen en afsluiten
      --version      versie-informatie tonen en afsluiten
      --solve BOARD  de draaien tonen die BOARD op orde brengen en afsluiten.
                     BOARD is N:a,b,c,... met de N × N getallen rij voor rij,
                     N van 3 tot 9, zoals in 3:9,8,7,6,5,4,3,2,1. Eén regel
                     per draai, ROW COL cw of ROW COL ccw: het vak linksboven
                     in het kader, geteld vanaf 1 1, en de richting waarin de
                     getallen draaien. Er is geen scherm nodig; een ongeldig
                     bord wordt gemeld op standaardfout, status 2.
      --solve --optimal BOARD
                     een kortste weg, bewezen; alleen 3 × 3 en 4 × 4
      --solve --effort K [--threads T] BOARD
                     de kortste weg na het bekijken van ongeveer K borden;
                     zelfde K, zelfde draaien, bij elke T
                     (standaard: alle kernen)
  BOARD              het spel beginnen met BOARD, de ID van een spel in
                     dezelfde vorm, N van 3 tot 5
  FILE               verder met het spel dat in FILE is opgeslagen
                     (NAAM.quillamor)
                     Een ongeldig bord of bestand wordt gemeld op
                     standaardfout, status 2, voordat er een venster opent.

De opties van elk Qt-programma, zoals -platform NAAM en -display SCHERM, worden
ook aanvaard. Andere argumenten neemt het spel niet.
Toetsen: pijlen verplaatsen het kader, &apos;,&apos; en &apos;.&apos; draaien het (of een linker-
en een rechterklik op het bord), H een hint, Ctrl+Z ongedaan maken, Ctrl+Y
opnieuw, Ctrl+Home en Ctrl+End het begin en de laatste draai, Alt+3/4/5 een
nieuw spel, Ctrl+C kopieert het bord, Ctrl+V begint het gekopieerde spel,
Ctrl+S slaat op, Ctrl+O opent, F1 de regels, Escape minimaliseert, Ctrl+Q
sluit af. Zie quillamor(6).
</translation>
    </message>
    <message>
        <source>option &apos;--threads&apos; goes only with &apos;--effort&apos;</source>
        <translation>de optie ‘--threads’ gaat alleen samen met ‘--effort’</translation>
    </message>
    <message>
        <source>%1% of the work, shortest so far %2 turns, %3 s</source>
        <extracomment>A long search&apos;s progress line, rewritten in place on the terminal: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.</extracomment>
        <translation>%1% van het werk, kortste tot nu toe %2 draaien, %3 s</translation>
    </message>
    <message>
        <source>%1% of the work, %2 s</source>
        <extracomment>A long search&apos;s progress line before it has found a way: %1 is a percentage, %2 whole seconds. Keep it short.</extracomment>
        <translation>%1% van het werk, %2 s</translation>
    </message>
    <message>
        <source>no way shorter than %1 turns, %2 s</source>
        <extracomment>The progress line of a proof, rewritten in place on the terminal: every way shorter than %1 turns has been ruled out; %2 is whole seconds.</extracomment>
        <translation>geen weg korter dan %1 draaien, %2 s</translation>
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
        <translation>Andere spellen: PARAMS is WxH, breedte W en hoogte H van 2 tot 9, dan bN, een
blok van N × N (2 tenzij gegeven), o, stenen met een richting, r, alleen rijen,
en mK, schudden met K willekeurige draaien, in die volgorde, zoals in 5x5b3,
3x3o of 4x4m6.
  PARAMS             een nieuw spel van PARAMS beginnen
      --generate N PARAMS
                     N nieuwe spel-ID&apos;s van PARAMS tonen, één per regel
  PARAMS:a,b,c,...   de ID van zo&apos;n spel, voor --solve en om het te beginnen:
                     de getallen rij voor rij (met r de rijen), met o elk
                     gevolgd door u, r, d of l, waar de bovenkant heen wijst.
                     --optimal bewijst de kortste weg waar een zoektocht dat
                     binnen zijn budget kan.
</translation>
    </message>
    <message>
        <source>--optimal finds no proof of a shortest way within its budget</source>
        <translation>--optimal vindt binnen zijn budget geen bewijs van een kortste weg</translation>
    </message>
    <message>
        <source>bad game &apos;%1&apos;: %2</source>
        <translation>ongeldig spel ‘%1’: %2</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of games and a game, as in --generate 10 4x4o</source>
        <translation>optie ‘--generate’ vraagt om een aantal spellen en een spel, zoals in --generate 10 4x4o</translation>
    </message>
    <message>
        <source>the number of games &apos;%1&apos; is not from 1 to %2</source>
        <translation>het aantal spellen ‘%1’ ligt niet tussen 1 en %2</translation>
    </message>
    <message>
        <source>cannot write the games to standard output</source>
        <translation>kan de spellen niet naar standaarduitvoer schrijven</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game</source>
        <translation>Spel opslaan</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Spel openen</translation>
    </message>
    <message>
        <source>Quillamor games (*.quillamor)</source>
        <translation>Quillamor-spellen (*.quillamor)</translation>
    </message>
    <message>
        <source>the board is %1 by %1; the game plays %2 by %2 to %3 by %3</source>
        <extracomment>Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.</extracomment>
        <translation>het bord is %1 × %1; het spel kent %2 × %2 tot %3 × %3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>New 3x3</source>
        <translation>Nieuw spel van 3 × 3</translation>
    </message>
    <message>
        <source>New 4x4</source>
        <translation>Nieuw spel van 4 × 4</translation>
    </message>
    <message>
        <source>New 5x5</source>
        <translation>Nieuw spel van 5 × 5</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Terug naar het begin</translation>
    </message>
    <message>
        <source>Forward to the last turn</source>
        <translation>Vooruit naar de laatste draai</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Opslaan…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Openen…</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Records…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Instellingen…</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Spelregels</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigen spel…</translation>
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
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Take back the last turn (Ctrl+Z)</source>
        <translation>De laatste draai terugnemen (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Make the turn taken back again (Ctrl+Y)</source>
        <translation>De teruggenomen draai opnieuw doen (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Play the next turn of a solution (H)</source>
        <translation>De volgende draai van een oplossing spelen (H)</translation>
    </message>
    <message>
        <source>Copy the link to this game</source>
        <translation>De link naar dit spel kopiëren</translation>
    </message>
    <message>
        <source>Download this game as a file (Ctrl+S)</source>
        <translation>Dit spel als bestand downloaden (Ctrl+S)</translation>
    </message>
    <message>
        <source>Continue a game from a file (Ctrl+O)</source>
        <translation>Een spel uit een bestand voortzetten (Ctrl+O)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. A new game starts instead.</source>
        <extracomment>The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.</extracomment>
        <translation>De spel-ID in de link is geen speelbaar bord: %1. Er begint in plaats daarvan een nieuw spel.</translation>
    </message>
    <message>
        <source>This browser does not keep the game: it plays on, but is gone after a reload.</source>
        <extracomment>&quot;It plays on&quot;: the game goes on as usual for now.</extracomment>
        <translation>Deze browser bewaart het spel niet: je kunt doorspelen, maar na herladen is het weg.</translation>
    </message>
    <message>
        <source>Copied the link to this game.</source>
        <translation>Link naar dit spel gekopieerd.</translation>
    </message>
    <message>
        <source>The link to this game: %1</source>
        <translation>De link naar dit spel: %1</translation>
    </message>
    <message>
        <source>Change how the game plays (Ctrl+,)</source>
        <extracomment>The Settings button&apos;s description: the game&apos;s settings, not its rules.</extracomment>
        <translation>Instellen hoe het spel werkt (Ctrl+,)</translation>
    </message>
    <message>
        <source>The best result of each size (Ctrl+B)</source>
        <translation>Het record van elke grootte (Ctrl+B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The clock rests while the page is hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the page is back.</extracomment>
        <translation>De klok staat stil zolang de pagina verborgen is</translation>
    </message>
    <message>
        <source>The game is kept in this browser and taken up again after a reload.</source>
        <translation>Het spel blijft in deze browser bewaard en gaat na herladen verder.</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. The game in play goes on.</source>
        <translation>De spel-ID in de link is geen speelbaar bord: %1. Het lopende spel gaat door.</translation>
    </message>
    <message>
        <source>This browser does not keep the settings: they hold until the page is closed or reloaded.</source>
        <translation>Deze browser bewaart de instellingen niet: ze gelden tot de pagina wordt gesloten of herladen.</translation>
    </message>
    <message>
        <source>This browser does not keep the best results: those of this visit show, but are gone after a reload.</source>
        <translation>Deze browser bewaart de records niet: die van dit bezoek staan er, maar na herladen zijn ze weg.</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s size in a game&apos;s name: %1 columns by %2 rows.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>, blocks of %1 by %1</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the square of tiles that turns is %1 by %1.</extracomment>
        <translation>, blokken van %1 × %1</translation>
    </message>
    <message>
        <source>, orientable</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: each tile must end upright too.</extracomment>
        <translation>, met richting</translation>
    </message>
    <message>
        <source>, rows only</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: only each tile&apos;s row counts.</extracomment>
        <translation>, alleen rijen</translation>
    </message>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>, geschud met %n draai</numerusform>
            <numerusform>, geschud met %n draaien</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 numbers; the four selected turn together</source>
        <translation>%1 getallen; de vier geselecteerde draaien samen</translation>
    </message>
    <message>
        <source>%1 numbers; the %2 by %2 selected turn together</source>
        <translation>%1 getallen; de %2 × %2 geselecteerde draaien samen</translation>
    </message>
    <message>
        <source>Every tile must end upright.</source>
        <translation>Elke tegel moet rechtop eindigen.</translation>
    </message>
    <message>
        <source>Each tile shows its row&apos;s number and must end in that row.</source>
        <translation>Elke tegel toont het getal van zijn rij en moet in die rij eindigen.</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <translation>Nieuw spel: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 geopend: %2, %n zet. %3</numerusform>
            <numerusform>%1 geopend: %2, %n zetten. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>Said after the solving turn&apos;s sentence: the least number of turns that solve this game&apos;s starting board.</extracomment>
        <translation>Het minst mogelijke: %1.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <translation>%1, naar rechts gedraaid</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, ondersteboven</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, naar links gedraaid</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Nieuwe records voor %1: minste zetten en kortste tijd.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Nieuw record voor %1: minste zetten.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Nieuw record voor %1: kortste tijd.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves in the best results, %1, beside the fewest possible for that game&apos;s board, %2.</extracomment>
        <translation>%1 (par %2)</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>The button that opens the choice of other kinds of board.</extracomment>
        <translation>Andere spellen</translation>
    </message>
    <message>
        <source>Other boards: the presets, or a game of your own (Ctrl+G)</source>
        <translation>Andere borden: de voorbeelden, of een spel naar jouw keuze (Ctrl+G)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Voorbeelden</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>A game of the player&apos;s own parameters.</extracomment>
        <translation>Eigen spel</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Block:</source>
        <extracomment>The side of the square of tiles that turns together.</extracomment>
        <translation>Blok:</translation>
    </message>
    <message>
        <source>Orientable tiles</source>
        <translation>Tegels met richting</translation>
    </message>
    <message>
        <source>Rows only</source>
        <translation>Alleen rijen</translation>
    </message>
    <message>
        <source>Limited shuffle, turns:</source>
        <extracomment>Shuffle the board by a given number of random turns, rather than fully.</extracomment>
        <translation>Beperkt schudden, draaien:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginnen</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a whole number from 0 to %3</source>
        <extracomment>%1 is the field&apos;s name as the file spells it (turns, played, moves, seconds), %2 its value.</extracomment>
        <translation>%1 ‘%2’ is geen geheel getal van 0 tot %3</translation>
    </message>
    <message>
        <source>not a Quillamor saved game: its first line is not &apos;quillamor-game %1&apos;</source>
        <translation>geen opgeslagen Quillamor-spel: de eerste regel is niet ‘quillamor-game %1’</translation>
    </message>
    <message>
        <source>the version &apos;%1&apos; is not a number</source>
        <translation>de versie ‘%1’ is geen getal</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>er bestaat geen versie %1</translation>
    </message>
    <message>
        <source>made by a newer Quillamor (version %1)</source>
        <translation>opgeslagen door een nieuwere Quillamor (versie %1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>het bestand is te groot voor een opgeslagen spel (%n byte, hoogstens %1)</numerusform>
            <numerusform>het bestand is te groot voor een opgeslagen spel (%n bytes, hoogstens %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short: its last line, line %1, has no line end</source>
        <translation>het bestand is afgebroken: de laatste regel, regel %1, heeft geen regeleinde</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>de regel is leeg</translation>
    </message>
    <message>
        <source>more turns than the %1 its &apos;turns&apos; line declares</source>
        <extracomment>&apos;turns&apos; is the field&apos;s name as the file spells it.</extracomment>
        <translation>meer draaien dan de %1 die de regel ‘turns’ opgeeft</translation>
    </message>
    <message>
        <source>a turn before the &apos;turns&apos; line</source>
        <translation>een draai vóór de regel ‘turns’</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <extracomment>A field is a line&apos;s first word, the name of what it holds.</extracomment>
        <translation>onbekend veld ‘%1’</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos; line, after line %2</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>een tweede regel ‘%1’, na regel %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no value</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>‘%1’ heeft geen waarde</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>het bestand is afgebroken: het eindigt na %1 van zijn %n draai</numerusform>
            <numerusform>het bestand is afgebroken: het eindigt na %1 van zijn %n draaien</numerusform>
        </translation>
    </message>
    <message>
        <source>expected turn %1 of %2, found the &apos;%3&apos; line</source>
        <extracomment>%3 is a field&apos;s name as the file spells it.</extracomment>
        <translation>draai %1 van %2 verwacht, regel ‘%3’ gevonden</translation>
    </message>
    <message>
        <source>turn %1 of %2 is not ROW COL cw or ROW COL ccw: &apos;%3&apos;</source>
        <extracomment>ROW COL cw and ROW COL ccw are the form of a turn&apos;s line in the file: keep cw and ccw.</extracomment>
        <translation>draai %1 van %2 is niet ROW COL cw of ROW COL ccw: ‘%3’</translation>
    </message>
    <message>
        <source>the file is cut short: it has no &apos;%1&apos; line</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>het bestand is afgebroken: de regel ‘%1’ ontbreekt</translation>
    </message>
    <message>
        <source>the game&apos;s ID: %1</source>
        <translation>de spel-ID: %1</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %4 board</source>
        <translation>draai %1 op rij %2, kolom %3 past niet op een bord van %4 × %4</translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 is meer dan de %n draai</numerusform>
            <numerusform>played %1 is meer dan de %n draaien</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1 is not played %2: every played turn is one move</source>
        <extracomment>moves and played are the fields&apos; names as the file spells them.</extracomment>
        <translation>moves %1 is niet played %2: elke gespeelde draai is één zet</translation>
    </message>
    <message>
        <source>solved &apos;%1&apos; is neither yes nor no</source>
        <extracomment>solved, yes and no are words of the file, as it spells them.</extracomment>
        <translation>solved ‘%1’ is geen yes of no</translation>
    </message>
    <message>
        <source>it is not a plain file but a pipe, a device or a socket</source>
        <extracomment>Said of what a saved game&apos;s name leads to when it is neither a file nor a folder.</extracomment>
        <translation>het is geen gewoon bestand maar een pipe, een apparaat of een socket</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; a saved game is read as UTF-8 only</source>
        <extracomment>UTF-16 and UTF-8 are the names of the text encodings, as editors show them.</extracomment>
        <translation>het bestand is UTF-16-tekst; een opgeslagen spel wordt alleen als UTF-8 gelezen</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %5 board with block %6</source>
        <translation>draai %1 op rij %2, kolom %3 past niet op een bord van %4 × %5 met blok %6</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Turn animations</source>
        <translation>Draaien animeren</translation>
    </message>
    <message>
        <source>Blinking banner when solved</source>
        <translation>Knipperende banner na het oplossen</translation>
    </message>
    <message>
        <source>The clock rests while the window is minimised or hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the window is back.</extracomment>
        <translation>De klok staat stil zolang het venster geminimaliseerd of verborgen is</translation>
    </message>
    <message>
        <source>Keep the game when the window closes</source>
        <translation>Het spel bewaren als het venster sluit</translation>
    </message>
    <message>
        <source>%1x%1</source>
        <extracomment>A board size, as in the New 3x3 command.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>First game&apos;s size:</source>
        <translation>Grootte van het eerste spel:</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>The settings cannot be written to %1; the changes last until the game closes.</source>
        <translation>De instellingen kunnen niet naar %1 worden geschreven; de wijzigingen gelden tot het spel sluit.</translation>
    </message>
    <message>
        <source>The best results cannot be written to %1; those of this run are shown until the game closes.</source>
        <translation>De records kunnen niet naar %1 worden geschreven; die van deze sessie blijven zichtbaar tot het spel sluit.</translation>
    </message>
    <message>
        <source>The game cannot be kept for the next start: %1. Close anyway and lose it, or go back to the game?</source>
        <translation>Het spel kan niet worden bewaard voor de volgende start: %1. Toch sluiten en het kwijtraken, of terug naar het spel?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Toch sluiten</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Terug naar het spel</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Show the rules (F1)</source>
        <translation>Regels tonen (F1)</translation>
    </message>
    <message>
        <source>New 3 by 3 game (Alt+3)</source>
        <translation>Nieuw spel van 3 × 3 (Alt+3)</translation>
    </message>
    <message>
        <source>New 4 by 4 game (Alt+4)</source>
        <translation>Nieuw spel van 4 × 4 (Alt+4)</translation>
    </message>
    <message>
        <source>New 5 by 5 game (Alt+5)</source>
        <translation>Nieuw spel van 5 × 5 (Alt+5)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Kan %1 niet opslaan: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Kan %1 niet openen: %2.</translation>
    </message>
    <message>
        <source>Moves :  %1</source>
        <translation>Zetten :  %1</translation>
    </message>
    <message>
        <source>Time :  %1 sec</source>
        <translation>Tijd :  %1 s</translation>
    </message>
    <message>
        <source>Bravo we lame !!!
Ae vij si rezultata i se pohvali... ;-)</source>
        <extracomment>The player has just solved the board: a cheeky pat on the back, in two lines.</extracomment>
        <translation>Bravo, kanjer!!!
Bekijk je resultaat en schep maar lekker op... ;-)</translation>
    </message>
    <message>
        <source> Use the arrows to move the
selection frame and &quot;&lt;&quot; or &quot;&gt;&quot; key to
rotate the numbers in that frame.

 Your goal is to make a correct number
line: 1, 2, 3, ...</source>
        <extracomment>The rules, in the box the information button opens. Break the lines where they read well; a line that starts a paragraph starts with a space.</extracomment>
        <translation> Verplaats het selectiekader met de
pijltjestoetsen en draai de getallen in
het kader met de toets &quot;&lt;&quot; of &quot;&gt;&quot;.

 Je doel: zet de getallen op volgorde,
1, 2, 3, ...</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Programmeur: </translation>
    </message>
    <message>
        <source>Web page: </source>
        <translation>Website: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1) nor set aside; a new game starts.</source>
        <translation>Het bewaarde spel kan niet worden gelezen (%1) of opzijgezet; er begint een nieuw spel.</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1); it is set aside as %2, and a new game starts.</source>
        <translation>Het bewaarde spel kan niet worden gelezen (%1); het is opzijgezet als %2 en er begint een nieuw spel.</translation>
    </message>
    <message>
        <source>The turn is not made: %1.</source>
        <translation>De draai wordt niet gemaakt: %1.</translation>
    </message>
    <message>
        <source>The Custom game&apos;s parameters cannot be kept in %1.</source>
        <translation>De instellingen van het eigen spel kunnen niet in %1 worden bewaard.</translation>
    </message>
    <message>
        <source>No hint for this board: the solver finds no way to order it.</source>
        <translation>Geen hint voor dit bord: de oplosser vindt geen manier om het te ordenen.</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>the game has made %1 turns, the most a game keeps; undo a turn or start a new game</source>
        <translation>het spel heeft %1 draaien gemaakt, het meeste dat een spel bewaart; maak een draai ongedaan of begin een nieuw spel</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>the %1 %2 is not from %3 to %4</source>
        <extracomment>%1 is the word width or height; %2 its value.</extracomment>
        <translation>de %1 %2 ligt niet tussen %3 en %4</translation>
    </message>
    <message>
        <source>block %1 does not fit a %2 by %3 board</source>
        <extracomment>The block is the square of tiles that turns.</extracomment>
        <translation>blok %1 past niet op een bord van %2 × %3</translation>
    </message>
    <message>
        <source>block %1 has only one place on a %2 by %3 board</source>
        <translation>blok %1 heeft maar één plaats op een bord van %2 × %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no game: it starts with its width, x and its height, as in 4x4</source>
        <translation>‘%1’ is geen spel: het begint met zijn breedte, x en zijn hoogte, zoals in 4x4</translation>
    </message>
    <message>
        <source>width</source>
        <extracomment>Said of a board&apos;s width, in &quot;the width 12 is not from 2 to 9&quot;.</extracomment>
        <translation>breedte</translation>
    </message>
    <message>
        <source>height</source>
        <extracomment>Said of a board&apos;s height, in &quot;the height 12 is not from 2 to 9&quot;.</extracomment>
        <translation>hoogte</translation>
    </message>
    <message>
        <source>the block in &apos;%1&apos; has no size, as in b3</source>
        <translation>het blok in ‘%1’ heeft geen grootte, zoals in b3</translation>
    </message>
    <message>
        <source>the shuffle in &apos;%1&apos; is not m and 1 to %2 turns</source>
        <extracomment>mK: a shuffle of exactly K turns.</extracomment>
        <translation>het schudden in ‘%1’ is niet m en 1 tot %2 draaien</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a parameter: after the size come bN, o, r and mK, in that order</source>
        <extracomment>bN, o, r and mK are the parameters&apos; own letters: keep them.</extracomment>
        <translation>‘%1’ is geen parameter: na de grootte komen bN, o, r en mK, in die volgorde</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Custom game</source>
        <translation>Eigen spel</translation>
    </message>
    <message>
        <source>&amp;Orientable: every tile must end upright</source>
        <translation>&amp;Richting telt: elke tegel moet rechtop eindigen</translation>
    </message>
    <message>
        <source>&amp;Rows only: a tile is home anywhere in its row</source>
        <translation>Alleen &amp;rijen: een tegel hoort overal in zijn rij</translation>
    </message>
    <message>
        <source>&amp;Limited shuffle</source>
        <translation>&amp;Beperkt schudden</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breedte:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Hoogte:</translation>
    </message>
    <message>
        <source>&amp;Block side:</source>
        <translation>Zijde van het b&amp;lok:</translation>
    </message>
    <message>
        <source>&amp;Shuffle turns:</source>
        <translation>&amp;Draaiingen bij het schudden:</translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message>
        <source>orientable</source>
        <extracomment>A game whose tiles must end upright too.</extracomment>
        <translation>met richting</translation>
    </message>
    <message>
        <source>rows only</source>
        <extracomment>A game where a tile is home anywhere in its row.</extracomment>
        <translation>alleen rijen</translation>
    </message>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>geschud met %n draai</numerusform>
            <numerusform>geschud met %n draaien</numerusform>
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
        <translation>blok van %1 × %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s width and height, read aloud, as in &quot;4 by 3&quot;.</extracomment>
        <translation>%1 bij %2</translation>
    </message>
    <message>
        <source>%1 by %1 block</source>
        <extracomment>The side of the block that turns, read aloud.</extracomment>
        <translation>blok van %1 bij %1</translation>
    </message>
</context>
</TS>
