<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>Accessibility</name>
    <message>
        <source>blank</source>
        <translation>празно</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the four numbers under the selection.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Дъска</translation>
    </message>
    <message>
        <source>%1 by %1 numbers; the four selected turn together</source>
        <translation>%1 на %1 числа; четирите избрани се въртят заедно</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>колона %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>ред %1</translation>
    </message>
    <message>
        <source>%1 by %1 game. %2</source>
        <translation>Игра %1 × %1. %2</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Последна команда</translation>
    </message>
    <message>
        <source>Selection at row %1, column %2: %3.</source>
        <translation>Избрано на ред %1, колона %2: %3.</translation>
    </message>
    <message>
        <source>Turned counter-clockwise. %1</source>
        <translation>Завъртяно обратно на часовниковата стрелка. %1</translation>
    </message>
    <message>
        <source>Turned clockwise. %1</source>
        <translation>Завъртяно по часовниковата стрелка. %1</translation>
    </message>
    <message>
        <source>Took back a clockwise turn. %1</source>
        <translation>Отменено завъртане по часовниковата стрелка. %1</translation>
    </message>
    <message>
        <source>Took back a counter-clockwise turn. %1</source>
        <translation>Отменено завъртане обратно на часовниковата стрелка. %1</translation>
    </message>
    <message>
        <source>Turned counter-clockwise again. %1</source>
        <translation>Пак завъртяно обратно на часовниковата стрелка. %1</translation>
    </message>
    <message>
        <source>Turned clockwise again. %1</source>
        <translation>Пак завъртяно по часовниковата стрелка. %1</translation>
    </message>
    <message>
        <source>Hint: turned counter-clockwise. %1</source>
        <translation>Подсказка: завъртяно обратно на часовниковата стрелка. %1</translation>
    </message>
    <message>
        <source>Hint: turned clockwise. %1</source>
        <translation>Подсказка: завъртяно по часовниковата стрелка. %1</translation>
    </message>
    <message>
        <source>Back to the start, 0 moves. %1</source>
        <translation>Обратно в началото, 0 хода. %1</translation>
    </message>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>Напред до последното завъртане, %n ход. %1</numerusform>
            <numerusform>Напред до последното завъртане, %n хода. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New %1 by %1 game. %2</source>
        <translation>Нова игра %1 × %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Решено с %n ход.</numerusform>
            <numerusform>Решено с %n хода.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the board.</source>
        <translation>Дъската е копирана.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Записано в %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>Отворено %1: %2 × %2, %n ход. %3</numerusform>
            <numerusform>Отворено %1: %2 × %2, %n хода. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Няма нищо за отмяна.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Няма нищо за повтаряне.</translation>
    </message>
    <message>
        <source>The board is already solved.</source>
        <extracomment>After H, the hint key, on a board already in order.</extracomment>
        <translation>Дъската вече е решена.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <extracomment>A tile whose top points right: its number, then this.</extracomment>
        <translation>%1, завъртяно надясно</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, обърнато</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, завъртяно наляво</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the %3 by %3 selected turn together</source>
        <translation>%1 на %2 числа; избраните %3 на %3 се въртят заедно</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the four selected turn together</source>
        <translation>%1 на %2 числа; четирите избрани се въртят заедно</translation>
    </message>
    <message>
        <source>%1 game. %2</source>
        <translation>Игра %1. %2</translation>
    </message>
    <message>
        <source>New %1 game. %2</source>
        <translation>Нова игра %1. %2</translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>After &quot;Solved in 14 moves.&quot;: the fewest turns that solve the game.</extracomment>
        <translation>Най-малко възможни: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Отворено %1: %2, %n ход. %3</numerusform>
            <numerusform>Отворено %1: %2, %n хода. %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>New best results for %1 by %1: fewest moves and shortest time.</source>
        <translation>Нови рекорди за %1 × %1: най-малко ходове и най-кратко време.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: fewest moves.</source>
        <translation>Нов рекорд за %1 × %1: най-малко ходове.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: shortest time.</source>
        <translation>Нов рекорд за %1 × %1: най-кратко време.</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Най-малко ходове</translation>
    </message>
    <message>
        <source>Set on</source>
        <extracomment>The column of the dates on which the best result beside it was set: a short heading such as &quot;Date&quot;.</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Shortest time</source>
        <translation>Най-кратко време</translation>
    </message>
    <message>
        <source>Games solved</source>
        <translation>Решени игри</translation>
    </message>
    <message>
        <source>%1 by %1</source>
        <extracomment>A board size in the table&apos;s row header.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>още няма</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 сек</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (нов)</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Нови рекорди за %1: най-малко ходове и най-кратко време.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Нов рекорд за %1: най-малко ходове.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Нов рекорд за %1: най-кратко време.</translation>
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
        <translation>дъската е празна</translation>
    </message>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>дъската е твърде дълга (%n знак)</numerusform>
            <numerusform>дъската е твърде дълга (%n знака)</numerusform>
        </translation>
    </message>
    <message>
        <source>no size: a board starts with its size and a colon, as in 3:</source>
        <translation>няма размер: дъската започва с размера си и двоеточие, например 3:</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is not a number</source>
        <translation>размерът „%1“ не е число</translation>
    </message>
    <message>
        <source>the size %1 is not from %2 to %3</source>
        <translation>размерът %1 не е от %2 до %3</translation>
    </message>
    <message>
        <source>a number is missing at place %1</source>
        <extracomment>The place of a number in the board&apos;s list, counted from 1.</extracomment>
        <translation>липсва число на място %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>„%1“ не е число</translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>очаква се %n число, а има %1</numerusform>
            <numerusform>очакват се %n числа, а има %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is not from 1 to %2</source>
        <translation>числото %1 не е от 1 до %2</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>числото %1 се среща два пъти</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in u, r, d or l, where its top points</source>
        <extracomment>u, r, d and l are the letters of the file&apos;s form: keep them.</extracomment>
        <translation>„%1“ не завършва на u, r, d или l — накъдето сочи горната му страна</translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>редът %1 се среща повече от %n път</numerusform>
            <numerusform>редът %1 се среща повече от %n пъти</numerusform>
        </translation>
    </message>
    <message>
        <source>no turns of this game can order this board</source>
        <translation>никакви завъртания в тази игра не могат да подредят тази дъска</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>bad board &apos;%1&apos;: %2</source>
        <translation>грешна дъска „%1“: %2</translation>
    </message>
    <message>
        <source>cannot write the turns to standard output</source>
        <translation>завъртанията не могат да се изведат на стандартния изход</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>„%1“ не може да се отвори: %2</translation>
    </message>
    <message>
        <source>option &apos;--solve&apos; needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1</source>
        <translation>опцията „--solve“ иска дъска, например --solve 3:9,8,7,6,5,4,3,2,1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>непозната опция „%1“</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неочакван аргумент „%1“</translation>
    </message>
    <message>
        <source>cannot open a display; start it from a graphical session (X11 or Wayland)</source>
        <translation>не може да се отвори дисплей; пусни играта от графична сесия (X11 или Wayland)</translation>
    </message>
    <message>
        <source>option takes no value &apos;%1&apos;</source>
        <translation>опцията „%1“ не приема стойност</translation>
    </message>
    <message>
        <source>option needs a number &apos;%1&apos;</source>
        <translation>опцията „%1“ иска число</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>опцията „--%1“ иска цяло число от 1 до %2, а не „%3“</translation>
    </message>
    <message>
        <source>options &apos;--optimal&apos; and &apos;--effort&apos; do not go together</source>
        <translation>опциите „--optimal“ и „--effort“ не вървят заедно</translation>
    </message>
    <message>
        <source>--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only</source>
        <translation>--optimal доказва най-краткия път само на дъски 3 × 3 и 4 × 4</translation>
    </message>
    <message>
        <source>License MIT (Expat): you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Лиценз MIT (Expat): можеш свободно да променяш и разпространяваш програмата.
