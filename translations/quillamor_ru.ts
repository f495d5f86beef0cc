<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Accessibility</name>
    <message>
        <source>blank</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the four numbers under the selection.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>%1 by %1 numbers; the four selected turn together</source>
        <translation>Поле %1 на %1; четыре выделенных числа поворачиваются вместе</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>столбец %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>строка %1</translation>
    </message>
    <message>
        <source>%1 by %1 game. %2</source>
        <translation>Игра %1 × %1. %2</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Последняя команда</translation>
    </message>
    <message>
        <source>Selection at row %1, column %2: %3.</source>
        <translation>Выделение в строке %1, столбце %2: %3.</translation>
    </message>
    <message>
        <source>Turned counter-clockwise. %1</source>
        <translation>Поворот против часовой стрелки. %1</translation>
    </message>
    <message>
        <source>Turned clockwise. %1</source>
        <translation>Поворот по часовой стрелке. %1</translation>
    </message>
    <message>
        <source>Took back a clockwise turn. %1</source>
        <translation>Отменён поворот по часовой стрелке. %1</translation>
    </message>
    <message>
        <source>Took back a counter-clockwise turn. %1</source>
        <translation>Отменён поворот против часовой стрелки. %1</translation>
    </message>
    <message>
        <source>Turned counter-clockwise again. %1</source>
        <translation>Снова поворот против часовой стрелки. %1</translation>
    </message>
    <message>
        <source>Turned clockwise again. %1</source>
        <translation>Снова поворот по часовой стрелке. %1</translation>
    </message>
    <message>
        <source>Hint: turned counter-clockwise. %1</source>
        <translation>Подсказка: поворот против часовой стрелки. %1</translation>
    </message>
    <message>
        <source>Hint: turned clockwise. %1</source>
        <translation>Подсказка: поворот по часовой стрелке. %1</translation>
    </message>
    <message>
        <source>Back to the start, 0 moves. %1</source>
        <translation>Снова в начале, 0 ходов. %1</translation>
    </message>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>Вперёд до последнего поворота, %n ход. %1</numerusform>
            <numerusform>Вперёд до последнего поворота, %n хода. %1</numerusform>
            <numerusform>Вперёд до последнего поворота, %n ходов. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New %1 by %1 game. %2</source>
        <translation>Новая игра %1 × %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Решено за %n ход.</numerusform>
            <numerusform>Решено за %n хода.</numerusform>
            <numerusform>Решено за %n ходов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the board.</source>
        <translation>Поле скопировано.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Сохранено в %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>Открыт %1: %2 × %2, %n ход. %3</numerusform>
            <numerusform>Открыт %1: %2 × %2, %n хода. %3</numerusform>
            <numerusform>Открыт %1: %2 × %2, %n ходов. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Нечего отменять.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Нечего повторять.</translation>
    </message>
    <message>
        <source>The board is already solved.</source>
        <extracomment>After H, the hint key, on a board already in order.</extracomment>
        <translation>Поле уже решено.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <extracomment>A tile whose top points right: its number, then this.</extracomment>
        <translation>%1, повёрнуто вправо</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, вверх ногами</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, повёрнуто влево</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the %3 by %3 selected turn together</source>
        <translation>Поле %1 на %2; выделенные %3 на %3 поворачиваются вместе</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the four selected turn together</source>
        <translation>Поле %1 на %2; четыре выделенных числа поворачиваются вместе</translation>
    </message>
    <message>
        <source>%1 game. %2</source>
        <translation>Игра %1. %2</translation>
    </message>
    <message>
        <source>New %1 game. %2</source>
        <translation>Новая игра %1. %2</translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>After &quot;Solved in 14 moves.&quot;: the fewest turns that solve the game.</extracomment>
        <translation>Меньше всего возможно: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Открыт %1: %2, %n ход. %3</numerusform>
            <numerusform>Открыт %1: %2, %n хода. %3</numerusform>
            <numerusform>Открыт %1: %2, %n ходов. %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>New best results for %1 by %1: fewest moves and shortest time.</source>
        <translation>Новые рекорды для %1 × %1: меньше всего ходов и лучшее время.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: fewest moves.</source>
        <translation>Новый рекорд для %1 × %1: меньше всего ходов.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: shortest time.</source>
        <translation>Новый рекорд для %1 × %1: лучшее время.</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Меньше всего ходов</translation>
    </message>
    <message>
        <source>Set on</source>
        <extracomment>The column of the dates on which the best result beside it was set: a short heading such as &quot;Date&quot;.</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Shortest time</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Games solved</source>
        <translation>Решено игр</translation>
    </message>
    <message>
        <source>%1 by %1</source>
        <extracomment>A board size in the table&apos;s row header.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>пока нет</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (новый)</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Новые рекорды для %1: меньше всего ходов и лучшее время.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Новый рекорд для %1: меньше всего ходов.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Новый рекорд для %1: лучшее время.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves of a game, and beside them the fewest possible in that game.</extracomment>
        <translation>%1 (пар %2)</translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message>
        <source>the board is empty</source>
        <translation>поле пустое</translation>
    </message>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>поле слишком длинное (%n символ)</numerusform>
            <numerusform>поле слишком длинное (%n символа)</numerusform>
            <numerusform>поле слишком длинное (%n символов)</numerusform>
        </translation>
    </message>
    <message>
        <source>no size: a board starts with its size and a colon, as in 3:</source>
        <translation>нет размера: поле начинается с размера и двоеточия, например 3:</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is not a number</source>
        <translation>размер «%1» — не число</translation>
    </message>
    <message>
        <source>the size %1 is not from %2 to %3</source>
        <translation>размер %1 вне диапазона от %2 до %3</translation>
    </message>
    <message>
        <source>a number is missing at place %1</source>
        <extracomment>The place of a number in the board&apos;s list, counted from 1.</extracomment>
        <translation>не хватает числа на месте %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>«%1» — не число</translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>нужно %n число, а их %1</numerusform>
            <numerusform>нужно %n числа, а их %1</numerusform>
            <numerusform>нужно %n чисел, а их %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is not from 1 to %2</source>
        <translation>число %1 не от 1 до %2</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>число %1 встречается дважды</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in u, r, d or l, where its top points</source>
        <extracomment>u, r, d and l are the letters of the file&apos;s form: keep them.</extracomment>
        <translation>«%1» не кончается на u, r, d или l — куда смотрит его верх</translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>строка %1 встречается больше %n раза</numerusform>
            <numerusform>строка %1 встречается больше %n раз</numerusform>
            <numerusform>строка %1 встречается больше %n раз</numerusform>
        </translation>
    </message>
    <message>
        <source>no turns of this game can order this board</source>
        <translation>никакие повороты этой игры не упорядочат это поле</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>bad board &apos;%1&apos;: %2</source>
        <translation>неверное поле «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write the turns to standard output</source>
        <translation>не удалось вывести повороты в стандартный вывод</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>не удалось открыть «%1»: %2</translation>
    </message>
    <message>
        <source>option &apos;--solve&apos; needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1</source>
        <translation>параметру «--solve» нужно поле, например --solve 3:9,8,7,6,5,4,3,2,1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент «%1»</translation>
    </message>
    <message>
        <source>cannot open a display; start it from a graphical session (X11 or Wayland)</source>
        <translation>не удалось открыть дисплей; запусти игру из графического сеанса (X11 или Wayland)</translation>
    </message>
    <message>
        <source>option takes no value &apos;%1&apos;</source>
        <translation>параметр «%1» не принимает значения</translation>
    </message>
    <message>
        <source>option needs a number &apos;%1&apos;</source>
        <translation>параметру «%1» нужно число</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>параметру «--%1» нужно целое число от 1 до %2, а не «%3»</translation>
    </message>
    <message>
        <source>options &apos;--optimal&apos; and &apos;--effort&apos; do not go together</source>
        <translation>параметры «--optimal» и «--effort» несовместимы</translation>
    </message>
    <message>
        <source>--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only</source>
        <translation>--optimal доказывает кратчайший путь только на полях 3 × 3 и 4 × 4</translation>
    </message>
    <message>
        <source>License MIT (Expat): you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Лицензия MIT (Expat): ты можешь свободно изменять и распространять программу.
НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.</translation>
    </message>
    <message>
        <source>Usage: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-option...]</source>
        <extracomment>Printed before the help and after a refused argument: keep it within 80 columns, the options as they are.</extracomment>
        <translation>Запуск: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [параметр-Qt...]</translation>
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
        <translation>Quillamor — головоломка с поворотом чисел: поворачивай четыре числа под
рамкой 2 × 2, пока поле не сложится в 1, 2, 3, ... строка за строкой.

      --help         показать эту справку и выйти
      --version      показать версию и выйти
      --solve BOARD  вывести повороты, упорядочивающие BOARD, и выйти; экран
                     не нужен. BOARD — это N:a,b,c,... с N × N числами
                     по строкам, N от 3 до 9, например 3:9,8,7,6,5,4,3,2,1.
                     По строке на поворот, ROW COL cw или ROW COL ccw: левая
                     верхняя клетка рамки, считая от 1 1, и направление,
                     в котором идут числа.
                     О неверном поле сообщается в стандартный поток ошибок,
                     код 2.
      --solve --optimal BOARD
                     кратчайший путь с доказательством; только 3 × 3 и 4 × 4
      --solve --effort K [--threads T] BOARD
                     кратчайший путь, найденный при просмотре около K позиций;
                     то же K — те же повороты при любом T
                     (по умолчанию: все ядра)
  BOARD              начать игру с BOARD, ID игры в той же форме, N от 3 до 5
  FILE               продолжить игру, сохранённую в FILE (ИМЯ.quillamor)
                     О неверном поле или файле сообщается в стандартный поток
                     ошибок, код 2, до того как откроется окно.

