<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>blank</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the four numbers under the selection.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>%1 by %1 numbers; the four selected turn together</source>
        <translation>%1 por %1 números; los cuatro seleccionados giran juntos</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>%1 by %1 game. %2</source>
        <translation>Partida de %1 × %1. %2</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Última orden</translation>
    </message>
    <message>
        <source>Selection at row %1, column %2: %3.</source>
        <translation>Selección en la fila %1, columna %2: %3.</translation>
    </message>
    <message>
        <source>Turned counter-clockwise. %1</source>
        <translation>Girado en sentido antihorario. %1</translation>
    </message>
    <message>
        <source>Turned clockwise. %1</source>
        <translation>Girado en sentido horario. %1</translation>
    </message>
    <message>
        <source>Took back a clockwise turn. %1</source>
        <translation>Deshecho un giro en sentido horario. %1</translation>
    </message>
    <message>
        <source>Took back a counter-clockwise turn. %1</source>
        <translation>Deshecho un giro en sentido antihorario. %1</translation>
    </message>
    <message>
        <source>Turned counter-clockwise again. %1</source>
        <translation>Girado de nuevo en sentido antihorario. %1</translation>
    </message>
    <message>
        <source>Turned clockwise again. %1</source>
        <translation>Girado de nuevo en sentido horario. %1</translation>
    </message>
    <message>
        <source>Hint: turned counter-clockwise. %1</source>
        <translation>Pista: girado en sentido antihorario. %1</translation>
    </message>
    <message>
        <source>Hint: turned clockwise. %1</source>
        <translation>Pista: girado en sentido horario. %1</translation>
    </message>
    <message>
        <source>Back to the start, 0 moves. %1</source>
        <translation>De vuelta al principio, 0 jugadas. %1</translation>
    </message>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>Hasta el último giro, %n jugada. %1</numerusform>
            <numerusform>Hasta el último giro, %n jugadas. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New %1 by %1 game. %2</source>
        <translation>Nueva partida de %1 × %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Resuelto en %n jugada.</numerusform>
            <numerusform>Resuelto en %n jugadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the board.</source>
        <translation>Tablero copiado.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Guardado en %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>Abierto %1: %2 × %2, %n jugada. %3</numerusform>
            <numerusform>Abierto %1: %2 × %2, %n jugadas. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>No hay nada que deshacer.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>No hay nada que rehacer.</translation>
    </message>
    <message>
        <source>The board is already solved.</source>
        <extracomment>After H, the hint key, on a board already in order.</extracomment>
        <translation>El tablero ya está resuelto.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <extracomment>A tile whose top points right: its number, then this.</extracomment>
        <translation>%1, girado a la derecha</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, boca abajo</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, girado a la izquierda</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the %3 by %3 selected turn together</source>
        <translation>%1 por %2 números; los %3 por %3 seleccionados giran juntos</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the four selected turn together</source>
        <translation>%1 por %2 números; los cuatro seleccionados giran juntos</translation>
    </message>
    <message>
        <source>%1 game. %2</source>
        <translation>Partida de %1. %2</translation>
    </message>
    <message>
        <source>New %1 game. %2</source>
        <translation>Nueva partida de %1. %2</translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>After &quot;Solved in 14 moves.&quot;: the fewest turns that solve the game.</extracomment>
        <translation>Lo mínimo posible: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Abierto %1: %2, %n jugada. %3</numerusform>
            <numerusform>Abierto %1: %2, %n jugadas. %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>New best results for %1 by %1: fewest moves and shortest time.</source>
        <translation>Nuevas mejores marcas en %1 × %1: menos jugadas y menor tiempo.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: fewest moves.</source>
        <translation>Nueva mejor marca en %1 × %1: menos jugadas.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: shortest time.</source>
        <translation>Nueva mejor marca en %1 × %1: menor tiempo.</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Mejores marcas</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Menos jugadas</translation>
    </message>
    <message>
        <source>Set on</source>
        <extracomment>The column of the dates on which the best result beside it was set: a short heading such as &quot;Date&quot;.</extracomment>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Shortest time</source>
        <translation>Menor tiempo</translation>
    </message>
    <message>
        <source>Games solved</source>
        <translation>Partidas resueltas</translation>
    </message>
    <message>
        <source>%1 by %1</source>
        <extracomment>A board size in the table&apos;s row header.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ninguna aún</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (nueva)</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Nuevas mejores marcas en %1: menos jugadas y menor tiempo.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Nueva mejor marca en %1: menos jugadas.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Nueva mejor marca en %1: menor tiempo.</translation>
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
        <translation>el tablero está vacío</translation>
    </message>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>el tablero es demasiado largo (%n carácter)</numerusform>
            <numerusform>el tablero es demasiado largo (%n caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <source>no size: a board starts with its size and a colon, as in 3:</source>
        <translation>sin tamaño: un tablero empieza por su tamaño y dos puntos, como en 3:</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is not a number</source>
        <translation>el tamaño «%1» no es un número</translation>
    </message>
    <message>
        <source>the size %1 is not from %2 to %3</source>
        <translation>el tamaño %1 no está entre %2 y %3</translation>
    </message>
    <message>
        <source>a number is missing at place %1</source>
        <extracomment>The place of a number in the board&apos;s list, counted from 1.</extracomment>
        <translation>falta un número en la posición %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>«%1» no es un número</translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>se esperaba %n número y hay %1</numerusform>
            <numerusform>se esperaban %n números y hay %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is not from 1 to %2</source>
        <translation>el número %1 no está entre 1 y %2</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>el número %1 aparece dos veces</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in u, r, d or l, where its top points</source>
        <extracomment>u, r, d and l are the letters of the file&apos;s form: keep them.</extracomment>
        <translation>«%1» no termina en u, r, d o l, hacia donde apunta su parte de arriba</translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>la fila %1 aparece más de %n vez</numerusform>
            <numerusform>la fila %1 aparece más de %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>no turns of this game can order this board</source>
        <translation>ningún giro de este juego puede ordenar este tablero</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>bad board &apos;%1&apos;: %2</source>
        <translation>tablero incorrecto «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write the turns to standard output</source>
        <translation>no se pueden escribir los giros en la salida estándar</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>no se puede abrir «%1»: %2</translation>
    </message>
    <message>
        <source>option &apos;--solve&apos; needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1</source>
        <translation>la opción «--solve» necesita un tablero, como en --solve 3:9,8,7,6,5,4,3,2,1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>cannot open a display; start it from a graphical session (X11 or Wayland)</source>
        <translation>no se puede abrir una pantalla; inicia el juego desde una sesión gráfica (X11 o Wayland)</translation>
    </message>
    <message>
        <source>option takes no value &apos;%1&apos;</source>
        <translation>la opción «%1» no admite valor</translation>
    </message>
    <message>
        <source>option needs a number &apos;%1&apos;</source>
        <translation>la opción «%1» necesita un número</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>la opción «--%1» necesita un número entero de 1 a %2, no «%3»</translation>
    </message>
    <message>
        <source>options &apos;--optimal&apos; and &apos;--effort&apos; do not go together</source>
        <translation>las opciones «--optimal» y «--effort» no se pueden combinar</translation>
    </message>
    <message>
        <source>--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only</source>
        <translation>--optimal solo demuestra el camino más corto en tableros de 3 × 3 y 4 × 4</translation>
    </message>
    <message>
        <source>License MIT (Expat): you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencia MIT (Expat): eres libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, en la medida en que lo permita la ley.</translation>
    </message>
    <message>
        <source>Usage: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-option...]</source>
        <extracomment>Printed before the help and after a refused argument: keep it within 80 columns, the options as they are.</extracomment>
        <translation>Uso: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [opción-Qt...]</translation>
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
        <translation>Quillamor, un rompecabezas de girar números: gira los cuatro números bajo un
