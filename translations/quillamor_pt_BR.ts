<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Accessibility</name>
    <message>
        <source>blank</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the four numbers under the selection.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>%1 by %1 numbers; the four selected turn together</source>
        <translation>%1 por %1 números; os quatro selecionados giram juntos</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>%1 by %1 game. %2</source>
        <translation>Jogo %1 × %1. %2</translation>
    </message>
    <message>
        <source>Last command</source>
        <translation>Último comando</translation>
    </message>
    <message>
        <source>Selection at row %1, column %2: %3.</source>
        <translation>Seleção na linha %1, coluna %2: %3.</translation>
    </message>
    <message>
        <source>Turned counter-clockwise. %1</source>
        <translation>Girou no sentido anti-horário. %1</translation>
    </message>
    <message>
        <source>Turned clockwise. %1</source>
        <translation>Girou no sentido horário. %1</translation>
    </message>
    <message>
        <source>Took back a clockwise turn. %1</source>
        <translation>Desfez um giro no sentido horário. %1</translation>
    </message>
    <message>
        <source>Took back a counter-clockwise turn. %1</source>
        <translation>Desfez um giro no sentido anti-horário. %1</translation>
    </message>
    <message>
        <source>Turned counter-clockwise again. %1</source>
        <translation>Girou de novo no sentido anti-horário. %1</translation>
    </message>
    <message>
        <source>Turned clockwise again. %1</source>
        <translation>Girou de novo no sentido horário. %1</translation>
    </message>
    <message>
        <source>Hint: turned counter-clockwise. %1</source>
        <translation>Dica: girou no sentido anti-horário. %1</translation>
    </message>
    <message>
        <source>Hint: turned clockwise. %1</source>
        <translation>Dica: girou no sentido horário. %1</translation>
    </message>
    <message>
        <source>Back to the start, 0 moves. %1</source>
        <translation>De volta ao início, 0 jogadas. %1</translation>
    </message>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>Até o último giro, %n jogada. %1</numerusform>
            <numerusform>Até o último giro, %n jogadas. %1</numerusform>
        </translation>
    </message>
    <message>
        <source>New %1 by %1 game. %2</source>
        <translation>Novo jogo %1 × %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Resolvido em %n jogada.</numerusform>
            <numerusform>Resolvido em %n jogadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copied the board.</source>
        <translation>Tabuleiro copiado.</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>Salvo em %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 aberto: %2 × %2, %n jogada. %3</numerusform>
            <numerusform>%1 aberto: %2 × %2, %n jogadas. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nada para desfazer.</translation>
    </message>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nada para refazer.</translation>
    </message>
    <message>
        <source>The board is already solved.</source>
        <extracomment>After H, the hint key, on a board already in order.</extracomment>
        <translation>O tabuleiro já está resolvido.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <extracomment>A tile whose top points right: its number, then this.</extracomment>
        <translation>%1, girado para a direita</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, de cabeça para baixo</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, girado para a esquerda</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the %3 by %3 selected turn together</source>
        <translation>%1 por %2 números; os %3 por %3 selecionados giram juntos</translation>
    </message>
    <message>
        <source>%1 by %2 numbers; the four selected turn together</source>
        <translation>%1 por %2 números; os quatro selecionados giram juntos</translation>
    </message>
    <message>
        <source>%1 game. %2</source>
        <translation>Jogo %1. %2</translation>
    </message>
    <message>
        <source>New %1 game. %2</source>
        <translation>Novo jogo %1. %2</translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>After &quot;Solved in 14 moves.&quot;: the fewest turns that solve the game.</extracomment>
        <translation>O mínimo possível: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 aberto: %2, %n jogada. %3</numerusform>
            <numerusform>%1 aberto: %2, %n jogadas. %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestResultsDialog</name>
    <message>
        <source>New best results for %1 by %1: fewest moves and shortest time.</source>
        <translation>Novos recordes em %1 × %1: menos jogadas e menor tempo.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: fewest moves.</source>
        <translation>Novo recorde em %1 × %1: menos jogadas.</translation>
    </message>
    <message>
        <source>New best result for %1 by %1: shortest time.</source>
        <translation>Novo recorde em %1 × %1: menor tempo.</translation>
    </message>
    <message>
        <source>Best results</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Menos jogadas</translation>
    </message>
    <message>
        <source>Set on</source>
        <extracomment>The column of the dates on which the best result beside it was set: a short heading such as &quot;Date&quot;.</extracomment>
        <translation>Feito em</translation>
    </message>
    <message>
        <source>Shortest time</source>
        <translation>Menor tempo</translation>
    </message>
    <message>
        <source>Games solved</source>
        <translation>Jogos resolvidos</translation>
    </message>
    <message>
        <source>%1 by %1</source>
        <extracomment>A board size in the table&apos;s row header.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>nenhum ainda</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 (new)</source>
        <translation>%1 (novo)</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Novos recordes em %1: menos jogadas e menor tempo.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Novo recorde em %1: menos jogadas.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Novo recorde em %1: menor tempo.</translation>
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
        <translation>o tabuleiro está vazio</translation>
    </message>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>o tabuleiro é longo demais (%n caractere)</numerusform>
            <numerusform>o tabuleiro é longo demais (%n caracteres)</numerusform>
        </translation>
    </message>
    <message>
        <source>no size: a board starts with its size and a colon, as in 3:</source>
        <translation>sem tamanho: um tabuleiro começa com seu tamanho e dois-pontos, como em 3:</translation>
    </message>
    <message>
        <source>the size &apos;%1&apos; is not a number</source>
        <translation>o tamanho &quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>the size %1 is not from %2 to %3</source>
        <translation>o tamanho %1 não está entre %2 e %3</translation>
    </message>
    <message>
        <source>a number is missing at place %1</source>
        <extracomment>The place of a number in the board&apos;s list, counted from 1.</extracomment>
        <translation>falta um número na posição %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&quot;%1&quot; não é um número</translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>era esperado %n número, mas há %1</numerusform>
            <numerusform>eram esperados %n números, mas há %1</numerusform>
        </translation>
    </message>
    <message>
        <source>the number %1 is not from 1 to %2</source>
        <translation>o número %1 não está entre 1 e %2</translation>
    </message>
    <message>
        <source>the number %1 appears twice</source>
        <translation>o número %1 aparece duas vezes</translation>
    </message>
    <message>
        <source>&apos;%1&apos; does not end in u, r, d or l, where its top points</source>
        <extracomment>u, r, d and l are the letters of the file&apos;s form: keep them.</extracomment>
        <translation>&quot;%1&quot; não termina em u, r, d ou l, para onde aponta o seu topo</translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>a linha %1 aparece mais de %n vez</numerusform>
            <numerusform>a linha %1 aparece mais de %n vezes</numerusform>
        </translation>
    </message>
    <message>
        <source>no turns of this game can order this board</source>
        <translation>nenhum giro deste jogo consegue ordenar este tabuleiro</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>bad board &apos;%1&apos;: %2</source>
        <translation>tabuleiro inválido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot write the turns to standard output</source>
        <translation>não foi possível escrever os giros na saída padrão</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>não foi possível abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>option &apos;--solve&apos; needs a board, as in --solve 3:9,8,7,6,5,4,3,2,1</source>
        <translation>a opção &quot;--solve&quot; precisa de um tabuleiro, como em --solve 3:9,8,7,6,5,4,3,2,1</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot open a display; start it from a graphical session (X11 or Wayland)</source>
        <translation>não foi possível abrir uma tela; inicie o jogo a partir de uma sessão gráfica (X11 ou Wayland)</translation>
    </message>
    <message>
        <source>option takes no value &apos;%1&apos;</source>
        <translation>a opção &quot;%1&quot; não aceita valor</translation>
    </message>
    <message>
        <source>option needs a number &apos;%1&apos;</source>
        <translation>a opção &quot;%1&quot; precisa de um número</translation>
    </message>
    <message>
        <source>option &apos;--%1&apos; needs a whole number from 1 to %2, not &apos;%3&apos;</source>
        <translation>a opção &quot;--%1&quot; precisa de um número inteiro de 1 a %2, não &quot;%3&quot;</translation>
    </message>
    <message>
        <source>options &apos;--optimal&apos; and &apos;--effort&apos; do not go together</source>
        <translation>as opções &quot;--optimal&quot; e &quot;--effort&quot; não podem ser usadas juntas</translation>
    </message>
    <message>
        <source>--optimal proves the shortest way on 3 x 3 and 4 x 4 boards only</source>
        <translation>--optimal só prova o caminho mais curto em tabuleiros 3 × 3 e 4 × 4</translation>
    </message>
    <message>
        <source>License MIT (Expat): you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licença MIT (Expat): você pode modificá-lo e redistribuí-lo livremente.
