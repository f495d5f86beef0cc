<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Accessibility</name>
    <message>
        <source>blank</source>
        <translation>порожньо</translation>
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
        <translation>Поле %1 на %1; чотири виділені числа повертаються разом</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>стовпець %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>рядок %1</translation>
    </message>
    <message>
        <source>%1 by %1 game. %2</source>
        <translation>Гра %1 × %1. %2</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Остання команда</translation>
    </message>
    <message>
        <source>Selection at row %1, column %2: %3.</source>
        <translation>Виділення в рядку %1, стовпці %2: %3.</translation>
    </message>
    <message>
        <source>Turned counter-clockwise. %1</source>
        <translation>Поворот проти годинникової стрілки. %1</translation>
    </message>
    <message>
        <source>Turned clockwise. %1</source>
        <translation>Поворот за годинниковою стрілкою. %1</translation>
    </message>
    <message>
        <source>Took back a clockwise turn. %1</source>
        <translation>Скасовано поворот за годинниковою стрілкою. %1</translation>
    </message>
    <message>
        <source>Took back a counter-clockwise turn. %1</source>
        <translation>Скасовано поворот проти годинникової стрілки. %1</translation>
    </message>
    <message>
        <source>Turned counter-clockwise again. %1</source>
        <translation>Знову поворот проти годинникової стрілки. %1</translation>
    </message>
    <message>
        <source>Turned clockwise again. %1</source>
        <translation>Знову поворот за годинниковою стрілкою. %1</translation>
    </message>
    <message>
        <source>Hint: turned counter-clockwise. %1</source>
        <translation>Підказка: поворот проти годинникової стрілки. %1</translation>
    </message>
    <message>
        <source>Hint: turned clockwise. %1</source>
        <translation>Підказка: поворот за годинниковою стрілкою. %1</translation>
    </message>
    <message>
        <source>Back to the start, 0 moves. %1</source>
        <translation>Знову на початку, 0 ходів. %1</translation>
    </message>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>Уперед до останнього повороту, %n хід. %1</numerusform>
            <numerusform>Уперед до останнього повороту, %n ходи. %1</numerusform>
            <numerusform>Уперед до останнього повороту, %n ходів. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New %1 by %1 game. %2</source>
        <translation>Нова гра %1 × %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Розв’язано за %n хід.</numerusform>
            <numerusform>Розв’язано за %n ходи.</numerusform>
            <numerusform>Розв’язано за %n ходів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the board.</source>
        <translation>Поле скопійовано.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Збережено в %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>Відкрито %1: %2 × %2, %n хід. %3</numerusform>
            <numerusform>Відкрито %1: %2 × %2, %n ходи. %3</numerusform>
            <numerusform>Відкрито %1: %2 × %2, %n ходів. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Нічого скасовувати.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Нічого повторювати.</translation>
    </message>
    <message>
        <source>The board is already solved.</source>
        <extracomment>After H, the hint key, on a board already in order.</extracomment>
        <translation>Поле вже розв’язано.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <extracomment>A tile whose top points right: its number, then this.</extracomment>
        <translation>%1, повернуто праворуч</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, догори дриґом</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, повернуто ліворуч</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the %3 by %3 selected turn together</source>
        <translation>Поле %1 на %2; виділені %3 на %3 повертаються разом</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the four selected turn together</source>
        <translation>Поле %1 на %2; чотири виділені числа повертаються разом</translation>
    </message>
    <message>
        <source>%1 game. %2</source>
        <translation>Гра %1. %2</translation>
    </message>
    <message>
        <source>New %1 game. %2</source>
        <translation>Нова гра %1. %2</translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>After &quot;Solved in 14 moves.&quot;: the fewest turns that solve the game.</extracomment>
        <translation>Найменше можливо: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Відкрито %1: %2, %n хід. %3</numerusform>
            <numerusform>Відкрито %1: %2, %n ходи. %3</numerusform>
            <numerusform>Відкрито %1: %2, %n ходів. %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>New best results for %1 by %1: fewest moves and shortest time.</source>
        <translation>Нові рекорди для %1 × %1: найменше ходів і найкращий час.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: fewest moves.</source>
        <translation>Новий рекорд для %1 × %1: найменше ходів.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: shortest time.</source>
        <translation>Новий рекорд для %1 × %1: найкращий час.</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Найменше ходів</translation>
    </message>
    <message>
        <source>Set on</source>
        <extracomment>The column of the dates on which the best result beside it was set: a short heading such as &quot;Date&quot;.</extracomment>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Shortest time</source>
        <translation>Найкращий час</translation>
    </message>
    <message>
        <source>Games solved</source>
        <translation>Розв’язано ігор</translation>
    </message>
    <message>
        <source>%1 by %1</source>
        <extracomment>A board size in the table&apos;s row header.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>поки немає</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (новий)</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Нові рекорди для %1: найменше ходів і найкращий час.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Новий рекорд для %1: найменше ходів.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Новий рекорд для %1: найкращий час.</translation>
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
        <translation>поле порожнє</translation>
    </message>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>поле задовге (%n символ)</numerusform>
            <numerusform>поле задовге (%n символи)</numerusform>
            <numerusform>поле задовге (%n символів)</numerusform>
        </translation>
    </message>
    <message>
        <source>no size: a board starts with its size and a colon, as in 3:</source>
        <translation>немає розміру: поле починається з розміру й двокрапки, наприклад 3:</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is not a number</source>
        <translation>розмір «%1» — не число</translation>
    </message>
    <message>
        <source>the size %1 is not from %2 to %3</source>
        <translation>розмір %1 поза межами від %2 до %3</translation>
    </message>
    <message>
        <source>a number is missing at place %1</source>
        <extracomment>The place of a number in the board&apos;s list, counted from 1.</extracomment>
        <translation>бракує числа на місці %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>«%1» — не число</translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>потрібне %n число, а їх %1</numerusform>
            <numerusform>потрібні %n числа, а їх %1</numerusform>
            <numerusform>потрібно %n чисел, а їх %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is not from 1 to %2</source>
        <translation>число %1 не від 1 до %2</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>число %1 трапляється двічі</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in u, r, d or l, where its top points</source>
        <extracomment>u, r, d and l are the letters of the file&apos;s form: keep them.</extracomment>
        <translation>«%1» не закінчується на u, r, d чи l — куди дивиться його верх</translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>рядок %1 трапляється більше ніж %n раз</numerusform>
            <numerusform>рядок %1 трапляється більше ніж %n рази</numerusform>
            <numerusform>рядок %1 трапляється більше ніж %n разів</numerusform>
        </translation>
    </message>
    <message>
        <source>no turns of this game can order this board</source>
        <translation>жодні повороти цієї гри не впорядкують це поле</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>bad board &apos;%1&apos;: %2</source>
        <translation>хибне поле «%1»: %2</translation>
    </message>
    <message>
        <source>cannot write the turns to standard output</source>
        <translation>не вдалося вивести повороти у стандартний вивід</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>не вдалося відкрити «%1»: %2</translation>
    </message>
    <message>
        <source>option &apos;--solve&apos; needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1</source>
        <translation>параметру «--solve» потрібне поле, наприклад --solve 3:9,8,7,6,5,4,3,2,1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>невідомий параметр «%1»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>зайвий аргумент «%1»</translation>
    </message>
    <message>
        <source>cannot open a display; start it from a graphical session (X11 or Wayland)</source>
        <translation>не вдалося відкрити дисплей; запусти гру з графічного сеансу (X11 або Wayland)</translation>
    </message>
    <message>
        <source>option takes no value &apos;%1&apos;</source>
        <translation>параметр «%1» не приймає значення</translation>
    </message>
    <message>
        <source>option needs a number &apos;%1&apos;</source>
        <translation>параметру «%1» потрібне число</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>параметру «--%1» потрібне ціле число від 1 до %2, а не «%3»</translation>
    </message>
    <message>
        <source>options &apos;--optimal&apos; and &apos;--effort&apos; do not go together</source>
        <translation>параметри «--optimal» і «--effort» несумісні</translation>
    </message>
    <message>
        <source>--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only</source>
        <translation>--optimal доводить найкоротший шлях лише на полях 3 × 3 і 4 × 4</translation>
    </message>
    <message>
        <source>License MIT (Expat): you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Ліцензія MIT (Expat): ти можеш вільно змінювати та поширювати програму.
