<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Accessibility</name>
    <message>
        <source>blank</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the four numbers under the selection.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>%1 by %1 numbers; the four selected turn together</source>
        <translation>Plansza %1 na %1; cztery zaznaczone liczby obracają się razem</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>%1 by %1 game. %2</source>
        <translation>Gra %1 × %1. %2</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Ostatnie polecenie</translation>
    </message>
    <message>
        <source>Selection at row %1, column %2: %3.</source>
        <translation>Zaznaczenie w wierszu %1, kolumnie %2: %3.</translation>
    </message>
    <message>
        <source>Turned counter-clockwise. %1</source>
        <translation>Obrót w lewo. %1</translation>
    </message>
    <message>
        <source>Turned clockwise. %1</source>
        <translation>Obrót w prawo. %1</translation>
    </message>
    <message>
        <source>Took back a clockwise turn. %1</source>
        <translation>Cofnięto obrót w prawo. %1</translation>
    </message>
    <message>
        <source>Took back a counter-clockwise turn. %1</source>
        <translation>Cofnięto obrót w lewo. %1</translation>
    </message>
    <message>
        <source>Turned counter-clockwise again. %1</source>
        <translation>Ponownie obrót w lewo. %1</translation>
    </message>
    <message>
        <source>Turned clockwise again. %1</source>
        <translation>Ponownie obrót w prawo. %1</translation>
    </message>
    <message>
        <source>Hint: turned counter-clockwise. %1</source>
        <translation>Podpowiedź: obrót w lewo. %1</translation>
    </message>
    <message>
        <source>Hint: turned clockwise. %1</source>
        <translation>Podpowiedź: obrót w prawo. %1</translation>
    </message>
    <message>
        <source>Back to the start, 0 moves. %1</source>
        <translation>Z powrotem na początku, 0 ruchów. %1</translation>
    </message>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>Do ostatniego obrotu, %n ruch. %1</numerusform>
            <numerusform>Do ostatniego obrotu, %n ruchy. %1</numerusform>
            <numerusform>Do ostatniego obrotu, %n ruchów. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New %1 by %1 game. %2</source>
        <translation>Nowa gra %1 × %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Rozwiązano w %n ruchu.</numerusform>
            <numerusform>Rozwiązano w %n ruchach.</numerusform>
            <numerusform>Rozwiązano w %n ruchach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the board.</source>
        <translation>Skopiowano planszę.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Zapisano w %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>Otwarto %1: %2 × %2, %n ruch. %3</numerusform>
            <numerusform>Otwarto %1: %2 × %2, %n ruchy. %3</numerusform>
            <numerusform>Otwarto %1: %2 × %2, %n ruchów. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nie ma czego cofnąć.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nie ma czego ponowić.</translation>
    </message>
    <message>
        <source>The board is already solved.</source>
        <extracomment>After H, the hint key, on a board already in order.</extracomment>
        <translation>Plansza jest już rozwiązana.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <extracomment>A tile whose top points right: its number, then this.</extracomment>
        <translation>%1, obrócona w prawo</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, do góry nogami</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, obrócona w lewo</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the %3 by %3 selected turn together</source>
        <translation>Plansza %1 na %2; zaznaczone %3 na %3 obracają się razem</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the four selected turn together</source>
        <translation>Plansza %1 na %2; cztery zaznaczone liczby obracają się razem</translation>
    </message>
    <message>
        <source>%1 game. %2</source>
        <translation>Gra %1. %2</translation>
    </message>
    <message>
        <source>New %1 game. %2</source>
        <translation>Nowa gra %1. %2</translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>After &quot;Solved in 14 moves.&quot;: the fewest turns that solve the game.</extracomment>
        <translation>Najmniej możliwe: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Otwarto %1: %2, %n ruch. %3</numerusform>
            <numerusform>Otwarto %1: %2, %n ruchy. %3</numerusform>
            <numerusform>Otwarto %1: %2, %n ruchów. %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>New best results for %1 by %1: fewest moves and shortest time.</source>
        <translation>Nowe rekordy dla %1 × %1: najmniej ruchów i najkrótszy czas.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: fewest moves.</source>
        <translation>Nowy rekord dla %1 × %1: najmniej ruchów.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: shortest time.</source>
        <translation>Nowy rekord dla %1 × %1: najkrótszy czas.</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Najmniej ruchów</translation>
    </message>
    <message>
        <source>Set on</source>
        <extracomment>The column of the dates on which the best result beside it was set: a short heading such as &quot;Date&quot;.</extracomment>
        <translation>Data</translation>
    </message>
    <message>
        <source>Shortest time</source>
        <translation>Najkrótszy czas</translation>
    </message>
    <message>
        <source>Games solved</source>
        <translation>Rozwiązane gry</translation>
    </message>
    <message>
        <source>%1 by %1</source>
        <extracomment>A board size in the table&apos;s row header.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>jeszcze brak</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nowy)</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Nowe rekordy dla %1: najmniej ruchów i najkrótszy czas.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Nowy rekord dla %1: najmniej ruchów.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Nowy rekord dla %1: najkrótszy czas.</translation>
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
        <translation>plansza jest pusta</translation>
    </message>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>plansza jest za długa (%n znak)</numerusform>
            <numerusform>plansza jest za długa (%n znaki)</numerusform>
            <numerusform>plansza jest za długa (%n znaków)</numerusform>
        </translation>
    </message>
    <message>
        <source>no size: a board starts with its size and a colon, as in 3:</source>
        <translation>brak rozmiaru: plansza zaczyna się od rozmiaru i dwukropka, jak w 3:</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is not a number</source>
        <translation>rozmiar „%1” nie jest liczbą</translation>
    </message>
    <message>
        <source>the size %1 is not from %2 to %3</source>
        <translation>rozmiar %1 nie mieści się w zakresie od %2 do %3</translation>
    </message>
    <message>
        <source>a number is missing at place %1</source>
        <extracomment>The place of a number in the board&apos;s list, counted from 1.</extracomment>
        <translation>brak liczby na pozycji %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>„%1” nie jest liczbą</translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>powinna być %n liczba, jest %1</numerusform>
            <numerusform>powinny być %n liczby, jest %1</numerusform>
            <numerusform>powinno być %n liczb, jest %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is not from 1 to %2</source>
        <translation>liczba %1 nie mieści się w zakresie od 1 do %2</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>liczba %1 występuje dwa razy</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in u, r, d or l, where its top points</source>
        <extracomment>u, r, d and l are the letters of the file&apos;s form: keep them.</extracomment>
        <translation>„%1” nie kończy się na u, r, d ani l, czyli tam, gdzie wskazuje jego góra</translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>wiersz %1 występuje więcej niż %n raz</numerusform>
            <numerusform>wiersz %1 występuje więcej niż %n razy</numerusform>
            <numerusform>wiersz %1 występuje więcej niż %n razy</numerusform>
        </translation>
    </message>
    <message>
        <source>no turns of this game can order this board</source>
        <translation>żadne obroty w tej grze nie ułożą tej planszy</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>bad board &apos;%1&apos;: %2</source>
        <translation>błędna plansza „%1”: %2</translation>
    </message>
    <message>
        <source>cannot write the turns to standard output</source>
        <translation>nie można zapisać obrotów na standardowe wyjście</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>nie można otworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>option &apos;--solve&apos; needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1</source>
        <translation>opcja „--solve” wymaga planszy, jak w --solve 3:9,8,7,6,5,4,3,2,1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>cannot open a display; start it from a graphical session (X11 or Wayland)</source>
        <translation>nie można otworzyć ekranu; uruchom grę z sesji graficznej (X11 lub Wayland)</translation>
    </message>
    <message>
        <source>option takes no value &apos;%1&apos;</source>
        <translation>opcja „%1” nie przyjmuje wartości</translation>
    </message>
    <message>
        <source>option needs a number &apos;%1&apos;</source>
        <translation>opcja „%1” wymaga liczby</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>opcja „--%1” wymaga liczby całkowitej od 1 do %2, a nie „%3”</translation>
    </message>
    <message>
        <source>options &apos;--optimal&apos; and &apos;--effort&apos; do not go together</source>
        <translation>opcji „--optimal” i „--effort” nie można łączyć</translation>
    </message>
    <message>
        <source>--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only</source>
        <translation>--optimal dowodzi najkrótszej drogi tylko na planszach 3 × 3 i 4 × 4</translation>
    </message>
    <message>
        <source>License MIT (Expat): you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencja MIT (Expat): możesz go swobodnie zmieniać i rozpowszechniać.