Принимаются и параметры любой программы Qt, например -platform ИМЯ
и -display ДИСПЛЕЙ. Других аргументов игра не принимает.
Клавиши: стрелки двигают рамку, &apos;,&apos; и &apos;.&apos; поворачивают её (или левый и правый
щелчок по полю), H подсказка, Ctrl+Z отменить, Ctrl+Y повторить, Ctrl+Home
и Ctrl+End начало и последний поворот, Alt+3/4/5 новая игра, Ctrl+C копирует
поле, Ctrl+V начинает скопированную игру, Ctrl+S сохраняет, Ctrl+O открывает,
F1 правила, Escape сворачивает, Ctrl+Q выход. См. quillamor(6).
</translation>
    </message>
    <message>
        <source>option &apos;--threads&apos; goes only with &apos;--effort&apos;</source>
        <translation>параметр «--threads» работает только вместе с «--effort»</translation>
    </message>
    <message>
        <source>%1% of the work, shortest so far %2 turns, %3 s</source>
        <extracomment>A long search&apos;s progress line, rewritten in place on the terminal: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.</extracomment>
        <translation>%1% работы, кратчайший путь пока %2 поворотов, %3 с</translation>
    </message>
    <message>
        <source>%1% of the work, %2 s</source>
        <extracomment>A long search&apos;s progress line before it has found a way: %1 is a percentage, %2 whole seconds. Keep it short.</extracomment>
        <translation>%1% работы, %2 с</translation>
    </message>
    <message>
        <source>no way shorter than %1 turns, %2 s</source>
        <extracomment>The progress line of a proof, rewritten in place on the terminal: every way shorter than %1 turns has been ruled out; %2 is whole seconds.</extracomment>
        <translation>пути короче %1 поворотов нет, %2 с</translation>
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
        <translation>Другие игры: PARAMS — это WxH, ширина W и высота H от 2 до 9, затем bN, блок
