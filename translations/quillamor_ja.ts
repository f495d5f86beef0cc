<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Accessibility</name>
    <message>
        <source>blank</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the four numbers under the selection.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>%1 by %1 numbers; the four selected turn together</source>
        <translation>%1×%1 の数字。選択中の 4 つが一緒に回ります</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1 列</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>%1 行</translation>
    </message>
    <message>
        <source>%1 by %1 game. %2</source>
        <translation>%1×%1 のゲーム。%2</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>直前の操作</translation>
    </message>
    <message>
        <source>Selection at row %1, column %2: %3.</source>
        <translation>選択枠は %1 行 %2 列: %3。</translation>
    </message>
    <message>
        <source>Turned counter-clockwise. %1</source>
        <translation>左に回しました。%1</translation>
    </message>
    <message>
        <source>Turned clockwise. %1</source>
        <translation>右に回しました。%1</translation>
    </message>
    <message>
        <source>Took back a clockwise turn. %1</source>
        <translation>右回しを取り消しました。%1</translation>
    </message>
    <message>
        <source>Took back a counter-clockwise turn. %1</source>
        <translation>左回しを取り消しました。%1</translation>
    </message>
    <message>
        <source>Turned counter-clockwise again. %1</source>
        <translation>もう一度左に回しました。%1</translation>
    </message>
    <message>
        <source>Turned clockwise again. %1</source>
        <translation>もう一度右に回しました。%1</translation>
    </message>
    <message>
        <source>Hint: turned counter-clockwise. %1</source>
        <translation>ヒント: 左に回しました。%1</translation>
    </message>
    <message>
        <source>Hint: turned clockwise. %1</source>
        <translation>ヒント: 右に回しました。%1</translation>
    </message>
    <message>
        <source>Back to the start, 0 moves. %1</source>
        <translation>最初に戻りました。0 手。%1</translation>
    </message>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>最後の手まで進めました。%n 手。%1</numerusform>
        </translation>
    </message>
    <message>
        <source>New %1 by %1 game. %2</source>
        <translation>新しい %1×%1 のゲーム。%2</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>%n 手で解けました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the board.</source>
        <translation>盤面をコピーしました。</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>%1 に保存しました。</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 を開きました: %2×%2、%n 手。%3</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>元に戻す手がありません。</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>やり直す手がありません。</translation>
    </message>
    <message>
        <source>The board is already solved.</source>
        <extracomment>After H, the hint key, on a board already in order.</extracomment>
        <translation>盤面はもう解けています。</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <extracomment>A tile whose top points right: its number, then this.</extracomment>
        <translation>%1、右向き</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1、逆さま</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1、左向き</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the %3 by %3 selected turn together</source>
        <translation>%1×%2 の数字。選択中の %3×%3 が一緒に回ります</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the four selected turn together</source>
        <translation>%1×%2 の数字。選択中の 4 つが一緒に回ります</translation>
    </message>
    <message>
        <source>%1 game. %2</source>
        <translation>%1 のゲーム。%2</translation>
    </message>
    <message>
        <source>New %1 game. %2</source>
        <translation>新しい %1 のゲーム。%2</translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>After &quot;Solved in 14 moves.&quot;: the fewest turns that solve the game.</extracomment>
        <translation>最少手数: %1。</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 を開きました: %2、%n 手。%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>New best results for %1 by %1: fewest moves and shortest time.</source>
        <translation>%1×%1 の新記録: 最少手数と最短時間。</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: fewest moves.</source>
        <translation>%1×%1 の新記録: 最少手数。</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: shortest time.</source>
        <translation>%1×%1 の新記録: 最短時間。</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>ベスト記録</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>最少手数</translation>
    </message>
    <message>
        <source>Set on</source>
        <extracomment>The column of the dates on which the best result beside it was set: a short heading such as &quot;Date&quot;.</extracomment>
        <translation>達成日</translation>
    </message>
    <message>
        <source>Shortest time</source>
        <translation>最短時間</translation>
    </message>
    <message>
        <source>Games solved</source>
        <translation>解いた回数</translation>
    </message>
    <message>
        <source>%1 by %1</source>
        <extracomment>A board size in the table&apos;s row header.</extracomment>
        <translation>%1×%1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>まだなし</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (新記録)</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>%1 の新記録: 最少手数と最短時間。</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>%1 の新記録: 最少手数。</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>%1 の新記録: 最短時間。</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves of a game, and beside them the fewest possible in that game.</extracomment>
        <translation>%1 (最少 %2)</translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message>
        <source>the board is empty</source>
        <translation>盤面が空です</translation>
    </message>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>盤面が長すぎます (%n 文字)</numerusform>
        </translation>
    </message>
    <message>
        <source>no size: a board starts with its size and a colon, as in 3:</source>
        <translation>サイズがありません。盤面はサイズとコロンで始まります (例: 3:)</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is not a number</source>
        <translation>サイズ「%1」が数字ではありません</translation>
    </message>
    <message>
        <source>the size %1 is not from %2 to %3</source>
        <translation>サイズ %1 が %2 から %3 の範囲外です</translation>
    </message>
    <message>
        <source>a number is missing at place %1</source>
        <extracomment>The place of a number in the board&apos;s list, counted from 1.</extracomment>
        <translation>%1 番目の数字がありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>「%1」は数字ではありません</translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>数字は %n 個必要ですが、%1 個あります</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is not from 1 to %2</source>
        <translation>数字 %1 が 1 から %2 の範囲外です</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>数字 %1 が 2 回出てきます</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in u, r, d or l, where its top points</source>
        <extracomment>u, r, d and l are the letters of the file&apos;s form: keep them.</extracomment>
        <translation>「%1」の末尾が u、r、d、l (上端の向き) のどれでもありません</translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>行番号 %1 が %n 回より多く出てきます</numerusform>
        </translation>
    </message>
    <message>
        <source>no turns of this game can order this board</source>
        <translation>このゲームのどの手でもこの盤面はそろえられません</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>bad board &apos;%1&apos;: %2</source>
        <translation>不正な盤面「%1」: %2</translation>
    </message>
    <message>
        <source>cannot write the turns to standard output</source>
        <translation>標準出力に手順を書き込めません</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>「%1」を開けません: %2</translation>
    </message>
    <message>
        <source>option &apos;--solve&apos; needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1</source>
        <translation>オプション「--solve」には盤面が必要です (例: --solve 3:9,8,7,6,5,4,3,2,1)</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>不明なオプション「%1」</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>余分な引数「%1」</translation>
    </message>
    <message>
        <source>cannot open a display; start it from a graphical session (X11 or Wayland)</source>
        <translation>ディスプレイを開けません。グラフィカルセッション (X11 または Wayland) から起動してください</translation>
    </message>
    <message>
        <source>option takes no value &apos;%1&apos;</source>
        <translation>オプション「%1」は値を取りません</translation>
    </message>
    <message>
        <source>option needs a number &apos;%1&apos;</source>
        <translation>オプション「%1」には数値が必要です</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>オプション「--%1」には 1 から %2 までの整数が必要です (「%3」ではなく)</translation>
    </message>
    <message>
        <source>options &apos;--optimal&apos; and &apos;--effort&apos; do not go together</source>
        <translation>オプション「--optimal」と「--effort」は同時に使えません</translation>
    </message>
    <message>
        <source>--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only</source>
        <translation>--optimal で最短手順を証明できるのは 3×3 と 4×4 の盤面だけです</translation>
    </message>
    <message>
        <source>License MIT (Expat): you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>ライセンス MIT (Expat): 自由に変更および再配布できます。
