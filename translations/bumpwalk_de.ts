<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CatenaryPage</name>
    <message>
        <location filename="../app/U_Bumpwalk.cpp" line="+48"/>
        <source>A square of side L standing on a corner rolls an eighth of a turn up half a bump and the next eighth down its other half, and its centre keeps its height all the way.

The bump&apos;s height H is the distance from the centre to a corner less half a side: √2·L/2 − L/2, which is 10.355 for L = 50. Since the edge rolls without slipping, the whole bump&apos;s arc length is L, and half of it is S = L/2 = 25.

H and S fix a unique catenary. The upright and the inverted curve give the same values (the height is reached at the ends instead of in the middle), so the upright curve y = C·cosh(x/C) − C serves, with its low point at the origin and the arc length S = C·sinh(A/C) over 0..A. The two conditions are
    H = C·(cosh(A/C) − 1)
    S = C·sinh(A/C)
with the half width A and the parameter C unknown.

Find them by trial with the upper button, or by Newton&apos;s method with the second button.</source>
        <translation>Ein Quadrat mit der Seitenlänge L, das auf einer Ecke steht, rollt mit einer Achteldrehung einen halben Buckel hinauf und mit der nächsten Achteldrehung die andere Hälfte hinunter, und sein Mittelpunkt behält dabei immer dieselbe Höhe.

Die Höhe H des Buckels ist der Abstand vom Mittelpunkt zu einer Ecke minus die halbe Seitenlänge: √2·L/2 − L/2, also 10,355 für L = 50. Da die Kante abrollt, ohne zu rutschen, ist die Bogenlänge des ganzen Buckels L, und die Hälfte davon ist S = L/2 = 25.

H und S legen eine Kettenlinie eindeutig fest. Die nach oben und die nach unten geöffnete Kurve liefern dieselben Werte (die Höhe wird an den Enden statt in der Mitte erreicht), deshalb genügt die nach oben geöffnete Kurve y = C·cosh(x/C) − C mit ihrem tiefsten Punkt im Ursprung und der Bogenlänge S = C·sinh(A/C) über 0..A. Die beiden Bedingungen lauten
    H = C·(cosh(A/C) − 1)
    S = C·sinh(A/C)
mit der halben Breite A und dem Parameter C als Unbekannten.

