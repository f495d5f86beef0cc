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
</context>
</TS>