NÃO HÁ GARANTIA, na máxima extensão permitida em lei.</translation>
    </message>
    <message>
        <source>Usage: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [Qt-option...]</source>
        <extracomment>Printed before the help and after a refused argument: keep it within 80 columns, the options as they are.</extracomment>
        <translation>Uso: quillamor [--help|--version|--solve BOARD|BOARD|FILE] [opção-Qt...]</translation>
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
        <translation>Quillamor, um quebra-cabeça de girar números: gire os quatro números sob uma
moldura 2 × 2 até o tabuleiro mostrar 1, 2, 3, ... linha por linha.

      --help         mostra esta ajuda e sai
      --version      mostra a versão e sai
      --solve BOARD  escreve os giros que ordenam BOARD e sai.
                     BOARD é N:a,b,c,... com os N × N números linha por
                     linha, N de 3 a 9, como em 3:9,8,7,6,5,4,3,2,1. Uma
                     linha por giro, ROW COL cw ou ROW COL ccw: a casa do
                     canto superior esquerdo da moldura, contada a partir de
                     1 1, e o sentido em que os números giram. Não precisa de
                     tela; um tabuleiro inválido é indicado na saída de erro,
                     status 2.
      --solve --optimal BOARD
                     um caminho mais curto, comprovado; só 3 × 3 e 4 × 4
      --solve --effort K [--threads T] BOARD
                     o caminho mais curto achado examinando cerca de
                     K tabuleiros; mesmo K, mesmos giros, com qualquer T
                     (padrão: todos os núcleos)
  BOARD              começa o jogo com BOARD, o ID de um jogo na mesma forma,
                     N de 3 a 5
  FILE               continua o jogo salvo em FILE (NOME.quillamor)
                     Um tabuleiro ou arquivo inválido é indicado na saída de
                     erro, status 2, antes de qualquer janela se abrir.