marco de 2 × 2 hasta que el tablero muestre 1, 2, 3, ... fila a fila.

      --help         muestra esta ayuda y sale
      --version      muestra la versión y sale
      --solve BOARD  escribe los giros que ordenan BOARD y sale.
                     BOARD es N:a,b,c,... con los N × N números fila a fila,
                     N de 3 a 9, como en 3:9,8,7,6,5,4,3,2,1. Una línea por
                     giro, ROW COL cw o ROW COL ccw: la casilla superior
                     izquierda del marco, contada desde 1 1, y el sentido en
                     que giran los números. No necesita pantalla; un tablero
                     incorrecto se indica en la salida de errores, estado 2.
      --solve --optimal BOARD
                     un camino más corto, demostrado; solo 3 × 3 y 4 × 4
      --solve --effort K [--threads T] BOARD
                     el camino más corto hallado examinando unos K tableros;
                     mismo K, mismos giros, con cualquier T (por omisión:
                     todos los núcleos)
  BOARD              empieza la partida con BOARD, el ID de una partida en la
                     misma forma, N de 3 a 5
  FILE               continúa la partida guardada en FILE (NOMBRE.quillamor)
                     Un tablero o archivo incorrecto se indica en la salida de
                     errores, estado 2, antes de que se abra ninguna ventana.