法律で認められる範囲で、一切の保証はありません。</translation>
    </message>
    <message>
        <source>Usage: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-option...]</source>
        <extracomment>Printed before the help and after a refused argument: keep it within 80 columns, the options as they are.</extracomment>
        <translation>使い方: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt オプション...]</translation>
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
        <translation>Quillamor は数字を回すパズルです。2×2 の枠の下にある 4 つの数字を回して、
盤面を行ごとに 1, 2, 3, ... の順に並べます。

      --help         このヘルプを表示して終了
      --version      バージョン情報を表示して終了
      --solve BOARD  BOARD を並べる手順を出力して終了 (画面は不要)。
                     BOARD は N:a,b,c,... の形で、N×N の数字を行ごとに
                     並べたもの。N は 3 から 9、例: 3:9,8,7,6,5,4,3,2,1。
                     1 行に 1 手、ROW COL cw または ROW COL ccw: 枠の
                     左上のマス (1 1 から数える) と数字の回る向き。
                     不正な盤面は標準エラー出力に示し、終了コードは 2。
      --solve --optimal BOARD
                     証明付きの最短手順 (3×3 と 4×4 のみ)
      --solve --effort K [--threads T] BOARD
                     約 K 個の盤面を調べて見つけた最短手順。
                     K が同じなら T (既定: 全コア) によらず同じ手順
  BOARD              BOARD からゲームを始める (同じ形のゲーム ID、N は
                     3 から 5)
  FILE               FILE (NAME.quillamor) に保存したゲームを続ける
                     不正な盤面やファイルは、ウィンドウが開く前に標準
                     エラー出力に示し、終了コードは 2。