As opções de qualquer programa Qt, como -platform NOME e -display TELA, também
são aceitas. O jogo não aceita outros argumentos.
Teclas: as setas movem a moldura, &apos;,&apos; e &apos;.&apos; a giram (ou um clique esquerdo e
um direito no tabuleiro), H uma dica, Ctrl+Z desfaz, Ctrl+Y refaz, Ctrl+Home
e Ctrl+End o início e o último giro, Alt+3/4/5 um novo jogo, Ctrl+C copia o
tabuleiro, Ctrl+V começa o jogo copiado, Ctrl+S salva, Ctrl+O abre, F1 as
regras, Esc minimiza, Ctrl+Q sai. Veja quillamor(6).
</translation>
    </message>
    <message>
        <source>option &apos;--threads&apos; goes only with &apos;--effort&apos;</source>
        <translation>a opção &quot;--threads&quot; só vale junto com &quot;--effort&quot;</translation>
    </message>
    <message>
        <source>%1% of the work, shortest so far %2 turns, %3 s</source>
        <extracomment>A long search&apos;s progress line, rewritten in place on the terminal: %1 is a percentage, %2 a number of turns, %3 whole seconds. Keep it short.</extracomment>
        <translation>%1% do trabalho, o mais curto até agora %2 giros, %3 s</translation>
    </message>
    <message>
        <source>%1% of the work, %2 s</source>
        <extracomment>A long search&apos;s progress line before it has found a way: %1 is a percentage, %2 whole seconds. Keep it short.</extracomment>
        <translation>%1% do trabalho, %2 s</translation>
    </message>
    <message>
        <source>no way shorter than %1 turns, %2 s</source>
        <extracomment>The progress line of a proof, rewritten in place on the terminal: every way shorter than %1 turns has been ruled out; %2 is whole seconds.</extracomment>
        <translation>nenhum caminho mais curto que %1 giros, %2 s</translation>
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
        <translation>Outros jogos: PARAMS é WxH, largura W e altura H de 2 a 9, depois bN, um bloco
de N × N (2 se não indicado), o, peças com orientação, r, só linhas, e mK, um
embaralhamento de K giros ao acaso, nessa ordem, como em 5x5b3, 3x3o ou 4x4m6.
  PARAMS             começa um novo jogo de PARAMS
      --generate N PARAMS
                     escreve N IDs de novos jogos de PARAMS, um por linha
  PARAMS:a,b,c,...   o ID de um jogo assim, para --solve e para começá-lo: os
                     números linha por linha (com r, as linhas), cada um
                     seguido com o de u, r, d ou l, para onde aponta o topo.
                     --optimal prova o caminho mais curto onde uma busca
                     consegue dentro do seu orçamento.
