<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Accessibility</name>
    <message>
        <source>blank</source>
        <translation>空</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the four numbers under the selection.</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>棋盘</translation>
    </message>
    <message>
        <source>%1 by %1 numbers; the four selected turn together</source>
        <translation>%1×%1 个数字；选中的四个一起旋转</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>%1 by %1 game. %2</source>
        <translation>%1×%1 游戏。%2</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>上一个操作</translation>
    </message>
    <message>
        <source>Selection at row %1, column %2: %3.</source>
        <translation>选框在第 %1 行第 %2 列：%3。</translation>
    </message>
    <message>
        <source>Turned counter-clockwise. %1</source>
        <translation>已逆时针旋转。%1</translation>
    </message>
    <message>
        <source>Turned clockwise. %1</source>
        <translation>已顺时针旋转。%1</translation>
    </message>
    <message>
        <source>Took back a clockwise turn. %1</source>
        <translation>已撤销一次顺时针旋转。%1</translation>
    </message>
    <message>
        <source>Took back a counter-clockwise turn. %1</source>
        <translation>已撤销一次逆时针旋转。%1</translation>
    </message>
    <message>
        <source>Turned counter-clockwise again. %1</source>
        <translation>再次逆时针旋转。%1</translation>
    </message>
    <message>
        <source>Turned clockwise again. %1</source>
        <translation>再次顺时针旋转。%1</translation>
    </message>
    <message>
        <source>Hint: turned counter-clockwise. %1</source>
        <translation>提示：已逆时针旋转。%1</translation>
    </message>
    <message>
        <source>Hint: turned clockwise. %1</source>
        <translation>提示：已顺时针旋转。%1</translation>
    </message>
    <message>
        <source>Back to the start, 0 moves. %1</source>
        <translation>回到开局，0 步。%1</translation>
    </message>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>前进到最后一步，共 %n 步。%1</numerusform>
        </translation>
    </message>
    <message>
        <source>New %1 by %1 game. %2</source>
        <translation>新的 %1×%1 游戏。%2</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>用 %n 步完成。</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the board.</source>
        <translation>已复制棋盘。</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>已保存到 %1。</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>已打开 %1：%2×%2，%n 步。%3</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>没有可撤销的操作。</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>没有可重做的操作。</translation>
    </message>
    <message>
        <source>The board is already solved.</source>
        <extracomment>After H, the hint key, on a board already in order.</extracomment>
        <translation>棋盘已经完成。</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <extracomment>A tile whose top points right: its number, then this.</extracomment>
        <translation>%1，向右转</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1，倒置</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1，向左转</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the %3 by %3 selected turn together</source>
        <translation>%1×%2 个数字；选中的 %3×%3 一起旋转</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the four selected turn together</source>
        <translation>%1×%2 个数字；选中的四个一起旋转</translation>
    </message>
    <message>
        <source>%1 game. %2</source>
        <translation>%1 游戏。%2</translation>
    </message>
    <message>
        <source>New %1 game. %2</source>
        <translation>新的 %1 游戏。%2</translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>After &quot;Solved in 14 moves.&quot;: the fewest turns that solve the game.</extracomment>
        <translation>最少可能：%1 步。</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>已打开 %1：%2，%n 步。%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>New best results for %1 by %1: fewest moves and shortest time.</source>
        <translation>%1×%1 刷新最佳成绩：最少步数和最短用时。</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: fewest moves.</source>
        <translation>%1×%1 刷新最佳成绩：最少步数。</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: shortest time.</source>
        <translation>%1×%1 刷新最佳成绩：最短用时。</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>最佳成绩</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>最少步数</translation>
    </message>
    <message>
        <source>Set on</source>
        <extracomment>The column of the dates on which the best result beside it was set: a short heading such as &quot;Date&quot;.</extracomment>
        <translation>创造日期</translation>
    </message>
    <message>
        <source>Shortest time</source>
        <translation>最短用时</translation>
    </message>
    <message>
        <source>Games solved</source>
        <translation>已解局数</translation>
    </message>
    <message>
        <source>%1 by %1</source>
        <extracomment>A board size in the table&apos;s row header.</extracomment>
        <translation>%1×%1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>暂无</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1（新纪录）</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>%1 刷新最佳成绩：最少步数和最短用时。</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>%1 刷新最佳成绩：最少步数。</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>%1 刷新最佳成绩：最短用时。</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves of a game, and beside them the fewest possible in that game.</extracomment>
        <translation>%1（最少 %2）</translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message>
        <source>the board is empty</source>
        <translation>棋盘为空</translation>
    </message>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>棋盘太长（%n 个字符）</numerusform>
        </translation>
    </message>
    <message>
        <source>no size: a board starts with its size and a colon, as in 3:</source>
        <translation>没有尺寸：棋盘以尺寸和冒号开头，例如 3:</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is not a number</source>
        <translation>尺寸“%1”不是数字</translation>
    </message>
    <message>
        <source>the size %1 is not from %2 to %3</source>
        <translation>尺寸 %1 不在 %2 到 %3 之间</translation>
    </message>
    <message>
        <source>a number is missing at place %1</source>
        <extracomment>The place of a number in the board&apos;s list, counted from 1.</extracomment>
        <translation>第 %1 个位置缺少数字</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>“%1”不是数字</translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>应有 %n 个数字，实有 %1 个</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is not from 1 to %2</source>
        <translation>数字 %1 不在 1 到 %2 之间</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>数字 %1 出现了两次</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in u, r, d or l, where its top points</source>
        <extracomment>u, r, d and l are the letters of the file&apos;s form: keep them.</extracomment>
        <translation>“%1”的末尾不是 u、r、d 或 l（表示顶部朝向）</translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>行号 %1 出现了超过 %n 次</numerusform>
        </translation>
    </message>
    <message>
        <source>no turns of this game can order this board</source>
        <translation>本游戏的任何旋转都无法将此棋盘排好</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>bad board &apos;%1&apos;: %2</source>
        <translation>无效的棋盘“%1”：%2</translation>
    </message>
    <message>
        <source>cannot write the turns to standard output</source>
        <translation>无法把旋转步骤写到标准输出</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>option &apos;--solve&apos; needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1</source>
        <translation>选项“--solve”需要一个棋盘，例如 --solve 3:9,8,7,6,5,4,3,2,1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>多余的参数“%1”</translation>
    </message>
    <message>
        <source>cannot open a display; start it from a graphical session (X11 or Wayland)</source>
        <translation>无法打开显示器；请从图形会话（X11 或 Wayland）中启动</translation>
    </message>
    <message>
        <source>option takes no value &apos;%1&apos;</source>
        <translation>选项“%1”不接受值</translation>
    </message>
    <message>
        <source>option needs a number &apos;%1&apos;</source>
        <translation>选项“%1”需要一个数字</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>选项“--%1”需要 1 到 %2 之间的整数，而不是“%3”</translation>
    </message>
    <message>
        <source>options &apos;--optimal&apos; and &apos;--effort&apos; do not go together</source>
        <translation>选项“--optimal”和“--effort”不能同时使用</translation>
    </message>
    <message>
        <source>--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only</source>
        <translation>--optimal 只能在 3×3 和 4×4 棋盘上证明最短解法</translation>
    </message>
    <message>
        <source>License MIT (Expat): you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>许可证 MIT (Expat)：你可以自由修改和重新发布。