НЯМА НИКАКВИ ГАРАНЦИИ, доколкото законът позволява.</translation>
    </message>
    <message>
        <source>Usage: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-option...]</source>
        <extracomment>Printed before the help and after a refused argument: keep it within 80 columns, the options as they are.</extracomment>
        <translation>Употреба: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [опция-Qt...]</translation>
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
        <translation>Quillamor, главоблъсканица с въртене на числа: върти четирите числа под
рамка 2 × 2, докато дъската не покаже 1, 2, 3, ... ред по ред.

      --help         показва тази помощ и излиза
      --version      показва версията и излиза
      --solve BOARD  извежда завъртанията, които подреждат BOARD, и излиза;
                     не е нужен екран. BOARD е N:a,b,c,... с N × N числа ред
                     по ред, N от 3 до 9, например 3:9,8,7,6,5,4,3,2,1. По
                     ред за завъртане, ROW COL cw или ROW COL ccw: горната
                     лява клетка на рамката, броено от 1 1, и посоката,
                     в която се въртят числата.
                     Грешна дъска се съобщава в стандартния изход за грешки,
                     код 2.
      --solve --optimal BOARD
                     най-кратък път, доказан; само 3 × 3 и 4 × 4
      --solve --effort K [--threads T] BOARD
                     най-краткият път, открит при преглед на около K позиции;
                     същото K дава същите завъртания при всяко T
                     (по подразбиране: всички ядра)
  BOARD              започва играта с BOARD, ID на игра в същия вид,
                     N от 3 до 5
  FILE               продължава играта, записана във FILE (ИМЕ.quillamor)
                     Грешна дъска или файл се съобщава в стандартния изход
                     за грешки, код 2, преди да се отвори прозорец.