</translation>
    </message>
    <message>
        <source>--optimal finds no proof of a shortest way within its budget</source>
        <translation>--optimal não acha prova de um caminho mais curto dentro do seu orçamento</translation>
    </message>
    <message>
        <source>bad game &apos;%1&apos;: %2</source>
        <translation>jogo inválido &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>option &apos;--generate&apos; needs a number of games and a game, as in --generate 10 4x4o</source>
        <translation>a opção &quot;--generate&quot; precisa de um número de jogos e de um jogo, como em --generate 10 4x4o</translation>
    </message>
    <message>
        <source>the number of games &apos;%1&apos; is not from 1 to %2</source>
        <translation>o número de jogos &quot;%1&quot; não está entre 1 e %2</translation>
    </message>
    <message>
        <source>cannot write the games to standard output</source>
        <translation>não foi possível escrever os jogos na saída padrão</translation>
    </message>
</context>
<context>
    <name>GameFiles</name>
    <message>
        <source>Save game</source>
        <translation>Salvar jogo</translation>
    </message>
    <message>
        <source>Open game</source>
        <translation>Abrir jogo</translation>
    </message>
    <message>
        <source>Quillamor games (*.quillamor)</source>
        <translation>Jogos do Quillamor (*.quillamor)</translation>
    </message>
    <message>
        <source>the board is %1 by %1; the game plays %2 by %2 to %3 by %3</source>
        <extracomment>Why a board is refused: the game offers boards of %2 by %2 to %3 by %3 only.</extracomment>
        <translation>o tabuleiro é %1 × %1; o jogo vai de %2 × %2 a %3 × %3</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>New 3x3</source>
        <translation>Novo jogo 3 × 3</translation>
    </message>
    <message>
        <source>New 4x4</source>
        <translation>Novo jogo 4 × 4</translation>
    </message>
    <message>
        <source>New 5x5</source>
        <translation>Novo jogo 5 × 5</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Back to the start</source>
        <translation>Voltar ao início</translation>
    </message>
    <message>
        <source>Forward to the last turn</source>
        <translation>Até o último giro</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <source>Best results…</source>
        <translation>Recordes…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personalizado…</translation>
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
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Take back the last turn (Ctrl+Z)</source>
        <translation>Desfazer o último giro (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Make the turn taken back again (Ctrl+Y)</source>
        <translation>Refazer o giro desfeito (Ctrl+Y)</translation>
    </message>
    <message>
        <source>Play the next turn of a solution (H)</source>
        <translation>Jogar o próximo giro de uma solução (H)</translation>
    </message>
    <message>
        <source>Copy the link to this game</source>
        <translation>Copiar o link deste jogo</translation>
    </message>
    <message>
        <source>Download this game as a file (Ctrl+S)</source>
        <translation>Baixar este jogo como arquivo (Ctrl+S)</translation>
    </message>
    <message>
        <source>Continue a game from a file (Ctrl+O)</source>
        <translation>Continuar um jogo a partir de um arquivo (Ctrl+O)</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>não foi possível ler o arquivo</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. A new game starts instead.</source>
        <extracomment>The link names a board the game does not offer (its sizes are 3 by 3 to 5 by 5), or no board at all.</extracomment>
        <translation>O ID de jogo do link não é um tabuleiro jogável: %1. Em vez disso, um novo jogo começa.</translation>
    </message>
    <message>
        <source>This browser does not keep the game: it plays on, but is gone after a reload.</source>
        <extracomment>&quot;It plays on&quot;: the game goes on as usual for now.</extracomment>
        <translation>Este navegador não guarda o jogo: você pode continuar, mas ele some ao recarregar.</translation>
    </message>
    <message>
        <source>Copied the link to this game.</source>
        <translation>Link deste jogo copiado.</translation>
    </message>
    <message>
        <source>The link to this game: %1</source>
        <translation>O link deste jogo: %1</translation>
    </message>
    <message>
        <source>Change how the game plays (Ctrl+,)</source>
        <extracomment>The Settings button&apos;s description: the game&apos;s settings, not its rules.</extracomment>
        <translation>Mudar como o jogo funciona (Ctrl+,)</translation>
    </message>
    <message>
        <source>The best result of each size (Ctrl+B)</source>
        <translation>O recorde de cada tamanho (Ctrl+B)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The clock rests while the page is hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the page is back.</extracomment>
        <translation>O relógio para enquanto a página está oculta</translation>
    </message>
    <message>
        <source>The game is kept in this browser and taken up again after a reload.</source>
        <translation>O jogo fica guardado neste navegador e continua depois de recarregar.</translation>
    </message>
    <message>
        <source>The link&apos;s game ID is no board the game plays: %1. The game in play goes on.</source>
        <translation>O ID de jogo do link não é um tabuleiro jogável: %1. O jogo em andamento continua.</translation>
    </message>
    <message>
        <source>This browser does not keep the settings: they hold until the page is closed or reloaded.</source>
        <translation>Este navegador não guarda as configurações: elas valem até a página ser fechada ou recarregada.</translation>
    </message>
    <message>
        <source>This browser does not keep the best results: those of this visit show, but are gone after a reload.</source>
        <translation>Este navegador não guarda os recordes: os desta visita aparecem, mas somem ao recarregar.</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s size in a game&apos;s name: %1 columns by %2 rows.</extracomment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>, blocks of %1 by %1</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the square of tiles that turns is %1 by %1.</extracomment>
        <translation>, blocos de %1 × %1</translation>
    </message>
    <message>
        <source>, orientable</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: each tile must end upright too.</extracomment>
        <translation>, orientável</translation>
    </message>
    <message>
        <source>, rows only</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: only each tile&apos;s row counts.</extracomment>
        <translation>, só linhas</translation>
    </message>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>, embaralhado com %n giro</numerusform>
            <numerusform>, embaralhado com %n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 numbers; the four selected turn together</source>
        <translation>%1 números; os quatro selecionados giram juntos</translation>
    </message>
    <message>
        <source>%1 numbers; the %2 by %2 selected turn together</source>
        <translation>%1 números; os %2 × %2 selecionados giram juntos</translation>
    </message>
    <message>
        <source>Every tile must end upright.</source>
        <translation>Cada peça deve terminar de pé.</translation>
    </message>
    <message>
        <source>Each tile shows its row&apos;s number and must end in that row.</source>
        <translation>Cada peça mostra o número da sua linha e deve terminar nessa linha.</translation>
    </message>
    <message>
        <source>New game: %1. %2</source>
        <translation>Novo jogo: %1. %2</translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>%1 aberto: %2, %n jogada. %3</numerusform>
            <numerusform>%1 aberto: %2, %n jogadas. %3</numerusform>
        </translation>
    </message>
    <message>
        <source>The fewest possible: %1.</source>
        <extracomment>Said after the solving turn&apos;s sentence: the least number of turns that solve this game&apos;s starting board.</extracomment>
        <translation>O mínimo possível: %1.</translation>
    </message>
    <message>
        <source>%1, turned right</source>
        <translation>%1, girado para a direita</translation>
    </message>
    <message>
        <source>%1, upside down</source>
        <translation>%1, de cabeça para baixo</translation>
    </message>
    <message>
        <source>%1, turned left</source>
        <translation>%1, girado para a esquerda</translation>
    </message>
    <message>
        <source>New best results for %1: fewest moves and shortest time.</source>
        <translation>Novos recordes em %1: menos jogadas e menor tempo.</translation>
    </message>
    <message>
        <source>New best result for %1: fewest moves.</source>
        <translation>Novo recorde em %1: menos jogadas.</translation>
    </message>
    <message>
        <source>New best result for %1: shortest time.</source>
        <translation>Novo recorde em %1: menor tempo.</translation>
    </message>
    <message>
        <source>%1 (par %2)</source>
        <extracomment>The fewest moves in the best results, %1, beside the fewest possible for that game&apos;s board, %2.</extracomment>
        <translation>%1 (par %2)</translation>
    </message>
    <message>
        <source>Other games</source>
        <extracomment>The button that opens the choice of other kinds of board.</extracomment>
        <translation>Outros jogos</translation>
    </message>
    <message>
        <source>Other boards: the presets, or a game of your own (Ctrl+G)</source>
        <translation>Outros tabuleiros: os modelos, ou um jogo do seu jeito (Ctrl+G)</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>A game of the player&apos;s own parameters.</extracomment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Block:</source>
        <extracomment>The side of the square of tiles that turns together.</extracomment>
        <translation>Bloco:</translation>
    </message>
    <message>
        <source>Orientable tiles</source>
        <translation>Peças orientáveis</translation>
    </message>
    <message>
        <source>Rows only</source>
        <translation>Só linhas</translation>
    </message>
    <message>
        <source>Limited shuffle, turns:</source>
        <extracomment>Shuffle the board by a given number of random turns, rather than fully.</extracomment>
        <translation>Embaralhar limitado, giros:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a whole number from 0 to %3</source>
        <extracomment>%1 is the field&apos;s name as the file spells it (turns, played, moves, seconds), %2 its value.</extracomment>
        <translation>%1 &quot;%2&quot; não é um número inteiro de 0 a %3</translation>
    </message>
    <message>
        <source>not a Quillamor saved game: its first line is not &apos;quillamor-game %1&apos;</source>
        <translation>não é um jogo salvo do Quillamor: a primeira linha não é &quot;quillamor-game %1&quot;</translation>
    </message>
    <message>
        <source>the version &apos;%1&apos; is not a number</source>
        <translation>a versão &quot;%1&quot; não é um número</translation>
    </message>
    <message>
        <source>there is no version %1</source>
        <translation>não existe a versão %1</translation>
    </message>
    <message>
        <source>made by a newer Quillamor (version %1)</source>
        <translation>salvo por um Quillamor mais novo (versão %1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>o arquivo é grande demais para um jogo salvo (%n byte, no máximo %1)</numerusform>
            <numerusform>o arquivo é grande demais para um jogo salvo (%n bytes, no máximo %1)</numerusform>
        </translation>
    </message>
    <message>
        <source>the file is cut short: its last line, line %1, has no line end</source>
        <translation>o arquivo está cortado: sua última linha, a %1, não tem fim de linha</translation>
    </message>
    <message>
        <source>the line is empty</source>
        <translation>a linha está vazia</translation>
    </message>
    <message>
        <source>more turns than the %1 its &apos;turns&apos; line declares</source>
        <extracomment>&apos;turns&apos; is the field&apos;s name as the file spells it.</extracomment>
        <translation>mais giros do que os %1 que a linha &quot;turns&quot; declara</translation>
    </message>
    <message>
        <source>a turn before the &apos;turns&apos; line</source>
        <translation>um giro antes da linha &quot;turns&quot;</translation>
    </message>
    <message>
        <source>unknown field &apos;%1&apos;</source>
        <extracomment>A field is a line&apos;s first word, the name of what it holds.</extracomment>
        <translation>campo desconhecido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a second &apos;%1&apos; line, after line %2</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>uma segunda linha &quot;%1&quot;, depois da linha %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no value</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>&quot;%1&quot; não tem valor</translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>o arquivo está cortado: termina depois de %1 do seu %n giro</numerusform>
            <numerusform>o arquivo está cortado: termina depois de %1 dos seus %n giros</numerusform>
        </translation>
    </message>
    <message>
        <source>expected turn %1 of %2, found the &apos;%3&apos; line</source>
        <extracomment>%3 is a field&apos;s name as the file spells it.</extracomment>
        <translation>era esperado o giro %1 de %2, mas veio a linha &quot;%3&quot;</translation>
    </message>
    <message>
        <source>turn %1 of %2 is not ROW COL cw or ROW COL ccw: &apos;%3&apos;</source>
        <extracomment>ROW COL cw and ROW COL ccw are the form of a turn&apos;s line in the file: keep cw and ccw.</extracomment>
        <translation>o giro %1 de %2 não é ROW COL cw nem ROW COL ccw: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>the file is cut short: it has no &apos;%1&apos; line</source>
        <extracomment>%1 is the field&apos;s name as the file spells it.</extracomment>
        <translation>o arquivo está cortado: falta a linha &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the game&apos;s ID: %1</source>
        <translation>o ID de jogo: %1</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %4 board</source>
        <translation>o giro %1 na linha %2, coluna %3 não cabe num tabuleiro %4 × %4</translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 passa do total de giros (%n)</numerusform>
            <numerusform>played %1 passa do total de giros (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>moves %1 is not played %2: every played turn is one move</source>
        <extracomment>moves and played are the fields&apos; names as the file spells them.</extracomment>
        <translation>moves %1 não é played %2: cada giro jogado é uma jogada</translation>
    </message>
    <message>
        <source>solved &apos;%1&apos; is neither yes nor no</source>
        <extracomment>solved, yes and no are words of the file, as it spells them.</extracomment>
        <translation>solved &quot;%1&quot; não é yes nem no</translation>
    </message>
    <message>
        <source>it is not a plain file but a pipe, a device or a socket</source>
        <extracomment>Said of what a saved game&apos;s name leads to when it is neither a file nor a folder.</extracomment>
        <translation>não é um arquivo comum, mas um pipe, um dispositivo ou um socket</translation>
    </message>
    <message>
        <source>the file is UTF-16 text; a saved game is read as UTF-8 only</source>
        <extracomment>UTF-16 and UTF-8 are the names of the text encodings, as editors show them.</extracomment>
        <translation>o arquivo é texto UTF-16; um jogo salvo só é lido como UTF-8</translation>
    </message>
    <message>
        <source>turn %1 at row %2, column %3 does not fit a %4 by %5 board with block %6</source>
        <translation>o giro %1 na linha %2, coluna %3 não cabe num tabuleiro %4 × %5 com bloco %6</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Turn animations</source>
        <translation>Animar os giros</translation>
    </message>
    <message>
        <source>Blinking banner when solved</source>
        <translation>Faixa piscante ao resolver</translation>
    </message>
    <message>
        <source>The clock rests while the window is minimised or hidden</source>
        <extracomment>The clock stops counting the seconds, and goes on when the window is back.</extracomment>
        <translation>O relógio para enquanto a janela está minimizada ou oculta</translation>
    </message>
    <message>
        <source>Keep the game when the window closes</source>
        <translation>Guardar o jogo ao fechar a janela</translation>
    </message>
    <message>
        <source>%1x%1</source>
        <extracomment>A board size, as in the New 3x3 command.</extracomment>
        <translation>%1 × %1</translation>
    </message>
    <message>
        <source>First game&apos;s size:</source>
        <translation>Tamanho do primeiro jogo:</translation>
    </message>
</context>
<context>
    <name>StorageNotice</name>
    <message>
        <source>The settings cannot be written to %1; the changes last until the game closes.</source>
        <translation>Não foi possível gravar as configurações em %1; as mudanças valem até o jogo fechar.</translation>
    </message>
    <message>
        <source>The best results cannot be written to %1; those of this run are shown until the game closes.</source>
        <translation>Não foi possível gravar os recordes em %1; os desta sessão ficam visíveis até o jogo fechar.</translation>
    </message>
    <message>
        <source>The game cannot be kept for the next start: %1. Close anyway and lose it, or go back to the game?</source>
        <translation>Não foi possível guardar o jogo para o próximo início: %1. Fechar mesmo assim e perdê-lo, ou voltar ao jogo?</translation>
    </message>
    <message>
        <source>Close anyway</source>
        <translation>Fechar mesmo assim</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Voltar ao jogo</translation>
    </message>
</context>
<context>
    <name>TfmMain</name>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Show the rules (F1)</source>
        <translation>Mostrar as regras (F1)</translation>
    </message>
    <message>
        <source>New 3 by 3 game (Alt+3)</source>
        <translation>Novo jogo 3 × 3 (Alt+3)</translation>
    </message>
    <message>
        <source>New 4 by 4 game (Alt+4)</source>
        <translation>Novo jogo 4 × 4 (Alt+4)</translation>
    </message>
    <message>
        <source>New 5 by 5 game (Alt+5)</source>
        <translation>Novo jogo 5 × 5 (Alt+5)</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Não foi possível salvar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Não foi possível abrir %1: %2.</translation>
    </message>
    <message>
        <source>Moves :  %1</source>
        <translation>Jogadas :  %1</translation>
    </message>
    <message>
        <source>Time :  %1 sec</source>
        <translation>Tempo :  %1 s</translation>
    </message>
    <message>
        <source>Bravo we lame !!!
Ae vij si rezultata i se pohvali... ;-)</source>
        <extracomment>The player has just solved the board: a cheeky pat on the back, in two lines.</extracomment>
        <translation>Mandou bem, fera!!!
Olha só esse resultado e vai se gabar... ;-)</translation>
    </message>
    <message>
        <source> Use the arrows to move the
selection frame and &quot;&lt;&quot; or &quot;&gt;&quot; key to
rotate the numbers in that frame.

 Your goal is to make a correct number
line: 1, 2, 3, ...</source>
        <extracomment>The rules, in the box the information button opens. Break the lines where they read well; a line that starts a paragraph starts with a space.</extracomment>
        <translation> Use as setas para mover a moldura de
seleção e a tecla &quot;&lt;&quot; ou &quot;&gt;&quot; para girar
os números dentro dela.

 Seu objetivo é deixar os números em
ordem: 1, 2, 3, ...</translation>
    </message>
    <message>
        <source>Programmer: </source>
        <translation>Programação: </translation>
    </message>
    <message>
        <source>Web page: </source>
        <translation>Site: </translation>
    </message>
    <message>
        <source>E-mail: </source>
        <translation>E-mail: </translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1) nor set aside; a new game starts.</source>
        <translation>Não foi possível ler (%1) nem pôr de lado o jogo guardado; um novo jogo começa.</translation>
    </message>
    <message>
        <source>The kept game cannot be read (%1); it is set aside as %2, and a new game starts.</source>
        <translation>Não foi possível ler o jogo guardado (%1); ele foi posto de lado como %2, e um novo jogo começa.</translation>
    </message>
    <message>
        <source>The turn is not made: %1.</source>
        <translation>O giro não foi feito: %1.</translation>
    </message>
    <message>
        <source>The Custom game&apos;s parameters cannot be kept in %1.</source>
        <translation>Os parâmetros do jogo personalizado não podem ser mantidos em %1.</translation>
    </message>
    <message>
        <source>No hint for this board: the solver finds no way to order it.</source>
        <translation>Sem dica para este tabuleiro: o solucionador não encontra como ordená-lo.</translation>
    </message>
