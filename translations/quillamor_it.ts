<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Accessibility</name>
    <message>
        <source>blank</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the four numbers under the selection.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>%1 by %1 numbers; the four selected turn together</source>
        <translation>%1 per %1 numeri; i quattro selezionati ruotano insieme</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>%1 by %1 game. %2</source>
        <translation>Partita %1 × %1. %2</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Ultimo comando</translation>
    </message>
    <message>
        <source>Selection at row %1, column %2: %3.</source>
        <translation>Selezione alla riga %1, colonna %2: %3.</translation>
    </message>
    <message>
        <source>Turned counter-clockwise. %1</source>
        <translation>Ruotato in senso antiorario. %1</translation>
    </message>
    <message>
        <source>Turned clockwise. %1</source>
        <translation>Ruotato in senso orario. %1</translation>
    </message>
    <message>
        <source>Took back a clockwise turn. %1</source>
        <translation>Annullata una rotazione in senso orario. %1</translation>
    </message>
    <message>
        <source>Took back a counter-clockwise turn. %1</source>
        <translation>Annullata una rotazione in senso antiorario. %1</translation>
    </message>
    <message>
        <source>Turned counter-clockwise again. %1</source>
        <translation>Di nuovo ruotato in senso antiorario. %1</translation>
    </message>
    <message>
        <source>Turned clockwise again. %1</source>
        <translation>Di nuovo ruotato in senso orario. %1</translation>
    </message>
    <message>
        <source>Hint: turned counter-clockwise. %1</source>
        <translation>Suggerimento: ruotato in senso antiorario. %1</translation>
    </message>
    <message>
        <source>Hint: turned clockwise. %1</source>
        <translation>Suggerimento: ruotato in senso orario. %1</translation>
    </message>
    <message>
        <source>Back to the start, 0 moves. %1</source>
        <translation>Di nuovo all’inizio, 0 mosse. %1</translation>
    </message>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>Avanti fino all’ultima rotazione, %n mossa. %1</numerusform>
            <numerusform>Avanti fino all’ultima rotazione, %n mosse. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New %1 by %1 game. %2</source>
        <translation>Nuova partita %1 × %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Risolto in %n mossa.</numerusform>
            <numerusform>Risolto in %n mosse.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the board.</source>
        <translation>Tabellone copiato.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Salvato in %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>Aperto %1: %2 × %2, %n mossa. %3</numerusform>
            <numerusform>Aperto %1: %2 × %2, %n mosse. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Niente da annullare.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Niente da ripetere.</translation>
    </message>
    <message>
        <source>The board is already solved.</source>
        <extracomment>After H, the hint key, on a board already in order.</extracomment>
        <translation>Il tabellone è già risolto.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <extracomment>A tile whose top points right: its number, then this.</extracomment>
        <translation>%1, ruotato a destra</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, capovolto</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, ruotato a sinistra</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the %3 by %3 selected turn together</source>
        <translation>%1 per %2 numeri; i %3 per %3 selezionati ruotano insieme</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the four selected turn together</source>
        <translation>%1 per %2 numeri; i quattro selezionati ruotano insieme</translation>
    </message>
    <message>
        <source>%1 game. %2</source>
        <translation>Partita %1. %2</translation>
    </message>
    <message>
        <source>New %1 game. %2</source>
        <translation>Nuova partita %1. %2</translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>After &quot;Solved in 14 moves.&quot;: the fewest turns that solve the game.</extracomment>
        <translation>Il minimo possibile: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Aperto %1: %2, %n mossa. %3</numerusform>
            <numerusform>Aperto %1: %2, %n mosse. %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>New best results for %1 by %1: fewest moves and shortest time.</source>
        <translation>Nuovi record per %1 × %1: meno mosse e tempo più breve.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: fewest moves.</source>
        <translation>Nuovo record per %1 × %1: meno mosse.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: shortest time.</source>
        <translation>Nuovo record per %1 × %1: tempo più breve.</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Meno mosse</translation>
    </message>
    <message>
        <source>Set on</source>
        <extracomment>The column of the dates on which the best result beside it was set: a short heading such as &quot;Date&quot;.</extracomment>
        <translation>Stabilito il</translation>
    </message>
    <message>
        <source>Shortest time</source>
        <translation>Tempo più breve</translation>
    </message>
    <message>
        <source>Games solved</source>
        <translation>Partite risolte</translation>
    </message>
    <message>
        <source>%1 by %1</source>
        <extracomment>A board size in the table&apos;s row header.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nessuno finora</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nuovo)</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Nuovi record per %1: meno mosse e tempo più breve.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Nuovo record per %1: meno mosse.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Nuovo record per %1: tempo più breve.</translation>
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
        <translation>il tabellone è vuoto</translation>
    </message>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>il tabellone è troppo lungo (%n carattere)</numerusform>
            <numerusform>il tabellone è troppo lungo (%n caratteri)</numerusform>
        </translation>
    </message>
    <message>
        <source>no size: a board starts with its size and a colon, as in 3:</source>
        <translation>manca la dimensione: un tabellone inizia con la sua dimensione e due punti, come in 3:</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is not a number</source>
        <translation>la dimensione «%1» non è un numero</translation>
    </message>
    <message>
        <source>the size %1 is not from %2 to %3</source>
        <translation>la dimensione %1 non è tra %2 e %3</translation>
    </message>
    <message>
        <source>a number is missing at place %1</source>
        <extracomment>The place of a number in the board&apos;s list, counted from 1.</extracomment>
        <translation>manca un numero alla posizione %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>«%1» non è un numero</translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>serve %n numero, non %1</numerusform>
            <numerusform>servono %n numeri, non %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is not from 1 to %2</source>
        <translation>il numero %1 non è tra 1 e %2</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>il numero %1 compare due volte</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in u, r, d or l, where its top points</source>
        <extracomment>u, r, d and l are the letters of the file&apos;s form: keep them.</extracomment>
        <translation>«%1» non finisce con u, r, d o l, dove punta il suo lato superiore</translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>la riga %1 compare più di %n volta</numerusform>
            <numerusform>la riga %1 compare più di %n volte</numerusform>
        </translation>
    </message>
    <message>
        <source>no turns of this game can order this board</source>
        <translation>nessuna rotazione di questo gioco può riordinare questo tabellone</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>bad board &apos;%1&apos;: %2</source>
        <translation>tabellone non valido «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write the turns to standard output</source>
        <translation>impossibile scrivere le rotazioni sullo standard output</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>impossibile aprire «%1»: %2</translation>
    </message>
    <message>
        <source>option &apos;--solve&apos; needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1</source>
        <translation>l&apos;opzione «--solve» richiede un tabellone, come in --solve 3:9,8,7,6,5,4,3,2,1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>cannot open a display; start it from a graphical session (X11 or Wayland)</source>
        <translation>impossibile aprire uno schermo; avvia il gioco da una sessione grafica (X11 o Wayland)</translation>
    </message>
    <message>
        <source>option takes no value &apos;%1&apos;</source>
        <translation>l&apos;opzione «%1» non accetta valori</translation>
    </message>
    <message>
        <source>option needs a number &apos;%1&apos;</source>
        <translation>l&apos;opzione «%1» richiede un numero</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>l&apos;opzione «--%1» richiede un numero intero da 1 a %2, non «%3»</translation>
    </message>
    <message>
        <source>options &apos;--optimal&apos; and &apos;--effort&apos; do not go together</source>
        <translation>le opzioni «--optimal» e «--effort» non vanno insieme</translation>
    </message>
    <message>
        <source>--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only</source>
        <translation>--optimal dimostra la via più breve solo sui tabelloni 3 × 3 e 4 × 4</translation>
    </message>
    <message>
        <source>License MIT (Expat): you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licenza MIT (Expat): sei libero di modificarlo e ridistribuirlo.
