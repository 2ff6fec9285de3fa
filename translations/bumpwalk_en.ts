<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>RoadsWheelsTexts</name>
    <message numerus="yes">
        <location filename="../pages/roadswheels/roadswheelstexts.cpp" line="+191"/>
        <source>a parameter&apos;s name has at most %n character(s)</source>
        <translation>
            <numerusform>a parameter&apos;s name has at most %n character</numerusform>
            <numerusform>a parameter&apos;s name has at most %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+118"/>
        <source>No shift d closes the wheel after %n period(s): even raised until it nearly touches the axle, the road turns the wheel by only %1 rad a period, short of the %2 rad that it needs.</source>
        <translation>
            <numerusform>No shift d closes the wheel after %n period: even raised until it nearly touches the axle, the road turns the wheel by only %1 rad a period, short of the %2 rad that it needs.</numerusform>
            <numerusform>No shift d closes the wheel after %n periods: even raised until it nearly touches the axle, the road turns the wheel by only %1 rad a period, short of the %2 rad that it needs.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+26"/>
        <source>The wheel closes after %n period(s).</source>
        <translation>
            <numerusform>The wheel closes after %n period.</numerusform>
            <numerusform>The wheel closes after %n periods.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Shift d = %1: the road y(x) − d closes the wheel after %n period(s).</source>
        <translation>
            <numerusform>Shift d = %1: the road y(x) − d closes the wheel after %n period.</numerusform>
            <numerusform>Shift d = %1: the road y(x) − d closes the wheel after %n periods.</numerusform>
        </translation>
    </message>
</context>
</TS>