</context>
<context>
    <name>TurnHistory</name>
    <message>
        <source>the game has made %1 turns, the most a game keeps; undo a turn or start a new game</source>
        <translation>o jogo já fez %1 giros, o máximo que um jogo guarda; desfaça um giro ou comece um novo jogo</translation>
    </message>
</context>
<context>
    <name>Variant</name>
    <message>
        <source>the %1 %2 is not from %3 to %4</source>
        <extracomment>%1 is the word width or height; %2 its value.</extracomment>
        <translation>a %1 %2 não está entre %3 e %4</translation>
    </message>
    <message>
        <source>block %1 does not fit a %2 by %3 board</source>
        <extracomment>The block is the square of tiles that turns.</extracomment>
        <translation>o bloco %1 não cabe num tabuleiro %2 × %3</translation>
    </message>
    <message>
        <source>block %1 has only one place on a %2 by %3 board</source>
        <translation>o bloco %1 só tem um lugar num tabuleiro %2 × %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no game: it starts with its width, x and its height, as in 4x4</source>
        <translation>&quot;%1&quot; não é um jogo: começa com a largura, x e a altura, como em 4x4</translation>
    </message>
    <message>
        <source>width</source>
        <extracomment>Said of a board&apos;s width, in &quot;the width 12 is not from 2 to 9&quot;.</extracomment>
        <translation>largura</translation>
    </message>
    <message>
        <source>height</source>
        <extracomment>Said of a board&apos;s height, in &quot;the height 12 is not from 2 to 9&quot;.</extracomment>
        <translation>altura</translation>
    </message>
    <message>
        <source>the block in &apos;%1&apos; has no size, as in b3</source>
        <translation>o bloco em &quot;%1&quot; não tem tamanho, como em b3</translation>
    </message>
    <message>
        <source>the shuffle in &apos;%1&apos; is not m and 1 to %2 turns</source>
        <extracomment>mK: a shuffle of exactly K turns.</extracomment>
        <translation>o embaralhamento em &quot;%1&quot; não é m e de 1 a %2 giros</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a parameter: after the size come bN, o, r and mK, in that order</source>
        <extracomment>bN, o, r and mK are the parameters&apos; own letters: keep them.</extracomment>
        <translation>&quot;%1&quot; não é um parâmetro: depois do tamanho vêm bN, o, r e mK, nessa ordem</translation>
    </message>