Bestimmen Sie beide durch Probieren (obere Schaltfläche) oder mit dem Newton-Verfahren (zweite Schaltfläche).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Find A and C values that produce the two target values: change the values and click the button below.</source>
        <translation>Suchen Sie Werte für A und C, die die beiden Zielwerte ergeben: Ändern Sie die Werte und klicken Sie auf die Schaltfläche darunter.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or let the program use Newton&apos;s method: enter initial guesses for A and C and click the button below.</source>
        <translation>Oder das Programm rechnet mit dem Newton-Verfahren: Geben Sie Startwerte für A und C ein und klicken Sie auf die Schaltfläche darunter.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A contributor, Zembrik, found an analytical solution:
    a = c·ln((s+h)/(s−h))
    c = (s²−h²)/(2h)</source>
        <translation>Ein Mitwirkender, Zembrik, hat eine analytische Lösung gefunden:
    a = c·ln((s+h)/(s−h))
    c = (s²−h²)/(2h)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No result yet: the three buttons on the right write their results here.</source>
        <translation>Noch kein Ergebnis: Die drei Schaltflächen rechts schreiben ihre Ergebnisse hierher.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Find Catenary parameters</source>
        <translation>Parameter der Kettenlinie finden</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Target valuess</source>
        <translation>Zielwerte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Height (H)</source>
        <translation>Höhe (H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1/2  arc length (S)</source>
        <translation>1/2 Bogenlänge (S)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Independent variables (initial guess)</source>
        <translation>Unabhängige Variablen (Startwerte)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Half width (A)</source>
        <translation>Halbe Breite (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> C parameter (C)</source>
        <translation>Parameter (C)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Calculate trial H  and S using given A and C</source>
        <translation>H und S aus A und C berechnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solve using Newton&apos;s method</source>
        <translation>Mit dem Newton-Verfahren lösen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find A and C directly from target values </source>
        <translation>A und C direkt aus H und S berechnen</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Explanation and results</source>
        <translation>Erklärung und Ergebnisse</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hint: A and C by trial</source>
        <translation>Hinweis: A und C durch Probieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint: A and C by Newton&apos;s method</source>
        <translation>Hinweis: A und C mit dem Newton-Verfahren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed-form solution for A and C</source>
        <translation>Lösung in geschlossener Form für A und C</translation>
    </message>
    <message>
        <location filename="../app/catenarypage.cpp" line="+40"/>
        <source>When C=%6.2f and A=%6.2f then</source>
        <translation>Für C=%6.2f und A=%6.2f ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        Height = C*(cosh(A/C)-1) =%6.2f</source>
        <translation>        Höhe = C*(cosh(A/C)-1) =%6.2f</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        Arc Len = C*sinh(A/C) =%6.2f</source>
        <translation>        Bogenlänge = C*sinh(A/C) =%6.2f</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Initial Guesses: A=f%6.2f  C=%6.2f</source>
        <translation>Startwerte: A=%6.2f  C=%6.2f</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial Error: Height error=f%6.2f  Arc Len Error=%6.2f</source>
        <translation>Zu Beginn: Höhenfehler=%6.2f  Bogenlängenfehler=%6.2f</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>#%2d Height error(f1)=%6.3f  f1&apos;=%6.3f  Arclen error(f2)=%6.3f f2&apos;=%6.3f </source>
        <translation>#%2d Höhenfehler(f1)=%6.3f  f1&apos;=%6.3f  Bogenlängenfehler(f2)=%6.3f f2&apos;=%6.3f </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>         nexta=%6.3f, nextc=%6.3f</source>
        <translation>         neues a=%6.3f, neues c=%6.3f</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No solution found</source>
        <translation>Keine Lösung gefunden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solved in %d iterations: A=%6.3f, C=%6.3f</source>
        <translation>Gelöst (Iterationen: %d): A=%6.3f, C=%6.3f</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Final: Height error=f%6.2f  Arc Len Error=%6.2f</source>
        <translation>Am Ende: Höhenfehler=%6.2f  Bogenlängenfehler=%6.2f</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>For H=%6.2f and S=%6.2f, C=%6.3f and  A=%6.3f</source>
        <translation>Für H=%6.2f und S=%6.2f ist C=%6.3f und A=%6.3f</translation>
    </message>
    <message>
        <location filename="../core/closedform.cpp" line="+7"/>
        <source>Derivation (thanks to Zembrik)</source>
        <translation>Herleitung (mit Dank an Zembrik)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Given s=c*sinh(a/c) and h=c*cosh(a/c)-c=c(cosh(a/c)-1)</source>
        <translation>Gegeben sind s=c*sinh(a/c) und h=c*cosh(a/c)-c=c(cosh(a/c)-1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By definition, sinh(x)=(e^x-e^-x)/2 and cosh(x)=(e^x+e^-x)/2</source>
        <translation>Nach Definition ist sinh(x)=(e^x-e^-x)/2 und cosh(x)=(e^x+e^-x)/2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If we let e^(a/c)=u  {Eq 1}  we have</source>
        <translation>Setzen wir e^(a/c)=u  {Gl. 1}, so gilt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sinh(a/c)=(u-1/u)/2 and multiply by (u/u) we get (u^2-1)/(2u)</source>
        <translation>sinh(a/c)=(u-1/u)/2, und Multiplizieren mit (u/u) ergibt (u^2-1)/(2u)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Similarly cosh(a/c)=(u+1/u)/2=(u^2+1)/(2u)</source>
        <translation>Ebenso ist cosh(a/c)=(u+1/u)/2=(u^2+1)/(2u)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The system now becomes:</source>
        <translation>Das Gleichungssystem lautet nun:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s=c*(u^2-1)/(2u) {Eq 2}</source>
        <translation>s=c*(u^2-1)/(2u) {Gl. 2}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>then s/h=[(u^2-1)/(2u)]/[((u^2+1)/(2u)-1)]</source>
        <translation>Damit ist s/h=[(u^2-1)/(2u)]/[((u^2+1)/(2u)-1)]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplying nominator and denominater of the right hand side by 2u we</source>
        <translation>Multiplizieren wir Zähler und Nenner der rechten Seite mit 2u, so</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>get s/h = (u^2-1)/(u^2+1-2u) = (u^2-1)/((u-1)^2) = ((u+1)(u-1))/((u-1)^2) = (u+1)/(u-1).</source>
        <translation>erhalten wir s/h = (u^2-1)/(u^2+1-2u) = (u^2-1)/((u-1)^2) = ((u+1)(u-1))/((u-1)^2) = (u+1)/(u-1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>So h(u+1)=s(u-1)</source>
        <translation>Also ist h(u+1)=s(u-1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Having calculated u, with {Eq 2} we can calculate that c=2u*s/(u^2-1)</source>
        <translation>Mit dem berechneten u liefert {Gl. 2} dann c=2u*s/(u^2-1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also e^(a/c)=u {Eq 1}by definition which implies that a/c=ln(u) so a=c*ln(u).</source>
        <translation>Außerdem ist nach Definition e^(a/c)=u {Gl. 1}, also a/c=ln(u) und damit a=c*ln(u).</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../packaging/desktoptexts.h" line="+12"/>
        <source>Bumpwalk</source>
        <translation>Bumpwalk</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Square Wheel Demonstration</source>
        <translation>Vorführung des quadratischen Rades</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See a square wheel roll smoothly over a road of catenary bumps</source>
        <translation>Sehen, wie ein quadratisches Rad ruhig über eine Straße aus Kettenlinien-Buckeln rollt</translation>
    </message>
</context>
<context>
    <name>Faults</name>
    <message>
        <location filename="../core/faults.cpp" line="+36"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist kein gültiger Gleitkommawert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
</context>
<context>
    <name>GifRoll</name>
    <message>
        <location filename="../gui/gifroll.cpp" line="+52"/>
        <source>Rendering the roll…</source>
        <translation>Das Rollen wird gezeichnet…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../gui/messages.cpp" line="+132"/>
        <source>Bumpwalk</source>
        <comment>the program&apos;s name</comment>
        <translation>Bumpwalk</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <location filename="../pages/roadswheels/parameters.cpp" line="+52"/>
        <source>from %1 to %2, continuous</source>
        <translation>von %1 bis %2, stufenlos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from %1 to %2 in steps of %3</source>
        <translation>von %1 bis %2 in Schritten von %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>; it stays %1.</source>
        <translation>; der Wert bleibt %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot take a number that large</source>
        <translation>%1 kann keine so große Zahl annehmen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 = %2 lies outside its range %3</source>
        <translation>%1 = %2 liegt außerhalb des Bereichs %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>; its range stays %1.</source>
        <translation>; der Bereich bleibt %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from %1 to %2</source>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The range of %1 cannot hold a number that large</source>
        <translation>Der Bereich von %1 kann keine so große Zahl enthalten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From must be below To, and %1 cannot run %2</source>
        <translation>Von muss kleiner als Bis sein, und %1 kann nicht %2 laufen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The range of %1 %2 is too wide</source>
        <translation>Der Bereich %2 ist für %1 zu groß</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The step of %1 cannot be negative (a step of 0 moves it continuously)</source>
        <translation>Die Schrittweite von %1 kann nicht negativ sein (Schrittweite 0 bedeutet stufenlos)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The step %1 of %2 is larger than its range %3</source>
        <translation>Die Schrittweite %1 für %2 ist größer als der Bereich %3</translation>
    </message>
</context>
<context>
    <name>ParameterRow</name>
    <message>
        <location filename="../pages/roadswheels/parameterrow.cpp" line="+92"/>
        <source>Sweep %1 back and forth between From and To</source>
        <translation>%1 zwischen Von und Bis hin und her laufen lassen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; ist keine Zahl</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Parameter %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value of %1</source>
        <translation>Wert von %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From, the lowest value of %1</source>
        <translation>Von, der kleinste Wert von %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To, the highest value of %1</source>
        <translation>Bis, der größte Wert von %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step of %1, 0 for continuous</source>
        <translation>Schrittweite von %1, 0 für stufenlos</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>; %1 stays %2.</source>
        <translation>; %1 bleibt %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The value of %1</source>
        <translation>Der Wert von %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>; the range of %1 stays %2.</source>
        <translation>; der Bereich von %1 bleibt %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From of %1</source>
        <translation>Der kleinste Wert von %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To of %1</source>
        <translation>Der größte Wert von %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The step of %1</source>
        <translation>Die Schrittweite von %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Stop the sweep of %1</source>
        <translation>Den Lauf von %1 anhalten</translation>
    </message>
</context>
<context>
    <name>ParameterSet</name>
    <message>
        <location filename="../pages/roadswheels/parameters.cpp" line="+69"/>
        <source>&quot;%1&quot; would be a %2th parameter: the road, the period and the wheel use at most %3 names together.</source>
        <translation>&quot;%1&quot; wäre der %2. Parameter: Straße, Periode und Rad verwenden zusammen höchstens %3 Namen.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../gui/picture.cpp" line="+32"/>
        <source>PNG pictures (*.png);;SVG pictures (*.svg)</source>
        <translation>PNG-Bilder (*.png);;SVG-Bilder (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>SVG pictures are not available in this build</source>
        <translation>SVG-Bilder sind in dieser Version des Programms nicht verfügbar</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsExamples</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelsexamples.cpp" line="+28"/>
        <source>Square on catenaries</source>
        <translation>Quadrat auf Kettenlinien</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Triangle on catenaries</source>
        <translation>Dreieck auf Kettenlinien</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hexagon on catenaries</source>
        <translation>Sechseck auf Kettenlinien</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ellipse about a focus</source>
        <translation>Ellipse um einen Brennpunkt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cosine road</source>
        <translation>Kosinus-Straße</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>|sin| road</source>
        <translation>|sin|-Straße</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Straight ramps</source>
        <translation>Gerade Rampen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n-gon on catenaries</source>
        <translation>n-Eck auf Kettenlinien</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cosine road lowered by d</source>
        <translation>Kosinus-Straße, um d gesenkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ellipse, eccentricity k</source>
        <translation>Ellipse, Exzentrizität k</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+45"/>
        <source>Roll</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll the wheel along its road</source>
        <translation>Das Rad auf seiner Straße rollen lassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop the roll</source>
        <translation>Das Rollen anhalten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your own road or wheel</source>
        <translation>Ihre Straße oder Ihr Rad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 to 12</source>
        <translation>1 bis 12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>only 1 to 12</source>
        <translation>nur 1 bis 12</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bumpwalk setups (*.bumpwalk)</source>
        <translation>Bumpwalk-Dateien (*.bumpwalk)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>A wheel need not be round to roll with its axle at one height. Every road that stays below the axle has exactly one wheel that rolls on it without slipping, and every wheel has exactly one road. The axle moves along the line y = 0.

Road to wheel. Type the road y(x) as one period, from x = −P/2 to P/2; the picture repeats it. Where the wheel touches the road, its radius is the road&apos;s depth, r = −y. While the axle moves by dx, the wheel rolls that far along its rim and so turns by dx/r. Adding up these turns from x = 0 gives the angle t(x) = ∫ dx/(−y), and the wheel is the curve with radius −y(x) at the angle t(x) from straight down.

Wheel to road. Type the wheel r(t) as its radius at the angle t from straight down. While it turns by dt, the axle moves by dx = r·dt, so x(t) = ∫ r dt, and the road lies r(t) below the axle there: y = −r(t). One turn of the wheel is one period of the road, P = x(2π).

Closing. One period turns the wheel by t(P). The wheel&apos;s rim joins up after N periods when t(P) = 2π/N; otherwise the road makes no closed wheel. A lower road turns the wheel less: &quot;Make it close&quot; finds how far, d, to lower the road so that the wheel closes after N periods, and writes the lowered road into its field.

Crashing. A wheel that rolls must touch the road only where it rests on it. If another part of the wheel comes below the road, the wheel crashes into it: the results give the deepest cut and where the axle is then, and the roll shows the cut in red. The square on its catenaries touches at one point only; the triangle on its own catenaries cuts 2.380 deep.

Formulas are in x (road) or t (wheel) with + − * / ^, parentheses, sin cos tan asin acos atan sinh cosh tanh asinh acosh atanh exp ln log10 sqrt abs, and the constants pi and e. Decimals are written with a point, as in 2.5, in the fields and in the results alike, whatever the desktop&apos;s language: a number copied from the results reads in a field.

Enter in a field presses the button of its row. A long computation says that it is working; Escape stops it.</source>
        <translation>Ein Rad muss nicht rund sein, um mit seiner Achse auf einer Höhe zu rollen. Zu jeder Straße, die unterhalb der Achse bleibt, gibt es genau ein Rad, das ohne zu rutschen auf ihr rollt, und zu jedem Rad genau eine Straße. Die Achse bewegt sich auf der Geraden y = 0.

Von der Straße zum Rad. Geben Sie die Straße y(x) für eine Periode ein, von x = −P/2 bis P/2; das Bild wiederholt sie. Wo das Rad die Straße berührt, ist sein Radius die Tiefe der Straße, r = −y. Bewegt sich die Achse um dx, so rollt das Rad diese Strecke auf seinem Rand ab und dreht sich dabei um dx/r. Addiert man diese Drehungen ab x = 0, erhält man den Winkel t(x) = ∫ dx/(−y), und das Rad ist die Kurve mit dem Radius −y(x) beim Winkel t(x), gemessen von senkrecht nach unten.

Vom Rad zur Straße. Geben Sie das Rad r(t) als seinen Radius beim Winkel t ein, gemessen von senkrecht nach unten. Dreht es sich um dt, so bewegt sich die Achse um dx = r·dt, also ist x(t) = ∫ r dt, und die Straße liegt dort r(t) unterhalb der Achse: y = −r(t). Eine Umdrehung des Rades ist eine Periode der Straße, P = x(2π).

Schließen. Eine Periode dreht das Rad um t(P). Der Rand des Rades schließt sich nach N Perioden, wenn t(P) = 2π/N ist; sonst ergibt die Straße kein geschlossenes Rad. Eine tiefere Straße dreht das Rad weniger: „Rad schließen“ bestimmt, um wie viel (d) die Straße abgesenkt werden muss, damit sich das Rad nach N Perioden schließt, und schreibt die abgesenkte Straße in ihr Feld.

Schneiden. Ein rollendes Rad darf die Straße nur dort berühren, wo es auf ihr aufliegt. Gerät ein anderer Teil des Rades unter die Straße, so schneidet das Rad in die Straße: Die Ergebnisse nennen den tiefsten Schnitt und wo die Achse dann steht, und beim Rollen ist der Schnitt rot dargestellt. Das Quadrat auf seinen Kettenlinien berührt die Straße nur in einem Punkt; das Dreieck auf seinen eigenen Kettenlinien schneidet 2.380 tief ein.

Formeln in x (Straße) oder t (Rad) verwenden + − * / ^, Klammern, sin cos tan asin acos atan sinh cosh tanh asinh acosh atanh exp ln log10 sqrt abs und die Konstanten pi und e. Dezimalzahlen schreibt man mit Punkt, wie in 2.5, in den Feldern ebenso wie in den Ergebnissen, unabhängig von der Sprache des Desktops: So lässt sich eine Zahl aus den Ergebnissen in ein Feld kopieren.

Die Eingabetaste in einem Feld löst die Schaltfläche seiner Zeile aus. Eine lange Rechnung zeigt an, dass sie läuft; Esc bricht sie ab.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The road y(x) = %1 of period P = %2</source>
        <translation>Die Straße y(x) = %1 mit der Periode P = %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The road of the wheel r(t) = %1</source>
        <translation>Die Straße des Rades r(t) = %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Roads and wheels</source>
        <translation>Straßen und Räder</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Examples</source>
        <translation>&amp;Beispiele</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Examples: a road or a wheel to start from</source>
        <translation>Beispiele: eine Straße oder ein Rad als Ausgangspunkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Examples to choose from</source>
        <translation>Beispiele zur Auswahl</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open a setup file</source>
        <translation>Eine Aufbaudatei öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save…</source>
        <translation>Speichern…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the setup to a file</source>
        <translation>Den Aufbau in einer Datei speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Road y(x) =</source>
        <translation>&amp;Straße y(x) =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Road y(x), one period as a formula in x</source>
        <translation>Straße y(x), eine Periode als Formel in x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Period P =</source>
        <translation>&amp;Periode P =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Period P of the road, a number or a formula</source>
        <translation>Periode P der Straße, eine Zahl oder eine Formel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make the wheel</source>
        <translation>Rad berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the wheel of the road</source>
        <translation>Das Rad zur Straße berechnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wheel r(t) =</source>
        <translation>&amp;Rad r(t) =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wheel r(t), its radius as a formula in t</source>
        <translation>Rad r(t), sein Radius als Formel in t</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make the road</source>
        <translation>Straße berechnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the road of the wheel</source>
        <translation>Die Straße zum Rad berechnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close after &amp;N periods</source>
        <translation>Schließt nach &amp;N Perioden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close after N periods, 1 to 12</source>
        <translation>Schließt nach N Perioden, 1 bis 12</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make it close</source>
        <translation>Rad schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make it close: lower the road so that the wheel closes after N periods</source>
        <translation>Rad schließen: die Straße so weit absenken, dass sich das Rad nach N Perioden schließt</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Parameters of the formulas</source>
        <translation>Parameter der Formeln</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Explanation</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as GIF…</source>
        <translation>Als GIF speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the picture as PNG or SVG</source>
        <translation>Das Bild als PNG oder SVG speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as an animated GIF</source>
        <translation>Das Rollen als animiertes GIF speichern</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Picture of the road and its wheel</source>
        <translation>Bild der Straße und ihres Rades</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>This wheel is too large or too small against its road&apos;s period to be drawn.</source>
        <translation>Dieses Rad ist gemessen an der Periode seiner Straße zu groß oder zu klein, um es zu zeichnen.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Refused: %1 periods, only 1 to 12</source>
        <translation>Abgelehnt: %1 Perioden, nur 1 bis 12</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Open setup</source>
        <translation>Aufbau öffnen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save setup</source>
        <translation>Aufbau speichern</translation>
    </message>
    <message>
        <location line="+260"/>
        <source>%1 over about %2 periods, black ground under white sky, the axle&apos;s level line in grey, and the road&apos;s wheel in violet with its contact point in green. </source>
        <translation>%1 über etwa %2 Perioden, schwarzer Boden unter weißem Himmel, die Höhenlinie der Achse in Grau und das Rad der Straße in Violett mit seinem Berührpunkt in Grün. </translation>
    </message>
    <message>
        <location line="+19"/>
        <source> Red marks where the wheel cut into the road.</source>
        <translation> Rot markiert, wo das Rad in die Straße schneidet.</translation>
    </message>
    <message>
        <source>its formulas use parameters, which this page cannot show.</source>
        <translation type="vanished">die Formeln darin verwenden Parameter, die diese Seite nicht zeigen kann.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The wheel is rolling to the right, on period %1.</source>
        <translation>Das Rad rollt nach rechts, in Periode %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel rests with its axle at x = 0.</source>
        <translation>Das Rad ruht mit seiner Achse bei x = 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel stands where its roll ended.</source>
        <translation>Das Rad steht dort, wo sein Rollen endete.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel stands with its axle at x = %1, on period %2.</source>
        <translation>Das Rad steht mit seiner Achse bei x = %1 in Periode %2.</translation>
    </message>
    <message>
        <location filename="../pages/roadswheels/roadswheelsfiles.cpp" line="+30"/>
        <source>Save the roll as GIF</source>
        <translation>Rollen als GIF speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF animations (*.gif)</source>
        <translation>GIF-Animationen (*.gif)</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsTexts</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelstexts.cpp" line="+76"/>
        <source>The road y(x)</source>
        <translation>Die Straße y(x)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel r(t)</source>
        <translation>Das Rad r(t)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The period P</source>
        <translation>Die Periode P</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>character %1</source>
        <translation>Zeichen %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>each function takes one argument, with no comma</source>
        <translation>jede Funktion hat nur ein Argument, ohne Komma</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>decimals are written with a point, as in 2.5</source>
        <translation>Dezimalzahlen schreibt man mit Punkt, wie in 2.5</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unexpected &quot;,&quot;</source>
        <translation>unerwartetes &quot;,&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected %1</source>
        <translation>unerwartetes %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the number %1 is too large</source>
        <translation>die Zahl %1 ist zu groß</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 without its argument in parentheses</source>
        <translation>%1 ohne Argument in Klammern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write %1: a function&apos;s name cannot name a parameter</source>
        <translation>schreiben Sie %1: Ein Parameter kann nicht wie eine Funktion heißen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write %1</source>
        <translation>schreiben Sie %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the period is a number, with no variable</source>
        <translation>die Periode ist eine Zahl, ohne Variable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the road y(x) is a formula in %1</source>
        <translation>die Straße y(x) ist eine Formel in %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the wheel r(t) is a formula in %1</source>
        <translation>das Rad r(t) ist eine Formel in %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ln is the natural logarithm, log10 the common one</source>
        <translation>ln ist der natürliche Logarithmus, log10 der Zehnerlogarithmus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write pi</source>
        <translation>schreiben Sie pi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown name %1</source>
        <translation>unbekannter Name %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a name is too long</source>
        <translation>ein Name ist zu lang</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>a parameter&apos;s name has at most %n character(s)</source>
        <translation>
            <numerusform>der Name eines Parameters hat höchstens %n Zeichen</numerusform>
            <numerusform>der Name eines Parameters hat höchstens %n Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a %2th parameter</source>
        <translation>%1 wäre der %2. Parameter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>at most %1 at once</source>
        <translation>höchstens %1 auf einmal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>missing &quot;)&quot;</source>
        <translation>fehlendes &quot;)&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected operator %1</source>
        <translation>unerwarteter Operator %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing operator before %1</source>
        <translation>fehlender Operator vor %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing argument of %1</source>
        <translation>fehlendes Argument von %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing operand before &quot;)&quot;</source>
        <translation>fehlender Operand vor &quot;)&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;)&quot; without a matching &quot;(&quot;</source>
        <translation>&quot;)&quot; ohne passendes &quot;(&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>missing operand</source>
        <translation>fehlender Operand</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the length of its road</source>
        <translation>der Länge seiner Straße</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the turn of its wheel</source>
        <translation>der Drehung ihres Rades</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its smallest radius</source>
        <translation>seinem kleinsten Radius</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its highest point</source>
        <translation>ihrem höchsten Punkt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the shift that closes its wheel</source>
        <translation>der Verschiebung, die das Rad schließt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the deepest cut of its wheel</source>
        <translation>dem tiefsten Schnitt des Rades</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is too long to read: %2 characters, at most %3.</source>
        <translation>%1 ist zu lang: %2 Zeichen, erlaubt sind höchstens %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is empty: type a number or a formula such as 2*pi.</source>
        <translation>%1 ist leer: Geben Sie eine Zahl oder eine Formel wie 2*pi ein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty: type a formula in %2.</source>
        <translation>%1 ist leer: Geben Sie eine Formel in %2 ein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be read: %2 at position %3.</source>
        <translation>%1 kann nicht gelesen werden: %2 an Position %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read: %2 at position %3 (%4).</source>
        <translation>%1 kann nicht gelesen werden: %2 an Position %3 (%4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has no finite value at %2 = %3.</source>
        <translation>%1 hat bei %2 = %3 keinen endlichen Wert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 reaches the axle: y = %2 at x = %3, and the road must stay below y = 0 all along the period.</source>
        <translation>%1 erreicht die Achse: y = %2 bei x = %3, aber die Straße muss über die ganze Periode unter y = 0 bleiben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not positive for every t: r = %2 at t = %3.</source>
        <translation>%1 ist nicht für jedes t positiv: r = %2 bei t = %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no finite value.</source>
        <translation>%1 hat keinen endlichen Wert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is zero: a period must be positive.</source>
        <translation>%1 ist null: Eine Periode muss positiv sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is %2: a period must be positive.</source>
        <translation>%1 ist %2: Eine Periode muss positiv sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is too small to compute with: a period must be at least 1e-300.</source>
        <translation>%1 ist zu klein, um damit zu rechnen: Eine Periode muss mindestens 1e-300 sein.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is too large to compute with: a period must be at most 1e300.</source>
        <translation>%1 ist zu groß, um damit zu rechnen: Eine Periode darf höchstens 1e300 sein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 turns the wheel too far in one period to be computed.</source>
        <translation>%1 dreht das Rad in einer Periode zu weit; das lässt sich nicht berechnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 turns the wheel too little in one period to be computed.</source>
        <translation>%1 dreht das Rad in einer Periode zu wenig; das lässt sich nicht berechnen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 makes a road too long to be computed.</source>
        <translation>%1 ergibt eine zu lange Straße; sie lässt sich nicht berechnen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 makes a road too short to be computed.</source>
        <translation>%1 ergibt eine zu kurze Straße; sie lässt sich nicht berechnen.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>No shift d closes the wheel after %n period(s): even raised until it nearly touches the axle, the road turns the wheel by only %1 rad a period, short of the %2 rad that it needs.</source>
        <translation>
            <numerusform>Keine Verschiebung d schließt das Rad nach %n Periode: Selbst so weit angehoben, dass sie die Achse fast berührt, dreht die Straße das Rad nur um %1 rad pro Periode statt der nötigen %2 rad.</numerusform>
            <numerusform>Keine Verschiebung d schließt das Rad nach %n Perioden: Selbst so weit angehoben, dass sie die Achse fast berührt, dreht die Straße das Rad nur um %1 rad pro Periode statt der nötigen %2 rad.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The wheel can close only after 1 period or more.</source>
        <translation>Das Rad kann sich frühestens nach 1 Periode schließen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be computed: the search for %2 ran out of steps before it settled.</source>
        <translation>%1 kann nicht berechnet werden: Die Suche nach %2 kam in den erlaubten Schritten zu keinem Ergebnis.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One period turns the wheel by %1 rad (%2°).</source>
        <translation>Eine Periode dreht das Rad um %1 rad (%2°).</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The wheel closes after %n period(s).</source>
        <translation>
            <numerusform>Das Rad schließt sich nach %n Periode.</numerusform>
            <numerusform>Das Rad schließt sich nach %n Perioden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wheel does not close: one turn takes %1 periods.</source>
        <translation>Das Rad schließt sich nicht: Eine Umdrehung dauert %1 Perioden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The wheel cuts into the road by up to %1 at x = %2.</source>
        <translation>Das Rad schneidet bei x = %2 bis zu %1 tief in die Straße.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wheel touches the road at one point only.</source>
        <translation>Das Rad berührt die Straße nur in einem Punkt.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Shift d = %1: the road y(x) − d closes the wheel after %n period(s).</source>
        <translation>
            <numerusform>Verschiebung d = %1: Die Straße y(x) − d schließt das Rad nach %n Periode.</numerusform>
            <numerusform>Verschiebung d = %1: Die Straße y(x) − d schließt das Rad nach %n Perioden.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Road period P = %1 (one turn of the wheel).</source>
        <translation>Periode der Straße P = %1 (eine Umdrehung des Rades).</translation>
    </message>
</context>
<context>
    <name>RollPage</name>
    <message>
        <location filename="../app/U_Bumpwalk.cpp" line="-273"/>
        <source>Wheels need not be round! A wheel of any shape rolls smoothly if the roadbed under it rises and falls just so, keeping the wheel&apos;s centre at a constant height. For wheels that are regular polygons the road is a series of equal bumps, and each bump is an inverted catenary, the curve of a hanging chain turned upside down. The hard part is finding how wide and how high the bumps must be; the second page, &quot;Find Catenary parameters&quot;, works it out. This sample rolls a square; pentagons, hexagons or octagons work the same way, with narrower and shallower bumps. Use the two buttons below to draw the roadbed and to roll the wheel.</source>
        <translation>Räder müssen nicht rund sein! Ein Rad von beliebiger Form rollt ruhig, wenn die Straße darunter genau passend steigt und fällt, sodass der Mittelpunkt des Rades immer auf derselben Höhe bleibt. Für Räder in Form regelmäßiger Vielecke besteht die Straße aus einer Reihe gleicher Buckel, und jeder Buckel ist eine umgedrehte Kettenlinie, die Kurve einer hängenden Kette, auf den Kopf gestellt. Schwierig ist herauszufinden, wie breit und wie hoch die Buckel sein müssen; das rechnet die zweite Seite, „Parameter der Kettenlinie finden“, aus. In diesem Beispiel rollt ein Quadrat; Fünfecke, Sechsecke oder Achtecke funktionieren genauso, mit schmaleren und flacheren Buckeln. Mit den beiden Schaltflächen unten zeichnen Sie die Straße und lassen das Rad rollen.</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Roll a square wheel</source>
        <translation>Quadratisches Rad rollen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Draw roadbed</source>
        <translation>Straße zeichnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Roll the wheel</source>
        <translation>Rad rollen</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Introduction: wheels need not be round</source>
        <translation>Einführung: Räder müssen nicht rund sein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Square wheel on its road</source>
        <translation>Quadratisches Rad auf seiner Straße</translation>
    </message>
    <message>
        <location filename="../app/U_Bumpwalk.h" line="+34"/>
        <source>Woo!</source>
        <translation>Juhu!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amazing!</source>
        <translation>Erstaunlich!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Math Rules!</source>
        <translation>Mathe rockt!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hi Pimsy!</source>
        <translation>Hallo Pimsy!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How &apos;bout that!</source>
        <translation>Sieh mal an!</translation>
    </message>
    <message>
        <location filename="../app/roadbed.cpp" line="+75"/>
        <source>The road of %1 catenary bumps: black ground under a white sky. The violet square wheel rests on the second bump.</source>
        <translation>Die Straße aus %1 Buckeln in Form von Kettenlinien: schwarzer Boden unter weißem Himmel. Das violette quadratische Rad liegt auf dem zweiten Buckel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The violet square wheel rolls to the right over bump %1 of %2, its centre at one height, drawing a straight black track behind it.</source>
        <translation>Das violette quadratische Rad rollt nach rechts über Buckel %1 von %2; sein Mittelpunkt bleibt auf einer Höhe und hinterlässt eine gerade schwarze Spur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The roll has ended at the right edge: the track of the wheel&apos;s centre runs straight along the road, and the exclamation &quot;%1&quot; is shown in the middle of the picture.</source>
        <translation>Das Rad ist am rechten Rand angekommen: Die Spur seines Mittelpunkts verläuft gerade entlang der Straße, und in der Mitte des Bildes steht der Ausruf „%1“.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empty: &quot;Draw roadbed&quot; draws the road and the wheel, &quot;Roll the wheel&quot; rolls it.</source>
        <translation>Leer: „Straße zeichnen“ zeichnet die Straße und das Rad, „Rad rollen“ lässt es rollen.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../gui/savefile.cpp" line="+13"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full or cannot be written</source>
        <translation>der Datenträger ist voll oder nicht beschreibbar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file there cannot be replaced</source>
        <translation>die vorhandene Datei kann nicht ersetzt werden</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder has that name</source>
        <translation>ein Ordner trägt diesen Namen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is no permission to write there</source>
        <translation>dort fehlt die Schreibberechtigung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot save %1: %2</source>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>SetupFiles</name>
    <message>
        <location filename="../pages/roadswheels/setupio.cpp" line="+11"/>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file.</source>
        <translation>diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder.</source>
        <translation>das ist ein Ordner.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is no permission to read it.</source>
        <translation>es fehlt die Leseberechtigung.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it cannot be read from the disk.</source>
        <translation>sie lässt sich nicht vom Datenträger lesen.</translation>
    </message>
    <message>
        <location filename="../pages/roadswheels/setupfile.cpp" line="+58"/>
        <source>it is not a Bumpwalk setup: it is not JSON text at line %1, column %2.</source>
        <translation>sie ist kein Bumpwalk-Aufbau: in Zeile %1, Spalte %2 ist der JSON-Text fehlerhaft.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it holds the key &quot;%1&quot; twice in one object.</source>
        <translation>sie enthält den Schlüssel &quot;%1&quot; zweimal im selben Objekt.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is larger than 1 MiB, far larger than a setup.</source>
        <translation>sie ist größer als 1 MiB, weit größer als ein Aufbau.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it starts with a byte order mark, which a setup has not.</source>
        <translation>sie beginnt mit einer Byte-Order-Markierung (BOM), die ein Aufbau nicht hat.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is not a Bumpwalk setup: its JSON text ends too early.</source>
        <translation>sie ist kein Bumpwalk-Aufbau: ihr JSON-Text endet zu früh.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it holds a number too large for a double.</source>
        <translation>sie enthält eine Zahl, die für eine Gleitkommazahl (double) zu groß ist.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its &quot;%1&quot; is missing.</source>
        <translation>der Eintrag &quot;%1&quot; fehlt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is missing.</source>
        <translation>beim Parameter %1 fehlt der Eintrag &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its &quot;%1&quot; is not a text.</source>
        <translation>der Eintrag &quot;%1&quot; ist kein Text.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is not a text.</source>
        <translation>beim Parameter %1 ist der Eintrag &quot;%2&quot; kein Text.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its &quot;%1&quot; is not a whole number.</source>
        <translation>der Eintrag &quot;%1&quot; ist keine ganze Zahl.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is not a number.</source>
        <translation>beim Parameter %1 ist der Eintrag &quot;%2&quot; keine Zahl.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is larger than %3 in size.</source>
        <translation>beim Parameter %1 ist der Eintrag &quot;%2&quot; dem Betrag nach größer als %3.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its key &quot;%1&quot; is not one of a setup.</source>
        <translation>der Schlüssel &quot;%1&quot; gehört nicht zu einem Aufbau.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its parameter %1&apos;s key &quot;%2&quot; is not one of a setup.</source>
        <translation>beim Parameter %1 gehört der Schlüssel &quot;%2&quot; nicht zu einem Aufbau.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is not a name: letters, digits and &quot;_&quot;, not starting with a digit.</source>
        <translation>der Name &quot;%2&quot; des Parameters %1 ist kein gültiger Name: Buchstaben, Ziffern und &quot;_&quot;, nicht mit einer Ziffer am Anfang.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is longer than %3 characters.</source>
        <translation>der Name &quot;%2&quot; des Parameters %1 ist länger als %3 Zeichen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is a function.</source>
        <translation>der Name &quot;%2&quot; des Parameters %1 ist der Name einer Funktion.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is a constant.</source>
        <translation>der Name &quot;%2&quot; des Parameters %1 ist der Name einer Konstanten.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is the road&apos;s variable.</source>
        <translation>der Name &quot;%2&quot; des Parameters %1 ist die Variable der Straße.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is the wheel&apos;s variable.</source>
        <translation>der Name &quot;%2&quot; des Parameters %1 ist die Variable des Rades.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its parameter %1 is not an object.</source>
        <translation>der Parameter %1 ist kein Objekt.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>its parameter &quot;%1&quot; has From %2 above To %3.</source>
        <translation>beim Parameter &quot;%1&quot; ist Von (%2) größer als Bis (%3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its parameter &quot;%1&quot; has From and To both %2: its slider has no range to move in.</source>
        <translation>beim Parameter &quot;%1&quot; sind Von und Bis beide %2: sein Schieberegler hat keinen Bereich, in dem er sich bewegen kann.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its parameter &quot;%1&quot; has a step of %2, below 0.</source>
        <translation>der Parameter &quot;%1&quot; hat die Schrittweite %2, kleiner als 0.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter &quot;%1&quot; has a step of %2, larger than its range of %3.</source>
        <translation>der Parameter &quot;%1&quot; hat die Schrittweite %2, größer als sein Bereich von %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter &quot;%1&quot; has the value %2, outside its range from %3 to %4.</source>
        <translation>der Parameter &quot;%1&quot; hat den Wert %2, außerhalb seines Bereichs von %3 bis %4.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>it is not a Bumpwalk setup.</source>
        <translation>sie ist kein Bumpwalk-Aufbau.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is a setup of version %1, made by a newer Bumpwalk: this one reads version %2.</source>
        <translation>sie ist ein Aufbau der Version %1 aus einem neueren Bumpwalk: dieses liest Version %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its version %1 is no version of the format.</source>
        <translation>ihre Version %1 ist keine Version des Formats.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its &quot;periods&quot; (N) is %1, not from %2 to %3.</source>
        <translation>der Eintrag &quot;periods&quot; (N) ist %1 und liegt nicht zwischen %2 und %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its &quot;made&quot; is &quot;%1&quot;, neither &quot;wheel&quot; nor &quot;road&quot;.</source>
        <translation>der Eintrag &quot;made&quot; ist &quot;%1&quot;, weder &quot;wheel&quot; noch &quot;road&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its &quot;parameters&quot; is not a list.</source>
        <translation>der Eintrag &quot;parameters&quot; ist keine Liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has %1 parameters, at most %2.</source>
        <translation>sie hat %1 Parameter, höchstens %2 sind möglich.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its parameter &quot;%1&quot; is there twice.</source>
        <translation>der Parameter &quot;%1&quot; kommt zweimal vor.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its &quot;example&quot; &quot;%1&quot; is not one of the examples.</source>
        <translation>der Eintrag &quot;example&quot; ist &quot;%1&quot;, keines der Beispiele.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its parameter &quot;%1&quot; is used by none of the formulas.</source>
        <translation>den Parameter &quot;%1&quot; verwendet keine der Formeln.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>a text of the setup is not UTF-8.</source>
        <translation>ein Text des Aufbaus ist kein UTF-8.</translation>
    </message>
</context>
<context>
    <name>WheelsPage</name>
    <message>
        <location filename="../pages/wheels/wheelspage.cpp" line="+41"/>
        <source>Roll the wheel</source>
        <translation>Rad rollen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A = %1, H = %2, S = %3</source>
        <translation>A = %1, H = %2, S = %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A wheel that is a regular polygon of n sides rolls smoothly, its centre at one height, on a road made of pieces of an upside-down catenary, y = r·cosh(x/r) below the axle line, where r is the distance from the wheel&apos;s centre to the middle of a side. Each piece lies under a place where a side of the wheel lies flat.

Here r = 25 pixels, half the square&apos;s side, so every road is the same catenary, C = 25, and only the width of the bumps changes with n:
    half width A = r·asinh(tan(π/n))
    height H = r·(1/cos(π/n) − 1)
    half arc length S = r·tan(π/n), half a side
    corner radius R = r/cos(π/n)

The wheel rolls exactly: while its centre is x away from the middle of a piece, it is turned by atan(sinh(x/r)) from lying flat. So it turns 2π/n over every bump and touches the road at one point only. (The square on the first page turns by a fixed π/88 per pixel instead, and so sinks into the road by up to %1 pixels.)

The more sides, the narrower and shallower the bumps: n = 4 gives %2, the first page&apos;s bump; n = 6 gives %3; n = 8 gives %4; n = 12 gives %5.

The triangle (%6) cannot roll on its road: while it rolls, its corners cut up to about %7 pixels into the neighbouring bumps, and the picture shows the cut in red.

&quot;Solve these on page two&quot; copies this wheel&apos;s H and S into the second page, where Newton&apos;s method or the closed form finds its A and C.</source>
        <translation>Ein Rad in Form eines regelmäßigen Vielecks mit n Seiten rollt ruhig, den Mittelpunkt immer auf derselben Höhe, über eine Straße aus Stücken einer umgedrehten Kettenlinie: y = r·cosh(x/r) unterhalb der Achslinie, wobei r der Abstand vom Mittelpunkt des Rades zur Mitte einer Seite ist. Jedes Stück liegt unter einer Stelle, an der eine Seite des Rades flach aufliegt.

Hier ist r = 25 Pixel, die halbe Seitenlänge des Quadrats, also ist jede Straße dieselbe Kettenlinie, C = 25, und nur die Breite der Buckel ändert sich mit n:
    halbe Breite A = r·asinh(tan(π/n))
    Höhe H = r·(1/cos(π/n) − 1)
    halbe Bogenlänge S = r·tan(π/n), eine halbe Seite
    Eckenradius R = r/cos(π/n)

Das Rad rollt exakt: Ist sein Mittelpunkt um x von der Mitte eines Stücks entfernt, so ist es um atan(sinh(x/r)) gegenüber der flachen Lage gedreht. Über jedem Buckel dreht es sich also um 2π/n und berührt die Straße nur in einem Punkt. (Das Quadrat auf der ersten Seite dreht sich dagegen um einen festen Winkel von π/88 pro Pixel und sinkt deshalb um bis zu %1 Pixel in die Straße ein.)

Je mehr Seiten, desto schmaler und flacher die Buckel: n = 4 ergibt %2, den Buckel der ersten Seite; n = 6 ergibt %3; n = 8 ergibt %4; n = 12 ergibt %5.

Das Dreieck (%6) kann auf seiner Straße nicht rollen: Beim Rollen schneiden seine Ecken bis zu etwa %7 Pixel tief in die benachbarten Buckel, und das Bild zeigt den Schnitt in Rot.

„Auf Seite zwei lösen“ überträgt H und S dieses Rades auf die zweite Seite, wo das Newton-Verfahren oder die Lösung in geschlossener Form A und C dazu findet.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A triangle cannot roll on its road: its corners cut into the neighbouring bumps (red).</source>
        <translation>Ein Dreieck kann auf seiner Straße nicht rollen: Seine Ecken schneiden in die benachbarten Buckel (rot).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Other wheels</source>
        <translation>Andere Räder</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Sides</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Draw road</source>
        <translation>Straße zeichnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trace a corner</source>
        <translation>Ecke nachzeichnen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as GIF…</source>
        <translation>Als GIF speichern…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solve these on page two</source>
        <translation>Auf Seite zwei lösen</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Speed: %1 x</source>
        <translation>Tempo: %1 x</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save the roll as GIF</source>
        <translation>Rollen als GIF speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF animations (*.gif)</source>
        <translation>GIF-Animationen (*.gif)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pentagon</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>heptagon</source>
        <translation>Siebeneck</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octagon</source>
        <translation>Achteck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nonagon</source>
        <translation>Neuneck</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>decagon</source>
        <translation>Zehneck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hendecagon</source>
        <translation>Elfeck</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dodecagon</source>
        <translation>Zwölfeck</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About the other wheels</source>
        <translation>Über die anderen Räder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers of the wheels</source>
        <translation>Werte der Räder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For every wheel from 3 to 12 sides: its side, its corner radius R, and its bump&apos;s H, S, A and C. The current wheel&apos;s row is selected.</source>
        <translation>Für jedes Rad mit 3 bis 12 Seiten: seine Seitenlänge, sein Eckenradius R und H, S, A und C seines Buckels. Die Zeile des aktuellen Rades ist ausgewählt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>n = %1</source>
        <translation>n = %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speed of the roll, in times the first page&apos;s speed</source>
        <translation>Tempo des Rollens, als Vielfaches des Tempos der ersten Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polygon wheel on its road</source>
        <translation>Vieleckiges Rad auf seiner Straße</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empty: choosing the number of sides or &quot;Draw road&quot; draws a wheel on its road.</source>
        <translation>Leer: Die Wahl der Seitenzahl oder „Straße zeichnen“ zeichnet ein Rad auf seiner Straße.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The road of the %1 (%2 sides): black ground under a white sky. </source>
        <translation>Die Straße für das %1 (%2 Seiten): schwarzer Boden unter weißem Himmel. </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The violet %1 rests on the first bump.</source>
        <translation>Das violette %1 liegt auf dem ersten Buckel.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 has rolled to the right edge; the track of its centre runs straight along the road.</source>
        <translation>Das %1 ist bis zum rechten Rand gerollt; die Spur seines Mittelpunkts verläuft gerade entlang der Straße.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The violet %1 has rolled to bump %2, its centre at one height all the way.</source>
        <translation>Das violette %1 ist bis zum Buckel %2 gerollt, wobei sein Mittelpunkt immer auf derselben Höhe blieb.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> A green line traces the path of one corner.</source>
        <translation> Eine grüne Linie zeigt die Bahn einer Ecke.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Its corners cut into the neighbouring bumps: the cut is shown in red.</source>
        <translation> Seine Ecken schneiden in die benachbarten Buckel: Der Schnitt ist rot dargestellt.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../app/U_Bumpwalk.cpp" line="-41"/>
        <source>Bumpwalk © 2026 The Bumpwalk developers — %1</source>
        <translation>Bumpwalk © 2026 Die Bumpwalk-Entwickler — %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page tabs</source>
        <translation>Registerkarten der Seiten</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opens the project&apos;s home page in your browser.</source>
        <translation>Öffnet die Website des Projekts in Ihrem Browser.</translation>
    </message>
</context>
</TS>