Приемат се и опциите на всяка програма на Qt, като -platform ИМЕ и -display
ДИСПЛЕЙ. Други аргументи играта не приема.
Клавиши: стрелките местят рамката, &apos;,&apos; и &apos;.&apos; я въртят (или ляво и дясно
щракване по дъската), H подсказка, Ctrl+Z отмяна, Ctrl+Y повтаряне,
Ctrl+Home и Ctrl+End началото и последното завъртане, Alt+3/4/5 нова игра,
Ctrl+C копира дъската, Ctrl+V започва копираната игра, Ctrl+S записва,
Ctrl+O отваря, F1 правилата, Escape минимизира, Ctrl+Q изход.
Виж quillamor(6).
</translation>
    </message>
    <message>
        <source>option &apos;--threads&apos; goes only with &apos;--effort&apos;</source>
        <translation>опцията „--threads“ върви само с „--effort“</translation>
    </message>
    <message>
        <source>%1% of the work, shortest so far %2 turns, %3 s</source>
        <extracomment>A long search&apos;s progress line, rewritten in place on the terminal: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.</extracomment>
        <translation>%1% от работата, най-краткият път досега %2 завъртания, %3 с</translation>
    </message>
    <message>
        <source>%1% of the work, %2 s</source>
        <extracomment>A long search&apos;s progress line before it has found a way: %1 is a percentage, %2 whole seconds. Keep it short.</extracomment>
        <translation>%1% от работата, %2 с</translation>
    </message>
    <message>
        <source>no way shorter than %1 turns, %2 s</source>
        <extracomment>The progress line of a proof, rewritten in place on the terminal: every way shorter than %1 turns has been ruled out; %2 is whole seconds.</extracomment>
        <translation>няма път, по-кратък от %1 завъртания, %2 с</translation>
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
        <translation>Други игри: PARAMS е WxH, ширина W и височина H от 2 до 9, после bN, блок