ЖОДНИХ ГАРАНТІЙ у межах, дозволених законом.</translation>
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
        <translation>Quillamor — головоломка з поворотом чисел: повертай чотири числа під
рамкою 2 × 2, доки поле не складеться в 1, 2, 3, ... рядок за рядком.

      --help         показати цю довідку й вийти
      --version      показати версію й вийти
      --solve BOARD  вивести повороти, що впорядковують BOARD, і вийти; екран
                     не потрібен. BOARD — це N:a,b,c,... з N × N числами
                     за рядками, N від 3 до 9, наприклад 3:9,8,7,6,5,4,3,2,1.
                     Рядок на поворот, ROW COL cw або ROW COL ccw: ліва
                     верхня клітинка рамки, рахуючи від 1 1, і напрямок,
                     у якому йдуть числа.
                     Про хибне поле повідомляється в стандартний потік
                     помилок, код 2.
      --solve --optimal BOARD
                     найкоротший шлях із доведенням; лише 3 × 3 і 4 × 4
      --solve --effort K [--threads T] BOARD
                     найкоротший шлях, знайдений під час перегляду близько
                     K позицій; те саме K — ті самі повороти за будь-якого T
                     (типово: усі ядра)
  BOARD              почати гру з BOARD, ID гри в тій самій формі, N від 3 до 5
  FILE               продовжити гру, збережену у FILE (НАЗВА.quillamor)
                     Про хибне поле чи файл повідомляється в стандартний потік
                     помилок, код 2, ще до того, як відкриється вікно.