Non c’è ALCUNA GARANZIA, nei limiti consentiti dalla legge.</translation>
    </message>
    <message>
        <source>Usage: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-option...]</source>
        <extracomment>Printed before the help and after a refused argument: keep it within 80 columns, the options as they are.</extracomment>
        <translation>Uso: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [opzione-Qt...]</translation>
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
        <translation>Quillamor, un rompicapo di numeri da ruotare: ruota i quattro numeri sotto una
cornice 2 × 2 finché il tabellone non mostra 1, 2, 3, ... riga per riga.

      --help         mostra questo aiuto ed esce
      --version      mostra la versione ed esce
      --solve BOARD  stampa le rotazioni che ordinano BOARD ed esce.
                     BOARD è N:a,b,c,... con gli N × N numeri riga per riga,
                     N da 3 a 9, come in 3:9,8,7,6,5,4,3,2,1. Una riga per
                     rotazione, ROW COL cw o ROW COL ccw: la casella in alto a
                     sinistra della cornice, contata da 1 1, e il verso in cui
                     girano i numeri. Non serve uno schermo; un tabellone non
                     valido viene indicato sullo standard error, stato 2.
      --solve --optimal BOARD
                     una via più breve, dimostrata; solo 3 × 3 e 4 × 4
      --solve --effort K [--threads T] BOARD
                     la via più breve trovata esaminando circa K tabelloni;
                     stesso K, stesse rotazioni, con qualsiasi T
                     (predefinito: tutti i core)
  BOARD              inizia la partita con BOARD, l&apos;ID di una partita nella
                     stessa forma, N da 3 a 5
  FILE               riprende la partita salvata in FILE (NOME.quillamor)
                     Un tabellone o un file non valido viene indicato sullo
                     standard error, stato 2, prima che si apra una finestra.