-platform NAME や -display DISPLAY など、Qt プログラム共通のオプションも
使えます。それ以外の引数は受け付けません。
キー: 矢印で枠を移動、&apos;,&apos; と &apos;.&apos; で回す (盤面の左クリックと右クリックでも)、
H でヒント、Ctrl+Z で元に戻す、Ctrl+Y でやり直し、Ctrl+Home と Ctrl+End で
最初と最後の手へ、Alt+3/4/5 で新しいゲーム、Ctrl+C で盤面をコピー、Ctrl+V で
コピーしたゲームを開始、Ctrl+S で保存、Ctrl+O で開く、F1 でルール、Escape で
最小化、Ctrl+Q で終了。詳しくは quillamor(6) を参照。
</translation>
    </message>
    <message>
        <source>option &apos;--threads&apos; goes only with &apos;--effort&apos;</source>
        <translation>オプション「--threads」は「--effort」と一緒にしか使えません</translation>
    </message>
    <message>
        <source>%1% of the work, shortest so far %2 turns, %3 s</source>
        <extracomment>A long search&apos;s progress line, rewritten in place on the terminal: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.</extracomment>
        <translation>作業の %1%、これまでの最短 %2 手、%3 秒</translation>
    </message>
    <message>
        <source>%1% of the work, %2 s</source>
        <extracomment>A long search&apos;s progress line before it has found a way: %1 is a percentage, %2 whole seconds. Keep it short.</extracomment>
        <translation>作業の %1%、%2 秒</translation>
    </message>
    <message>
        <source>no way shorter than %1 turns, %2 s</source>
        <extracomment>The progress line of a proof, rewritten in place on the terminal: every way shorter than %1 turns has been ruled out; %2 is whole seconds.</extracomment>
        <translation>%1 手より短い手順はありません、%2 秒</translation>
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
        <translation>その他のゲーム: PARAMS は WxH (幅 W と高さ H は 2 から 9)、続いて bN (N×N の
ブロック、省略時は 2)、o (向きのある数字)、r (行だけ)、mK (K 手のランダムな
シャッフル) をこの順に並べたもの。例: 5x5b3、3x3o、4x4m6。
  PARAMS             PARAMS の新しいゲームを始める
      --generate N PARAMS
                     PARAMS の新しいゲーム ID を 1 行に 1 つずつ N 個出力
  PARAMS:a,b,c,...   そのゲームの ID (--solve やゲームの開始に使う): 数字を
                     行ごとに並べ (r では行番号)、o では各数字の後に上端の
                     向き u、r、d、l を付ける。--optimal は予算内で探索
                     できる場合に最短手順を証明する。