BRAK GWARANCJI w zakresie dopuszczalnym przez prawo.</translation>
    </message>
    <message>
        <source>Usage: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-option...]</source>
        <extracomment>Printed before the help and after a refused argument: keep it within 80 columns, the options as they are.</extracomment>
        <translation>Użycie: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [opcja-Qt...]</translation>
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
        <translation>Quillamor, łamigłówka z obracaniem liczb: obracaj cztery liczby pod ramką
2 × 2, aż na planszy będzie 1, 2, 3, ... wiersz po wierszu.

      --help         wyświetla tę pomoc i kończy działanie
      --version      wyświetla wersję i kończy działanie
      --solve BOARD  wypisuje obroty, które porządkują BOARD, i kończy
                     działanie. BOARD to N:a,b,c,... z liczbami N × N wiersz
                     po wierszu, N od 3 do 9, jak w 3:9,8,7,6,5,4,3,2,1.
                     Jeden wiersz na obrót, ROW COL cw lub ROW COL ccw: lewe
                     górne pole ramki, liczone od 1 1, i kierunek, w którym
                     obracają się liczby. Nie wymaga ekranu; błędna plansza
                     jest wskazywana na standardowym wyjściu błędów, kod 2.
      --solve --optimal BOARD
                     najkrótsza droga, z dowodem; tylko 3 × 3 i 4 × 4
      --solve --effort K [--threads T] BOARD
                     najkrótsza droga znaleziona po zbadaniu około K plansz;
                     to samo K, te same obroty, przy każdym T
                     (domyślnie: wszystkie rdzenie)
  BOARD              zaczyna grę od BOARD, identyfikatora gry w tej samej
                     postaci, N od 3 do 5
  FILE               wznawia grę zapisaną w FILE (NAZWA.quillamor)
                     Błędna plansza lub plik jest wskazywany na standardowym
                     wyjściu błędów, kod 2, zanim otworzy się okno.

