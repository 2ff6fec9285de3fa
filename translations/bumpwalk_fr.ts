<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Un carré de côté L posé sur un sommet roule d&apos;un huitième de tour en montant une demi-bosse, puis du huitième suivant en descendant l&apos;autre moitié, et son centre garde la même hauteur tout du long.

La hauteur H de la bosse est la distance du centre à un sommet moins un demi-côté&#xa0;: √2·L/2 − L/2, soit 10,355 pour L = 50. Comme le côté roule sans glisser, la longueur d&apos;arc de la bosse entière vaut L, et sa moitié vaut S = L/2 = 25.

H et S déterminent une chaînette unique. La courbe à l&apos;endroit et la courbe renversée donnent les mêmes valeurs (la hauteur est atteinte aux extrémités au lieu du milieu)&#xa0;: on prend donc la courbe à l&apos;endroit y = C·cosh(x/C) − C, dont le point le plus bas est à l&apos;origine et dont la longueur d&apos;arc entre 0 et A est S = C·sinh(A/C). Les deux conditions sont
    H = C·(cosh(A/C) − 1)
    S = C·sinh(A/C)
où la demi-largeur A et le paramètre C sont inconnus.

Trouvez-les par essais avec le bouton du haut, ou par la méthode de Newton avec le deuxième bouton.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Find A and C values that produce the two target values: change the values and click the button below.</source>
        <translation>Cherchez des valeurs de A et C qui donnent les deux valeurs cibles&#xa0;: modifiez-les et cliquez sur le bouton ci-dessous.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or let the program use Newton&apos;s method: enter initial guesses for A and C and click the button below.</source>
        <translation>Ou laissez le programme appliquer la méthode de Newton&#xa0;: entrez des valeurs de départ pour A et C et cliquez sur le bouton ci-dessous.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A contributor, Zembrik, found an analytical solution:
    a = c·ln((s+h)/(s−h))
    c = (s²−h²)/(2h)</source>
        <translation>Un contributeur, Zembrik, a trouvé une solution analytique&#xa0;:
    a = c·ln((s+h)/(s−h))
    c = (s²−h²)/(2h)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No result yet: the three buttons on the right write their results here.</source>
        <translation>Pas encore de résultat&#xa0;: les trois boutons de droite écrivent leurs résultats ici.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Find Catenary parameters</source>
        <translation>Paramètres de la chaînette</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Target valuess</source>
        <translation>Valeurs cibles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Height (H)</source>
        <translation>Hauteur H</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1/2  arc length (S)</source>
        <translation>1/2 long. d&apos;arc S</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Independent variables (initial guess)</source>
        <translation>Inconnues (valeurs de départ)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Half width (A)</source>
        <translation>Demi-larg. A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> C parameter (C)</source>
        <translation>Paramètre C</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Calculate trial H  and S using given A and C</source>
        <translation>Calculer H et S à partir de A et C</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solve using Newton&apos;s method</source>
        <translation>Résoudre par la méthode de Newton</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find A and C directly from target values </source>
        <translation>Trouver A et C directement à partir de H et S</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Explanation and results</source>
        <translation>Explications et résultats</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hint: A and C by trial</source>
        <translation>Indication&#xa0;: A et C par essais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint: A and C by Newton&apos;s method</source>
        <translation>Indication&#xa0;: A et C par la méthode de Newton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed-form solution for A and C</source>
        <translation>Formule explicite de A et C</translation>
    </message>
    <message>
        <location filename="../app/catenarypage.cpp" line="+40"/>
        <source>When C=%6.2f and A=%6.2f then</source>
        <translation>Quand C=%6.2f et A=%6.2f, alors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        Height = C*(cosh(A/C)-1) =%6.2f</source>
        <translation>        Hauteur = C*(cosh(A/C)-1) =%6.2f</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        Arc Len = C*sinh(A/C) =%6.2f</source>
        <translation>        Longueur d&apos;arc = C*sinh(A/C) =%6.2f</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Initial Guesses: A=f%6.2f  C=%6.2f</source>
        <translation>Valeurs de départ&#xa0;: A=%6.2f  C=%6.2f</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial Error: Height error=f%6.2f  Arc Len Error=%6.2f</source>
        <translation>Erreurs de départ&#xa0;: hauteur=%6.2f  longueur d&apos;arc=%6.2f</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>#%2d Height error(f1)=%6.3f  f1&apos;=%6.3f  Arclen error(f2)=%6.3f f2&apos;=%6.3f </source>
        <translation>#%2d Erreur sur H(f1)=%6.3f  f1&apos;=%6.3f  erreur sur S(f2)=%6.3f f2&apos;=%6.3f </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>         nexta=%6.3f, nextc=%6.3f</source>
        <translation>         nouveau a=%6.3f, nouveau c=%6.3f</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No solution found</source>
        <translation>Aucune solution trouvée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solved in %d iterations: A=%6.3f, C=%6.3f</source>
        <translation>Résolu en %d itérations&#xa0;: A=%6.3f, C=%6.3f</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Final: Height error=f%6.2f  Arc Len Error=%6.2f</source>
        <translation>Erreurs finales&#xa0;: hauteur=%6.2f  longueur d&apos;arc=%6.2f</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>For H=%6.2f and S=%6.2f, C=%6.3f and  A=%6.3f</source>
        <translation>Pour H=%6.2f et S=%6.2f, C=%6.3f et A=%6.3f</translation>
    </message>
    <message>
        <location filename="../core/closedform.cpp" line="+7"/>
        <source>Derivation (thanks to Zembrik)</source>
        <translation>Démonstration (merci à Zembrik)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Given s=c*sinh(a/c) and h=c*cosh(a/c)-c=c(cosh(a/c)-1)</source>
        <translation>On a s=c*sinh(a/c) et h=c*cosh(a/c)-c=c(cosh(a/c)-1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By definition, sinh(x)=(e^x-e^-x)/2 and cosh(x)=(e^x+e^-x)/2</source>
        <translation>Par définition, sinh(x)=(e^x-e^-x)/2 et cosh(x)=(e^x+e^-x)/2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If we let e^(a/c)=u  {Eq 1}  we have</source>
        <translation>Si on pose e^(a/c)=u  {Éq 1}  on a</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sinh(a/c)=(u-1/u)/2 and multiply by (u/u) we get (u^2-1)/(2u)</source>
        <translation>sinh(a/c)=(u-1/u)/2 et, en multipliant par (u/u), on obtient (u^2-1)/(2u)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Similarly cosh(a/c)=(u+1/u)/2=(u^2+1)/(2u)</source>
        <translation>De même cosh(a/c)=(u+1/u)/2=(u^2+1)/(2u)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The system now becomes:</source>
        <translation>Le système devient&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s=c*(u^2-1)/(2u) {Eq 2}</source>
        <translation>s=c*(u^2-1)/(2u) {Éq 2}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>then s/h=[(u^2-1)/(2u)]/[((u^2+1)/(2u)-1)]</source>
        <translation>donc s/h=[(u^2-1)/(2u)]/[((u^2+1)/(2u)-1)]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplying nominator and denominater of the right hand side by 2u we</source>
        <translation>En multipliant par 2u le numérateur et le dénominateur du membre de droite, on</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>get s/h = (u^2-1)/(u^2+1-2u) = (u^2-1)/((u-1)^2) = ((u+1)(u-1))/((u-1)^2) = (u+1)/(u-1).</source>
        <translation>obtient s/h = (u^2-1)/(u^2+1-2u) = (u^2-1)/((u-1)^2) = ((u+1)(u-1))/((u-1)^2) = (u+1)/(u-1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>So h(u+1)=s(u-1)</source>
        <translation>Donc h(u+1)=s(u-1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Having calculated u, with {Eq 2} we can calculate that c=2u*s/(u^2-1)</source>
        <translation>Une fois u calculé, {Éq 2} permet de calculer c=2u*s/(u^2-1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also e^(a/c)=u {Eq 1}by definition which implies that a/c=ln(u) so a=c*ln(u).</source>
        <translation>De plus, e^(a/c)=u {Éq 1} par définition, d&apos;où a/c=ln(u) et donc a=c*ln(u).</translation>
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
        <translation>Démonstration de la roue carrée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See a square wheel roll smoothly over a road of catenary bumps</source>
        <translation>Voir une roue carrée rouler sans à-coups sur une route de bosses en chaînette</translation>
    </message>
</context>
<context>
    <name>Faults</name>
    <message>
        <location filename="../core/faults.cpp" line="+36"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre décimal valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante invalide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
</context>
<context>
    <name>GifRoll</name>
    <message>
        <location filename="../gui/gifroll.cpp" line="+52"/>
        <source>Rendering the roll…</source>
        <translation>Création de l&apos;animation…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <location filename="../pages/roadswheels/parameters.cpp" line="+52"/>
        <source>from %1 to %2, continuous</source>
        <translation>de %1 à %2, en continu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from %1 to %2 in steps of %3</source>
        <translation>de %1 à %2 par pas de %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>; it stays %1.</source>
        <translation>&#xa0;; sa valeur reste %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot take a number that large</source>
        <translation>%1 ne peut pas prendre une valeur aussi grande</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 = %2 lies outside its range %3</source>
        <translation>%1 = %2 sort de sa plage (%3)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>; its range stays %1.</source>
        <translation>&#xa0;; sa plage reste %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from %1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The range of %1 cannot hold a number that large</source>
        <translation>La plage de %1 ne peut pas contenir un nombre aussi grand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From must be below To, and %1 cannot run %2</source>
        <translation>«&#xa0;De&#xa0;» doit être inférieur à «&#xa0;À&#xa0;»&#xa0;: %1 ne peut pas aller %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The range of %1 %2 is too wide</source>
        <translation>La plage de %1, %2, est trop large</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The step of %1 cannot be negative (a step of 0 moves it continuously)</source>
        <translation>Le pas de %1 ne peut pas être négatif (un pas de 0 le fait varier en continu)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The step %1 of %2 is larger than its range %3</source>
        <translation>Le pas %1 de %2 est plus grand que sa plage (%3)</translation>
    </message>
</context>
<context>
    <name>ParameterRow</name>
    <message>
        <location filename="../pages/roadswheels/parameterrow.cpp" line="+92"/>
        <source>Sweep %1 back and forth between From and To</source>
        <translation>Faire varier %1 en va-et-vient entre «&#xa0;De&#xa0;» et «&#xa0;À&#xa0;»</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas un nombre</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Parameter %1</source>
        <translation>Paramètre %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value of %1</source>
        <translation>Valeur de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From, the lowest value of %1</source>
        <translation>De&#xa0;: la plus petite valeur de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To, the highest value of %1</source>
        <translation>À&#xa0;: la plus grande valeur de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step of %1, 0 for continuous</source>
        <translation>Pas de %1, 0 pour une variation continue</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>; %1 stays %2.</source>
        <translation>&#xa0;; %1 reste %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The value of %1</source>
        <translation>La valeur de %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>; the range of %1 stays %2.</source>
        <translation>&#xa0;; la plage de %1 reste %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From of %1</source>
        <translation>Le champ «&#xa0;De&#xa0;» de %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To of %1</source>
        <translation>Le champ «&#xa0;À&#xa0;» de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The step of %1</source>
        <translation>Le pas de %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Stop the sweep of %1</source>
        <translation>Arrêter la variation de %1</translation>
    </message>
</context>
<context>
    <name>ParameterSet</name>
    <message>
        <location filename="../pages/roadswheels/parameters.cpp" line="+69"/>
        <source>&quot;%1&quot; would be a %2th parameter: the road, the period and the wheel use at most %3 names together.</source>
        <translation>«&#xa0;%1&#xa0;» serait un %2e paramètre&#xa0;: la route, la période et la roue utilisent au plus %3 noms à elles trois.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../gui/picture.cpp" line="+32"/>
        <source>PNG pictures (*.png);;SVG pictures (*.svg)</source>
        <translation>Images PNG (*.png);;Images SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>SVG pictures are not available in this build</source>
        <translation>les images SVG ne sont pas disponibles dans cette version du programme</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Save picture</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy picture</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save picture…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsExamples</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelsexamples.cpp" line="+28"/>
        <source>Square on catenaries</source>
        <translation>Carré sur chaînettes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Triangle on catenaries</source>
        <translation>Triangle sur chaînettes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hexagon on catenaries</source>
        <translation>Hexagone sur chaînettes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ellipse about a focus</source>
        <translation>Ellipse autour d&apos;un foyer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cosine road</source>
        <translation>Route en cosinus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>|sin| road</source>
        <translation>Route en |sin|</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Straight ramps</source>
        <translation>Rampes droites</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n-gon on catenaries</source>
        <translation>Polygone sur chaînettes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cosine road lowered by d</source>
        <translation>Route en cosinus abaissée de d</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ellipse, eccentricity k</source>
        <translation>Ellipse d&apos;excentricité k</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+45"/>
        <source>Roll</source>
        <translation>Faire rouler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll the wheel along its road</source>
        <translation>Faire rouler la roue sur sa route</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop the roll</source>
        <translation>Arrêter le roulement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your own road or wheel</source>
        <translation>Votre route ou votre roue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 to 12</source>
        <translation>1 à 12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>only 1 to 12</source>
        <translation>de 1 à 12&#xa0;!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bumpwalk setups (*.bumpwalk)</source>
        <translation>Configurations Bumpwalk (*.bumpwalk)</translation>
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
        <translation>Une roue n&apos;a pas besoin d&apos;être ronde pour rouler avec son essieu toujours à la même hauteur. Toute route qui reste sous l&apos;essieu a exactement une roue qui roule dessus sans glisser, et toute roue a exactement une route. L&apos;essieu se déplace le long de la droite y = 0.

De la route à la roue. Tapez la route y(x) sur une période, de x = −P/2 à P/2&#xa0;; l&apos;image la répète. Là où la roue touche la route, son rayon est la profondeur de la route, r = −y. Quand l&apos;essieu avance de dx, la roue roule d&apos;autant le long de son bord et tourne donc de dx/r. En additionnant ces rotations depuis x = 0, on obtient l&apos;angle t(x) = ∫ dx/(−y), et la roue est la courbe de rayon −y(x) à l&apos;angle t(x) mesuré depuis la verticale vers le bas.

De la roue à la route. Tapez la roue r(t)&#xa0;: son rayon à l&apos;angle t mesuré depuis la verticale vers le bas. Quand elle tourne de dt, l&apos;essieu avance de dx = r·dt, donc x(t) = ∫ r dt, et la route passe à r(t) sous l&apos;essieu à cet endroit&#xa0;: y = −r(t). Un tour de roue correspond à une période de la route, P = x(2π).

Fermeture. Une période fait tourner la roue de t(P). Le bord de la roue se referme après N périodes quand t(P) = 2π/N&#xa0;; sinon la route ne donne pas de roue fermée. Une route plus basse fait moins tourner la roue&#xa0;: «&#xa0;Refermer la roue&#xa0;» cherche de combien, d, abaisser la route pour que la roue se referme après N périodes, et écrit la route abaissée dans son champ.

Collisions. Une roue qui roule ne doit toucher la route que là où elle repose dessus. Si une autre partie de la roue passe sous la route, la roue la heurte&#xa0;: les résultats indiquent où la roue entame le plus la route et où se trouve alors l&apos;essieu, et le roulement montre en rouge la partie entamée. Le carré sur ses chaînettes ne touche la route qu&apos;en un seul point&#xa0;; le triangle sur ses propres chaînettes l&apos;entame sur 2.380 de profondeur.

Les formules s&apos;écrivent en x (route) ou en t (roue) avec + − * / ^, des parenthèses, sin cos tan asin acos atan sinh cosh tanh asinh acosh atanh exp ln log10 sqrt abs, et les constantes pi et e. Les nombres décimaux s&apos;écrivent avec un point, comme dans 2.5, dans les champs comme dans les résultats, quelle que soit la langue du bureau&#xa0;: un nombre copié depuis les résultats se lit dans un champ.

La touche Entrée dans un champ actionne le bouton de sa ligne. Un long calcul signale qu&apos;il est en cours&#xa0;; la touche Échap l&apos;arrête.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The road y(x) = %1 of period P = %2</source>
        <translation>La route y(x) = %1 de période P = %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The road of the wheel r(t) = %1</source>
        <translation>La route de la roue r(t) = %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Roads and wheels</source>
        <translation>Routes et roues</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Examples</source>
        <translation>&amp;Exemples</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Examples: a road or a wheel to start from</source>
        <translation>Exemples&#xa0;: une route ou une roue pour commencer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Examples to choose from</source>
        <translation>Exemples au choix</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open a setup file</source>
        <translation>Ouvrir un fichier de configuration</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save…</source>
        <translation>Sauver…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the setup to a file</source>
        <translation>Enregistrer la configuration dans un fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Road y(x) =</source>
        <translation>&amp;Route y(x) =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Road y(x), one period as a formula in x</source>
        <translation>Route y(x)&#xa0;: une période, en formule en x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Period P =</source>
        <translation>&amp;Période P =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Period P of the road, a number or a formula</source>
        <translation>Période P de la route&#xa0;: un nombre ou une formule</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make the wheel</source>
        <translation>Construire la roue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the wheel of the road</source>
        <translation>Construire la roue de la route</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wheel r(t) =</source>
        <translation>R&amp;oue r(t) =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wheel r(t), its radius as a formula in t</source>
        <translation>Roue r(t)&#xa0;: son rayon, en formule en t</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make the road</source>
        <translation>Construire la route</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the road of the wheel</source>
        <translation>Construire la route de la roue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close after &amp;N periods</source>
        <translation>Refermer en &amp;N périodes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close after N periods, 1 to 12</source>
        <translation>Refermer en N périodes, de 1 à 12</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make it close</source>
        <translation>Refermer la roue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make it close: lower the road so that the wheel closes after N periods</source>
        <translation>Refermer la roue&#xa0;: abaisser la route pour que la roue se referme après N périodes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Parameters of the formulas</source>
        <translation>Paramètres des formules</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Explanation</source>
        <translation>Explications</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save picture…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as GIF…</source>
        <translation>Enregistrer en GIF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the picture as PNG or SVG</source>
        <translation>Enregistrer l&apos;image en PNG ou en SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as an animated GIF</source>
        <translation>Enregistrer le roulement en GIF animé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Picture of the road and its wheel</source>
        <translation>Image de la route et de sa roue</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>This wheel is too large or too small against its road&apos;s period to be drawn.</source>
        <translation>Cette roue est trop grande ou trop petite par rapport à la période de sa route pour être dessinée.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Refused: %1 periods, only 1 to 12</source>
        <translation>Refusé&#xa0;: %1 périodes, seulement de 1 à 12</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Open setup</source>
        <translation>Ouvrir une configuration</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save setup</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <location line="+260"/>
        <source>%1 over about %2 periods, black ground under white sky, the axle&apos;s level line in grey, and the road&apos;s wheel in violet with its contact point in green. </source>
        <translation>%1 sur environ %2 périodes, sol noir sous un ciel blanc, la ligne de niveau de l&apos;essieu en gris, et la roue de la route en violet avec son point de contact en vert. </translation>
    </message>
    <message>
        <location line="+19"/>
        <source> Red marks where the wheel cut into the road.</source>
        <translation> En rouge, là où la roue entame la route.</translation>
    </message>
    <message>
        <source>its formulas use parameters, which this page cannot show.</source>
        <translation type="vanished">ses formules utilisent des paramètres, que cette page ne peut pas afficher.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The wheel is rolling to the right, on period %1.</source>
        <translation>La roue roule vers la droite, sur la période %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel rests with its axle at x = 0.</source>
        <translation>La roue repose, son essieu en x = 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel stands where its roll ended.</source>
        <translation>La roue est posée là où elle a fini de rouler.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel stands with its axle at x = %1, on period %2.</source>
        <translation>La roue est posée, son essieu en x = %1, sur la période %2.</translation>
    </message>
    <message>
        <location filename="../pages/roadswheels/roadswheelsfiles.cpp" line="+30"/>
        <source>Save the roll as GIF</source>
        <translation>Enregistrer le roulement en GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF animations (*.gif)</source>
        <translation>Animations GIF (*.gif)</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsTexts</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelstexts.cpp" line="+76"/>
        <source>The road y(x)</source>
        <translation>La route y(x)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel r(t)</source>
        <translation>La roue r(t)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The period P</source>
        <translation>La période P</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>character %1</source>
        <translation>caractère %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>each function takes one argument, with no comma</source>
        <translation>chaque fonction prend un seul argument, sans virgule</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>decimals are written with a point, as in 2.5</source>
        <translation>les nombres décimaux s&apos;écrivent avec un point, comme dans 2.5</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unexpected &quot;,&quot;</source>
        <translation>virgule &quot;,&quot; inattendue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected %1</source>
        <translation>%1 inattendu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the number %1 is too large</source>
        <translation>le nombre %1 est trop grand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a number</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 without its argument in parentheses</source>
        <translation>%1 sans son argument entre parenthèses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write %1: a function&apos;s name cannot name a parameter</source>
        <translation>écrivez %1&#xa0;: un nom de fonction ne peut pas servir de nom de paramètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write %1</source>
        <translation>écrivez %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the period is a number, with no variable</source>
        <translation>la période est un nombre, sans variable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the road y(x) is a formula in %1</source>
        <translation>la route y(x) est une formule en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the wheel r(t) is a formula in %1</source>
        <translation>la roue r(t) est une formule en %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ln is the natural logarithm, log10 the common one</source>
        <translation>ln est le logarithme népérien, log10 le logarithme décimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write pi</source>
        <translation>écrivez pi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown name %1</source>
        <translation>nom %1 inconnu</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a name is too long</source>
        <translation>un nom est trop long</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>a parameter&apos;s name has at most %n character(s)</source>
        <translation>
            <numerusform>un nom de paramètre a au plus %n caractère</numerusform>
            <numerusform>un nom de paramètre a au plus %n caractères</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a %2th parameter</source>
        <translation>%1 serait un %2e paramètre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>at most %1 at once</source>
        <translation>%1 au plus à la fois</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>missing &quot;)&quot;</source>
        <translation>parenthèse &quot;)&quot; manquante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected operator %1</source>
        <translation>opérateur %1 inattendu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing operator before %1</source>
        <translation>opérateur manquant avant %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing argument of %1</source>
        <translation>argument de %1 manquant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing operand before &quot;)&quot;</source>
        <translation>opérande manquant avant &quot;)&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;)&quot; without a matching &quot;(&quot;</source>
        <translation>&quot;)&quot; sans &quot;(&quot; correspondante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>missing operand</source>
        <translation>opérande manquant</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the length of its road</source>
        <translation>la longueur de sa route</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the turn of its wheel</source>
        <translation>l&apos;angle dont tourne sa roue</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its smallest radius</source>
        <translation>son plus petit rayon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its highest point</source>
        <translation>son point le plus haut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the shift that closes its wheel</source>
        <translation>le décalage qui referme sa roue</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the deepest cut of its wheel</source>
        <translation>l&apos;endroit où sa roue entame le plus la route</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is too long to read: %2 characters, at most %3.</source>
        <translation>%1 est trop longue pour être lue&#xa0;: %2 caractères, pour %3 au plus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is empty: type a number or a formula such as 2*pi.</source>
        <translation>%1 est vide&#xa0;: tapez un nombre ou une formule comme 2*pi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty: type a formula in %2.</source>
        <translation>%1 est vide&#xa0;: tapez une formule en %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be read: %2 at position %3.</source>
        <translation>%1 est illisible&#xa0;: %2 à la position %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read: %2 at position %3 (%4).</source>
        <translation>%1 est illisible&#xa0;: %2 à la position %3 (%4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has no finite value at %2 = %3.</source>
        <translation>%1 n&apos;a pas de valeur finie en %2 = %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 reaches the axle: y = %2 at x = %3, and the road must stay below y = 0 all along the period.</source>
        <translation>%1 atteint l&apos;essieu&#xa0;: y = %2 en x = %3, alors que la route doit rester sous y = 0 sur toute la période.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not positive for every t: r = %2 at t = %3.</source>
        <translation>%1 n&apos;est pas positive pour tout t&#xa0;: r = %2 en t = %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no finite value.</source>
        <translation>%1 n&apos;a pas de valeur finie.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is zero: a period must be positive.</source>
        <translation>%1 est nulle&#xa0;: une période doit être positive.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is %2: a period must be positive.</source>
        <translation>%1 vaut %2&#xa0;: une période doit être positive.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is too small to compute with: a period must be at least 1e-300.</source>
        <translation>%1 est trop petite pour le calcul&#xa0;: une période doit valoir au moins 1e-300.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is too large to compute with: a period must be at most 1e300.</source>
        <translation>%1 est trop grande pour le calcul&#xa0;: une période doit valoir au plus 1e300.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 turns the wheel too far in one period to be computed.</source>
        <translation>%1 fait trop tourner la roue en une période pour que le calcul soit possible.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 turns the wheel too little in one period to be computed.</source>
        <translation>%1 fait trop peu tourner la roue en une période pour que le calcul soit possible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 makes a road too long to be computed.</source>
        <translation>%1 donne une route trop longue pour être calculée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 makes a road too short to be computed.</source>
        <translation>%1 donne une route trop courte pour être calculée.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>No shift d closes the wheel after %n period(s): even raised until it nearly touches the axle, the road turns the wheel by only %1 rad a period, short of the %2 rad that it needs.</source>
        <translation>
            <numerusform>Aucun décalage d ne referme la roue après %n période&#xa0;: même remontée jusqu&apos;à frôler l&apos;essieu, la route ne fait tourner la roue que de %1 rad par période, au lieu des %2 rad nécessaires.</numerusform>
            <numerusform>Aucun décalage d ne referme la roue après %n périodes&#xa0;: même remontée jusqu&apos;à frôler l&apos;essieu, la route ne fait tourner la roue que de %1 rad par période, au lieu des %2 rad nécessaires.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The wheel can close only after 1 period or more.</source>
        <translation>La roue ne peut se refermer qu&apos;après au moins 1 période.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be computed: the search for %2 ran out of steps before it settled.</source>
        <translation>%1 ne peut pas être calculée&#xa0;: la recherche a atteint sa limite d&apos;étapes avant de trouver %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One period turns the wheel by %1 rad (%2°).</source>
        <translation>Une période fait tourner la roue de %1 rad (%2°).</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The wheel closes after %n period(s).</source>
        <translation>
            <numerusform>La roue se referme après %n période.</numerusform>
            <numerusform>La roue se referme après %n périodes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wheel does not close: one turn takes %1 periods.</source>
        <translation>La roue ne se referme pas&#xa0;: un tour prend %1 périodes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The wheel cuts into the road by up to %1 at x = %2.</source>
        <translation>La roue entame la route jusqu&apos;à une profondeur de %1 en x = %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wheel touches the road at one point only.</source>
        <translation>La roue ne touche la route qu&apos;en un seul point.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Shift d = %1: the road y(x) − d closes the wheel after %n period(s).</source>
        <translation>
            <numerusform>Décalage d = %1&#xa0;: la route y(x) − d referme la roue après %n période.</numerusform>
            <numerusform>Décalage d = %1&#xa0;: la route y(x) − d referme la roue après %n périodes.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Road period P = %1 (one turn of the wheel).</source>
        <translation>Période de la route P = %1 (un tour de roue).</translation>
    </message>
</context>
<context>
    <name>RollPage</name>
    <message>
        <location filename="../app/U_Bumpwalk.cpp" line="-273"/>
        <source>Wheels need not be round! A wheel of any shape rolls smoothly if the roadbed under it rises and falls just so, keeping the wheel&apos;s centre at a constant height. For wheels that are regular polygons the road is a series of equal bumps, and each bump is an inverted catenary, the curve of a hanging chain turned upside down. The hard part is finding how wide and how high the bumps must be; the second page, &quot;Find Catenary parameters&quot;, works it out. This sample rolls a square; pentagons, hexagons or octagons work the same way, with narrower and shallower bumps. Use the two buttons below to draw the roadbed and to roll the wheel.</source>
        <translation>Les roues n&apos;ont pas besoin d&apos;être rondes&#xa0;! Une roue de n&apos;importe quelle forme roule sans à-coups si la route sous elle monte et descend exactement comme il faut, de sorte que le centre de la roue reste à hauteur constante. Pour les roues en forme de polygone régulier, la route est une suite de bosses identiques, et chaque bosse est une chaînette renversée, la courbe d&apos;une chaîne suspendue mise à l&apos;envers. Le plus difficile est de trouver la largeur et la hauteur des bosses&#xa0;; c&apos;est ce que calcule la deuxième page, «&#xa0;Paramètres de la chaînette&#xa0;». Cet exemple fait rouler un carré&#xa0;; les pentagones, hexagones ou octogones fonctionnent de la même façon, avec des bosses plus étroites et moins hautes. Utilisez les deux boutons ci-dessous pour tracer la route et faire rouler la roue.</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Roll a square wheel</source>
        <translation>Faire rouler une roue carrée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Draw roadbed</source>
        <translation>Tracer la route</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Roll the wheel</source>
        <translation>Faire rouler</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Introduction: wheels need not be round</source>
        <translation>Introduction&#xa0;: les roues n&apos;ont pas besoin d&apos;être rondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Square wheel on its road</source>
        <translation>Roue carrée sur sa route</translation>
    </message>
    <message>
        <location filename="../app/U_Bumpwalk.h" line="+34"/>
        <source>Woo!</source>
        <translation>Youpi&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amazing!</source>
        <translation>Incroyable&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Math Rules!</source>
        <translation>Vive les maths&#xa0;!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hi Pimsy!</source>
        <translation>Salut Pimsy&#xa0;!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How &apos;bout that!</source>
        <translation>Pas mal, hein&#xa0;!</translation>
    </message>
    <message>
        <location filename="../app/roadbed.cpp" line="+75"/>
        <source>The road of %1 catenary bumps: black ground under a white sky. The violet square wheel rests on the second bump.</source>
        <translation>La route de %1 bosses en chaînette&#xa0;: un sol noir sous un ciel blanc. La roue carrée violette repose sur la deuxième bosse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The violet square wheel rolls to the right over bump %1 of %2, its centre at one height, drawing a straight black track behind it.</source>
        <translation>La roue carrée violette roule vers la droite sur la bosse %1 des %2, son centre toujours à la même hauteur, en laissant derrière elle une trace noire rectiligne.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The roll has ended at the right edge: the track of the wheel&apos;s centre runs straight along the road, and the exclamation &quot;%1&quot; is shown in the middle of the picture.</source>
        <translation>La roue a fini de rouler au bord droit&#xa0;: la trace de son centre longe la route en ligne droite, et l&apos;exclamation «&#xa0;%1&#xa0;» s&apos;affiche au milieu de l&apos;image.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empty: &quot;Draw roadbed&quot; draws the road and the wheel, &quot;Roll the wheel&quot; rolls it.</source>
        <translation>Vide&#xa0;: «&#xa0;Tracer la route&#xa0;» dessine la route et la roue, «&#xa0;Faire rouler&#xa0;» la fait rouler.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../gui/savefile.cpp" line="+13"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full or cannot be written</source>
        <translation>le disque est plein ou n&apos;accepte pas l&apos;écriture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file there cannot be replaced</source>
        <translation>le fichier existant ne peut pas être remplacé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder has that name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is no permission to write there</source>
        <translation>l&apos;écriture n&apos;y est pas autorisée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot save %1: %2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SetupFiles</name>
    <message>
        <location filename="../pages/roadswheels/setupio.cpp" line="+11"/>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file.</source>
        <translation>ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder.</source>
        <translation>c&apos;est un dossier.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is no permission to read it.</source>
        <translation>sa lecture n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it cannot be read from the disk.</source>
        <translation>il ne peut pas être lu sur le disque.</translation>
    </message>
    <message>
        <location filename="../pages/roadswheels/setupfile.cpp" line="+58"/>
        <source>it is not a Bumpwalk setup: it is not JSON text at line %1, column %2.</source>
        <translation>ce n&apos;est pas une configuration Bumpwalk&#xa0;: ce n&apos;est pas du texte JSON à la ligne %1, colonne %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it holds the key &quot;%1&quot; twice in one object.</source>
        <translation>il contient deux fois la clé &quot;%1&quot; dans un même objet.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is larger than 1 MiB, far larger than a setup.</source>
        <translation>il dépasse 1 Mio, bien plus qu&apos;une configuration.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it starts with a byte order mark, which a setup has not.</source>
        <translation>il commence par une marque d&apos;ordre des octets (BOM), ce qu&apos;une configuration n&apos;a pas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is not a Bumpwalk setup: its JSON text ends too early.</source>
        <translation>ce n&apos;est pas une configuration Bumpwalk&#xa0;: son texte JSON s&apos;arrête trop tôt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it holds a number too large for a double.</source>
        <translation>il contient un nombre trop grand pour un nombre à virgule flottante (double).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its &quot;%1&quot; is missing.</source>
        <translation>l&apos;entrée &quot;%1&quot; manque.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is missing.</source>
        <translation>l&apos;entrée &quot;%2&quot; du paramètre %1 manque.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its &quot;%1&quot; is not a text.</source>
        <translation>l&apos;entrée &quot;%1&quot; n&apos;est pas un texte.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is not a text.</source>
        <translation>l&apos;entrée &quot;%2&quot; du paramètre %1 n&apos;est pas un texte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its &quot;%1&quot; is not a whole number.</source>
        <translation>l&apos;entrée &quot;%1&quot; n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is not a number.</source>
        <translation>l&apos;entrée &quot;%2&quot; du paramètre %1 n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is larger than %3 in size.</source>
        <translation>l&apos;entrée &quot;%2&quot; du paramètre %1 dépasse %3 en valeur absolue.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its key &quot;%1&quot; is not one of a setup.</source>
        <translation>la clé &quot;%1&quot; ne fait pas partie d&apos;une configuration.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its parameter %1&apos;s key &quot;%2&quot; is not one of a setup.</source>
        <translation>la clé &quot;%2&quot; du paramètre %1 ne fait pas partie d&apos;une configuration.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is not a name: letters, digits and &quot;_&quot;, not starting with a digit.</source>
        <translation>le nom &quot;%2&quot; du paramètre %1 n&apos;est pas un nom valable&#xa0;: des lettres, des chiffres et &quot;_&quot;, sans chiffre au début.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is longer than %3 characters.</source>
        <translation>le nom &quot;%2&quot; du paramètre %1 dépasse %3 caractères.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is a function.</source>
        <translation>le nom &quot;%2&quot; du paramètre %1 est celui d&apos;une fonction.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is a constant.</source>
        <translation>le nom &quot;%2&quot; du paramètre %1 est celui d&apos;une constante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is the road&apos;s variable.</source>
        <translation>le nom &quot;%2&quot; du paramètre %1 est la variable de la route.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is the wheel&apos;s variable.</source>
        <translation>le nom &quot;%2&quot; du paramètre %1 est la variable de la roue.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its parameter %1 is not an object.</source>
        <translation>le paramètre %1 n&apos;est pas un objet.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>its parameter &quot;%1&quot; has From %2 above To %3.</source>
        <translation>pour le paramètre &quot;%1&quot;, «&#xa0;De&#xa0;» (%2) est supérieur à «&#xa0;À&#xa0;» (%3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its parameter &quot;%1&quot; has From and To both %2: its slider has no range to move in.</source>
        <translation>pour le paramètre &quot;%1&quot;, «&#xa0;De&#xa0;» et «&#xa0;À&#xa0;» valent tous deux %2&#xa0;: son curseur n&apos;a aucune plage où se déplacer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its parameter &quot;%1&quot; has a step of %2, below 0.</source>
        <translation>le paramètre &quot;%1&quot; a un pas de %2, inférieur à 0.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter &quot;%1&quot; has a step of %2, larger than its range of %3.</source>
        <translation>le paramètre &quot;%1&quot; a un pas de %2, plus grand que sa plage de %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter &quot;%1&quot; has the value %2, outside its range from %3 to %4.</source>
        <translation>le paramètre &quot;%1&quot; a la valeur %2, hors de sa plage de %3 à %4.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>it is not a Bumpwalk setup.</source>
        <translation>ce n&apos;est pas une configuration Bumpwalk.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is a setup of version %1, made by a newer Bumpwalk: this one reads version %2.</source>
        <translation>c&apos;est une configuration de version %1, créée par un Bumpwalk plus récent&#xa0;: celui-ci lit la version %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its version %1 is no version of the format.</source>
        <translation>sa version %1 n&apos;est pas une version du format.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its &quot;periods&quot; (N) is %1, not from %2 to %3.</source>
        <translation>l&apos;entrée &quot;periods&quot; (N) vaut %1, hors de l&apos;intervalle de %2 à %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its &quot;made&quot; is &quot;%1&quot;, neither &quot;wheel&quot; nor &quot;road&quot;.</source>
        <translation>l&apos;entrée &quot;made&quot; vaut &quot;%1&quot;, ni &quot;wheel&quot; ni &quot;road&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its &quot;parameters&quot; is not a list.</source>
        <translation>l&apos;entrée &quot;parameters&quot; n&apos;est pas une liste.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has %1 parameters, at most %2.</source>
        <translation>il a %1 paramètres, %2 au plus.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its parameter &quot;%1&quot; is there twice.</source>
        <translation>le paramètre &quot;%1&quot; y figure deux fois.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its &quot;example&quot; &quot;%1&quot; is not one of the examples.</source>
        <translation>l&apos;entrée &quot;example&quot; vaut &quot;%1&quot;, qui n&apos;est pas l&apos;un des exemples.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its parameter &quot;%1&quot; is used by none of the formulas.</source>
        <translation>le paramètre &quot;%1&quot; n&apos;est utilisé par aucune des formules.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>a text of the setup is not UTF-8.</source>
        <translation>un texte de la configuration n&apos;est pas en UTF-8.</translation>
    </message>
</context>
<context>
    <name>WheelsPage</name>
    <message>
        <location filename="../pages/wheels/wheelspage.cpp" line="+41"/>
        <source>Roll the wheel</source>
        <translation>Faire rouler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A = %1, H = %2, S = %3</source>
        <translation>A = %1&#xa0;; H = %2&#xa0;; S = %3</translation>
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
        <translation>Une roue en forme de polygone régulier à n côtés roule sans à-coups, son centre toujours à la même hauteur, sur une route faite de morceaux d&apos;une chaînette renversée, y = r·cosh(x/r) sous la ligne de l&apos;essieu, où r est la distance du centre de la roue au milieu d&apos;un côté. Chaque morceau se trouve sous un endroit où un côté de la roue est à plat.

Ici r = 25 pixels, la moitié du côté du carré&#xa0;: toutes les routes sont donc la même chaînette, C = 25, et seule la largeur des bosses change avec n&#xa0;:
    demi-largeur A = r·asinh(tan(π/n))
    hauteur H = r·(1/cos(π/n) − 1)
    demi-longueur d&apos;arc S = r·tan(π/n), un demi-côté
    rayon au sommet R = r/cos(π/n)

La roue roule exactement&#xa0;: quand son centre est à une distance x du milieu d&apos;un morceau, elle a tourné de atan(sinh(x/r)) depuis la position à plat. Elle tourne donc de 2π/n sur chaque bosse et ne touche la route qu&apos;en un seul point. (Le carré de la première page tourne au contraire d&apos;un angle fixe de π/88 par pixel, et s&apos;enfonce donc dans la route de %1 pixels au plus.)

Plus il y a de côtés, plus les bosses sont étroites et basses&#xa0;: n = 4 donne %2, la bosse de la première page&#xa0;; n = 6 donne %3&#xa0;; n = 8 donne %4&#xa0;; n = 12 donne %5.

Le triangle (%6) ne peut pas rouler sur sa route&#xa0;: en roulant, ses sommets entament les bosses voisines jusqu&apos;à environ %7 pixels de profondeur, et l&apos;image montre en rouge la partie entamée.

«&#xa0;Résoudre en page deux&#xa0;» copie les H et S de cette roue dans la deuxième page, où la méthode de Newton ou la formule explicite trouve ses A et C.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A triangle cannot roll on its road: its corners cut into the neighbouring bumps (red).</source>
        <translation>Un triangle ne peut pas rouler sur sa route&#xa0;: ses sommets entament les bosses voisines (en rouge).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>side</source>
        <translation>côté</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Other wheels</source>
        <translation>Autres roues</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Sides</source>
        <translation>Côtés</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Draw road</source>
        <translation>Tracer la route</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trace a corner</source>
        <translation>Suivre un sommet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save picture…</source>
        <translation>Enregistrer l&apos;image…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as GIF…</source>
        <translation>Enregistrer en GIF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solve these on page two</source>
        <translation>Résoudre en page deux</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Speed: %1 x</source>
        <translation>Vitesse&#xa0;: %1 x</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save the roll as GIF</source>
        <translation>Enregistrer le roulement en GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF animations (*.gif)</source>
        <translation>Animations GIF (*.gif)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>triangle</source>
        <translation>triangle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>square</source>
        <translation>carré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pentagon</source>
        <translation>pentagone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hexagon</source>
        <translation>hexagone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>heptagon</source>
        <translation>heptagone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octagon</source>
        <translation>octogone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nonagon</source>
        <translation>ennéagone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>decagon</source>
        <translation>décagone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hendecagon</source>
        <translation>hendécagone</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dodecagon</source>
        <translation>dodécagone</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About the other wheels</source>
        <translation>À propos des autres roues</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers of the wheels</source>
        <translation>Valeurs des roues</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For every wheel from 3 to 12 sides: its side, its corner radius R, and its bump&apos;s H, S, A and C. The current wheel&apos;s row is selected.</source>
        <translation>Pour chaque roue de 3 à 12 côtés&#xa0;: son côté, son rayon au sommet R, et les H, S, A et C de sa bosse. La ligne de la roue actuelle est sélectionnée.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>n = %1</source>
        <translation>n = %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speed of the roll, in times the first page&apos;s speed</source>
        <translation>Vitesse du roulement, en multiples de la vitesse de la première page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polygon wheel on its road</source>
        <translation>Roue polygonale sur sa route</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empty: choosing the number of sides or &quot;Draw road&quot; draws a wheel on its road.</source>
        <translation>Vide&#xa0;: choisir le nombre de côtés ou cliquer sur «&#xa0;Tracer la route&#xa0;» dessine une roue sur sa route.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The road of the %1 (%2 sides): black ground under a white sky. </source>
        <translation>La route d&apos;un %1 (%2 côtés)&#xa0;: un sol noir sous un ciel blanc. </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The violet %1 rests on the first bump.</source>
        <translation>La roue violette, un %1, repose sur la première bosse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 has rolled to the right edge; the track of its centre runs straight along the road.</source>
        <translation>La roue, un %1, a roulé jusqu&apos;au bord droit&#xa0;; la trace de son centre longe la route en ligne droite.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The violet %1 has rolled to bump %2, its centre at one height all the way.</source>
        <translation>La roue violette, un %1, a roulé jusqu&apos;à la bosse %2, son centre toujours à la même hauteur.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> A green line traces the path of one corner.</source>
        <translation> Une ligne verte suit la trajectoire d&apos;un sommet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Its corners cut into the neighbouring bumps: the cut is shown in red.</source>
        <translation> Ses sommets entament les bosses voisines&#xa0;: la partie entamée est montrée en rouge.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../app/U_Bumpwalk.cpp" line="-41"/>
        <source>Bumpwalk © 2026 The Bumpwalk developers — %1</source>
        <translation>Bumpwalk © 2026 Les développeurs de Bumpwalk — %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page tabs</source>
        <translation>Onglets des pages</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opens the project&apos;s home page in your browser.</source>
        <translation>Ouvre la page d&apos;accueil du projet dans votre navigateur.</translation>
    </message>
</context>
</TS>