Приймаються й параметри будь-якої програми Qt, як-от -platform НАЗВА
і -display ДИСПЛЕЙ. Інших аргументів гра не приймає.
Клавіші: стрілки рухають рамку, &apos;,&apos; і &apos;.&apos; повертають її (або ліве й праве
клацання по полю), H підказка, Ctrl+Z скасувати, Ctrl+Y повторити, Ctrl+Home
і Ctrl+End початок і останній поворот, Alt+3/4/5 нова гра, Ctrl+C копіює
поле, Ctrl+V починає скопійовану гру, Ctrl+S зберігає, Ctrl+O відкриває,
F1 правила, Escape згортає, Ctrl+Q вихід. Див. quillamor(6).
</translation>
    </message>
    <message>
        <source>option &apos;--threads&apos; goes only with &apos;--effort&apos;</source>
        <translation>параметр «--threads» працює лише разом із «--effort»</translation>
    </message>
    <message>
        <source>%1% of the work, shortest so far %2 turns, %3 s</source>
        <extracomment>A long search&apos;s progress line, rewritten in place on the terminal: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.</extracomment>
        <translation>%1% роботи, найкоротший шлях поки що %2 поворотів, %3 с</translation>
    </message>
    <message>
        <source>%1% of the work, %2 s</source>
        <extracomment>A long search&apos;s progress line before it has found a way: %1 is a percentage, %2 whole seconds. Keep it short.</extracomment>
        <translation>%1% роботи, %2 с</translation>
    </message>
    <message>
        <source>no way shorter than %1 turns, %2 s</source>
        <extracomment>The progress line of a proof, rewritten in place on the terminal: every way shorter than %1 turns has been ruled out; %2 is whole seconds.</extracomment>
        <translation>шляху, коротшого за %1 поворотів, немає, %2 с</translation>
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
        <translation>Інші ігри: PARAMS — це WxH, ширина W і висота H від 2 до 9, далі bN, блок