También se aceptan las opciones de cualquier programa Qt, como -platform NOMBRE
y -display PANTALLA. El juego no admite otros argumentos.
Teclas: las flechas mueven el marco, &apos;,&apos; y &apos;.&apos; lo giran (o un clic izquierdo y
uno derecho en el tablero), H una pista, Ctrl+Z deshacer, Ctrl+Y rehacer,
Ctrl+Inicio y Ctrl+Fin el principio y el último giro, Alt+3/4/5 una partida
nueva, Ctrl+C copia el tablero, Ctrl+V empieza la partida copiada, Ctrl+S
guarda, Ctrl+O abre, F1 las reglas, Escape minimiza, Ctrl+Q sale.
Véase quillamor(6).
</translation>
    </message>
    <message>
        <source>option &apos;--threads&apos; goes only with &apos;--effort&apos;</source>
        <translation>la opción «--threads» solo va con «--effort»</translation>
    </message>
    <message>
        <source>%1% of the work, shortest so far %2 turns, %3 s</source>
        <extracomment>A long search&apos;s progress line, rewritten in place on the terminal: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.</extracomment>
        <translation>%1 % del trabajo, el más corto hasta ahora %2 giros, %3 s</translation>
    </message>
    <message>
        <source>%1% of the work, %2 s</source>
        <extracomment>A long search&apos;s progress line before it has found a way: %1 is a percentage, %2 whole seconds. Keep it short.</extracomment>
        <translation>%1 % del trabajo, %2 s</translation>
    </message>
    <message>
        <source>no way shorter than %1 turns, %2 s</source>
        <extracomment>The progress line of a proof, rewritten in place on the terminal: every way shorter than %1 turns has been ruled out; %2 is whole seconds.</extracomment>
        <translation>ningún camino más corto que %1 giros, %2 s</translation>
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
        <translation>Otras partidas: PARAMS es WxH, anchura W y altura H de 2 a 9, luego bN, un
bloque de N × N (2 si no se indica), o, fichas con orientación, r, solo filas,
y mK, una mezcla de K giros al azar, en ese orden, como en 5x5b3, 3x3o o 4x4m6.
  PARAMS             empieza una partida nueva de PARAMS
      --generate N PARAMS
                     escribe N ID de partidas nuevas de PARAMS, uno por línea
  PARAMS:a,b,c,...   el ID de una partida así, para --solve y para empezarla:
                     los números fila a fila (con r, las filas), cada uno
                     seguido con o de u, r, d o l, hacia donde apunta su parte
                     de arriba. --optimal demuestra el camino más corto donde
                     una búsqueda puede dentro de su presupuesto.