</translation>
    </message>
    <message>
        <source>--optimal finds no proof of a shortest way within its budget</source>
        <translation>--optimal は予算内で最短手順を証明できません</translation>
    </message>
    <message>
        <source>bad game &apos;%1&apos;: %2</source>
        <translation>不正なゲーム「%1」: %2</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of games and a game, as in --generate 10 4x4o</source>
        <translation>オプション「--generate」にはゲームの数とゲームが必要です (例: --generate 10 4x4o)</translation>
    </message>
    <message>
        <source>the number of games &apos;%1&apos; is not from 1 to %2</source>
        <translation>ゲームの数「%1」が 1 から %2 の範囲外です</translation>
    </message>
    <message>
        <source>cannot write the games to standard output</source>
        <translation>標準出力にゲームを書き込めません</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game</source>
        <translation>ゲームを保存</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>ゲームを開く</translation>
    </message>
    <message>
        <source>Quillamor games (*.quillamor)</source>
        <translation>Quillamor のゲーム (*.quillamor)</translation>
    </message>
    <message>
        <source>the board is %1 by %1; the game plays %2 by %2 to %3 by %3</source>
        <extracomment>Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.</extracomment>
        <translation>盤面が %1×%1 です。遊べるのは %2×%2 から %3×%3 までです</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>New 3x3</source>
        <translation>新しい 3×3 のゲーム</translation>
    </message>
    <message>
        <source>New 4x4</source>
        <translation>新しい 4×4 のゲーム</translation>
    </message>
    <message>
        <source>New 5x5</source>
        <translation>新しい 5×5 のゲーム</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>最初に戻る</translation>
    </message>
    <message>
        <source>Forward to the last turn</source>
        <translation>最後の手まで進める</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>保存…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>開く…</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>ベスト記録…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>ルール</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>カスタム…</translation>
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
        <translation>戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Take back the last turn (Ctrl+Z)</source>
        <translation>最後の手を戻す (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Make the turn taken back again (Ctrl+Y)</source>
        <translation>戻した手をやり直す (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Play the next turn of a solution (H)</source>
        <translation>解き方に沿って次の手を回す (H)</translation>
    </message>
    <message>
        <source>Copy the link to this game</source>
        <translation>このゲームへのリンクをコピー</translation>
    </message>
    <message>
        <source>Download this game as a file (Ctrl+S)</source>
        <translation>このゲームをファイルとしてダウンロード (Ctrl+S)</translation>
    </message>
    <message>
        <source>Continue a game from a file (Ctrl+O)</source>
        <translation>ファイルからゲームを続ける (Ctrl+O)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. A new game starts instead.</source>
        <extracomment>The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.</extracomment>
        <translation>リンクのゲーム ID は遊べる盤面ではありません: %1。代わりに新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>This browser does not keep the game: it plays on, but is gone after a reload.</source>
        <extracomment>&quot;It plays on&quot;: the game goes on as usual for now.</extracomment>
        <translation>このブラウザーはゲームを残せません。続けて遊べますが、再読み込みすると消えます。</translation>
    </message>
    <message>
        <source>Copied the link to this game.</source>
        <translation>このゲームへのリンクをコピーしました。</translation>
    </message>
    <message>
        <source>The link to this game: %1</source>
        <translation>このゲームへのリンク: %1</translation>
    </message>
    <message>
        <source>Change how the game plays (Ctrl+,)</source>
        <extracomment>The Settings button&apos;s description: the game&apos;s settings, not its rules.</extracomment>
        <translation>ゲームの動作を変更 (Ctrl+,)</translation>
    </message>
    <message>
        <source>The best result of each size (Ctrl+B)</source>
        <translation>各サイズのベスト記録 (Ctrl+B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The clock rests while the page is hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the page is back.</extracomment>
        <translation>ページが隠れている間は時計を止める</translation>
    </message>
    <message>
        <source>The game is kept in this browser and taken up again after a reload.</source>
        <translation>ゲームはこのブラウザーに残り、再読み込み後も続きから遊べます。</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. The game in play goes on.</source>
        <translation>リンクのゲーム ID は遊べる盤面ではありません: %1。今のゲームはそのまま続きます。</translation>
    </message>
    <message>
        <source>This browser does not keep the settings: they hold until the page is closed or reloaded.</source>
        <translation>このブラウザーは設定を残せません。ページを閉じるか再読み込みするまで有効です。</translation>
    </message>
    <message>
        <source>This browser does not keep the best results: those of this visit show, but are gone after a reload.</source>
        <translation>このブラウザーはベスト記録を残せません。今回の記録は表示されますが、再読み込みすると消えます。</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s size in a game&apos;s name: %1 columns by %2 rows.</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>, blocks of %1 by %1</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the square of tiles that turns is %1 by %1.</extracomment>
        <translation>、%1×%1 のブロック</translation>
    </message>
    <message>
        <source>, orientable</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: each tile must end upright too.</extracomment>
        <translation>、向きあり</translation>
    </message>
    <message>
        <source>, rows only</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: only each tile&apos;s row counts.</extracomment>
        <translation>、行のみ</translation>
    </message>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>、%n 手でシャッフル</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 numbers; the four selected turn together</source>
        <translation>%1 の数字。選択中の 4 つが一緒に回ります</translation>
    </message>
    <message>
        <source>%1 numbers; the %2 by %2 selected turn together</source>
        <translation>%1 の数字。選択中の %2×%2 が一緒に回ります</translation>
    </message>
    <message>
        <source>Every tile must end upright.</source>
        <translation>すべてのタイルを最後に正しい向きにします。</translation>
    </message>
    <message>
        <source>Each tile shows its row&apos;s number and must end in that row.</source>
        <translation>各タイルは自分の行の番号を示し、その行に収めます。</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <translation>新しいゲーム: %1。%2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 を開きました: %2、%n 手。%3</numerusform>
        </translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>Said after the solving turn&apos;s sentence: the least number of turns that solve this game&apos;s starting board.</extracomment>
        <translation>最少手数: %1。</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <translation>%1、右向き</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1、逆さま</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1、左向き</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>%1 の新記録: 最少手数と最短時間。</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>%1 の新記録: 最少手数。</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>%1 の新記録: 最短時間。</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves in the best results, %1, beside the fewest possible for that game&apos;s board, %2.</extracomment>
        <translation>%1 (パー %2)</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>The button that opens the choice of other kinds of board.</extracomment>
        <translation>ほかのゲーム</translation>
    </message>
    <message>
        <source>Other boards: the presets, or a game of your own (Ctrl+G)</source>
        <translation>ほかの盤: プリセットか自分で決めたゲーム (Ctrl+G)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>新しいゲーム</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>A game of the player&apos;s own parameters.</extracomment>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Block:</source>
        <extracomment>The side of the square of tiles that turns together.</extracomment>
        <translation>ブロック:</translation>
    </message>
    <message>
        <source>Orientable tiles</source>
        <translation>向きのあるタイル</translation>
    </message>
    <message>
        <source>Rows only</source>
        <translation>行のみ</translation>
    </message>
    <message>
        <source>Limited shuffle, turns:</source>
        <extracomment>Shuffle the board by a given number of random turns, rather than fully.</extracomment>
        <translation>限られたシャッフル、手数:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>line %1: %2</source>
        <translation>%1 行目: %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a whole number from 0 to %3</source>
        <extracomment>%1 is the field&apos;s name as the file spells it (turns, played, moves, seconds), %2 its value.</extracomment>
        <translation>%1「%2」は 0 から %3 までの整数ではありません</translation>
    </message>
    <message>
        <source>not a Quillamor saved game: its first line is not &apos;quillamor-game %1&apos;</source>
        <translation>Quillamor の保存したゲームではありません (1 行目が「quillamor-game %1」ではありません)</translation>
    </message>
    <message>
        <source>the version &apos;%1&apos; is not a number</source>
        <translation>バージョン「%1」が数字ではありません</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>バージョン %1 は存在しません</translation>
    </message>
    <message>
        <source>made by a newer Quillamor (version %1)</source>
        <translation>新しい Quillamor で保存されています (バージョン %1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>ファイルが空です</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>保存したゲームとしては大きすぎるファイルです (%n バイト、最大 %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short: its last line, line %1, has no line end</source>
        <translation>ファイルが途中で切れています。最後の行 (%1 行目) に行末がありません</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>空の行です</translation>
    </message>
    <message>
        <source>more turns than the %1 its &apos;turns&apos; line declares</source>
        <extracomment>&apos;turns&apos; is the field&apos;s name as the file spells it.</extracomment>
        <translation>「turns」行が示す %1 手より多くの手があります</translation>
    </message>
    <message>
        <source>a turn before the &apos;turns&apos; line</source>
        <translation>「turns」行より前に手があります</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <extracomment>A field is a line&apos;s first word, the name of what it holds.</extracomment>
        <translation>不明な項目「%1」</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos; line, after line %2</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>2 つ目の「%1」行です (最初は %2 行目)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no value</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>「%1」に値がありません</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>ファイルが途中で切れています。%n 手のうち %1 手で終わっています</numerusform>
        </translation>
    </message>
    <message>
        <source>expected turn %1 of %2, found the &apos;%3&apos; line</source>
        <extracomment>%3 is a field&apos;s name as the file spells it.</extracomment>
        <translation>%2 手のうち %1 手目があるはずが、「%3」行があります</translation>
    </message>
    <message>
        <source>turn %1 of %2 is not ROW COL cw or ROW COL ccw: &apos;%3&apos;</source>
        <extracomment>ROW COL cw and ROW COL ccw are the form of a turn&apos;s line in the file: keep cw and ccw.</extracomment>
        <translation>%2 手のうち %1 手目が ROW COL cw でも ROW COL ccw でもありません: 「%3」</translation>
    </message>
    <message>
        <source>the file is cut short: it has no &apos;%1&apos; line</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>ファイルが途中で切れています。「%1」行がありません</translation>
    </message>
    <message>
        <source>the game&apos;s ID: %1</source>
        <translation>ゲーム ID: %1</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %4 board</source>
        <translation>%1 手目 (%2 行 %3 列) は %4×%4 の盤面に収まりません</translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 が手の数 %n を超えています</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1 is not played %2: every played turn is one move</source>
        <extracomment>moves and played are the fields&apos; names as the file spells them.</extracomment>
        <translation>moves %1 が played %2 と一致しません (進めた手 1 つにつき 1 手です)</translation>
    </message>
    <message>
        <source>solved &apos;%1&apos; is neither yes nor no</source>
        <extracomment>solved, yes and no are words of the file, as it spells them.</extracomment>
        <translation>solved「%1」が yes でも no でもありません</translation>
    </message>
    <message>
        <source>it is not a plain file but a pipe, a device or a socket</source>
        <extracomment>Said of what a saved game&apos;s name leads to when it is neither a file nor a folder.</extracomment>
        <translation>通常のファイルではなく、パイプ、デバイス、ソケットのいずれかです</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; a saved game is read as UTF-8 only</source>
        <extracomment>UTF-16 and UTF-8 are the names of the text encodings, as editors show them.</extracomment>
        <translation>ファイルは UTF-16 のテキストです。保存したゲームは UTF-8 としてのみ読み込みます</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %5 board with block %6</source>
        <translation>%1 手目 (%2 行 %3 列) は %4×%5、ブロック %6 の盤面に収まりません</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Turn animations</source>
        <translation>回転のアニメーション</translation>
    </message>
    <message>
        <source>Blinking banner when solved</source>
        <translation>解けたらバナーを点滅</translation>
    </message>
    <message>
        <source>The clock rests while the window is minimised or hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the window is back.</extracomment>
        <translation>ウィンドウが最小化または隠れている間は時計を止める</translation>
    </message>
    <message>
        <source>Keep the game when the window closes</source>
        <translation>ウィンドウを閉じてもゲームを残す</translation>
    </message>
    <message>
        <source>%1x%1</source>
        <extracomment>A board size, as in the New 3x3 command.</extracomment>
        <translation>%1×%1</translation>
    </message>
    <message>
        <source>First game&apos;s size:</source>
        <translation>最初のゲームのサイズ:</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>The settings cannot be written to %1; the changes last until the game closes.</source>
        <translation>設定を %1 に書き込めません。変更はゲームを閉じるまで有効です。</translation>
    </message>
    <message>
        <source>The best results cannot be written to %1; those of this run are shown until the game closes.</source>
        <translation>ベスト記録を %1 に書き込めません。今回の記録はゲームを閉じるまで表示されます。</translation>
    </message>
    <message>
        <source>The game cannot be kept for the next start: %1. Close anyway and lose it, or go back to the game?</source>
        <translation>次回の起動のためにゲームを残せません: %1。それでも閉じてゲームを失いますか、それともゲームに戻りますか?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>それでも閉じる</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>ゲームに戻る</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Show the rules (F1)</source>
        <translation>ルールを表示 (F1)</translation>
    </message>
    <message>
        <source>New 3 by 3 game (Alt+3)</source>
        <translation>新しい 3×3 のゲーム (Alt+3)</translation>
    </message>
    <message>
        <source>New 4 by 4 game (Alt+4)</source>
        <translation>新しい 4×4 のゲーム (Alt+4)</translation>
    </message>
    <message>
        <source>New 5 by 5 game (Alt+5)</source>
        <translation>新しい 5×5 のゲーム (Alt+5)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>%1 を保存できません: %2。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>%1 を開けません: %2。</translation>
    </message>
    <message>
        <source>Moves :  %1</source>
        <translation>手数 :  %1</translation>
    </message>
    <message>
        <source>Time :  %1 sec</source>
        <translation>時間 :  %1 秒</translation>
    </message>
    <message>
        <source>Bravo we lame !!!
Ae vij si rezultata i se pohvali... ;-)</source>
        <extracomment>The player has just solved the board: a cheeky pat on the back, in two lines.</extracomment>
        <translation>お見事、やるじゃん！！！
自分の記録を見て、思いきり自慢しちゃいな... ;-)</translation>
    </message>
    <message>
        <source> Use the arrows to move the
selection frame and &quot;&lt;&quot; or &quot;&gt;&quot; key to
rotate the numbers in that frame.

 Your goal is to make a correct number
line: 1, 2, 3, ...</source>
        <extracomment>The rules, in the box the information button opens. Break the lines where they read well; a line that starts a paragraph starts with a space.</extracomment>
        <translation> 矢印キーで選択枠を動かし、
「&lt;」か「&gt;」のキーで枠の中の
数字を回します。

 目標は、数字を 1, 2, 3, ... の
順に並べることです。</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>プログラマー: </translation>
    </message>
    <message>
        <source>Web page: </source>
        <translation>Web ページ: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>メール: </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1) nor set aside; a new game starts.</source>
        <translation>残したゲームを読み込めず (%1)、退避もできません。新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1); it is set aside as %2, and a new game starts.</source>
        <translation>残したゲームを読み込めません (%1)。%2 として退避し、新しいゲームを始めます。</translation>
    </message>
    <message>
        <source>The turn is not made: %1.</source>
        <translation>回転はしません: %1。</translation>
    </message>
    <message>
        <source>The Custom game&apos;s parameters cannot be kept in %1.</source>
        <translation>カスタムゲームの設定を %1 に残せません。</translation>
    </message>
    <message>
        <source>No hint for this board: the solver finds no way to order it.</source>
        <translation>この盤にはヒントがありません：解く方法が見つかりません。</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>the game has made %1 turns, the most a game keeps; undo a turn or start a new game</source>
        <translation>このゲームは %1 回回転しました。1 つのゲームが残せる最大です。回転を元に戻すか、新しいゲームを始めてください</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>the %1 %2 is not from %3 to %4</source>
        <extracomment>%1 is the word width or height; %2 its value.</extracomment>
        <translation>%1 %2 が %3 から %4 の範囲外です</translation>
    </message>
    <message>
        <source>block %1 does not fit a %2 by %3 board</source>
        <extracomment>The block is the square of tiles that turns.</extracomment>
        <translation>ブロック %1 は %2×%3 の盤面に収まりません</translation>
    </message>
    <message>
        <source>block %1 has only one place on a %2 by %3 board</source>
        <translation>ブロック %1 は %2×%3 の盤面では置き場所が 1 つしかありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no game: it starts with its width, x and its height, as in 4x4</source>
        <translation>「%1」はゲームではありません。幅、x、高さで始まります (例: 4x4)</translation>
    </message>
    <message>
        <source>width</source>
        <extracomment>Said of a board&apos;s width, in &quot;the width 12 is not from 2 to 9&quot;.</extracomment>
        <translation>幅</translation>
    </message>
    <message>
        <source>height</source>
        <extracomment>Said of a board&apos;s height, in &quot;the height 12 is not from 2 to 9&quot;.</extracomment>
        <translation>高さ</translation>
    </message>
    <message>
        <source>the block in &apos;%1&apos; has no size, as in b3</source>
        <translation>「%1」のブロックにサイズがありません (例: b3)</translation>
    </message>
    <message>
        <source>the shuffle in &apos;%1&apos; is not m and 1 to %2 turns</source>
        <extracomment>mK: a shuffle of exactly K turns.</extracomment>
        <translation>「%1」のシャッフルが m と 1 から %2 の手数ではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a parameter: after the size come bN, o, r and mK, in that order</source>
        <extracomment>bN, o, r and mK are the parameters&apos; own letters: keep them.</extracomment>
        <translation>「%1」はパラメーターではありません。サイズの後には bN、o、r、mK がこの順に続きます</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Custom game</source>
        <translation>カスタムゲーム</translation>
    </message>
    <message>
        <source>&amp;Orientable: every tile must end upright</source>
        <translation>向きあり(&amp;O): すべてのタイルを正しい向きにする</translation>
    </message>
    <message>
        <source>&amp;Rows only: a tile is home anywhere in its row</source>
        <translation>行のみ(&amp;R): タイルは自分の行のどこでもよい</translation>
    </message>
    <message>
        <source>&amp;Limited shuffle</source>
        <translation>回数を限ったシャッフル(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>幅(&amp;W):</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>高さ(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Block side:</source>
        <translation>ブロックの辺(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Shuffle turns:</source>
        <translation>シャッフルの手数(&amp;S):</translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message>
        <source>orientable</source>
        <extracomment>A game whose tiles must end upright too.</extracomment>
        <translation>向きあり</translation>
    </message>
    <message>
        <source>rows only</source>
        <extracomment>A game where a tile is home anywhere in its row.</extracomment>
        <translation>行のみ</translation>
    </message>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>%n 手でシャッフル</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of a game&apos;s name, as in &quot;4 × 4, orientable&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <extracomment>A board&apos;s width and height in a menu entry, as in &quot;4 × 3&quot;.</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>%1 × %1 block</source>
        <extracomment>The side of the block that turns, in a menu entry.</extracomment>
        <translation>%1×%1 ブロック</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s width and height, read aloud, as in &quot;4 by 3&quot;.</extracomment>
        <translation>%1×%2</translation>
    </message>
    <message>
        <source>%1 by %1 block</source>
        <extracomment>The side of the block that turns, read aloud.</extracomment>
        <translation>%1×%1 ブロック</translation>
    </message>
</context>
</TS>