</context>
<context>
    <name>VariantDialog</name>
    <message>
        <source>Custom game</source>
        <translation>Jogo personalizado</translation>
    </message>
    <message>
        <source>&amp;Orientable: every tile must end upright</source>
        <translation>&amp;Orientável: cada peça deve terminar em pé</translation>
    </message>
    <message>
        <source>&amp;Rows only: a tile is home anywhere in its row</source>
        <translation>Só &amp;linhas: uma peça está em casa em qualquer lugar da sua linha</translation>
    </message>
    <message>
        <source>&amp;Limited shuffle</source>
        <translation>Embaralhamento &amp;limitado</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Largura:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Altura:</translation>
    </message>
    <message>
        <source>&amp;Block side:</source>
        <translation>Lado do &amp;bloco:</translation>
    </message>
    <message>
        <source>&amp;Shuffle turns:</source>
        <translation>&amp;Giros do embaralhamento:</translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message>
        <source>orientable</source>
        <extracomment>A game whose tiles must end upright too.</extracomment>
        <translation>orientável</translation>
    </message>
    <message>
        <source>rows only</source>
        <extracomment>A game where a tile is home anywhere in its row.</extracomment>
        <translation>só linhas</translation>
    </message>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>embaralhado com %n giro</numerusform>
            <numerusform>embaralhado com %n giros</numerusform>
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
        <translation>bloco %1 × %1</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>A board&apos;s width and height, read aloud, as in &quot;4 by 3&quot;.</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>%1 by %1 block</source>
        <extracomment>The side of the block that turns, read aloud.</extracomment>
        <translation>bloco %1 por %1</translation>
    </message>
</context>
</TS>