Przyjmowane są też opcje każdego programu Qt, takie jak -platform NAZWA
i -display EKRAN. Innych argumentów gra nie przyjmuje.
Klawisze: strzałki przesuwają ramkę, &apos;,&apos; i &apos;.&apos; ją obracają (albo lewy i prawy
klik na planszy), H podpowiedź, Ctrl+Z cofnij, Ctrl+Y ponów, Ctrl+Home
i Ctrl+End początek i ostatni obrót, Alt+3/4/5 nowa gra, Ctrl+C kopiuje
planszę, Ctrl+V zaczyna skopiowaną grę, Ctrl+S zapisuje, Ctrl+O otwiera,
F1 zasady, Escape minimalizuje, Ctrl+Q kończy. Zobacz quillamor(6).
</translation>
    </message>
    <message>
        <source>option &apos;--threads&apos; goes only with &apos;--effort&apos;</source>
        <translation>opcja „--threads” działa tylko z „--effort”</translation>
    </message>
    <message>
        <source>%1% of the work, shortest so far %2 turns, %3 s</source>
        <extracomment>A long search&apos;s progress line, rewritten in place on the terminal: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.</extracomment>
        <translation>%1% pracy, najkrótsza droga dotąd %2 obrotów, %3 s</translation>
    </message>
    <message>
        <source>%1% of the work, %2 s</source>
        <extracomment>A long search&apos;s progress line before it has found a way: %1 is a percentage, %2 whole seconds. Keep it short.</extracomment>
        <translation>%1% pracy, %2 s</translation>
    </message>
    <message>
        <source>no way shorter than %1 turns, %2 s</source>
        <extracomment>The progress line of a proof, rewritten in place on the terminal: every way shorter than %1 turns has been ruled out; %2 is whole seconds.</extracomment>
        <translation>brak drogi krótszej niż %1 obrotów, %2 s</translation>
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
        <translation>Inne gry: PARAMS to WxH, szerokość W i wysokość H od 2 do 9, potem bN, blok