在法律允许的范围内，不提供任何担保。</translation>
    </message>
    <message>
        <source>Usage: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-option...]</source>
        <extracomment>Printed before the help and after a refused argument: keep it within 80 columns, the options as they are.</extracomment>
        <translation>用法：quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt 选项...]</translation>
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
        <translation>Quillamor 是一款旋转数字的益智游戏：旋转 2×2 框下的四个数字，
直到棋盘逐行排成 1, 2, 3, ...。

      --help         显示此帮助并退出
      --version      显示版本信息并退出
      --solve BOARD  输出能把 BOARD 排好的旋转步骤并退出；无需显示器。
                     BOARD 的形式为 N:a,b,c,...，即逐行列出 N×N 个数字，
                     N 为 3 到 9，例如 3:9,8,7,6,5,4,3,2,1。每步一行，
                     ROW COL cw 或 ROW COL ccw：框左上角的格子（从 1 1
                     数起）和数字旋转的方向。
                     无效的棋盘会在标准错误输出中指出，退出状态为 2。
      --solve --optimal BOARD
                     经过证明的最短步骤；仅限 3×3 和 4×4
      --solve --effort K [--threads T] BOARD
                     查看约 K 个局面后找到的最短步骤；
                     K 相同则步骤相同，与 T 无关（默认：全部核心）
  BOARD              以 BOARD 开始游戏，即同样形式的游戏 ID，N 为 3 到 5
  FILE               继续 FILE（NAME.quillamor）中的存档
                     无效的棋盘或文件会在任何窗口打开之前，在标准错误
                     输出中指出，退出状态为 2。