N × N (2, ако не е даден), o, плочки с посока, r, само редове, и mK,
разбъркване с K случайни завъртания, в този ред, например 5x5b3, 3x3o или
4x4m6.
  PARAMS             започва нова игра PARAMS
      --generate N PARAMS
                     извежда N ID на нови игри PARAMS, по един на ред
  PARAMS:a,b,c,...   ID на такава игра, за --solve и за да се започне: числата
                     ред по ред (с r — редовете), всяко с o и буква u, r, d
                     или l — накъдето сочи горната му страна. --optimal
                     доказва най-краткия път, където търсенето може в рамките
                     на бюджета си.
</translation>
    </message>
    <message>
        <source>--optimal finds no proof of a shortest way within its budget</source>
        <translation>--optimal не намира доказ за най-кратък път в рамките на бюджета си</translation>
    </message>
    <message>
        <source>bad game &apos;%1&apos;: %2</source>
        <translation>грешна игра „%1“: %2</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of games and a game, as in --generate 10 4x4o</source>
        <translation>опцията „--generate“ иска брой игри и игра, например --generate 10 4x4o</translation>
    </message>
    <message>
        <source>the number of games &apos;%1&apos; is not from 1 to %2</source>
        <translation>броят игри „%1“ не е от 1 до %2</translation>
    </message>
    <message>
        <source>cannot write the games to standard output</source>
        <translation>игрите не могат да се изведат на стандартния изход</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game</source>
        <translation>Запис на играта</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Отваряне на игра</translation>
    </message>
    <message>
        <source>Quillamor games (*.quillamor)</source>
        <translation>Игри на Quillamor (*.quillamor)</translation>
    </message>
    <message>
        <source>the board is %1 by %1; the game plays %2 by %2 to %3 by %3</source>
        <extracomment>Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.</extracomment>
        <translation>дъската е %1 × %1; играта е от %2 × %2 до %3 × %3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>това е папка</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>New 3x3</source>
        <translation>Нова игра 3 × 3</translation>
    </message>
    <message>
        <source>New 4x4</source>
        <translation>Нова игра 4 × 4</translation>
    </message>
    <message>
        <source>New 5x5</source>
        <translation>Нова игра 5 × 5</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отмяна</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повтаряне</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Обратно в началото</translation>
    </message>
    <message>
        <source>Forward to the last turn</source>
        <translation>Напред до последното завъртане</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Поставяне</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Запис…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Отваряне…</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Рекорди…</translation>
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
        <translation>Изход</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова игра</translation>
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
        <translation>Отмяна</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повтаряне</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Споделяне</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отваряне</translation>
    </message>
    <message>
        <source>Take back the last turn (Ctrl+Z)</source>
        <translation>Отмяна на последното завъртане (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Make the turn taken back again (Ctrl+Y)</source>
        <translation>Повтаряне на отмененото завъртане (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Play the next turn of a solution (H)</source>
        <translation>Изиграване на следващото завъртане от решението (H)</translation>
    </message>
    <message>
        <source>Copy the link to this game</source>
        <translation>Копиране на връзката към тази игра</translation>
    </message>
    <message>
        <source>Download this game as a file (Ctrl+S)</source>
        <translation>Изтегляне на играта като файл (Ctrl+S)</translation>
    </message>
    <message>
        <source>Continue a game from a file (Ctrl+O)</source>
        <translation>Продължаване на игра от файл (Ctrl+O)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файлът не може да се прочете</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. A new game starts instead.</source>
        <extracomment>The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.</extracomment>
        <translation>Идентификаторът на играта във връзката не е дъска за игра: %1. Вместо това започва нова игра.</translation>
    </message>
    <message>
        <source>This browser does not keep the game: it plays on, but is gone after a reload.</source>
        <extracomment>&quot;It plays on&quot;: the game goes on as usual for now.</extracomment>
        <translation>Този браузър не пази играта: можеш да продължиш, но след презареждане тя изчезва.</translation>
    </message>
    <message>
        <source>Copied the link to this game.</source>
        <translation>Връзката към тази игра е копирана.</translation>
    </message>
    <message>
        <source>The link to this game: %1</source>
        <translation>Връзката към тази игра: %1</translation>
    </message>
    <message>
        <source>Change how the game plays (Ctrl+,)</source>
        <extracomment>The Settings button&apos;s description: the game&apos;s settings, not its rules.</extracomment>
        <translation>Промяна на начина, по който се играе (Ctrl+,)</translation>
    </message>
    <message>
        <source>The best result of each size (Ctrl+B)</source>
        <translation>Рекордът за всеки размер (Ctrl+B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>The clock rests while the page is hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the page is back.</extracomment>
        <translation>Часовникът спира, докато страницата е скрита</translation>
    </message>
    <message>
        <source>The game is kept in this browser and taken up again after a reload.</source>
        <translation>Играта се пази в този браузър и продължава след презареждане.</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. The game in play goes on.</source>
        <translation>Идентификаторът на играта във връзката не е дъска за игра: %1. Текущата игра продължава.</translation>
    </message>
    <message>
        <source>This browser does not keep the settings: they hold until the page is closed or reloaded.</source>
        <translation>Този браузър не пази настройките: те важат, докато страницата не бъде затворена или презаредена.</translation>
    </message>
    <message>
        <source>This browser does not keep the best results: those of this visit show, but are gone after a reload.</source>
        <translation>Този браузър не пази рекордите: виждаш тези от това посещение, но след презареждане те изчезват.</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s size in a game&apos;s name: %1 columns by %2 rows.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>, blocks of %1 by %1</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the square of tiles that turns is %1 by %1.</extracomment>
        <translation>, блокове %1 × %1</translation>
    </message>
    <message>
        <source>, orientable</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: each tile must end upright too.</extracomment>
        <translation>, с ориентация</translation>
    </message>
    <message>
        <source>, rows only</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: only each tile&apos;s row counts.</extracomment>
        <translation>, само редове</translation>
    </message>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>, разбъркано с %n завъртане</numerusform>
            <numerusform>, разбъркано с %n завъртания</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 numbers; the four selected turn together</source>
        <translation>%1 числа; четирите избрани се въртят заедно</translation>
    </message>
    <message>
        <source>%1 numbers; the %2 by %2 selected turn together</source>
        <translation>%1 числа; избраните %2 × %2 се въртят заедно</translation>
    </message>
    <message>
        <source>Every tile must end upright.</source>
        <translation>Всяка плочка трябва накрая да стои право.</translation>
    </message>
    <message>
        <source>Each tile shows its row&apos;s number and must end in that row.</source>
        <translation>Всяка плочка показва номера на своя ред и трябва да свърши в този ред.</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <translation>Нова игра: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Отворено %1: %2, %n ход. %3</numerusform>
            <numerusform>Отворено %1: %2, %n хода. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>Said after the solving turn&apos;s sentence: the least number of turns that solve this game&apos;s starting board.</extracomment>
        <translation>Най-малко възможни: %1.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <translation>%1, завъртяно надясно</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, обърнато</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, завъртяно наляво</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Нови рекорди за %1: най-малко ходове и най-кратко време.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Нов рекорд за %1: най-малко ходове.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Нов рекорд за %1: най-кратко време.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves in the best results, %1, beside the fewest possible for that game&apos;s board, %2.</extracomment>
        <translation>%1 (пар %2)</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>The button that opens the choice of other kinds of board.</extracomment>
        <translation>Други игри</translation>
    </message>
    <message>
        <source>Other boards: the presets, or a game of your own (Ctrl+G)</source>
        <translation>Други дъски: готовите или игра по твой избор (Ctrl+G)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова игра</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Готови</translation>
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
        <translation>Височина:</translation>
    </message>
    <message>
        <source>Block:</source>
        <extracomment>The side of the square of tiles that turns together.</extracomment>
        <translation>Блок:</translation>
    </message>
    <message>
        <source>Orientable tiles</source>
        <translation>Плочки с ориентация</translation>
    </message>
    <message>
        <source>Rows only</source>
        <translation>Само редове</translation>
    </message>
    <message>
        <source>Limited shuffle, turns:</source>
        <extracomment>Shuffle the board by a given number of random turns, rather than fully.</extracomment>
        <translation>Ограничено разбъркване, завъртания:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>line %1: %2</source>
        <translation>ред %1: %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a whole number from 0 to %3</source>
        <extracomment>%1 is the field&apos;s name as the file spells it (turns, played, moves, seconds), %2 its value.</extracomment>
        <translation>%1 „%2“ не е цяло число от 0 до %3</translation>
    </message>
    <message>
        <source>not a Quillamor saved game: its first line is not &apos;quillamor-game %1&apos;</source>
        <translation>това не е записана игра на Quillamor: първият ред не е „quillamor-game %1“</translation>
    </message>
    <message>
        <source>the version &apos;%1&apos; is not a number</source>
        <translation>версията „%1“ не е число</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>няма версия %1</translation>
    </message>
    <message>
        <source>made by a newer Quillamor (version %1)</source>
        <translation>записана от по-нов Quillamor (версия %1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файлът е празен</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>файлът е твърде голям за записана игра (%n байт, най-много %1)</numerusform>
            <numerusform>файлът е твърде голям за записана игра (%n байта, най-много %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short: its last line, line %1, has no line end</source>
        <translation>файлът е отрязан: последният му ред, ред %1, няма край на ред</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>редът е празен</translation>
    </message>
    <message>
        <source>more turns than the %1 its &apos;turns&apos; line declares</source>
        <extracomment>&apos;turns&apos; is the field&apos;s name as the file spells it.</extracomment>
        <translation>повече завъртания от %1, обявени в реда „turns“</translation>
    </message>
    <message>
        <source>a turn before the &apos;turns&apos; line</source>
        <translation>завъртане преди реда „turns“</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <extracomment>A field is a line&apos;s first word, the name of what it holds.</extracomment>
        <translation>непознато поле „%1“</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos; line, after line %2</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>втори ред „%1“, след ред %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no value</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>„%1“ няма стойност</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>файлът е отрязан: свършва след %1 от %n завъртане</numerusform>
            <numerusform>файлът е отрязан: свършва след %1 от %n завъртания</numerusform>
        </translation>
    </message>
    <message>
        <source>expected turn %1 of %2, found the &apos;%3&apos; line</source>
        <extracomment>%3 is a field&apos;s name as the file spells it.</extracomment>
        <translation>очаква се завъртане %1 от %2, а има ред „%3“</translation>
    </message>
    <message>
        <source>turn %1 of %2 is not ROW COL cw or ROW COL ccw: &apos;%3&apos;</source>
        <extracomment>ROW COL cw and ROW COL ccw are the form of a turn&apos;s line in the file: keep cw and ccw.</extracomment>
        <translation>завъртане %1 от %2 не е ROW COL cw или ROW COL ccw: „%3“</translation>
    </message>
    <message>
        <source>the file is cut short: it has no &apos;%1&apos; line</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>файлът е отрязан: няма ред „%1“</translation>
    </message>
    <message>
        <source>the game&apos;s ID: %1</source>
        <translation>идентификаторът на играта: %1</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %4 board</source>
        <translation>завъртане %1 на ред %2, колона %3 не се побира на дъска %4 × %4</translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 е повече от %n завъртане</numerusform>
            <numerusform>played %1 е повече от %n завъртания</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1 is not played %2: every played turn is one move</source>
        <extracomment>moves and played are the fields&apos; names as the file spells them.</extracomment>
        <translation>moves %1 не е played %2: всяко изиграно завъртане е един ход</translation>
    </message>
    <message>
        <source>solved &apos;%1&apos; is neither yes nor no</source>
        <extracomment>solved, yes and no are words of the file, as it spells them.</extracomment>
        <translation>solved „%1“ не е нито yes, нито no</translation>
    </message>
    <message>
        <source>it is not a plain file but a pipe, a device or a socket</source>
        <extracomment>Said of what a saved game&apos;s name leads to when it is neither a file nor a folder.</extracomment>
        <translation>това не е обикновен файл, а канал, устройство или сокет</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; a saved game is read as UTF-8 only</source>
        <extracomment>UTF-16 and UTF-8 are the names of the text encodings, as editors show them.</extracomment>
        <translation>файлът е текст в UTF-16; записаната игра се чете само като UTF-8</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %5 board with block %6</source>
        <translation>завъртане %1 на ред %2, колона %3 не се побира на дъска %4 × %5 с блок %6</translation>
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
        <translation>Анимация на завъртанията</translation>
    </message>
    <message>
        <source>Blinking banner when solved</source>
        <translation>Мигащ надпис при решена игра</translation>
    </message>
    <message>
        <source>The clock rests while the window is minimised or hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the window is back.</extracomment>
        <translation>Часовникът спира, докато прозорецът е минимизиран или скрит</translation>
    </message>
    <message>
        <source>Keep the game when the window closes</source>
        <translation>Запазване на играта при затваряне на прозореца</translation>
    </message>
    <message>
        <source>%1x%1</source>
        <extracomment>A board size, as in the New 3x3 command.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>First game&apos;s size:</source>
        <translation>Размер на първата игра:</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>The settings cannot be written to %1; the changes last until the game closes.</source>
        <translation>Настройките не могат да се запишат в %1; промените важат, докато играта се затвори.</translation>
    </message>
    <message>
        <source>The best results cannot be written to %1; those of this run are shown until the game closes.</source>
        <translation>Рекордите не могат да се запишат в %1; тези от това пускане се показват, докато играта се затвори.</translation>
    </message>
    <message>
        <source>The game cannot be kept for the next start: %1. Close anyway and lose it, or go back to the game?</source>
        <translation>Играта не може да се запази за следващото пускане: %1. Да се затвори ли въпреки това и тя да се загуби, или да се върнеш към играта?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Затваряне въпреки това</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Назад към играта</translation>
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
        <translation>Показва правилата (F1)</translation>
    </message>
    <message>
        <source>New 3 by 3 game (Alt+3)</source>
        <translation>Нова игра 3 × 3 (Alt+3)</translation>
    </message>
    <message>
        <source>New 4 by 4 game (Alt+4)</source>
        <translation>Нова игра 4 × 4 (Alt+4)</translation>
    </message>
    <message>
        <source>New 5 by 5 game (Alt+5)</source>
        <translation>Нова игра 5 × 5 (Alt+5)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>%1 не може да се запише: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 не може да се отвори: %2.</translation>
    </message>
    <message>
        <source>Moves :  %1</source>
        <translation>Ходове :  %1</translation>
    </message>
    <message>
        <source>Time :  %1 sec</source>
        <translation>Време :  %1 сек</translation>
    </message>
    <message>
        <source>Bravo we lame !!!
Ae vij si rezultata i se pohvali... ;-)</source>
        <extracomment>The player has just solved the board: a cheeky pat on the back, in two lines.</extracomment>
        <translation>Браво бе, ламе!!!
Ае виж си резултата и се похвали... ;-)</translation>
    </message>
    <message>
        <source> Use the arrows to move the
selection frame and &quot;&lt;&quot; or &quot;&gt;&quot; key to
rotate the numbers in that frame.

 Your goal is to make a correct number
line: 1, 2, 3, ...</source>
        <extracomment>The rules, in the box the information button opens. Break the lines where they read well; a line that starts a paragraph starts with a space.</extracomment>
        <translation> Със стрелките местиш рамката, а с
клавиша „&lt;“ или „&gt;“ въртиш числата
в нея.

 Целта ти е да подредиш числата:
1, 2, 3, ...</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Програмист: </translation>
    </message>
    <message>
        <source>Web page: </source>
        <translation>Уебсайт: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>Имейл: </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>папката %1 не може да се създаде</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1) nor set aside; a new game starts.</source>
        <translation>Запазената игра не може нито да се прочете (%1), нито да се отмести; започва нова игра.</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1); it is set aside as %2, and a new game starts.</source>
        <translation>Запазената игра не може да се прочете (%1); отместена е като %2 и започва нова игра.</translation>
    </message>
    <message>
        <source>The turn is not made: %1.</source>
        <translation>Завъртането не е направено: %1.</translation>
    </message>
    <message>
        <source>The Custom game&apos;s parameters cannot be kept in %1.</source>
        <translation>Параметрите на своята игра не могат да се пазят в %1.</translation>
    </message>
    <message>
        <source>No hint for this board: the solver finds no way to order it.</source>
        <translation>Няма подсказка за тази дъска: решаващата програма не намира начин да я подреди.</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>the game has made %1 turns, the most a game keeps; undo a turn or start a new game</source>
        <translation>играта има %1 завъртания, най-много, колкото една игра пази; отмени завъртане или започни нова игра</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>the %1 %2 is not from %3 to %4</source>
        <extracomment>%1 is the word width or height; %2 its value.</extracomment>
        <translation>%1 %2 не е от %3 до %4</translation>
    </message>
    <message>
        <source>block %1 does not fit a %2 by %3 board</source>
        <extracomment>The block is the square of tiles that turns.</extracomment>
        <translation>блок %1 не се побира на дъска %2 × %3</translation>
    </message>
    <message>
        <source>block %1 has only one place on a %2 by %3 board</source>
        <translation>блок %1 има само едно място на дъска %2 × %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no game: it starts with its width, x and its height, as in 4x4</source>
        <translation>„%1“ не е игра: започва с ширината, x и височината, например 4x4</translation>
    </message>
    <message>
        <source>width</source>
        <extracomment>Said of a board&apos;s width, in &quot;the width 12 is not from 2 to 9&quot;.</extracomment>
        <translation>ширината</translation>
    </message>
    <message>
        <source>height</source>
        <extracomment>Said of a board&apos;s height, in &quot;the height 12 is not from 2 to 9&quot;.</extracomment>
        <translation>височината</translation>
    </message>
    <message>
        <source>the block in &apos;%1&apos; has no size, as in b3</source>
        <translation>блокът в „%1“ няма размер, например b3</translation>
    </message>
    <message>
        <source>the shuffle in &apos;%1&apos; is not m and 1 to %2 turns</source>
        <extracomment>mK: a shuffle of exactly K turns.</extracomment>
        <translation>разбъркването в „%1“ не е m и от 1 до %2 завъртания</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a parameter: after the size come bN, o, r and mK, in that order</source>
        <extracomment>bN, o, r and mK are the parameters&apos; own letters: keep them.</extracomment>
        <translation>„%1“ не е параметър: след размера идват bN, o, r и mK, в този ред</translation>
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
        <translation>&amp;Ориентация: всяка плочка трябва да застане изправена</translation>
    </message>
    <message>
        <source>&amp;Rows only: a tile is home anywhere in its row</source>
        <translation>Само &amp;редове: плочката е на мястото си навсякъде в своя ред</translation>
    </message>
    <message>
        <source>&amp;Limited shuffle</source>
        <translation>&amp;Ограничено разбъркване</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Височина:</translation>
    </message>
    <message>
        <source>&amp;Block side:</source>
        <translation>Страна на &amp;блока:</translation>
    </message>
    <message>
        <source>&amp;Shuffle turns:</source>
        <translation>&amp;Завъртания при разбъркване:</translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message>
        <source>orientable</source>
        <extracomment>A game whose tiles must end upright too.</extracomment>
        <translation>с ориентация</translation>
    </message>
    <message>
        <source>rows only</source>
        <extracomment>A game where a tile is home anywhere in its row.</extracomment>
        <translation>само редове</translation>
    </message>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>разбъркано с %n завъртане</numerusform>
            <numerusform>разбъркано с %n завъртания</numerusform>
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