N × N (domyślnie 2), o, płytki z kierunkiem, r, tylko wiersze, i mK, tasowanie
K losowymi obrotami, w tej kolejności, jak w 5x5b3, 3x3o lub 4x4m6.
  PARAMS             zaczyna nową grę PARAMS
      --generate N PARAMS
                     wypisuje N identyfikatorów nowych gier PARAMS, po jednym
                     w wierszu
  PARAMS:a,b,c,...   identyfikator takiej gry, dla --solve i do jej zaczęcia:
                     liczby wiersz po wierszu (z r: wiersze), każda z o
                     z literą u, r, d lub l, tam, gdzie wskazuje jej góra.
                     --optimal dowodzi najkrótszej drogi tam, gdzie
                     wyszukiwanie zdoła w swoim budżecie.
</translation>
    </message>
    <message>
        <source>--optimal finds no proof of a shortest way within its budget</source>
        <translation>--optimal nie znajduje dowodu najkrótszej drogi w swoim budżecie</translation>
    </message>
    <message>
        <source>bad game &apos;%1&apos;: %2</source>
        <translation>błędna gra „%1”: %2</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of games and a game, as in --generate 10 4x4o</source>
        <translation>opcja „--generate” wymaga liczby gier i gry, jak w --generate 10 4x4o</translation>
    </message>
    <message>
        <source>the number of games &apos;%1&apos; is not from 1 to %2</source>
        <translation>liczba gier „%1” nie mieści się w zakresie od 1 do %2</translation>
    </message>
    <message>
        <source>cannot write the games to standard output</source>
        <translation>nie można zapisać gier na standardowe wyjście</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game</source>
        <translation>Zapisz grę</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Otwórz grę</translation>
    </message>
    <message>
        <source>Quillamor games (*.quillamor)</source>
        <translation>Gry Quillamor (*.quillamor)</translation>
    </message>
    <message>
        <source>the board is %1 by %1; the game plays %2 by %2 to %3 by %3</source>
        <extracomment>Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.</extracomment>
        <translation>plansza ma %1 × %1; gra obsługuje od %2 × %2 do %3 × %3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>New 3x3</source>
        <translation>Nowa gra 3 × 3</translation>
    </message>
    <message>
        <source>New 4x4</source>
        <translation>Nowa gra 4 × 4</translation>
    </message>
    <message>
        <source>New 5x5</source>
        <translation>Nowa gra 5 × 5</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Z powrotem na początek</translation>
    </message>
    <message>
        <source>Forward to the last turn</source>
        <translation>Do ostatniego obrotu</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Zapisz…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Rekordy…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Zasady</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Własna…</translation>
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
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Take back the last turn (Ctrl+Z)</source>
        <translation>Cofnij ostatni obrót (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Make the turn taken back again (Ctrl+Y)</source>
        <translation>Ponów cofnięty obrót (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Play the next turn of a solution (H)</source>
        <translation>Wykonaj następny obrót z rozwiązania (H)</translation>
    </message>
    <message>
        <source>Copy the link to this game</source>
        <translation>Skopiuj link do tej gry</translation>
    </message>
    <message>
        <source>Download this game as a file (Ctrl+S)</source>
        <translation>Pobierz tę grę jako plik (Ctrl+S)</translation>
    </message>
    <message>
        <source>Continue a game from a file (Ctrl+O)</source>
        <translation>Kontynuuj grę z pliku (Ctrl+O)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. A new game starts instead.</source>
        <extracomment>The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.</extracomment>
        <translation>Identyfikator gry w linku nie jest grywalną planszą: %1. Zamiast tego zaczyna się nowa gra.</translation>
    </message>
    <message>
        <source>This browser does not keep the game: it plays on, but is gone after a reload.</source>
        <extracomment>&quot;It plays on&quot;: the game goes on as usual for now.</extracomment>
        <translation>Ta przeglądarka nie zachowuje gry: możesz grać dalej, ale po odświeżeniu gra zniknie.</translation>
    </message>
    <message>
        <source>Copied the link to this game.</source>
        <translation>Skopiowano link do tej gry.</translation>
    </message>
    <message>
        <source>The link to this game: %1</source>
        <translation>Link do tej gry: %1</translation>
    </message>
    <message>
        <source>Change how the game plays (Ctrl+,)</source>
        <extracomment>The Settings button&apos;s description: the game&apos;s settings, not its rules.</extracomment>
        <translation>Zmień sposób gry (Ctrl+,)</translation>
    </message>
    <message>
        <source>The best result of each size (Ctrl+B)</source>
        <translation>Rekord każdego rozmiaru (Ctrl+B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The clock rests while the page is hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the page is back.</extracomment>
        <translation>Zegar stoi, gdy strona jest ukryta</translation>
    </message>
    <message>
        <source>The game is kept in this browser and taken up again after a reload.</source>
        <translation>Gra jest zachowywana w tej przeglądarce i wraca po odświeżeniu.</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. The game in play goes on.</source>
        <translation>Identyfikator gry w linku nie jest grywalną planszą: %1. Bieżąca gra toczy się dalej.</translation>
    </message>
    <message>
        <source>This browser does not keep the settings: they hold until the page is closed or reloaded.</source>
        <translation>Ta przeglądarka nie zachowuje ustawień: obowiązują do zamknięcia lub odświeżenia strony.</translation>
    </message>
    <message>
        <source>This browser does not keep the best results: those of this visit show, but are gone after a reload.</source>
        <translation>Ta przeglądarka nie zachowuje rekordów: widać te z tej wizyty, ale po odświeżeniu znikną.</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s size in a game&apos;s name: %1 columns by %2 rows.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>, blocks of %1 by %1</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the square of tiles that turns is %1 by %1.</extracomment>
        <translation>, bloki %1 × %1</translation>
    </message>
    <message>
        <source>, orientable</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: each tile must end upright too.</extracomment>
        <translation>, z orientacją</translation>
    </message>
    <message>
        <source>, rows only</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: only each tile&apos;s row counts.</extracomment>
        <translation>, tylko wiersze</translation>
    </message>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>, pomieszana %n obrotem</numerusform>
            <numerusform>, pomieszana %n obrotami</numerusform>
            <numerusform>, pomieszana %n obrotami</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 numbers; the four selected turn together</source>
        <translation>Plansza %1; cztery zaznaczone liczby obracają się razem</translation>
    </message>
    <message>
        <source>%1 numbers; the %2 by %2 selected turn together</source>
        <translation>Plansza %1; zaznaczone %2 × %2 obracają się razem</translation>
    </message>
    <message>
        <source>Every tile must end upright.</source>
        <translation>Każdy kafelek musi skończyć prosto.</translation>
    </message>
    <message>
        <source>Each tile shows its row&apos;s number and must end in that row.</source>
        <translation>Każdy kafelek pokazuje numer swojego wiersza i musi skończyć w tym wierszu.</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <translation>Nowa gra: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Otwarto %1: %2, %n ruch. %3</numerusform>
            <numerusform>Otwarto %1: %2, %n ruchy. %3</numerusform>
            <numerusform>Otwarto %1: %2, %n ruchów. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>Said after the solving turn&apos;s sentence: the least number of turns that solve this game&apos;s starting board.</extracomment>
        <translation>Najmniej możliwe: %1.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <translation>%1, obrócona w prawo</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, do góry nogami</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, obrócona w lewo</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Nowe rekordy dla %1: najmniej ruchów i najkrótszy czas.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Nowy rekord dla %1: najmniej ruchów.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Nowy rekord dla %1: najkrótszy czas.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves in the best results, %1, beside the fewest possible for that game&apos;s board, %2.</extracomment>
        <translation>%1 (par %2)</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>The button that opens the choice of other kinds of board.</extracomment>
        <translation>Inne gry</translation>
    </message>
    <message>
        <source>Other boards: the presets, or a game of your own (Ctrl+G)</source>
        <translation>Inne plansze: gotowe ustawienia albo gra według twoich zasad (Ctrl+G)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>A game of the player&apos;s own parameters.</extracomment>
        <translation>Własna</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Block:</source>
        <extracomment>The side of the square of tiles that turns together.</extracomment>
        <translation>Blok:</translation>
    </message>
    <message>
        <source>Orientable tiles</source>
        <translation>Kafelki z orientacją</translation>
    </message>
    <message>
        <source>Rows only</source>
        <translation>Tylko wiersze</translation>
    </message>
    <message>
        <source>Limited shuffle, turns:</source>
        <extracomment>Shuffle the board by a given number of random turns, rather than fully.</extracomment>
        <translation>Ograniczone mieszanie, obroty:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Zacznij</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a whole number from 0 to %3</source>
        <extracomment>%1 is the field&apos;s name as the file spells it (turns, played, moves, seconds), %2 its value.</extracomment>
        <translation>%1 „%2” nie jest liczbą całkowitą od 0 do %3</translation>
    </message>
    <message>
        <source>not a Quillamor saved game: its first line is not &apos;quillamor-game %1&apos;</source>
        <translation>to nie jest zapisana gra Quillamor: pierwszy wiersz to nie „quillamor-game %1”</translation>
    </message>
    <message>
        <source>the version &apos;%1&apos; is not a number</source>
        <translation>wersja „%1” nie jest liczbą</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>nie ma wersji %1</translation>
    </message>
    <message>
        <source>made by a newer Quillamor (version %1)</source>
        <translation>zapisana przez nowszy Quillamor (wersja %1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>plik jest za duży jak na zapisaną grę (%n bajt, najwyżej %1)</numerusform>
            <numerusform>plik jest za duży jak na zapisaną grę (%n bajty, najwyżej %1)</numerusform>
            <numerusform>plik jest za duży jak na zapisaną grę (%n bajtów, najwyżej %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short: its last line, line %1, has no line end</source>
        <translation>plik jest ucięty: jego ostatni wiersz, wiersz %1, nie ma końca wiersza</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>wiersz jest pusty</translation>
    </message>
    <message>
        <source>more turns than the %1 its &apos;turns&apos; line declares</source>
        <extracomment>&apos;turns&apos; is the field&apos;s name as the file spells it.</extracomment>
        <translation>więcej obrotów niż %1 podane w wierszu „turns”</translation>
    </message>
    <message>
        <source>a turn before the &apos;turns&apos; line</source>
        <translation>obrót przed wierszem „turns”</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <extracomment>A field is a line&apos;s first word, the name of what it holds.</extracomment>
        <translation>nieznane pole „%1”</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos; line, after line %2</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>drugi wiersz „%1”, po wierszu %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no value</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>„%1” nie ma wartości</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>plik jest ucięty: kończy się po %1 z %n obrotu</numerusform>
            <numerusform>plik jest ucięty: kończy się po %1 z %n obrotów</numerusform>
            <numerusform>plik jest ucięty: kończy się po %1 z %n obrotów</numerusform>
        </translation>
    </message>
    <message>
        <source>expected turn %1 of %2, found the &apos;%3&apos; line</source>
        <extracomment>%3 is a field&apos;s name as the file spells it.</extracomment>
        <translation>oczekiwano obrotu %1 z %2, a jest wiersz „%3”</translation>
    </message>
    <message>
        <source>turn %1 of %2 is not ROW COL cw or ROW COL ccw: &apos;%3&apos;</source>
        <extracomment>ROW COL cw and ROW COL ccw are the form of a turn&apos;s line in the file: keep cw and ccw.</extracomment>
        <translation>obrót %1 z %2 to nie ROW COL cw ani ROW COL ccw: „%3”</translation>
    </message>
    <message>
        <source>the file is cut short: it has no &apos;%1&apos; line</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>plik jest ucięty: brak wiersza „%1”</translation>
    </message>
    <message>
        <source>the game&apos;s ID: %1</source>
        <translation>identyfikator gry: %1</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %4 board</source>
        <translation>obrót %1 w wierszu %2, kolumnie %3 nie mieści się na planszy %4 × %4</translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 to więcej niż %n obrót</numerusform>
            <numerusform>played %1 to więcej niż %n obroty</numerusform>
            <numerusform>played %1 to więcej niż %n obrotów</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1 is not played %2: every played turn is one move</source>
        <extracomment>moves and played are the fields&apos; names as the file spells them.</extracomment>
        <translation>moves %1 to nie played %2: każdy zagrany obrót to jeden ruch</translation>
    </message>
    <message>
        <source>solved &apos;%1&apos; is neither yes nor no</source>
        <extracomment>solved, yes and no are words of the file, as it spells them.</extracomment>
        <translation>solved „%1” to ani yes, ani no</translation>
    </message>
    <message>
        <source>it is not a plain file but a pipe, a device or a socket</source>
        <extracomment>Said of what a saved game&apos;s name leads to when it is neither a file nor a folder.</extracomment>
        <translation>to nie jest zwykły plik, lecz potok, urządzenie lub gniazdo</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; a saved game is read as UTF-8 only</source>
        <extracomment>UTF-16 and UTF-8 are the names of the text encodings, as editors show them.</extracomment>
        <translation>plik jest tekstem UTF-16; zapisaną grę odczytuje się tylko jako UTF-8</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %5 board with block %6</source>
        <translation>obrót %1 w wierszu %2, kolumnie %3 nie mieści się na planszy %4 × %5 z blokiem %6</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Turn animations</source>
        <translation>Animacja obrotów</translation>
    </message>
    <message>
        <source>Blinking banner when solved</source>
        <translation>Migający baner po rozwiązaniu</translation>
    </message>
    <message>
        <source>The clock rests while the window is minimised or hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the window is back.</extracomment>
        <translation>Zegar stoi, gdy okno jest zminimalizowane lub ukryte</translation>
    </message>
    <message>
        <source>Keep the game when the window closes</source>
        <translation>Zachowaj grę po zamknięciu okna</translation>
    </message>
    <message>
        <source>%1x%1</source>
        <extracomment>A board size, as in the New 3x3 command.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>First game&apos;s size:</source>
        <translation>Rozmiar pierwszej gry:</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>The settings cannot be written to %1; the changes last until the game closes.</source>
        <translation>Nie można zapisać ustawień w %1; zmiany obowiązują do zamknięcia gry.</translation>
    </message>
    <message>
        <source>The best results cannot be written to %1; those of this run are shown until the game closes.</source>
        <translation>Nie można zapisać rekordów w %1; rekordy z tej sesji są widoczne do zamknięcia gry.</translation>
    </message>
    <message>
        <source>The game cannot be kept for the next start: %1. Close anyway and lose it, or go back to the game?</source>
        <translation>Nie można zachować gry na następne uruchomienie: %1. Zamknąć mimo to i ją stracić, czy wrócić do gry?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Zamknij mimo to</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Wróć do gry</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Show the rules (F1)</source>
        <translation>Pokaż zasady (F1)</translation>
    </message>
    <message>
        <source>New 3 by 3 game (Alt+3)</source>
        <translation>Nowa gra 3 × 3 (Alt+3)</translation>
    </message>
    <message>
        <source>New 4 by 4 game (Alt+4)</source>
        <translation>Nowa gra 4 × 4 (Alt+4)</translation>
    </message>
    <message>
        <source>New 5 by 5 game (Alt+5)</source>
        <translation>Nowa gra 5 × 5 (Alt+5)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Nie można zapisać %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Nie można otworzyć %1: %2.</translation>
    </message>
    <message>
        <source>Moves :  %1</source>
        <translation>Ruchy :  %1</translation>
    </message>
    <message>
        <source>Time :  %1 sec</source>
        <translation>Czas :  %1 s</translation>
    </message>
    <message>
        <source>Bravo we lame !!!
Ae vij si rezultata i se pohvali... ;-)</source>
        <extracomment>The player has just solved the board: a cheeky pat on the back, in two lines.</extracomment>
        <translation>Brawo, mistrzu!!!
Zobacz swój wynik i śmiało się pochwal... ;-)</translation>
    </message>
    <message>
        <source> Use the arrows to move the
selection frame and &quot;&lt;&quot; or &quot;&gt;&quot; key to
rotate the numbers in that frame.

 Your goal is to make a correct number
line: 1, 2, 3, ...</source>
        <extracomment>The rules, in the box the information button opens. Break the lines where they read well; a line that starts a paragraph starts with a space.</extracomment>
        <translation> Strzałkami przesuwasz ramkę zaznaczenia,
a klawiszem „&lt;” lub „&gt;” obracasz liczby
w tej ramce.

 Twój cel to ułożyć liczby po kolei:
1, 2, 3, ...</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Programista: </translation>
    </message>
    <message>
        <source>Web page: </source>
        <translation>Strona WWW: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1) nor set aside; a new game starts.</source>
        <translation>Zachowanej gry nie można odczytać (%1) ani odłożyć na bok; zaczyna się nowa gra.</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1); it is set aside as %2, and a new game starts.</source>
        <translation>Zachowanej gry nie można odczytać (%1); odłożono ją jako %2 i zaczyna się nowa gra.</translation>
    </message>
    <message>
        <source>The turn is not made: %1.</source>
        <translation>Obrót nie został wykonany: %1.</translation>
    </message>
    <message>
        <source>The Custom game&apos;s parameters cannot be kept in %1.</source>
        <translation>Parametrów własnej gry nie można zachować w %1.</translation>
    </message>
    <message>
        <source>No hint for this board: the solver finds no way to order it.</source>
        <translation>Brak podpowiedzi dla tej planszy: program nie znajduje sposobu, by ją uporządkować.</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>the game has made %1 turns, the most a game keeps; undo a turn or start a new game</source>
        <translation>gra ma już %1 obrotów, najwięcej, ile gra może zachować; cofnij obrót albo zacznij nową grę</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>the %1 %2 is not from %3 to %4</source>
        <extracomment>%1 is the word width or height; %2 its value.</extracomment>
        <translation>%1 %2 nie mieści się w zakresie od %3 do %4</translation>
    </message>
    <message>
        <source>block %1 does not fit a %2 by %3 board</source>
        <extracomment>The block is the square of tiles that turns.</extracomment>
        <translation>blok %1 nie mieści się na planszy %2 × %3</translation>
    </message>
    <message>
        <source>block %1 has only one place on a %2 by %3 board</source>
        <translation>blok %1 ma tylko jedno miejsce na planszy %2 × %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no game: it starts with its width, x and its height, as in 4x4</source>
        <translation>„%1” to nie gra: zaczyna się od szerokości, x i wysokości, jak w 4x4</translation>
    </message>
    <message>
        <source>width</source>
        <extracomment>Said of a board&apos;s width, in &quot;the width 12 is not from 2 to 9&quot;.</extracomment>
        <translation>szerokość</translation>
    </message>
    <message>
        <source>height</source>
        <extracomment>Said of a board&apos;s height, in &quot;the height 12 is not from 2 to 9&quot;.</extracomment>
        <translation>wysokość</translation>
    </message>
    <message>
        <source>the block in &apos;%1&apos; has no size, as in b3</source>
        <translation>blok w „%1” nie ma rozmiaru, jak w b3</translation>
    </message>
    <message>
        <source>the shuffle in &apos;%1&apos; is not m and 1 to %2 turns</source>
        <extracomment>mK: a shuffle of exactly K turns.</extracomment>
        <translation>tasowanie w „%1” to nie m i od 1 do %2 obrotów</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a parameter: after the size come bN, o, r and mK, in that order</source>
        <extracomment>bN, o, r and mK are the parameters&apos; own letters: keep them.</extracomment>
        <translation>„%1” to nie parametr: po rozmiarze są bN, o, r i mK, w tej kolejności</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Custom game</source>
        <translation>Własna gra</translation>
    </message>
    <message>
        <source>&amp;Orientable: every tile must end upright</source>
        <translation>&amp;Orientacja: każda płytka musi skończyć prosto</translation>
    </message>
    <message>
        <source>&amp;Rows only: a tile is home anywhere in its row</source>
        <translation>Tylko &amp;wiersze: płytka jest na miejscu w całym swoim wierszu</translation>
    </message>
    <message>
        <source>&amp;Limited shuffle</source>
        <translation>&amp;Ograniczone tasowanie</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Szerokość:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Wysokość:</translation>
    </message>
    <message>
        <source>&amp;Block side:</source>
        <translation>Bok &amp;bloku:</translation>
    </message>
    <message>
        <source>&amp;Shuffle turns:</source>
        <translation>Obroty &amp;tasowania:</translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message>
        <source>orientable</source>
        <extracomment>A game whose tiles must end upright too.</extracomment>
        <translation>z orientacją</translation>
    </message>
    <message>
        <source>rows only</source>
        <extracomment>A game where a tile is home anywhere in its row.</extracomment>
        <translation>tylko wiersze</translation>
    </message>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>potasowana %n obrotem</numerusform>
            <numerusform>potasowana %n obrotami</numerusform>
            <numerusform>potasowana %n obrotami</numerusform>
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
        <translation>blok %1 × %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s width and height, read aloud, as in &quot;4 by 3&quot;.</extracomment>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>%1 by %1 block</source>
        <extracomment>The side of the block that turns, read aloud.</extracomment>
        <translation>blok %1 na %1</translation>
    </message>
</context>
</TS>