也接受所有 Qt 程序通用的选项，例如 -platform NAME 和 -display DISPLAY。
游戏不接受其他参数。
按键：方向键移动选框，&apos;,&apos; 和 &apos;.&apos; 旋转（或在棋盘上单击左键和右键），H 提示，
Ctrl+Z 撤销，Ctrl+Y 重做，Ctrl+Home 和 Ctrl+End 回到开局和最后一步，
Alt+3/4/5 新游戏，Ctrl+C 复制棋盘，Ctrl+V 开始复制的游戏，Ctrl+S 保存，
Ctrl+O 打开，F1 规则，Escape 最小化，Ctrl+Q 退出。参见 quillamor(6)。
</translation>
    </message>
    <message>
        <source>option &apos;--threads&apos; goes only with &apos;--effort&apos;</source>
        <translation>选项“--threads”只能与“--effort”一起使用</translation>
    </message>
    <message>
        <source>%1% of the work, shortest so far %2 turns, %3 s</source>
        <extracomment>A long search&apos;s progress line, rewritten in place on the terminal: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.</extracomment>
        <translation>已完成 %1% 的工作，目前最短 %2 步，%3 秒</translation>
    </message>
    <message>
        <source>%1% of the work, %2 s</source>
        <extracomment>A long search&apos;s progress line before it has found a way: %1 is a percentage, %2 whole seconds. Keep it short.</extracomment>
        <translation>已完成 %1% 的工作，%2 秒</translation>
    </message>
    <message>
        <source>no way shorter than %1 turns, %2 s</source>
        <extracomment>The progress line of a proof, rewritten in place on the terminal: every way shorter than %1 turns has been ruled out; %2 is whole seconds.</extracomment>
        <translation>没有少于 %1 步的解法，%2 秒</translation>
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
        <translation>其他游戏：PARAMS 为 WxH（宽 W、高 H 均为 2 到 9），随后依次是 bN（N×N 的
方块，默认为 2）、o（数字有朝向）、r（只看行）和 mK（随机旋转 K 步打乱），
例如 5x5b3、3x3o 或 4x4m6。
  PARAMS             开始一局 PARAMS 新游戏
      --generate N PARAMS
                     输出 N 个 PARAMS 新游戏的 ID，每行一个
  PARAMS:a,b,c,...   这类游戏的 ID，用于 --solve 和开始游戏：逐行列出数字
                     （r 时为行号），o 时每个数字后跟 u、r、d 或 l，表示
                     顶部朝向。--optimal 在预算内能搜索时证明最短解法。