N × N (2, если не указан), o, плитки с направлением, r, только строки, и mK,
перемешивание K случайными поворотами, в этом порядке, например 5x5b3, 3x3o
или 4x4m6.
  PARAMS             начать новую игру PARAMS
      --generate N PARAMS
                     вывести N ID новых игр PARAMS, по одному в строке
  PARAMS:a,b,c,...   ID такой игры, для --solve и чтобы начать её: числа
                     по строкам (с r — строки), каждое с o и буквой u, r, d
                     или l — куда смотрит его верх. --optimal доказывает
                     кратчайший путь, где поиск может в пределах бюджета.
</translation>
    </message>
    <message>
        <source>--optimal finds no proof of a shortest way within its budget</source>
        <translation>--optimal не находит доказательства кратчайшего пути в пределах бюджета</translation>
    </message>
    <message>
        <source>bad game &apos;%1&apos;: %2</source>
        <translation>неверная игра «%1»: %2</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of games and a game, as in --generate 10 4x4o</source>
        <translation>параметру «--generate» нужны число игр и игра, например --generate 10 4x4o</translation>
    </message>
    <message>
        <source>the number of games &apos;%1&apos; is not from 1 to %2</source>
        <translation>число игр «%1» не от 1 до %2</translation>
    </message>
    <message>
        <source>cannot write the games to standard output</source>
        <translation>не удалось вывести игры в стандартный вывод</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game</source>
        <translation>Сохранить игру</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Открыть игру</translation>
    </message>
    <message>
        <source>Quillamor games (*.quillamor)</source>
        <translation>Игры Quillamor (*.quillamor)</translation>
    </message>
    <message>
        <source>the board is %1 by %1; the game plays %2 by %2 to %3 by %3</source>
        <extracomment>Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.</extracomment>
        <translation>поле %1 × %1; игра поддерживает от %2 × %2 до %3 × %3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>New 3x3</source>
        <translation>Новая игра 3 × 3</translation>
    </message>
    <message>
        <source>New 4x4</source>
        <translation>Новая игра 4 × 4</translation>
    </message>
    <message>
        <source>New 5x5</source>
        <translation>Новая игра 5 × 5</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>В начало</translation>
    </message>
    <message>
        <source>Forward to the last turn</source>
        <translation>Вперёд до последнего поворота</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Сохранить…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Открыть…</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Рекорды…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Своя…</translation>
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
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Take back the last turn (Ctrl+Z)</source>
        <translation>Отменить последний поворот (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Make the turn taken back again (Ctrl+Y)</source>
        <translation>Повторить отменённый поворот (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Play the next turn of a solution (H)</source>
        <translation>Сделать следующий поворот решения (H)</translation>
    </message>
    <message>
        <source>Copy the link to this game</source>
        <translation>Скопировать ссылку на эту игру</translation>
    </message>
    <message>
        <source>Download this game as a file (Ctrl+S)</source>
        <translation>Скачать эту игру файлом (Ctrl+S)</translation>
    </message>
    <message>
        <source>Continue a game from a file (Ctrl+O)</source>
        <translation>Продолжить игру из файла (Ctrl+O)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>не удалось прочитать файл</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. A new game starts instead.</source>
        <extracomment>The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.</extracomment>
        <translation>ID игры в ссылке не задаёт игровое поле: %1. Вместо этого начинается новая игра.</translation>
    </message>
    <message>
        <source>This browser does not keep the game: it plays on, but is gone after a reload.</source>
        <extracomment>&quot;It plays on&quot;: the game goes on as usual for now.</extracomment>
        <translation>Этот браузер не запоминает игру: можешь играть дальше, но после перезагрузки она пропадёт.</translation>
    </message>
    <message>
        <source>Copied the link to this game.</source>
        <translation>Ссылка на эту игру скопирована.</translation>
    </message>
    <message>
        <source>The link to this game: %1</source>
        <translation>Ссылка на эту игру: %1</translation>
    </message>
    <message>
        <source>Change how the game plays (Ctrl+,)</source>
        <extracomment>The Settings button&apos;s description: the game&apos;s settings, not its rules.</extracomment>
        <translation>Настроить игру (Ctrl+,)</translation>
    </message>
    <message>
        <source>The best result of each size (Ctrl+B)</source>
        <translation>Рекорд для каждого размера (Ctrl+B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The clock rests while the page is hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the page is back.</extracomment>
        <translation>Часы стоят, пока страница скрыта</translation>
    </message>
    <message>
        <source>The game is kept in this browser and taken up again after a reload.</source>
        <translation>Игра запоминается в этом браузере и продолжается после перезагрузки.</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. The game in play goes on.</source>
        <translation>ID игры в ссылке не задаёт игровое поле: %1. Текущая игра продолжается.</translation>
    </message>
    <message>
        <source>This browser does not keep the settings: they hold until the page is closed or reloaded.</source>
        <translation>Этот браузер не запоминает настройки: они действуют, пока страница не закрыта и не перезагружена.</translation>
    </message>
    <message>
        <source>This browser does not keep the best results: those of this visit show, but are gone after a reload.</source>
        <translation>Этот браузер не запоминает рекорды: видны рекорды этого посещения, но после перезагрузки они пропадут.</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s size in a game&apos;s name: %1 columns by %2 rows.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>, blocks of %1 by %1</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the square of tiles that turns is %1 by %1.</extracomment>
        <translation>, блоки %1 × %1</translation>
    </message>
    <message>
        <source>, orientable</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: each tile must end upright too.</extracomment>
        <translation>, с ориентацией</translation>
    </message>
    <message>
        <source>, rows only</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: only each tile&apos;s row counts.</extracomment>
        <translation>, только строки</translation>
    </message>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>, перемешано за %n поворот</numerusform>
            <numerusform>, перемешано за %n поворота</numerusform>
            <numerusform>, перемешано за %n поворотов</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 numbers; the four selected turn together</source>
        <translation>Поле %1; четыре выделенных числа поворачиваются вместе</translation>
    </message>
    <message>
        <source>%1 numbers; the %2 by %2 selected turn together</source>
        <translation>Поле %1; выделенные %2 × %2 поворачиваются вместе</translation>
    </message>
    <message>
        <source>Every tile must end upright.</source>
        <translation>Каждая плитка должна в конце стоять прямо.</translation>
    </message>
    <message>
        <source>Each tile shows its row&apos;s number and must end in that row.</source>
        <translation>Каждая плитка показывает номер своей строки и должна оказаться в этой строке.</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <translation>Новая игра: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Открыт %1: %2, %n ход. %3</numerusform>
            <numerusform>Открыт %1: %2, %n хода. %3</numerusform>
            <numerusform>Открыт %1: %2, %n ходов. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>Said after the solving turn&apos;s sentence: the least number of turns that solve this game&apos;s starting board.</extracomment>
        <translation>Меньше всего возможно: %1.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <translation>%1, повёрнуто вправо</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, вверх ногами</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, повёрнуто влево</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Новые рекорды для %1: меньше всего ходов и лучшее время.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Новый рекорд для %1: меньше всего ходов.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Новый рекорд для %1: лучшее время.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves in the best results, %1, beside the fewest possible for that game&apos;s board, %2.</extracomment>
        <translation>%1 (пар %2)</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>The button that opens the choice of other kinds of board.</extracomment>
        <translation>Другие игры</translation>
    </message>
    <message>
        <source>Other boards: the presets, or a game of your own (Ctrl+G)</source>
        <translation>Другие поля: готовые наборы или игра по твоим правилам (Ctrl+G)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Новая игра</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Готовые</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>A game of the player&apos;s own parameters.</extracomment>
        <translation>Своя</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>Block:</source>
        <extracomment>The side of the square of tiles that turns together.</extracomment>
        <translation>Блок:</translation>
    </message>
    <message>
        <source>Orientable tiles</source>
        <translation>Плитки с ориентацией</translation>
    </message>
    <message>
        <source>Rows only</source>
        <translation>Только строки</translation>
    </message>
    <message>
        <source>Limited shuffle, turns:</source>
        <extracomment>Shuffle the board by a given number of random turns, rather than fully.</extracomment>
        <translation>Ограниченное перемешивание, поворотов:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a whole number from 0 to %3</source>
        <extracomment>%1 is the field&apos;s name as the file spells it (turns, played, moves, seconds), %2 its value.</extracomment>
        <translation>%1 «%2» — не целое число от 0 до %3</translation>
    </message>
    <message>
        <source>not a Quillamor saved game: its first line is not &apos;quillamor-game %1&apos;</source>
        <translation>это не сохранённая игра Quillamor: первая строка не «quillamor-game %1»</translation>
    </message>
    <message>
        <source>the version &apos;%1&apos; is not a number</source>
        <translation>версия «%1» — не число</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>версии %1 не существует</translation>
    </message>
    <message>
        <source>made by a newer Quillamor (version %1)</source>
        <translation>сохранено более новым Quillamor (версия %1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>файл слишком велик для сохранённой игры (%n байт, не более %1)</numerusform>
            <numerusform>файл слишком велик для сохранённой игры (%n байта, не более %1)</numerusform>
            <numerusform>файл слишком велик для сохранённой игры (%n байт, не более %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short: its last line, line %1, has no line end</source>
        <translation>файл обрезан: у последней строки, строки %1, нет конца строки</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>строка пустая</translation>
    </message>
    <message>
        <source>more turns than the %1 its &apos;turns&apos; line declares</source>
        <extracomment>&apos;turns&apos; is the field&apos;s name as the file spells it.</extracomment>
        <translation>больше поворотов, чем %1 в строке «turns»</translation>
    </message>
    <message>
        <source>a turn before the &apos;turns&apos; line</source>
        <translation>поворот до строки «turns»</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <extracomment>A field is a line&apos;s first word, the name of what it holds.</extracomment>
        <translation>неизвестный ключ «%1»</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos; line, after line %2</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>вторая строка «%1», после строки %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no value</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>у «%1» нет значения</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>файл обрезан: он кончается после %1 из %n поворота</numerusform>
            <numerusform>файл обрезан: он кончается после %1 из %n поворотов</numerusform>
            <numerusform>файл обрезан: он кончается после %1 из %n поворотов</numerusform>
        </translation>
    </message>
    <message>
        <source>expected turn %1 of %2, found the &apos;%3&apos; line</source>
        <extracomment>%3 is a field&apos;s name as the file spells it.</extracomment>
        <translation>ожидался поворот %1 из %2, а найдена строка «%3»</translation>
    </message>
    <message>
        <source>turn %1 of %2 is not ROW COL cw or ROW COL ccw: &apos;%3&apos;</source>
        <extracomment>ROW COL cw and ROW COL ccw are the form of a turn&apos;s line in the file: keep cw and ccw.</extracomment>
        <translation>поворот %1 из %2 — не ROW COL cw и не ROW COL ccw: «%3»</translation>
    </message>
    <message>
        <source>the file is cut short: it has no &apos;%1&apos; line</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>файл обрезан: в нём нет строки «%1»</translation>
    </message>
    <message>
        <source>the game&apos;s ID: %1</source>
        <translation>ID игры: %1</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %4 board</source>
        <translation>поворот %1 в строке %2, столбце %3 не помещается на поле %4 × %4</translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 больше, чем %n поворот</numerusform>
            <numerusform>played %1 больше, чем %n поворота</numerusform>
            <numerusform>played %1 больше, чем %n поворотов</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1 is not played %2: every played turn is one move</source>
        <extracomment>moves and played are the fields&apos; names as the file spells them.</extracomment>
        <translation>moves %1 не равно played %2: каждый сыгранный поворот — один ход</translation>
    </message>
    <message>
        <source>solved &apos;%1&apos; is neither yes nor no</source>
        <extracomment>solved, yes and no are words of the file, as it spells them.</extracomment>
        <translation>solved «%1» — ни yes, ни no</translation>
    </message>
    <message>
        <source>it is not a plain file but a pipe, a device or a socket</source>
        <extracomment>Said of what a saved game&apos;s name leads to when it is neither a file nor a folder.</extracomment>
        <translation>это не обычный файл, а канал, устройство или сокет</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; a saved game is read as UTF-8 only</source>
        <extracomment>UTF-16 and UTF-8 are the names of the text encodings, as editors show them.</extracomment>
        <translation>файл содержит текст в UTF-16; сохранённая игра читается только как UTF-8</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %5 board with block %6</source>
        <translation>поворот %1 в строке %2, столбце %3 не помещается на поле %4 × %5 с блоком %6</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Turn animations</source>
        <translation>Анимация поворотов</translation>
    </message>
    <message>
        <source>Blinking banner when solved</source>
        <translation>Мигающий баннер после решения</translation>
    </message>
    <message>
        <source>The clock rests while the window is minimised or hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the window is back.</extracomment>
        <translation>Часы стоят, пока окно свёрнуто или скрыто</translation>
    </message>
    <message>
        <source>Keep the game when the window closes</source>
        <translation>Запоминать игру при закрытии окна</translation>
    </message>
    <message>
        <source>%1x%1</source>
        <extracomment>A board size, as in the New 3x3 command.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>First game&apos;s size:</source>
        <translation>Размер первой игры:</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>The settings cannot be written to %1; the changes last until the game closes.</source>
        <translation>Не удалось записать настройки в %1; изменения действуют до закрытия игры.</translation>
    </message>
    <message>
        <source>The best results cannot be written to %1; those of this run are shown until the game closes.</source>
        <translation>Не удалось записать рекорды в %1; рекорды этого запуска видны до закрытия игры.</translation>
    </message>
    <message>
        <source>The game cannot be kept for the next start: %1. Close anyway and lose it, or go back to the game?</source>
        <translation>Не удалось запомнить игру до следующего запуска: %1. Закрыть всё равно и потерять её или вернуться к игре?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Всё равно закрыть</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Вернуться к игре</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Show the rules (F1)</source>
        <translation>Показать правила (F1)</translation>
    </message>
    <message>
        <source>New 3 by 3 game (Alt+3)</source>
        <translation>Новая игра 3 × 3 (Alt+3)</translation>
    </message>
    <message>
        <source>New 4 by 4 game (Alt+4)</source>
        <translation>Новая игра 4 × 4 (Alt+4)</translation>
    </message>
    <message>
        <source>New 5 by 5 game (Alt+5)</source>
        <translation>Новая игра 5 × 5 (Alt+5)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Не удалось сохранить %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Не удалось открыть %1: %2.</translation>
    </message>
    <message>
        <source>Moves :  %1</source>
        <translation>Ходы :  %1</translation>
    </message>
    <message>
        <source>Time :  %1 sec</source>
        <translation>Время :  %1 с</translation>
    </message>
    <message>
        <source>Bravo we lame !!!
Ae vij si rezultata i se pohvali... ;-)</source>
        <extracomment>The player has just solved the board: a cheeky pat on the back, in two lines.</extracomment>
        <translation>Браво, зверюга!!!
Полюбуйся на свой результат и похвастайся... ;-)</translation>
    </message>
    <message>
        <source> Use the arrows to move the
selection frame and &quot;&lt;&quot; or &quot;&gt;&quot; key to
rotate the numbers in that frame.

 Your goal is to make a correct number
line: 1, 2, 3, ...</source>
        <extracomment>The rules, in the box the information button opens. Break the lines where they read well; a line that starts a paragraph starts with a space.</extracomment>
        <translation> Стрелками двигай рамку выделения,
а клавишей «&lt;» или «&gt;» поворачивай
числа в этой рамке.

 Твоя цель — выстроить числа по
порядку: 1, 2, 3, ...</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Программист: </translation>
    </message>
    <message>
        <source>Web page: </source>
        <translation>Веб-сайт: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>Эл. почта: </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не удалось создать папку %1</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1) nor set aside; a new game starts.</source>
        <translation>Запомненную игру не удалось ни прочитать (%1), ни отложить; начинается новая игра.</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1); it is set aside as %2, and a new game starts.</source>
        <translation>Запомненную игру не удалось прочитать (%1); она отложена как %2, и начинается новая игра.</translation>
    </message>
    <message>
        <source>The turn is not made: %1.</source>
        <translation>Поворот не сделан: %1.</translation>
    </message>
    <message>
        <source>The Custom game&apos;s parameters cannot be kept in %1.</source>
        <translation>Параметры своей игры не удаётся сохранить в %1.</translation>
    </message>
    <message>
        <source>No hint for this board: the solver finds no way to order it.</source>
        <translation>Подсказки для этого поля нет: решатель не находит способа его упорядочить.</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>the game has made %1 turns, the most a game keeps; undo a turn or start a new game</source>
        <translation>в игре уже %1 поворотов — больше игра не хранит; отмени поворот или начни новую игру</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>the %1 %2 is not from %3 to %4</source>
        <extracomment>%1 is the word width or height; %2 its value.</extracomment>
        <translation>%1 %2 вне диапазона от %3 до %4</translation>
    </message>
    <message>
        <source>block %1 does not fit a %2 by %3 board</source>
        <extracomment>The block is the square of tiles that turns.</extracomment>
        <translation>блок %1 не помещается на поле %2 × %3</translation>
    </message>
    <message>
        <source>block %1 has only one place on a %2 by %3 board</source>
        <translation>у блока %1 только одно место на поле %2 × %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no game: it starts with its width, x and its height, as in 4x4</source>
        <translation>«%1» — не игра: она начинается с ширины, x и высоты, например 4x4</translation>
    </message>
    <message>
        <source>width</source>
        <extracomment>Said of a board&apos;s width, in &quot;the width 12 is not from 2 to 9&quot;.</extracomment>
        <translation>ширина</translation>
    </message>
    <message>
        <source>height</source>
        <extracomment>Said of a board&apos;s height, in &quot;the height 12 is not from 2 to 9&quot;.</extracomment>
        <translation>высота</translation>
    </message>
    <message>
        <source>the block in &apos;%1&apos; has no size, as in b3</source>
        <translation>у блока в «%1» нет размера, например b3</translation>
    </message>
    <message>
        <source>the shuffle in &apos;%1&apos; is not m and 1 to %2 turns</source>
        <extracomment>mK: a shuffle of exactly K turns.</extracomment>
        <translation>перемешивание в «%1» — не m и от 1 до %2 поворотов</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a parameter: after the size come bN, o, r and mK, in that order</source>
        <extracomment>bN, o, r and mK are the parameters&apos; own letters: keep them.</extracomment>
        <translation>«%1» — не параметр: после размера идут bN, o, r и mK, в этом порядке</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Custom game</source>
        <translation>Своя игра</translation>
    </message>
    <message>
        <source>&amp;Orientable: every tile must end upright</source>
        <translation>&amp;Ориентация: каждая плитка должна встать прямо</translation>
    </message>
    <message>
        <source>&amp;Rows only: a tile is home anywhere in its row</source>
        <translation>Только &amp;строки: плитка на месте в любой клетке своей строки</translation>
    </message>
    <message>
        <source>&amp;Limited shuffle</source>
        <translation>&amp;Ограниченное перемешивание</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Высота:</translation>
    </message>
    <message>
        <source>&amp;Block side:</source>
        <translation>Сторона &amp;блока:</translation>
    </message>
    <message>
        <source>&amp;Shuffle turns:</source>
        <translation>&amp;Поворотов при перемешивании:</translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message>
        <source>orientable</source>
        <extracomment>A game whose tiles must end upright too.</extracomment>
        <translation>с ориентацией</translation>
    </message>
    <message>
        <source>rows only</source>
        <extracomment>A game where a tile is home anywhere in its row.</extracomment>
        <translation>только строки</translation>
    </message>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>перемешано %n поворотом</numerusform>
            <numerusform>перемешано %n поворотами</numerusform>
            <numerusform>перемешано %n поворотами</numerusform>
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
        <translation>блок %1 × %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s width and height, read aloud, as in &quot;4 by 3&quot;.</extracomment>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>%1 by %1 block</source>
        <extracomment>The side of the block that turns, read aloud.</extracomment>
        <translation>блок %1 на %1</translation>
    </message>
</context>
</TS>