N × N (2, якщо не вказано), o, плитки з напрямком, r, лише рядки, і mK,
перемішування K випадковими поворотами, у цьому порядку, наприклад 5x5b3,
3x3o або 4x4m6.
  PARAMS             почати нову гру PARAMS
      --generate N PARAMS
                     вивести N ID нових ігор PARAMS, по одному в рядку
  PARAMS:a,b,c,...   ID такої гри, для --solve і щоб почати її: числа
                     за рядками (з r — рядки), кожне з o і літерою u, r, d
                     чи l — куди дивиться його верх. --optimal доводить
                     найкоротший шлях, де пошук може в межах бюджету.
</translation>
    </message>
    <message>
        <source>--optimal finds no proof of a shortest way within its budget</source>
        <translation>--optimal не знаходить доведення найкоротшого шляху в межах бюджету</translation>
    </message>
    <message>
        <source>bad game &apos;%1&apos;: %2</source>
        <translation>хибна гра «%1»: %2</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of games and a game, as in --generate 10 4x4o</source>
        <translation>параметру «--generate» потрібні кількість ігор і гра, наприклад --generate 10 4x4o</translation>
    </message>
    <message>
        <source>the number of games &apos;%1&apos; is not from 1 to %2</source>
        <translation>кількість ігор «%1» не від 1 до %2</translation>
    </message>
    <message>
        <source>cannot write the games to standard output</source>
        <translation>не вдалося вивести ігри у стандартний вивід</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game</source>
        <translation>Зберегти гру</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Відкрити гру</translation>
    </message>
    <message>
        <source>Quillamor games (*.quillamor)</source>
        <translation>Ігри Quillamor (*.quillamor)</translation>
    </message>
    <message>
        <source>the board is %1 by %1; the game plays %2 by %2 to %3 by %3</source>
        <extracomment>Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.</extracomment>
        <translation>поле %1 × %1; гра підтримує від %2 × %2 до %3 × %3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>New 3x3</source>
        <translation>Нова гра 3 × 3</translation>
    </message>
    <message>
        <source>New 4x4</source>
        <translation>Нова гра 4 × 4</translation>
    </message>
    <message>
        <source>New 5x5</source>
        <translation>Нова гра 5 × 5</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>На початок</translation>
    </message>
    <message>
        <source>Forward to the last turn</source>
        <translation>Уперед до останнього повороту</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Зберегти…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Відкрити…</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Рекорди…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Налаштування…</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова гра</translation>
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
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Підказка</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Take back the last turn (Ctrl+Z)</source>
        <translation>Скасувати останній поворот (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Make the turn taken back again (Ctrl+Y)</source>
        <translation>Повторити скасований поворот (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Play the next turn of a solution (H)</source>
        <translation>Зробити наступний поворот розв’язку (H)</translation>
    </message>
    <message>
        <source>Copy the link to this game</source>
        <translation>Скопіювати посилання на цю гру</translation>
    </message>
    <message>
        <source>Download this game as a file (Ctrl+S)</source>
        <translation>Завантажити цю гру файлом (Ctrl+S)</translation>
    </message>
    <message>
        <source>Continue a game from a file (Ctrl+O)</source>
        <translation>Продовжити гру з файлу (Ctrl+O)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>не вдалося прочитати файл</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. A new game starts instead.</source>
        <extracomment>The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.</extracomment>
        <translation>ID гри в посиланні не задає ігрове поле: %1. Натомість починається нова гра.</translation>
    </message>
    <message>
        <source>This browser does not keep the game: it plays on, but is gone after a reload.</source>
        <extracomment>&quot;It plays on&quot;: the game goes on as usual for now.</extracomment>
        <translation>Цей браузер не запам’ятовує гру: можеш грати далі, але після перезавантаження вона зникне.</translation>
    </message>
    <message>
        <source>Copied the link to this game.</source>
        <translation>Посилання на цю гру скопійовано.</translation>
    </message>
    <message>
        <source>The link to this game: %1</source>
        <translation>Посилання на цю гру: %1</translation>
    </message>
    <message>
        <source>Change how the game plays (Ctrl+,)</source>
        <extracomment>The Settings button&apos;s description: the game&apos;s settings, not its rules.</extracomment>
        <translation>Налаштувати гру (Ctrl+,)</translation>
    </message>
    <message>
        <source>The best result of each size (Ctrl+B)</source>
        <translation>Рекорд для кожного розміру (Ctrl+B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>The clock rests while the page is hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the page is back.</extracomment>
        <translation>Годинник стоїть, поки сторінка прихована</translation>
    </message>
    <message>
        <source>The game is kept in this browser and taken up again after a reload.</source>
        <translation>Гра запам’ятовується в цьому браузері й триває після перезавантаження.</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. The game in play goes on.</source>
        <translation>ID гри в посиланні не задає ігрове поле: %1. Поточна гра триває.</translation>
    </message>
    <message>
        <source>This browser does not keep the settings: they hold until the page is closed or reloaded.</source>
        <translation>Цей браузер не запам’ятовує налаштування: вони діють, доки сторінку не закрито й не перезавантажено.</translation>
    </message>
    <message>
        <source>This browser does not keep the best results: those of this visit show, but are gone after a reload.</source>
        <translation>Цей браузер не запам’ятовує рекорди: видно рекорди цього відвідування, але після перезавантаження вони зникнуть.</translation>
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
        <translation>, з орієнтацією</translation>
    </message>
    <message>
        <source>, rows only</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: only each tile&apos;s row counts.</extracomment>
        <translation>, лише рядки</translation>
    </message>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>, перемішано за %n поворот</numerusform>
            <numerusform>, перемішано за %n повороти</numerusform>
            <numerusform>, перемішано за %n поворотів</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 numbers; the four selected turn together</source>
        <translation>Поле %1; чотири виділені числа повертаються разом</translation>
    </message>
    <message>
        <source>%1 numbers; the %2 by %2 selected turn together</source>
        <translation>Поле %1; виділені %2 × %2 повертаються разом</translation>
    </message>
    <message>
        <source>Every tile must end upright.</source>
        <translation>Кожна плитка має наприкінці стояти прямо.</translation>
    </message>
    <message>
        <source>Each tile shows its row&apos;s number and must end in that row.</source>
        <translation>Кожна плитка показує номер свого рядка й має опинитися в цьому рядку.</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <translation>Нова гра: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Відкрито %1: %2, %n хід. %3</numerusform>
            <numerusform>Відкрито %1: %2, %n ходи. %3</numerusform>
            <numerusform>Відкрито %1: %2, %n ходів. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>Said after the solving turn&apos;s sentence: the least number of turns that solve this game&apos;s starting board.</extracomment>
        <translation>Найменше можливе: %1.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <translation>%1, повернуто праворуч</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, догори дриґом</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, повернуто ліворуч</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Нові рекорди для %1: найменше ходів і найкращий час.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Новий рекорд для %1: найменше ходів.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Новий рекорд для %1: найкращий час.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves in the best results, %1, beside the fewest possible for that game&apos;s board, %2.</extracomment>
        <translation>%1 (пар %2)</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>The button that opens the choice of other kinds of board.</extracomment>
        <translation>Інші ігри</translation>
    </message>
    <message>
        <source>Other boards: the presets, or a game of your own (Ctrl+G)</source>
        <translation>Інші поля: готові набори або гра за твоїми правилами (Ctrl+G)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Готові</translation>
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
        <translation>Висота:</translation>
    </message>
    <message>
        <source>Block:</source>
        <extracomment>The side of the square of tiles that turns together.</extracomment>
        <translation>Блок:</translation>
    </message>
    <message>
        <source>Orientable tiles</source>
        <translation>Плитки з орієнтацією</translation>
    </message>
    <message>
        <source>Rows only</source>
        <translation>Лише рядки</translation>
    </message>
    <message>
        <source>Limited shuffle, turns:</source>
        <extracomment>Shuffle the board by a given number of random turns, rather than fully.</extracomment>
        <translation>Обмежене перемішування, поворотів:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Почати</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>line %1: %2</source>
        <translation>рядок %1: %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a whole number from 0 to %3</source>
        <extracomment>%1 is the field&apos;s name as the file spells it (turns, played, moves, seconds), %2 its value.</extracomment>
        <translation>%1 «%2» — не ціле число від 0 до %3</translation>
    </message>
    <message>
        <source>not a Quillamor saved game: its first line is not &apos;quillamor-game %1&apos;</source>
        <translation>це не збережена гра Quillamor: перший рядок не «quillamor-game %1»</translation>
    </message>
    <message>
        <source>the version &apos;%1&apos; is not a number</source>
        <translation>версія «%1» — не число</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>версії %1 не існує</translation>
    </message>
    <message>
        <source>made by a newer Quillamor (version %1)</source>
        <translation>збережено новішим Quillamor (версія %1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файл порожній</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>файл завеликий для збереженої гри (%n байт, не більше %1)</numerusform>
            <numerusform>файл завеликий для збереженої гри (%n байти, не більше %1)</numerusform>
            <numerusform>файл завеликий для збереженої гри (%n байтів, не більше %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short: its last line, line %1, has no line end</source>
        <translation>файл обрізано: останній рядок, рядок %1, не має кінця рядка</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>рядок порожній</translation>
    </message>
    <message>
        <source>more turns than the %1 its &apos;turns&apos; line declares</source>
        <extracomment>&apos;turns&apos; is the field&apos;s name as the file spells it.</extracomment>
        <translation>більше поворотів, ніж %1 у рядку «turns»</translation>
    </message>
    <message>
        <source>a turn before the &apos;turns&apos; line</source>
        <translation>поворот перед рядком «turns»</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <extracomment>A field is a line&apos;s first word, the name of what it holds.</extracomment>
        <translation>невідомий ключ «%1»</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos; line, after line %2</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>другий рядок «%1», після рядка %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no value</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>«%1» не має значення</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>файл обрізано: він закінчується після %1 з %n повороту</numerusform>
            <numerusform>файл обрізано: він закінчується після %1 з %n поворотів</numerusform>
            <numerusform>файл обрізано: він закінчується після %1 з %n поворотів</numerusform>
        </translation>
    </message>
    <message>
        <source>expected turn %1 of %2, found the &apos;%3&apos; line</source>
        <extracomment>%3 is a field&apos;s name as the file spells it.</extracomment>
        <translation>очікувався поворот %1 з %2, а знайдено рядок «%3»</translation>
    </message>
    <message>
        <source>turn %1 of %2 is not ROW COL cw or ROW COL ccw: &apos;%3&apos;</source>
        <extracomment>ROW COL cw and ROW COL ccw are the form of a turn&apos;s line in the file: keep cw and ccw.</extracomment>
        <translation>поворот %1 з %2 — не ROW COL cw і не ROW COL ccw: «%3»</translation>
    </message>
    <message>
        <source>the file is cut short: it has no &apos;%1&apos; line</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>файл обрізано: у ньому немає рядка «%1»</translation>
    </message>
    <message>
        <source>the game&apos;s ID: %1</source>
        <translation>ID гри: %1</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %4 board</source>
        <translation>поворот %1 у рядку %2, стовпці %3 не вміщується на полі %4 × %4</translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 більше, ніж %n поворот</numerusform>
            <numerusform>played %1 більше, ніж %n повороти</numerusform>
            <numerusform>played %1 більше, ніж %n поворотів</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1 is not played %2: every played turn is one move</source>
        <extracomment>moves and played are the fields&apos; names as the file spells them.</extracomment>
        <translation>moves %1 не дорівнює played %2: кожен зіграний поворот — один хід</translation>
    </message>
    <message>
        <source>solved &apos;%1&apos; is neither yes nor no</source>
        <extracomment>solved, yes and no are words of the file, as it spells them.</extracomment>
        <translation>solved «%1» — ні yes, ні no</translation>
    </message>
    <message>
        <source>it is not a plain file but a pipe, a device or a socket</source>
        <extracomment>Said of what a saved game&apos;s name leads to when it is neither a file nor a folder.</extracomment>
        <translation>це не звичайний файл, а канал, пристрій або сокет</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; a saved game is read as UTF-8 only</source>
        <extracomment>UTF-16 and UTF-8 are the names of the text encodings, as editors show them.</extracomment>
        <translation>файл містить текст у UTF-16; збережену гру читають лише як UTF-8</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %5 board with block %6</source>
        <translation>поворот %1 у рядку %2, стовпці %3 не вміщується на полі %4 × %5 з блоком %6</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Turn animations</source>
        <translation>Анімація поворотів</translation>
    </message>
    <message>
        <source>Blinking banner when solved</source>
        <translation>Банер блимає після розв’язання</translation>
    </message>
    <message>
        <source>The clock rests while the window is minimised or hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the window is back.</extracomment>
        <translation>Годинник стоїть, поки вікно згорнуте або приховане</translation>
    </message>
    <message>
        <source>Keep the game when the window closes</source>
        <translation>Запам’ятовувати гру, коли вікно закривається</translation>
    </message>
    <message>
        <source>%1x%1</source>
        <extracomment>A board size, as in the New 3x3 command.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>First game&apos;s size:</source>
        <translation>Розмір першої гри:</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>The settings cannot be written to %1; the changes last until the game closes.</source>
        <translation>Не вдалося записати налаштування до %1; зміни діють, доки гру не закрито.</translation>
    </message>
    <message>
        <source>The best results cannot be written to %1; those of this run are shown until the game closes.</source>
        <translation>Не вдалося записати рекорди до %1; рекорди цього запуску видно, доки гру не закрито.</translation>
    </message>
    <message>
        <source>The game cannot be kept for the next start: %1. Close anyway and lose it, or go back to the game?</source>
        <translation>Не вдалося запам’ятати гру до наступного запуску: %1. Закрити все одно й утратити її чи повернутися до гри?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Усе одно закрити</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Повернутися до гри</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Show the rules (F1)</source>
        <translation>Показати правила (F1)</translation>
    </message>
    <message>
        <source>New 3 by 3 game (Alt+3)</source>
        <translation>Нова гра 3 × 3 (Alt+3)</translation>
    </message>
    <message>
        <source>New 4 by 4 game (Alt+4)</source>
        <translation>Нова гра 4 × 4 (Alt+4)</translation>
    </message>
    <message>
        <source>New 5 by 5 game (Alt+5)</source>
        <translation>Нова гра 5 × 5 (Alt+5)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Не вдалося зберегти %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Не вдалося відкрити %1: %2.</translation>
    </message>
    <message>
        <source>Moves :  %1</source>
        <translation>Ходи :  %1</translation>
    </message>
    <message>
        <source>Time :  %1 sec</source>
        <translation>Час :  %1 с</translation>
    </message>
    <message>
        <source>Bravo we lame !!!
Ae vij si rezultata i se pohvali... ;-)</source>
        <extracomment>The player has just solved the board: a cheeky pat on the back, in two lines.</extracomment>
        <translation>Браво, звірюко!!!
Глянь на свій результат і похвалися... ;-)</translation>
    </message>
    <message>
        <source> Use the arrows to move the
selection frame and &quot;&lt;&quot; or &quot;&gt;&quot; key to
rotate the numbers in that frame.

 Your goal is to make a correct number
line: 1, 2, 3, ...</source>
        <extracomment>The rules, in the box the information button opens. Break the lines where they read well; a line that starts a paragraph starts with a space.</extracomment>
        <translation> Стрілками рухай рамку виділення,
а клавішею «&lt;» або «&gt;» повертай
числа в цій рамці.

 Твоя мета — вишикувати числа по
порядку: 1, 2, 3, ...</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Програміст: </translation>
    </message>
    <message>
        <source>Web page: </source>
        <translation>Вебсайт: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>Ел. пошта: </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>не вдалося створити теку %1</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1) nor set aside; a new game starts.</source>
        <translation>Запам’ятовану гру не вдалося ні прочитати (%1), ні відкласти; починається нова гра.</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1); it is set aside as %2, and a new game starts.</source>
        <translation>Запам’ятовану гру не вдалося прочитати (%1); її відкладено як %2, і починається нова гра.</translation>
    </message>
    <message>
        <source>The turn is not made: %1.</source>
        <translation>Поворот не зроблено: %1.</translation>
    </message>
    <message>
        <source>The Custom game&apos;s parameters cannot be kept in %1.</source>
        <translation>Параметри своєї гри не вдається зберегти в %1.</translation>
    </message>
    <message>
        <source>No hint for this board: the solver finds no way to order it.</source>
        <translation>Підказки для цього поля немає: розв’язувач не знаходить способу його впорядкувати.</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>the game has made %1 turns, the most a game keeps; undo a turn or start a new game</source>
        <translation>у грі вже %1 поворотів — більше гра не зберігає; скасуй поворот або почни нову гру</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>the %1 %2 is not from %3 to %4</source>
        <extracomment>%1 is the word width or height; %2 its value.</extracomment>
        <translation>%1 %2 поза межами від %3 до %4</translation>
    </message>
    <message>
        <source>block %1 does not fit a %2 by %3 board</source>
        <extracomment>The block is the square of tiles that turns.</extracomment>
        <translation>блок %1 не вміщується на полі %2 × %3</translation>
    </message>
    <message>
        <source>block %1 has only one place on a %2 by %3 board</source>
        <translation>блок %1 має лише одне місце на полі %2 × %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no game: it starts with its width, x and its height, as in 4x4</source>
        <translation>«%1» — не гра: вона починається з ширини, x і висоти, наприклад 4x4</translation>
    </message>
    <message>
        <source>width</source>
        <extracomment>Said of a board&apos;s width, in &quot;the width 12 is not from 2 to 9&quot;.</extracomment>
        <translation>ширина</translation>
    </message>
    <message>
        <source>height</source>
        <extracomment>Said of a board&apos;s height, in &quot;the height 12 is not from 2 to 9&quot;.</extracomment>
        <translation>висота</translation>
    </message>
    <message>
        <source>the block in &apos;%1&apos; has no size, as in b3</source>
        <translation>блок у «%1» не має розміру, наприклад b3</translation>
    </message>
    <message>
        <source>the shuffle in &apos;%1&apos; is not m and 1 to %2 turns</source>
        <extracomment>mK: a shuffle of exactly K turns.</extracomment>
        <translation>перемішування в «%1» — не m і від 1 до %2 поворотів</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a parameter: after the size come bN, o, r and mK, in that order</source>
        <extracomment>bN, o, r and mK are the parameters&apos; own letters: keep them.</extracomment>
        <translation>«%1» — не параметр: після розміру йдуть bN, o, r і mK, у цьому порядку</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Custom game</source>
        <translation>Своя гра</translation>
    </message>
    <message>
        <source>&amp;Orientable: every tile must end upright</source>
        <translation>&amp;Орієнтація: кожна плитка має стати прямо</translation>
    </message>
    <message>
        <source>&amp;Rows only: a tile is home anywhere in its row</source>
        <translation>Лише &amp;рядки: плитка на місці будь-де у своєму рядку</translation>
    </message>
    <message>
        <source>&amp;Limited shuffle</source>
        <translation>&amp;Обмежене перемішування</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Ширина:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Висота:</translation>
    </message>
    <message>
        <source>&amp;Block side:</source>
        <translation>Сторона &amp;блока:</translation>
    </message>
    <message>
        <source>&amp;Shuffle turns:</source>
        <translation>&amp;Поворотів під час перемішування:</translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message>
        <source>orientable</source>
        <extracomment>A game whose tiles must end upright too.</extracomment>
        <translation>з орієнтацією</translation>
    </message>
    <message>
        <source>rows only</source>
        <extracomment>A game where a tile is home anywhere in its row.</extracomment>
        <translation>лише рядки</translation>
    </message>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>перемішано %n поворотом</numerusform>
            <numerusform>перемішано %n поворотами</numerusform>
            <numerusform>перемішано %n поворотами</numerusform>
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