</translation>
    </message>
    <message>
        <source>--optimal finds no proof of a shortest way within its budget</source>
        <translation>--optimal 无法在预算内证明最短解法</translation>
    </message>
    <message>
        <source>bad game &apos;%1&apos;: %2</source>
        <translation>无效的游戏“%1”：%2</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of games and a game, as in --generate 10 4x4o</source>
        <translation>选项“--generate”需要游戏数量和游戏，例如 --generate 10 4x4o</translation>
    </message>
    <message>
        <source>the number of games &apos;%1&apos; is not from 1 to %2</source>
        <translation>游戏数量“%1”不在 1 到 %2 之间</translation>
    </message>
    <message>
        <source>cannot write the games to standard output</source>
        <translation>无法把游戏写到标准输出</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game</source>
        <translation>保存游戏</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>打开游戏</translation>
    </message>
    <message>
        <source>Quillamor games (*.quillamor)</source>
        <translation>Quillamor 游戏 (*.quillamor)</translation>
    </message>
    <message>
        <source>the board is %1 by %1; the game plays %2 by %2 to %3 by %3</source>
        <extracomment>Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.</extracomment>
        <translation>棋盘为 %1×%1；游戏支持 %2×%2 到 %3×%3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>New 3x3</source>
        <translation>新的 3×3 游戏</translation>
    </message>
    <message>
        <source>New 4x4</source>
        <translation>新的 4×4 游戏</translation>
    </message>
    <message>
        <source>New 5x5</source>
        <translation>新的 5×5 游戏</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>回到开局</translation>
    </message>
    <message>
        <source>Forward to the last turn</source>
        <translation>前进到最后一步</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>打开…</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>最佳成绩…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>规则</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>自定义…</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>分享</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Take back the last turn (Ctrl+Z)</source>
        <translation>撤销上一步 (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Make the turn taken back again (Ctrl+Y)</source>
        <translation>重做撤销的一步 (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Play the next turn of a solution (H)</source>
        <translation>按解法走下一步 (H)</translation>
    </message>
    <message>
        <source>Copy the link to this game</source>
        <translation>复制这局游戏的链接</translation>
    </message>
    <message>
        <source>Download this game as a file (Ctrl+S)</source>
        <translation>将这局游戏下载为文件 (Ctrl+S)</translation>
    </message>
    <message>
        <source>Continue a game from a file (Ctrl+O)</source>
        <translation>从文件继续游戏 (Ctrl+O)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取文件</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. A new game starts instead.</source>
        <extracomment>The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.</extracomment>
        <translation>链接中的游戏 ID 不是可玩的棋盘：%1。改为开始新游戏。</translation>
    </message>
    <message>
        <source>This browser does not keep the game: it plays on, but is gone after a reload.</source>
        <extracomment>&quot;It plays on&quot;: the game goes on as usual for now.</extracomment>
        <translation>此浏览器无法保留游戏：可以继续玩，但重新加载后游戏会消失。</translation>
    </message>
    <message>
        <source>Copied the link to this game.</source>
        <translation>已复制这局游戏的链接。</translation>
    </message>
    <message>
        <source>The link to this game: %1</source>
        <translation>这局游戏的链接：%1</translation>
    </message>
    <message>
        <source>Change how the game plays (Ctrl+,)</source>
        <extracomment>The Settings button&apos;s description: the game&apos;s settings, not its rules.</extracomment>
        <translation>更改游戏设置 (Ctrl+,)</translation>
    </message>
    <message>
        <source>The best result of each size (Ctrl+B)</source>
        <translation>每种尺寸的最佳成绩 (Ctrl+B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The clock rests while the page is hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the page is back.</extracomment>
        <translation>页面隐藏时暂停计时</translation>
    </message>
    <message>
        <source>The game is kept in this browser and taken up again after a reload.</source>
        <translation>游戏保留在此浏览器中，重新加载后可继续。</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. The game in play goes on.</source>
        <translation>链接中的游戏 ID 不是可玩的棋盘：%1。当前游戏继续进行。</translation>
    </message>
    <message>
        <source>This browser does not keep the settings: they hold until the page is closed or reloaded.</source>
        <translation>此浏览器无法保留设置：设置在关闭或重新加载页面之前有效。</translation>
    </message>
    <message>
        <source>This browser does not keep the best results: those of this visit show, but are gone after a reload.</source>
        <translation>此浏览器无法保留最佳成绩：会显示本次访问的成绩，但重新加载后会消失。</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s size in a game&apos;s name: %1 columns by %2 rows.</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>, blocks of %1 by %1</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the square of tiles that turns is %1 by %1.</extracomment>
        <translation>，%1×%1 方块</translation>
    </message>
    <message>
        <source>, orientable</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: each tile must end upright too.</extracomment>
        <translation>，有朝向</translation>
    </message>
    <message>
        <source>, rows only</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: only each tile&apos;s row counts.</extracomment>
        <translation>，只看行</translation>
    </message>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>，打乱 %n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 numbers; the four selected turn together</source>
        <translation>%1 个数字；选中的四个一起旋转</translation>
    </message>
    <message>
        <source>%1 numbers; the %2 by %2 selected turn together</source>
        <translation>%1 个数字；选中的 %2×%2 一起旋转</translation>
    </message>
    <message>
        <source>Every tile must end upright.</source>
        <translation>每块最后都要朝上。</translation>
    </message>
    <message>
        <source>Each tile shows its row&apos;s number and must end in that row.</source>
        <translation>每块显示所在行的编号，最后要回到该行。</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <translation>新游戏：%1。%2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>已打开 %1：%2，%n 步。%3</numerusform>
        </translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>Said after the solving turn&apos;s sentence: the least number of turns that solve this game&apos;s starting board.</extracomment>
        <translation>最少可能：%1。</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <translation>%1，向右转</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1，倒置</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1，向左转</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>%1 刷新最佳成绩：最少步数和最短用时。</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>%1 刷新最佳成绩：最少步数。</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>%1 刷新最佳成绩：最短用时。</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves in the best results, %1, beside the fewest possible for that game&apos;s board, %2.</extracomment>
        <translation>%1（标准 %2）</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>The button that opens the choice of other kinds of board.</extracomment>
        <translation>其他游戏</translation>
    </message>
    <message>
        <source>Other boards: the presets, or a game of your own (Ctrl+G)</source>
        <translation>其他棋盘：预设，或自定的游戏 (Ctrl+G)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>A game of the player&apos;s own parameters.</extracomment>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Block:</source>
        <extracomment>The side of the square of tiles that turns together.</extracomment>
        <translation>方块：</translation>
    </message>
    <message>
        <source>Orientable tiles</source>
        <translation>有朝向的方块</translation>
    </message>
    <message>
        <source>Rows only</source>
        <translation>只看行</translation>
    </message>
    <message>
        <source>Limited shuffle, turns:</source>
        <extracomment>Shuffle the board by a given number of random turns, rather than fully.</extracomment>
        <translation>有限打乱，步数：</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a whole number from 0 to %3</source>
        <extracomment>%1 is the field&apos;s name as the file spells it (turns, played, moves, seconds), %2 its value.</extracomment>
        <translation>%1“%2”不是 0 到 %3 之间的整数</translation>
    </message>
    <message>
        <source>not a Quillamor saved game: its first line is not &apos;quillamor-game %1&apos;</source>
        <translation>不是 Quillamor 存档：第一行不是“quillamor-game %1”</translation>
    </message>
    <message>
        <source>the version &apos;%1&apos; is not a number</source>
        <translation>版本“%1”不是数字</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>没有版本 %1</translation>
    </message>
    <message>
        <source>made by a newer Quillamor (version %1)</source>
        <translation>由更新版本的 Quillamor 保存（版本 %1）</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件为空</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>文件太大，超出了存档的大小上限（%n 字节，最多 %1）</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short: its last line, line %1, has no line end</source>
        <translation>文件不完整：最后一行（第 %1 行）没有行尾</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>该行为空</translation>
    </message>
    <message>
        <source>more turns than the %1 its &apos;turns&apos; line declares</source>
        <extracomment>&apos;turns&apos; is the field&apos;s name as the file spells it.</extracomment>
        <translation>旋转步数超过了“turns”行声明的 %1 步</translation>
    </message>
    <message>
        <source>a turn before the &apos;turns&apos; line</source>
        <translation>“turns”行之前出现了旋转</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <extracomment>A field is a line&apos;s first word, the name of what it holds.</extracomment>
        <translation>未知字段“%1”</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos; line, after line %2</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>第二个“%1”行，第一个在第 %2 行</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no value</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>“%1”没有值</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>文件不完整：共 %n 步旋转，只有 %1 步</numerusform>
        </translation>
    </message>
    <message>
        <source>expected turn %1 of %2, found the &apos;%3&apos; line</source>
        <extracomment>%3 is a field&apos;s name as the file spells it.</extracomment>
        <translation>应为第 %1 步旋转（共 %2 步），却是“%3”行</translation>
    </message>
    <message>
        <source>turn %1 of %2 is not ROW COL cw or ROW COL ccw: &apos;%3&apos;</source>
        <extracomment>ROW COL cw and ROW COL ccw are the form of a turn&apos;s line in the file: keep cw and ccw.</extracomment>
        <translation>第 %1 步旋转（共 %2 步）不是 ROW COL cw 或 ROW COL ccw：“%3”</translation>
    </message>
    <message>
        <source>the file is cut short: it has no &apos;%1&apos; line</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>文件不完整：没有“%1”行</translation>
    </message>
    <message>
        <source>the game&apos;s ID: %1</source>
        <translation>游戏 ID：%1</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %4 board</source>
        <translation>第 %1 步旋转位于第 %2 行第 %3 列，超出了 %4×%4 棋盘</translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 超过了旋转总数 %n</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1 is not played %2: every played turn is one move</source>
        <extracomment>moves and played are the fields&apos; names as the file spells them.</extracomment>
        <translation>moves %1 不等于 played %2：每走一次旋转就是一步</translation>
    </message>
    <message>
        <source>solved &apos;%1&apos; is neither yes nor no</source>
        <extracomment>solved, yes and no are words of the file, as it spells them.</extracomment>
        <translation>solved“%1”既不是 yes 也不是 no</translation>
    </message>
    <message>
        <source>it is not a plain file but a pipe, a device or a socket</source>
        <extracomment>Said of what a saved game&apos;s name leads to when it is neither a file nor a folder.</extracomment>
        <translation>这不是普通文件，而是管道、设备或套接字</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; a saved game is read as UTF-8 only</source>
        <extracomment>UTF-16 and UTF-8 are the names of the text encodings, as editors show them.</extracomment>
        <translation>文件是 UTF-16 文本；存档只按 UTF-8 读取</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %5 board with block %6</source>
        <translation>第 %1 步旋转位于第 %2 行第 %3 列，超出了 %4×%5、方块为 %6 的棋盘</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Turn animations</source>
        <translation>旋转动画</translation>
    </message>
    <message>
        <source>Blinking banner when solved</source>
        <translation>解开后横幅闪烁</translation>
    </message>
    <message>
        <source>The clock rests while the window is minimised or hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the window is back.</extracomment>
        <translation>窗口最小化或隐藏时暂停计时</translation>
    </message>
    <message>
        <source>Keep the game when the window closes</source>
        <translation>关闭窗口时保留游戏</translation>
    </message>
    <message>
        <source>%1x%1</source>
        <extracomment>A board size, as in the New 3x3 command.</extracomment>
        <translation>%1×%1</translation>
    </message>
    <message>
        <source>First game&apos;s size:</source>
        <translation>第一局的尺寸：</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>The settings cannot be written to %1; the changes last until the game closes.</source>
        <translation>无法将设置写入 %1；更改在游戏关闭前有效。</translation>
    </message>
    <message>
        <source>The best results cannot be written to %1; those of this run are shown until the game closes.</source>
        <translation>无法将最佳成绩写入 %1；本次运行的成绩会一直显示到游戏关闭。</translation>
    </message>
    <message>
        <source>The game cannot be kept for the next start: %1. Close anyway and lose it, or go back to the game?</source>
        <translation>无法为下次启动保留游戏：%1。仍然关闭并丢失它，还是返回游戏？</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>仍然关闭</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>返回游戏</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Show the rules (F1)</source>
        <translation>显示规则 (F1)</translation>
    </message>
    <message>
        <source>New 3 by 3 game (Alt+3)</source>
        <translation>新的 3×3 游戏 (Alt+3)</translation>
    </message>
    <message>
        <source>New 4 by 4 game (Alt+4)</source>
        <translation>新的 4×4 游戏 (Alt+4)</translation>
    </message>
    <message>
        <source>New 5 by 5 game (Alt+5)</source>
        <translation>新的 5×5 游戏 (Alt+5)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>无法保存 %1：%2。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
    <message>
        <source>Moves :  %1</source>
        <translation>步数 :  %1</translation>
    </message>
    <message>
        <source>Time :  %1 sec</source>
        <translation>时间 :  %1 秒</translation>
    </message>
    <message>
        <source>Bravo we lame !!!
Ae vij si rezultata i se pohvali... ;-)</source>
        <extracomment>The player has just solved the board: a cheeky pat on the back, in two lines.</extracomment>
        <translation>漂亮，你这家伙！！！
看看你的成绩，尽管去炫耀吧... ;-)</translation>
    </message>
    <message>
        <source> Use the arrows to move the
selection frame and &quot;&lt;&quot; or &quot;&gt;&quot; key to
rotate the numbers in that frame.

 Your goal is to make a correct number
line: 1, 2, 3, ...</source>
        <extracomment>The rules, in the box the information button opens. Break the lines where they read well; a line that starts a paragraph starts with a space.</extracomment>
        <translation> 用方向键移动选框，
用“&lt;”或“&gt;”键旋转框中的数字。

 你的目标是把数字排成
1, 2, 3, ... 的顺序。</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>程序员：</translation>
    </message>
    <message>
        <source>Web page: </source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>邮箱：</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1) nor set aside; a new game starts.</source>
        <translation>无法读取保留的游戏（%1），也无法将其移开；开始新游戏。</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1); it is set aside as %2, and a new game starts.</source>
        <translation>无法读取保留的游戏（%1）；已将其另存为 %2，开始新游戏。</translation>
    </message>
    <message>
        <source>The turn is not made: %1.</source>
        <translation>未进行旋转：%1。</translation>
    </message>
    <message>
        <source>The Custom game&apos;s parameters cannot be kept in %1.</source>
        <translation>无法在 %1 中保留自定义游戏的参数。</translation>
    </message>
    <message>
        <source>No hint for this board: the solver finds no way to order it.</source>
        <translation>此棋盘没有提示：求解器找不到将其排好的方法。</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>the game has made %1 turns, the most a game keeps; undo a turn or start a new game</source>
        <translation>本局已旋转 %1 次，这是一局游戏能保留的最多次数；请撤销一次旋转或开始新游戏</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>the %1 %2 is not from %3 to %4</source>
        <extracomment>%1 is the word width or height; %2 its value.</extracomment>
        <translation>%1 %2 不在 %3 到 %4 之间</translation>
    </message>
    <message>
        <source>block %1 does not fit a %2 by %3 board</source>
        <extracomment>The block is the square of tiles that turns.</extracomment>
        <translation>方块 %1 放不进 %2×%3 的棋盘</translation>
    </message>
    <message>
        <source>block %1 has only one place on a %2 by %3 board</source>
        <translation>方块 %1 在 %2×%3 的棋盘上只有一个位置</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no game: it starts with its width, x and its height, as in 4x4</source>
        <translation>“%1”不是游戏：它以宽度、x 和高度开头，例如 4x4</translation>
    </message>
    <message>
        <source>width</source>
        <extracomment>Said of a board&apos;s width, in &quot;the width 12 is not from 2 to 9&quot;.</extracomment>
        <translation>宽度</translation>
    </message>
    <message>
        <source>height</source>
        <extracomment>Said of a board&apos;s height, in &quot;the height 12 is not from 2 to 9&quot;.</extracomment>
        <translation>高度</translation>
    </message>
    <message>
        <source>the block in &apos;%1&apos; has no size, as in b3</source>
        <translation>“%1”中的方块没有尺寸，例如 b3</translation>
    </message>
    <message>
        <source>the shuffle in &apos;%1&apos; is not m and 1 to %2 turns</source>
        <extracomment>mK: a shuffle of exactly K turns.</extracomment>
        <translation>“%1”中的打乱不是 m 加 1 到 %2 步</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a parameter: after the size come bN, o, r and mK, in that order</source>
        <extracomment>bN, o, r and mK are the parameters&apos; own letters: keep them.</extracomment>
        <translation>“%1”不是参数：尺寸之后依次是 bN、o、r 和 mK</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Custom game</source>
        <translation>自定义游戏</translation>
    </message>
    <message>
        <source>&amp;Orientable: every tile must end upright</source>
        <translation>有方向(&amp;O)：每块都须正立</translation>
    </message>
    <message>
        <source>&amp;Rows only: a tile is home anywhere in its row</source>
        <translation>仅行(&amp;R)：方块在所在行内任意位置即可</translation>
    </message>
    <message>
        <source>&amp;Limited shuffle</source>
        <translation>限定打乱(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>宽度(&amp;W)：</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>高度(&amp;H)：</translation>
    </message>
    <message>
        <source>&amp;Block side:</source>
        <translation>块边长(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Shuffle turns:</source>
        <translation>打乱步数(&amp;S)：</translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message>
        <source>orientable</source>
        <extracomment>A game whose tiles must end upright too.</extracomment>
        <translation>有方向</translation>
    </message>
    <message>
        <source>rows only</source>
        <extracomment>A game where a tile is home anywhere in its row.</extracomment>
        <translation>仅行</translation>
    </message>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>打乱 %n 步</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of a game&apos;s name, as in &quot;4 × 4, orientable&quot;.</extracomment>
        <translation>，</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A board&apos;s width and height in a menu entry, as in &quot;4 × 3&quot;.</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>%1 × %1 block</source>
        <extracomment>The side of the block that turns, in a menu entry.</extracomment>
        <translation>%1×%1 块</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s width and height, read aloud, as in &quot;4 by 3&quot;.</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>%1 by %1 block</source>
        <extracomment>The side of the block that turns, read aloud.</extracomment>
        <translation>%1×%1 块</translation>
    </message>
</context>
</TS>
