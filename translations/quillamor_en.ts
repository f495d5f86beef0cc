<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Accessibility</name>
    <message numerus="yes">
        <source>Forward to the last turn, %n moves. %1</source>
        <translation>
            <numerusform>Forward to the last turn, %n move. %1</numerusform>
            <numerusform>Forward to the last turn, %n moves. %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solved in %n moves.</source>
        <translation>
            <numerusform>Solved in %n move.</numerusform>
            <numerusform>Solved in %n moves.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2 by %2, %n moves. %3</source>
        <translation>
            <numerusform>Opened %1: %2 by %2, %n move. %3</numerusform>
            <numerusform>Opened %1: %2 by %2, %n moves. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Opened %1: %2, %n move. %3</numerusform>
            <numerusform>Opened %1: %2, %n moves. %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardText</name>
    <message numerus="yes">
        <source>the board is too long (%n characters)</source>
        <translation>
            <numerusform>the board is too long (%n character)</numerusform>
            <numerusform>the board is too long (%n characters)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>expected %n numbers, found %1</source>
        <translation>
            <numerusform>expected %n number, found %1</numerusform>
            <numerusform>expected %n numbers, found %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the row %1 appears more than %n times</source>
        <translation>
            <numerusform>the row %1 appears more than once</numerusform>
            <numerusform>the row %1 appears more than %n times</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message numerus="yes">
        <source>, shuffled by %n turns</source>
        <extracomment>Follows a board&apos;s size in a game&apos;s name: the board was shuffled by exactly so many random turns.</extracomment>
        <translation>
            <numerusform>, shuffled by %n turn</numerusform>
            <numerusform>, shuffled by %n turns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Opened %1: %2, %n moves. %3</source>
        <translation>
            <numerusform>Opened %1: %2, %n move. %3</numerusform>
            <numerusform>Opened %1: %2, %n moves. %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message numerus="yes">
        <source>the file is too large for a saved game (%n bytes, at most %1)</source>
        <translation>
            <numerusform>the file is too large for a saved game (%n byte, at most %1)</numerusform>
            <numerusform>the file is too large for a saved game (%n bytes, at most %1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the file is cut short: it ends after %1 of its %n turns</source>
        <translation>
            <numerusform>the file is cut short: it ends after %1 of its %n turn</numerusform>
            <numerusform>the file is cut short: it ends after %1 of its %n turns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>played %1 is more than the %n turns</source>
        <extracomment>played is the field&apos;s name as the file spells it.</extracomment>
        <translation>
            <numerusform>played %1 is more than the %n turn</numerusform>
            <numerusform>played %1 is more than the %n turns</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>VariantNames</name>
    <message numerus="yes">
        <source>shuffled in %n turns</source>
        <extracomment>A game shuffled by this many random turns.</extracomment>
        <translation>
            <numerusform>shuffled in %n turn</numerusform>
            <numerusform>shuffled in %n turns</numerusform>
        </translation>
    </message>
</context>
</TS>