Sono accettate anche le opzioni di ogni programma Qt, come -platform NOME e
-display DISPLAY. Il gioco non accetta altri argomenti.
Tasti: le frecce spostano la cornice, &apos;,&apos; e &apos;.&apos; la ruotano (o un clic sinistro
e uno destro sul tabellone), H un suggerimento, Ctrl+Z annulla, Ctrl+Y ripete,
Ctrl+Home e Ctrl+Fine l&apos;inizio e l&apos;ultima rotazione, Alt+3/4/5 una nuova
partita, Ctrl+C copia il tabellone, Ctrl+V avvia la partita copiata, Ctrl+S
salva, Ctrl+O apre, F1 le regole, Esc riduce a icona, Ctrl+Q esce.
Vedi quillamor(6).
</translation>
    </message>
    <message>
        <source>option &apos;--threads&apos; goes only with &apos;--effort&apos;</source>
        <translation>l’opzione «--threads» va solo con «--effort»</translation>
    </message>
    <message>
        <source>%1% of the work, shortest so far %2 turns, %3 s</source>
        <extracomment>A long search&apos;s progress line, rewritten in place on the terminal: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.</extracomment>
        <translation>%1% del lavoro, il più breve finora %2 rotazioni, %3 s</translation>
    </message>
    <message>
        <source>%1% of the work, %2 s</source>
        <extracomment>A long search&apos;s progress line before it has found a way: %1 is a percentage, %2 whole seconds. Keep it short.</extracomment>
        <translation>%1% del lavoro, %2 s</translation>
    </message>
    <message>
        <source>no way shorter than %1 turns, %2 s</source>
        <extracomment>The progress line of a proof, rewritten in place on the terminal: every way shorter than %1 turns has been ruled out; %2 is whole seconds.</extracomment>
        <translation>nessuna via più breve di %1 rotazioni, %2 s</translation>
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
        <translation>Altre partite: PARAMS è WxH, larghezza W e altezza H da 2 a 9, poi bN, un
blocco di N × N (2 se non indicato), o, tessere orientate, r, solo righe, e mK,
un mescolamento di K rotazioni a caso, in quest&apos;ordine, come in 5x5b3, 3x3o o
4x4m6.
  PARAMS             inizia una nuova partita di PARAMS
      --generate N PARAMS
                     stampa N ID di nuove partite di PARAMS, uno per riga
  PARAMS:a,b,c,...   l&apos;ID di una tale partita, per --solve e per iniziarla: i
                     numeri riga per riga (con r, le righe), ciascuno seguito
                     con o da u, r, d o l, dove punta il suo lato superiore.
                     --optimal dimostra la via più breve dove una ricerca ci
                     riesce entro il suo budget.