</translation>
    </message>
    <message>
        <source>--optimal finds no proof of a shortest way within its budget</source>
        <translation>--optimal no halla prueba de un camino más corto dentro de su presupuesto</translation>
    </message>
    <message>
        <source>bad game &apos;%1&apos;: %2</source>
        <translation>partida incorrecta «%1»: %2</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of games and a game, as in --generate 10 4x4o</source>
        <translation>la opción «--generate» necesita un número de partidas y una partida, como en --generate 10 4x4o</translation>
    </message>
    <message>
        <source>the number of games &apos;%1&apos; is not from 1 to %2</source>
        <translation>el número de partidas «%1» no está entre 1 y %2</translation>
    </message>
    <message>
        <source>cannot write the games to standard output</source>
        <translation>no se pueden escribir las partidas en la salida estándar</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game</source>
        <translation>Guardar partida</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Abrir partida</translation>
    </message>
    <message>
        <source>Quillamor games (*.quillamor)</source>
        <translation>Partidas de Quillamor (*.quillamor)</translation>
    </message>
    <message>
        <source>the board is %1 by %1; the game plays %2 by %2 to %3 by %3</source>
        <extracomment>Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.</extracomment>
        <translation>el tablero es de %1 × %1; el juego admite de %2 × %2 a %3 × %3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>New 3x3</source>
        <translation>Nueva partida de 3 × 3</translation>
    </message>
    <message>
        <source>New 4x4</source>
        <translation>Nueva partida de 4 × 4</translation>
    </message>
    <message>
        <source>New 5x5</source>
        <translation>Nueva partida de 5 × 5</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Volver al principio</translation>
    </message>
    <message>
        <source>Forward to the last turn</source>
        <translation>Hasta el último giro</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Mejores marcas…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizada…</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Take back the last turn (Ctrl+Z)</source>
        <translation>Deshacer el último giro (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Make the turn taken back again (Ctrl+Y)</source>
        <translation>Rehacer el giro deshecho (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Play the next turn of a solution (H)</source>
        <translation>Jugar el siguiente giro de una solución (H)</translation>
    </message>
    <message>
        <source>Copy the link to this game</source>
        <translation>Copiar el enlace a esta partida</translation>
    </message>
    <message>
        <source>Download this game as a file (Ctrl+S)</source>
        <translation>Descargar esta partida como archivo (Ctrl+S)</translation>
    </message>
    <message>
        <source>Continue a game from a file (Ctrl+O)</source>
        <translation>Continuar una partida desde un archivo (Ctrl+O)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. A new game starts instead.</source>
        <extracomment>The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.</extracomment>
        <translation>El ID de partida del enlace no es un tablero jugable: %1. En su lugar empieza una partida nueva.</translation>
    </message>
    <message>
        <source>This browser does not keep the game: it plays on, but is gone after a reload.</source>
        <extracomment>&quot;It plays on&quot;: the game goes on as usual for now.</extracomment>
        <translation>Este navegador no conserva la partida: puedes seguir jugando, pero se perderá al recargar.</translation>
    </message>
    <message>
        <source>Copied the link to this game.</source>
        <translation>Enlace a esta partida copiado.</translation>
    </message>
    <message>
        <source>The link to this game: %1</source>
        <translation>El enlace a esta partida: %1</translation>
    </message>
    <message>
        <source>Change how the game plays (Ctrl+,)</source>
        <extracomment>The Settings button&apos;s description: the game&apos;s settings, not its rules.</extracomment>
        <translation>Cambiar cómo se juega (Ctrl+,)</translation>
    </message>
    <message>
        <source>The best result of each size (Ctrl+B)</source>
        <translation>La mejor marca de cada tamaño (Ctrl+B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The clock rests while the page is hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the page is back.</extracomment>
        <translation>El reloj se para mientras la página esté oculta</translation>
    </message>
    <message>
        <source>The game is kept in this browser and taken up again after a reload.</source>
        <translation>La partida se conserva en este navegador y sigue tras recargar.</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. The game in play goes on.</source>
        <translation>El ID de partida del enlace no es un tablero jugable: %1. La partida en curso sigue.</translation>
    </message>
    <message>
        <source>This browser does not keep the settings: they hold until the page is closed or reloaded.</source>
        <translation>Este navegador no conserva los ajustes: valen hasta que se cierre o se recargue la página.</translation>
    </message>
    <message>
        <source>This browser does not keep the best results: those of this visit show, but are gone after a reload.</source>
        <translation>Este navegador no conserva las mejores marcas: se muestran las de esta visita, pero se perderán al recargar.</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s size in a game&apos;s name: %1 columns by %2 rows.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>, blocks of %1 by %1</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the square of tiles that turns is %1 by %1.</extracomment>
        <translation>, bloques de %1 × %1</translation>
    </message>
    <message>
        <source>, orientable</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: each tile must end upright too.</extracomment>
        <translation>, orientable</translation>
    </message>
    <message>
        <source>, rows only</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: only each tile&apos;s row counts.</extracomment>
        <translation>, solo filas</translation>
    </message>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>, mezclado con %n giro</numerusform>
            <numerusform>, mezclado con %n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 numbers; the four selected turn together</source>
        <translation>%1 números; los cuatro seleccionados giran juntos</translation>
    </message>
    <message>
        <source>%1 numbers; the %2 by %2 selected turn together</source>
        <translation>%1 números; los %2 × %2 seleccionados giran juntos</translation>
    </message>
    <message>
        <source>Every tile must end upright.</source>
        <translation>Cada ficha debe acabar derecha.</translation>
    </message>
    <message>
        <source>Each tile shows its row&apos;s number and must end in that row.</source>
        <translation>Cada ficha muestra el número de su fila y debe acabar en esa fila.</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <translation>Nueva partida: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Abierto %1: %2, %n jugada. %3</numerusform>
            <numerusform>Abierto %1: %2, %n jugadas. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>Said after the solving turn&apos;s sentence: the least number of turns that solve this game&apos;s starting board.</extracomment>
        <translation>Lo mínimo posible: %1.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <translation>%1, girado a la derecha</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, boca abajo</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, girado a la izquierda</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Nuevas mejores marcas en %1: menos jugadas y menor tiempo.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Nueva mejor marca en %1: menos jugadas.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Nueva mejor marca en %1: menor tiempo.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves in the best results, %1, beside the fewest possible for that game&apos;s board, %2.</extracomment>
        <translation>%1 (par %2)</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>The button that opens the choice of other kinds of board.</extracomment>
        <translation>Otras partidas</translation>
    </message>
    <message>
        <source>Other boards: the presets, or a game of your own (Ctrl+G)</source>
        <translation>Otros tableros: los modelos, o una partida a tu medida (Ctrl+G)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>A game of the player&apos;s own parameters.</extracomment>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Block:</source>
        <extracomment>The side of the square of tiles that turns together.</extracomment>
        <translation>Bloque:</translation>
    </message>
    <message>
        <source>Orientable tiles</source>
        <translation>Fichas orientables</translation>
    </message>
    <message>
        <source>Rows only</source>
        <translation>Solo filas</translation>
    </message>
    <message>
        <source>Limited shuffle, turns:</source>
        <extracomment>Shuffle the board by a given number of random turns, rather than fully.</extracomment>
        <translation>Mezcla limitada, giros:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a whole number from 0 to %3</source>
        <extracomment>%1 is the field&apos;s name as the file spells it (turns, played, moves, seconds), %2 its value.</extracomment>
        <translation>%1 «%2» no es un número entero de 0 a %3</translation>
    </message>
    <message>
        <source>not a Quillamor saved game: its first line is not &apos;quillamor-game %1&apos;</source>
        <translation>no es una partida guardada de Quillamor: su primera línea no es «quillamor-game %1»</translation>
    </message>
    <message>
        <source>the version &apos;%1&apos; is not a number</source>
        <translation>la versión «%1» no es un número</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>no existe la versión %1</translation>
    </message>
    <message>
        <source>made by a newer Quillamor (version %1)</source>
        <translation>guardada con un Quillamor más reciente (versión %1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>el archivo es demasiado grande para una partida guardada (%n byte, %1 como máximo)</numerusform>
            <numerusform>el archivo es demasiado grande para una partida guardada (%n bytes, %1 como máximo)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short: its last line, line %1, has no line end</source>
        <translation>el archivo está cortado: su última línea, la %1, no tiene fin de línea</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>la línea está vacía</translation>
    </message>
    <message>
        <source>more turns than the %1 its &apos;turns&apos; line declares</source>
        <extracomment>&apos;turns&apos; is the field&apos;s name as the file spells it.</extracomment>
        <translation>más giros que los %1 que declara su línea «turns»</translation>
    </message>
    <message>
        <source>a turn before the &apos;turns&apos; line</source>
        <translation>un giro antes de la línea «turns»</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <extracomment>A field is a line&apos;s first word, the name of what it holds.</extracomment>
        <translation>campo desconocido «%1»</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos; line, after line %2</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>una segunda línea «%1», después de la línea %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no value</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>«%1» no tiene valor</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>el archivo está cortado: termina tras %1 de su %n giro</numerusform>
            <numerusform>el archivo está cortado: termina tras %1 de sus %n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>expected turn %1 of %2, found the &apos;%3&apos; line</source>
        <extracomment>%3 is a field&apos;s name as the file spells it.</extracomment>
        <translation>se esperaba el giro %1 de %2 y está la línea «%3»</translation>
    </message>
    <message>
        <source>turn %1 of %2 is not ROW COL cw or ROW COL ccw: &apos;%3&apos;</source>
        <extracomment>ROW COL cw and ROW COL ccw are the form of a turn&apos;s line in the file: keep cw and ccw.</extracomment>
        <translation>el giro %1 de %2 no es ROW COL cw ni ROW COL ccw: «%3»</translation>
    </message>
    <message>
        <source>the file is cut short: it has no &apos;%1&apos; line</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>el archivo está cortado: no tiene línea «%1»</translation>
    </message>
    <message>
        <source>the game&apos;s ID: %1</source>
        <translation>el ID de partida: %1</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %4 board</source>
        <translation>el giro %1 en la fila %2, columna %3 no cabe en un tablero de %4 × %4</translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 es más que el %n giro</numerusform>
            <numerusform>played %1 es más que los %n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1 is not played %2: every played turn is one move</source>
        <extracomment>moves and played are the fields&apos; names as the file spells them.</extracomment>
        <translation>moves %1 no es played %2: cada giro jugado es una jugada</translation>
    </message>
    <message>
        <source>solved &apos;%1&apos; is neither yes nor no</source>
        <extracomment>solved, yes and no are words of the file, as it spells them.</extracomment>
        <translation>solved «%1» no es ni yes ni no</translation>
    </message>
    <message>
        <source>it is not a plain file but a pipe, a device or a socket</source>
        <extracomment>Said of what a saved game&apos;s name leads to when it is neither a file nor a folder.</extracomment>
        <translation>no es un archivo normal, sino una tubería, un dispositivo o un socket</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; a saved game is read as UTF-8 only</source>
        <extracomment>UTF-16 and UTF-8 are the names of the text encodings, as editors show them.</extracomment>
        <translation>el archivo es texto UTF-16; una partida guardada solo se lee como UTF-8</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %5 board with block %6</source>
        <translation>el giro %1 en la fila %2, columna %3 no cabe en un tablero de %4 × %5 con bloque de %6</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Turn animations</source>
        <translation>Animar los giros</translation>
    </message>
    <message>
        <source>Blinking banner when solved</source>
        <translation>Cartel parpadeante al resolver</translation>
    </message>
    <message>
        <source>The clock rests while the window is minimised or hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the window is back.</extracomment>
        <translation>El reloj se para mientras la ventana esté minimizada u oculta</translation>
    </message>
    <message>
        <source>Keep the game when the window closes</source>
        <translation>Conservar la partida al cerrar la ventana</translation>
    </message>
    <message>
        <source>%1x%1</source>
        <extracomment>A board size, as in the New 3x3 command.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>First game&apos;s size:</source>
        <translation>Tamaño de la primera partida:</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>The settings cannot be written to %1; the changes last until the game closes.</source>
        <translation>Los ajustes no se pueden escribir en %1; los cambios duran hasta que se cierre el juego.</translation>
    </message>
    <message>
        <source>The best results cannot be written to %1; those of this run are shown until the game closes.</source>
        <translation>Las mejores marcas no se pueden escribir en %1; se muestran las de esta sesión hasta que se cierre el juego.</translation>
    </message>
    <message>
        <source>The game cannot be kept for the next start: %1. Close anyway and lose it, or go back to the game?</source>
        <translation>La partida no se puede conservar para el próximo inicio: %1. ¿Cerrar de todos modos y perderla, o volver a la partida?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Cerrar de todos modos</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Volver a la partida</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Show the rules (F1)</source>
        <translation>Mostrar las reglas (F1)</translation>
    </message>
    <message>
        <source>New 3 by 3 game (Alt+3)</source>
        <translation>Nueva partida de 3 × 3 (Alt+3)</translation>
    </message>
    <message>
        <source>New 4 by 4 game (Alt+4)</source>
        <translation>Nueva partida de 4 × 4 (Alt+4)</translation>
    </message>
    <message>
        <source>New 5 by 5 game (Alt+5)</source>
        <translation>Nueva partida de 5 × 5 (Alt+5)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>No se puede guardar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>No se puede abrir %1: %2.</translation>
    </message>
    <message>
        <source>Moves :  %1</source>
        <translation>Jugadas :  %1</translation>
    </message>
    <message>
        <source>Time :  %1 sec</source>
        <translation>Tiempo :  %1 s</translation>
    </message>
    <message>
        <source>Bravo we lame !!!
Ae vij si rezultata i se pohvali... ;-)</source>
        <extracomment>The player has just solved the board: a cheeky pat on the back, in two lines.</extracomment>
        <translation>¡¡¡Bravo, fiera!!!
Mira tu resultado y ve a presumir... ;-)</translation>
    </message>
    <message>
        <source> Use the arrows to move the
selection frame and &quot;&lt;&quot; or &quot;&gt;&quot; key to
rotate the numbers in that frame.

 Your goal is to make a correct number
line: 1, 2, 3, ...</source>
        <extracomment>The rules, in the box the information button opens. Break the lines where they read well; a line that starts a paragraph starts with a space.</extracomment>
        <translation> Mueve el marco de selección con las
flechas y gira los números del marco
con la tecla «&lt;» o «&gt;».

 Tu objetivo es dejar los números en
orden: 1, 2, 3, ...</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Programación: </translation>
    </message>
    <message>
        <source>Web page: </source>
        <translation>Página web: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>Correo: </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1) nor set aside; a new game starts.</source>
        <translation>La partida conservada no se puede leer (%1) ni apartar; empieza una partida nueva.</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1); it is set aside as %2, and a new game starts.</source>
        <translation>La partida conservada no se puede leer (%1); queda apartada como %2 y empieza una partida nueva.</translation>
    </message>
    <message>
        <source>The turn is not made: %1.</source>
        <translation>El giro no se hace: %1.</translation>
    </message>
    <message>
        <source>The Custom game&apos;s parameters cannot be kept in %1.</source>
        <translation>Los parámetros de la partida personalizada no se pueden conservar en %1.</translation>
    </message>
    <message>
        <source>No hint for this board: the solver finds no way to order it.</source>
        <translation>No hay pista para este tablero: el solucionador no encuentra cómo ordenarlo.</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>the game has made %1 turns, the most a game keeps; undo a turn or start a new game</source>
        <translation>la partida ha hecho %1 giros, el máximo que una partida conserva; deshaz un giro o empieza una partida nueva</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>the %1 %2 is not from %3 to %4</source>
        <extracomment>%1 is the word width or height; %2 its value.</extracomment>
        <translation>la %1 %2 no está entre %3 y %4</translation>
    </message>
    <message>
        <source>block %1 does not fit a %2 by %3 board</source>
        <extracomment>The block is the square of tiles that turns.</extracomment>
        <translation>el bloque de %1 no cabe en un tablero de %2 × %3</translation>
    </message>
    <message>
        <source>block %1 has only one place on a %2 by %3 board</source>
        <translation>el bloque de %1 solo tiene un sitio en un tablero de %2 × %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no game: it starts with its width, x and its height, as in 4x4</source>
        <translation>«%1» no es un juego: empieza por su anchura, x y su altura, como en 4x4</translation>
    </message>
    <message>
        <source>width</source>
        <extracomment>Said of a board&apos;s width, in &quot;the width 12 is not from 2 to 9&quot;.</extracomment>
        <translation>anchura</translation>
    </message>
    <message>
        <source>height</source>
        <extracomment>Said of a board&apos;s height, in &quot;the height 12 is not from 2 to 9&quot;.</extracomment>
        <translation>altura</translation>
    </message>
    <message>
        <source>the block in &apos;%1&apos; has no size, as in b3</source>
        <translation>el bloque en «%1» no tiene tamaño, como en b3</translation>
    </message>
    <message>
        <source>the shuffle in &apos;%1&apos; is not m and 1 to %2 turns</source>
        <extracomment>mK: a shuffle of exactly K turns.</extracomment>
        <translation>la mezcla en «%1» no es m y de 1 a %2 giros</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a parameter: after the size come bN, o, r and mK, in that order</source>
        <extracomment>bN, o, r and mK are the parameters&apos; own letters: keep them.</extracomment>
        <translation>«%1» no es un parámetro: tras el tamaño van bN, o, r y mK, en ese orden</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Custom game</source>
        <translation>Partida personalizada</translation>
    </message>
    <message>
        <source>&amp;Orientable: every tile must end upright</source>
        <translation>&amp;Orientable: cada ficha debe acabar derecha</translation>
    </message>
    <message>
        <source>&amp;Rows only: a tile is home anywhere in its row</source>
        <translation>Solo &amp;filas: una ficha está en su sitio en cualquier lugar de su fila</translation>
    </message>
    <message>
        <source>&amp;Limited shuffle</source>
        <translation>Mezcla &amp;limitada</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ancho:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>A&amp;lto:</translation>
    </message>
    <message>
        <source>&amp;Block side:</source>
        <translation>Lado del &amp;bloque:</translation>
    </message>
    <message>
        <source>&amp;Shuffle turns:</source>
        <translation>&amp;Giros de la mezcla:</translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message>
        <source>orientable</source>
        <extracomment>A game whose tiles must end upright too.</extracomment>
        <translation>orientable</translation>
    </message>
    <message>
        <source>rows only</source>
        <extracomment>A game where a tile is home anywhere in its row.</extracomment>
        <translation>solo filas</translation>
    </message>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>mezclada con %n giro</numerusform>
            <numerusform>mezclada con %n giros</numerusform>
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
        <translation>bloque de %1 × %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s width and height, read aloud, as in &quot;4 by 3&quot;.</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 by %1 block</source>
        <extracomment>The side of the block that turns, read aloud.</extracomment>
        <translation>bloque de %1 por %1</translation>
    </message>
</context>
</TS>