</translation>
    </message>
    <message>
        <source>--optimal finds no proof of a shortest way within its budget</source>
        <translation>--optimal non trova una prova della via più breve entro il suo budget</translation>
    </message>
    <message>
        <source>bad game &apos;%1&apos;: %2</source>
        <translation>partita non valida «%1»: %2</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of games and a game, as in --generate 10 4x4o</source>
        <translation>l&apos;opzione «--generate» richiede un numero di partite e una partita, come in --generate 10 4x4o</translation>
    </message>
    <message>
        <source>the number of games &apos;%1&apos; is not from 1 to %2</source>
        <translation>il numero di partite «%1» non è tra 1 e %2</translation>
    </message>
    <message>
        <source>cannot write the games to standard output</source>
        <translation>impossibile scrivere le partite sullo standard output</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game</source>
        <translation>Salva partita</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Apri partita</translation>
    </message>
    <message>
        <source>Quillamor games (*.quillamor)</source>
        <translation>Partite di Quillamor (*.quillamor)</translation>
    </message>
    <message>
        <source>the board is %1 by %1; the game plays %2 by %2 to %3 by %3</source>
        <extracomment>Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.</extracomment>
        <translation>il tabellone è %1 × %1; il gioco va da %2 × %2 a %3 × %3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>New 3x3</source>
        <translation>Nuova partita 3 × 3</translation>
    </message>
    <message>
        <source>New 4x4</source>
        <translation>Nuova partita 4 × 4</translation>
    </message>
    <message>
        <source>New 5x5</source>
        <translation>Nuova partita 5 × 5</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Torna all’inizio</translation>
    </message>
    <message>
        <source>Forward to the last turn</source>
        <translation>Avanti fino all’ultima rotazione</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Apri…</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Record…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regole</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizzata…</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Take back the last turn (Ctrl+Z)</source>
        <translation>Annulla l’ultima rotazione (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Make the turn taken back again (Ctrl+Y)</source>
        <translation>Ripeti la rotazione annullata (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Play the next turn of a solution (H)</source>
        <translation>Gioca la prossima rotazione di una soluzione (H)</translation>
    </message>
    <message>
        <source>Copy the link to this game</source>
        <translation>Copia il link a questa partita</translation>
    </message>
    <message>
        <source>Download this game as a file (Ctrl+S)</source>
        <translation>Scarica questa partita come file (Ctrl+S)</translation>
    </message>
    <message>
        <source>Continue a game from a file (Ctrl+O)</source>
        <translation>Continua una partita da un file (Ctrl+O)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non si può leggere</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. A new game starts instead.</source>
        <extracomment>The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.</extracomment>
        <translation>L’ID di partita del link non è un tabellone giocabile: %1. Inizia invece una nuova partita.</translation>
    </message>
    <message>
        <source>This browser does not keep the game: it plays on, but is gone after a reload.</source>
        <extracomment>&quot;It plays on&quot;: the game goes on as usual for now.</extracomment>
        <translation>Questo browser non conserva la partita: puoi continuare, ma sparirà ricaricando la pagina.</translation>
    </message>
    <message>
        <source>Copied the link to this game.</source>
        <translation>Link a questa partita copiato.</translation>
    </message>
    <message>
        <source>The link to this game: %1</source>
        <translation>Il link a questa partita: %1</translation>
    </message>
    <message>
        <source>Change how the game plays (Ctrl+,)</source>
        <extracomment>The Settings button&apos;s description: the game&apos;s settings, not its rules.</extracomment>
        <translation>Cambia il modo di giocare (Ctrl+,)</translation>
    </message>
    <message>
        <source>The best result of each size (Ctrl+B)</source>
        <translation>Il record di ogni dimensione (Ctrl+B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The clock rests while the page is hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the page is back.</extracomment>
        <translation>L’orologio si ferma quando la pagina è nascosta</translation>
    </message>
    <message>
        <source>The game is kept in this browser and taken up again after a reload.</source>
        <translation>La partita viene conservata in questo browser e riprende dopo un ricaricamento.</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. The game in play goes on.</source>
        <translation>L’ID di partita del link non è un tabellone giocabile: %1. La partita in corso continua.</translation>
    </message>
    <message>
        <source>This browser does not keep the settings: they hold until the page is closed or reloaded.</source>
        <translation>Questo browser non conserva le impostazioni: valgono finché la pagina non viene chiusa o ricaricata.</translation>
    </message>
    <message>
        <source>This browser does not keep the best results: those of this visit show, but are gone after a reload.</source>
        <translation>Questo browser non conserva i record: si vedono quelli di questa visita, ma spariranno ricaricando la pagina.</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s size in a game&apos;s name: %1 columns by %2 rows.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>, blocks of %1 by %1</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the square of tiles that turns is %1 by %1.</extracomment>
        <translation>, blocchi di %1 × %1</translation>
    </message>
    <message>
        <source>, orientable</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: each tile must end upright too.</extracomment>
        <translation>, orientabile</translation>
    </message>
    <message>
        <source>, rows only</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: only each tile&apos;s row counts.</extracomment>
        <translation>, solo righe</translation>
    </message>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>, mescolato con %n rotazione</numerusform>
            <numerusform>, mescolato con %n rotazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 numbers; the four selected turn together</source>
        <translation>%1 numeri; i quattro selezionati ruotano insieme</translation>
    </message>
    <message>
        <source>%1 numbers; the %2 by %2 selected turn together</source>
        <translation>%1 numeri; i %2 × %2 selezionati ruotano insieme</translation>
    </message>
    <message>
        <source>Every tile must end upright.</source>
        <translation>Ogni tessera deve finire dritta.</translation>
    </message>
    <message>
        <source>Each tile shows its row&apos;s number and must end in that row.</source>
        <translation>Ogni tessera mostra il numero della sua riga e deve finire in quella riga.</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <translation>Nuova partita: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Aperto %1: %2, %n mossa. %3</numerusform>
            <numerusform>Aperto %1: %2, %n mosse. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>Said after the solving turn&apos;s sentence: the least number of turns that solve this game&apos;s starting board.</extracomment>
        <translation>Il minimo possibile: %1.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <translation>%1, ruotato a destra</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, capovolto</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, ruotato a sinistra</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Nuovi record per %1: meno mosse e tempo più breve.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Nuovo record per %1: meno mosse.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Nuovo record per %1: tempo più breve.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves in the best results, %1, beside the fewest possible for that game&apos;s board, %2.</extracomment>
        <translation>%1 (par %2)</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>The button that opens the choice of other kinds of board.</extracomment>
        <translation>Altre partite</translation>
    </message>
    <message>
        <source>Other boards: the presets, or a game of your own (Ctrl+G)</source>
        <translation>Altre tavole: i modelli, o una partita a modo tuo (Ctrl+G)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nuova partita</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>A game of the player&apos;s own parameters.</extracomment>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Block:</source>
        <extracomment>The side of the square of tiles that turns together.</extracomment>
        <translation>Blocco:</translation>
    </message>
    <message>
        <source>Orientable tiles</source>
        <translation>Tessere orientabili</translation>
    </message>
    <message>
        <source>Rows only</source>
        <translation>Solo righe</translation>
    </message>
    <message>
        <source>Limited shuffle, turns:</source>
        <extracomment>Shuffle the board by a given number of random turns, rather than fully.</extracomment>
        <translation>Mescolata limitata, rotazioni:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizia</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a whole number from 0 to %3</source>
        <extracomment>%1 is the field&apos;s name as the file spells it (turns, played, moves, seconds), %2 its value.</extracomment>
        <translation>%1 «%2» non è un numero intero da 0 a %3</translation>
    </message>
    <message>
        <source>not a Quillamor saved game: its first line is not &apos;quillamor-game %1&apos;</source>
        <translation>non è una partita salvata di Quillamor: la prima riga non è «quillamor-game %1»</translation>
    </message>
    <message>
        <source>the version &apos;%1&apos; is not a number</source>
        <translation>la versione «%1» non è un numero</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>non esiste una versione %1</translation>
    </message>
    <message>
        <source>made by a newer Quillamor (version %1)</source>
        <translation>salvata da un Quillamor più recente (versione %1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>il file è troppo grande per una partita salvata (%n byte, al massimo %1)</numerusform>
            <numerusform>il file è troppo grande per una partita salvata (%n byte, al massimo %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short: its last line, line %1, has no line end</source>
        <translation>il file è troncato: la sua ultima riga, la %1, non ha un fine riga</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>la riga è vuota</translation>
    </message>
    <message>
        <source>more turns than the %1 its &apos;turns&apos; line declares</source>
        <extracomment>&apos;turns&apos; is the field&apos;s name as the file spells it.</extracomment>
        <translation>più rotazioni delle %1 dichiarate dalla riga «turns»</translation>
    </message>
    <message>
        <source>a turn before the &apos;turns&apos; line</source>
        <translation>una rotazione prima della riga «turns»</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <extracomment>A field is a line&apos;s first word, the name of what it holds.</extracomment>
        <translation>campo sconosciuto «%1»</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos; line, after line %2</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>una seconda riga «%1», dopo la riga %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no value</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>«%1» non ha un valore</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>il file è troncato: finisce dopo %1 della sua %n rotazione</numerusform>
            <numerusform>il file è troncato: finisce dopo %1 delle sue %n rotazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>expected turn %1 of %2, found the &apos;%3&apos; line</source>
        <extracomment>%3 is a field&apos;s name as the file spells it.</extracomment>
        <translation>attesa la rotazione %1 di %2, trovata la riga «%3»</translation>
    </message>
    <message>
        <source>turn %1 of %2 is not ROW COL cw or ROW COL ccw: &apos;%3&apos;</source>
        <extracomment>ROW COL cw and ROW COL ccw are the form of a turn&apos;s line in the file: keep cw and ccw.</extracomment>
        <translation>la rotazione %1 di %2 non è ROW COL cw né ROW COL ccw: «%3»</translation>
    </message>
    <message>
        <source>the file is cut short: it has no &apos;%1&apos; line</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>il file è troncato: manca la riga «%1»</translation>
    </message>
    <message>
        <source>the game&apos;s ID: %1</source>
        <translation>l’ID di partita: %1</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %4 board</source>
        <translation>la rotazione %1 alla riga %2, colonna %3 non sta in un tabellone %4 × %4</translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 supera la %n rotazione</numerusform>
            <numerusform>played %1 supera le %n rotazioni</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1 is not played %2: every played turn is one move</source>
        <extracomment>moves and played are the fields&apos; names as the file spells them.</extracomment>
        <translation>moves %1 non è played %2: ogni rotazione giocata è una mossa</translation>
    </message>
    <message>
        <source>solved &apos;%1&apos; is neither yes nor no</source>
        <extracomment>solved, yes and no are words of the file, as it spells them.</extracomment>
        <translation>solved «%1» non è né yes né no</translation>
    </message>
    <message>
        <source>it is not a plain file but a pipe, a device or a socket</source>
        <extracomment>Said of what a saved game&apos;s name leads to when it is neither a file nor a folder.</extracomment>
        <translation>non è un file normale ma una pipe, un dispositivo o un socket</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; a saved game is read as UTF-8 only</source>
        <extracomment>UTF-16 and UTF-8 are the names of the text encodings, as editors show them.</extracomment>
        <translation>il file è testo UTF-16; una partita salvata si legge solo come UTF-8</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %5 board with block %6</source>
        <translation>la rotazione %1 alla riga %2, colonna %3 non sta in un tabellone %4 × %5 con blocco %6</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Turn animations</source>
        <translation>Anima le rotazioni</translation>
    </message>
    <message>
        <source>Blinking banner when solved</source>
        <translation>Banner lampeggiante a partita risolta</translation>
    </message>
    <message>
        <source>The clock rests while the window is minimised or hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the window is back.</extracomment>
        <translation>L’orologio si ferma quando la finestra è ridotta a icona o nascosta</translation>
    </message>
    <message>
        <source>Keep the game when the window closes</source>
        <translation>Conserva la partita alla chiusura della finestra</translation>
    </message>
    <message>
        <source>%1x%1</source>
        <extracomment>A board size, as in the New 3x3 command.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>First game&apos;s size:</source>
        <translation>Dimensione della prima partita:</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>The settings cannot be written to %1; the changes last until the game closes.</source>
        <translation>Le impostazioni non si possono scrivere in %1; le modifiche valgono fino alla chiusura del gioco.</translation>
    </message>
    <message>
        <source>The best results cannot be written to %1; those of this run are shown until the game closes.</source>
        <translation>I record non si possono scrivere in %1; quelli di questa sessione restano visibili fino alla chiusura del gioco.</translation>
    </message>
    <message>
        <source>The game cannot be kept for the next start: %1. Close anyway and lose it, or go back to the game?</source>
        <translation>La partita non si può conservare per il prossimo avvio: %1. Chiudere comunque e perderla, o tornare alla partita?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Chiudi comunque</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Torna alla partita</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Show the rules (F1)</source>
        <translation>Mostra le regole (F1)</translation>
    </message>
    <message>
        <source>New 3 by 3 game (Alt+3)</source>
        <translation>Nuova partita 3 × 3 (Alt+3)</translation>
    </message>
    <message>
        <source>New 4 by 4 game (Alt+4)</source>
        <translation>Nuova partita 4 × 4 (Alt+4)</translation>
    </message>
    <message>
        <source>New 5 by 5 game (Alt+5)</source>
        <translation>Nuova partita 5 × 5 (Alt+5)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Impossibile salvare %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Impossibile aprire %1: %2.</translation>
    </message>
    <message>
        <source>Moves :  %1</source>
        <translation>Mosse :  %1</translation>
    </message>
    <message>
        <source>Time :  %1 sec</source>
        <translation>Tempo :  %1 s</translation>
    </message>
    <message>
        <source>Bravo we lame !!!
Ae vij si rezultata i se pohvali... ;-)</source>
        <extracomment>The player has just solved the board: a cheeky pat on the back, in two lines.</extracomment>
        <translation>Bravo, campione!!!
Guarda che risultato e vantatene pure... ;-)</translation>
    </message>
    <message>
        <source> Use the arrows to move the
selection frame and &quot;&lt;&quot; or &quot;&gt;&quot; key to
rotate the numbers in that frame.

 Your goal is to make a correct number
line: 1, 2, 3, ...</source>
        <extracomment>The rules, in the box the information button opens. Break the lines where they read well; a line that starts a paragraph starts with a space.</extracomment>
        <translation> Sposta la cornice di selezione con le
frecce e ruota i numeri nella cornice
con il tasto &quot;&lt;&quot; o &quot;&gt;&quot;.

 Il tuo obiettivo è mettere i numeri
in fila: 1, 2, 3, ...</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Programmatore: </translation>
    </message>
    <message>
        <source>Web page: </source>
        <translation>Sito web: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1) nor set aside; a new game starts.</source>
        <translation>La partita conservata non si può leggere (%1) né mettere da parte; inizia una nuova partita.</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1); it is set aside as %2, and a new game starts.</source>
        <translation>La partita conservata non si può leggere (%1); è stata messa da parte come %2 e inizia una nuova partita.</translation>
    </message>
    <message>
        <source>The turn is not made: %1.</source>
        <translation>La rotazione non viene fatta: %1.</translation>
    </message>
    <message>
        <source>The Custom game&apos;s parameters cannot be kept in %1.</source>
        <translation>I parametri della partita personalizzata non possono essere conservati in %1.</translation>
    </message>
    <message>
        <source>No hint for this board: the solver finds no way to order it.</source>
        <translation>Nessun suggerimento per questa tavola: il risolutore non trova un modo di ordinarla.</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>the game has made %1 turns, the most a game keeps; undo a turn or start a new game</source>
        <translation>la partita ha fatto %1 rotazioni, il massimo che una partita conserva; annulla una rotazione o inizia una nuova partita</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>the %1 %2 is not from %3 to %4</source>
        <extracomment>%1 is the word width or height; %2 its value.</extracomment>
        <translation>%1 %2 non è tra %3 e %4</translation>
    </message>
    <message>
        <source>block %1 does not fit a %2 by %3 board</source>
        <extracomment>The block is the square of tiles that turns.</extracomment>
        <translation>il blocco %1 non sta in un tabellone %2 × %3</translation>
    </message>
    <message>
        <source>block %1 has only one place on a %2 by %3 board</source>
        <translation>il blocco %1 ha un solo posto in un tabellone %2 × %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no game: it starts with its width, x and its height, as in 4x4</source>
        <translation>«%1» non è un gioco: inizia con la larghezza, x e l&apos;altezza, come in 4x4</translation>
    </message>
    <message>
        <source>width</source>
        <extracomment>Said of a board&apos;s width, in &quot;the width 12 is not from 2 to 9&quot;.</extracomment>
        <translation>la larghezza</translation>
    </message>
    <message>
        <source>height</source>
        <extracomment>Said of a board&apos;s height, in &quot;the height 12 is not from 2 to 9&quot;.</extracomment>
        <translation>l&apos;altezza</translation>
    </message>
    <message>
        <source>the block in &apos;%1&apos; has no size, as in b3</source>
        <translation>il blocco in «%1» non ha dimensione, come in b3</translation>
    </message>
    <message>
        <source>the shuffle in &apos;%1&apos; is not m and 1 to %2 turns</source>
        <extracomment>mK: a shuffle of exactly K turns.</extracomment>
        <translation>il mescolamento in «%1» non è m e da 1 a %2 rotazioni</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a parameter: after the size come bN, o, r and mK, in that order</source>
        <extracomment>bN, o, r and mK are the parameters&apos; own letters: keep them.</extracomment>
        <translation>«%1» non è un parametro: dopo la dimensione vengono bN, o, r e mK, in quest&apos;ordine</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Custom game</source>
        <translation>Partita personalizzata</translation>
    </message>
    <message>
        <source>&amp;Orientable: every tile must end upright</source>
        <translation>&amp;Orientabile: ogni tessera deve finire dritta</translation>
    </message>
    <message>
        <source>&amp;Rows only: a tile is home anywhere in its row</source>
        <translation>Solo &amp;righe: una tessera è a casa ovunque nella sua riga</translation>
    </message>
    <message>
        <source>&amp;Limited shuffle</source>
        <translation>Mescolata &amp;limitata</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Larghezza:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altezza:</translation>
    </message>
    <message>
        <source>&amp;Block side:</source>
        <translation>Lato del &amp;blocco:</translation>
    </message>
    <message>
        <source>&amp;Shuffle turns:</source>
        <translation>&amp;Rotazioni della mescolata:</translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message>
        <source>orientable</source>
        <extracomment>A game whose tiles must end upright too.</extracomment>
        <translation>orientabile</translation>
    </message>
    <message>
        <source>rows only</source>
        <extracomment>A game where a tile is home anywhere in its row.</extracomment>
        <translation>solo righe</translation>
    </message>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>mescolata con %n rotazione</numerusform>
            <numerusform>mescolata con %n rotazioni</numerusform>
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
        <translation>blocco %1 × %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s width and height, read aloud, as in &quot;4 by 3&quot;.</extracomment>
        <translation>%1 per %2</translation>
    </message>
    <message>
        <source>%1 by %1 block</source>
        <extracomment>The side of the block that turns, read aloud.</extracomment>
        <translation>blocco %1 per %1</translation>
    </message>
</context>
</TS>
