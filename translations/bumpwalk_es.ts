<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Un cuadrado de lado L apoyado sobre un vértice rueda un octavo de vuelta subiendo media joroba y el octavo siguiente bajando la otra mitad, y su centro mantiene la altura todo el tiempo.

La altura H de la joroba es la distancia del centro a un vértice menos medio lado: √2·L/2 − L/2, que vale 10.355 para L = 50. Como el lado rueda sin deslizar, la longitud de arco de la joroba entera es L, y la mitad es S = L/2 = 25.

H y S determinan una única catenaria. La curva sin invertir y la invertida dan los mismos valores (la altura se alcanza en los extremos en lugar de en el centro), así que sirve la curva sin invertir y = C·cosh(x/C) − C, con su punto más bajo en el origen y la longitud de arco S = C·sinh(A/C) sobre 0..A. Las dos condiciones son
    H = C·(cosh(A/C) − 1)
    S = C·sinh(A/C)
con el semiancho A y el parámetro C como incógnitas.

Hállalos por tanteo con el botón de arriba, o por el método de Newton con el segundo botón.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Find A and C values that produce the two target values: change the values and click the button below.</source>
        <translation>Busca valores de A y C que den los dos valores objetivo: cámbialos y haz clic en el botón de abajo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or let the program use Newton&apos;s method: enter initial guesses for A and C and click the button below.</source>
        <translation>O deja que el programa use el método de Newton: escribe valores iniciales de A y C y haz clic en el botón de abajo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A contributor, Zembrik, found an analytical solution:
    a = c·ln((s+h)/(s−h))
    c = (s²−h²)/(2h)</source>
        <translation>Un colaborador, Zembrik, encontró una solución analítica:
    a = c·ln((s+h)/(s−h))
    c = (s²−h²)/(2h)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No result yet: the three buttons on the right write their results here.</source>
        <translation>Aún no hay resultados: los tres botones de la derecha escriben aquí sus resultados.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Find Catenary parameters</source>
        <translation>Parámetros de la catenaria</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Target valuess</source>
        <translation>Valores objetivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Height (H)</source>
        <translation>Altura (H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1/2  arc length (S)</source>
        <translation>1/2 long. arco (S)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Independent variables (initial guess)</source>
        <translation>Variables independientes (valor inicial)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Half width (A)</source>
        <translation>Semiancho A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> C parameter (C)</source>
        <translation> Parámetro C</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Calculate trial H  and S using given A and C</source>
        <translation>Calcular H y S de prueba con A y C dados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solve using Newton&apos;s method</source>
        <translation>Resolver con el método de Newton</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find A and C directly from target values </source>
        <translation>Hallar A y C directamente a partir de H y S</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Explanation and results</source>
        <translation>Explicación y resultados</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hint: A and C by trial</source>
        <translation>Pista: A y C por tanteo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint: A and C by Newton&apos;s method</source>
        <translation>Pista: A y C por el método de Newton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed-form solution for A and C</source>
        <translation>Solución en forma cerrada para A y C</translation>
    </message>
    <message>
        <location filename="../app/catenarypage.cpp" line="+40"/>
        <source>When C=%6.2f and A=%6.2f then</source>
        <translation>Con C=%6.2f y A=%6.2f resulta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        Height = C*(cosh(A/C)-1) =%6.2f</source>
        <translation>        Altura = C*(cosh(A/C)-1) =%6.2f</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        Arc Len = C*sinh(A/C) =%6.2f</source>
        <translation>        Long. arco = C*sinh(A/C) =%6.2f</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Initial Guesses: A=f%6.2f  C=%6.2f</source>
        <translation>Valores iniciales: A=%6.2f  C=%6.2f</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial Error: Height error=f%6.2f  Arc Len Error=%6.2f</source>
        <translation>Error inicial: error de altura=%6.2f  error de long. arco=%6.2f</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>#%2d Height error(f1)=%6.3f  f1&apos;=%6.3f  Arclen error(f2)=%6.3f f2&apos;=%6.3f </source>
        <translation>#%2d Error altura(f1)=%6.3f  f1&apos;=%6.3f  Error long. arco(f2)=%6.3f f2&apos;=%6.3f </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>         nexta=%6.3f, nextc=%6.3f</source>
        <translation>         nueva a=%6.3f, nueva c=%6.3f</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No solution found</source>
        <translation>No se encontró ninguna solución</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solved in %d iterations: A=%6.3f, C=%6.3f</source>
        <translation>Resuelto en %d iteraciones: A=%6.3f, C=%6.3f</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Final: Height error=f%6.2f  Arc Len Error=%6.2f</source>
        <translation>Final: error de altura=%6.2f  error de long. arco=%6.2f</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>For H=%6.2f and S=%6.2f, C=%6.3f and  A=%6.3f</source>
        <translation>Para H=%6.2f y S=%6.2f, C=%6.3f y A=%6.3f</translation>
    </message>
    <message>
        <location filename="../core/closedform.cpp" line="+7"/>
        <source>Derivation (thanks to Zembrik)</source>
        <translation>Deducción (gracias a Zembrik)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Given s=c*sinh(a/c) and h=c*cosh(a/c)-c=c(cosh(a/c)-1)</source>
        <translation>Dados s=c*sinh(a/c) y h=c*cosh(a/c)-c=c(cosh(a/c)-1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By definition, sinh(x)=(e^x-e^-x)/2 and cosh(x)=(e^x+e^-x)/2</source>
        <translation>Por definición, sinh(x)=(e^x-e^-x)/2 y cosh(x)=(e^x+e^-x)/2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If we let e^(a/c)=u  {Eq 1}  we have</source>
        <translation>Si tomamos e^(a/c)=u  {Ec. 1}  tenemos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sinh(a/c)=(u-1/u)/2 and multiply by (u/u) we get (u^2-1)/(2u)</source>
        <translation>sinh(a/c)=(u-1/u)/2 y, multiplicando por (u/u), queda (u^2-1)/(2u)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Similarly cosh(a/c)=(u+1/u)/2=(u^2+1)/(2u)</source>
        <translation>Del mismo modo, cosh(a/c)=(u+1/u)/2=(u^2+1)/(2u)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The system now becomes:</source>
        <translation>El sistema queda así:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s=c*(u^2-1)/(2u) {Eq 2}</source>
        <translation>s=c*(u^2-1)/(2u) {Ec. 2}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>then s/h=[(u^2-1)/(2u)]/[((u^2+1)/(2u)-1)]</source>
        <translation>luego s/h=[(u^2-1)/(2u)]/[((u^2+1)/(2u)-1)]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplying nominator and denominater of the right hand side by 2u we</source>
        <translation>Multiplicando por 2u el numerador y el denominador del segundo miembro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>get s/h = (u^2-1)/(u^2+1-2u) = (u^2-1)/((u-1)^2) = ((u+1)(u-1))/((u-1)^2) = (u+1)/(u-1).</source>
        <translation>se obtiene s/h = (u^2-1)/(u^2+1-2u) = (u^2-1)/((u-1)^2) = ((u+1)(u-1))/((u-1)^2) = (u+1)/(u-1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>So h(u+1)=s(u-1)</source>
        <translation>Así, h(u+1)=s(u-1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Having calculated u, with {Eq 2} we can calculate that c=2u*s/(u^2-1)</source>
        <translation>Calculado u, con la {Ec. 2} obtenemos c=2u*s/(u^2-1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also e^(a/c)=u {Eq 1}by definition which implies that a/c=ln(u) so a=c*ln(u).</source>
        <translation>Además, por definición e^(a/c)=u {Ec. 1}, de donde a/c=ln(u) y, por tanto, a=c*ln(u).</translation>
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
        <translation>Demostración de la rueda cuadrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See a square wheel roll smoothly over a road of catenary bumps</source>
        <translation>Observa una rueda cuadrada rodando suavemente sobre un camino de jorobas de catenaria</translation>
    </message>
</context>
<context>
    <name>Faults</name>
    <message>
        <location filename="../core/faults.cpp" line="+36"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating point division by zero</source>
        <translation>División por cero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid floating point operation</source>
        <translation>Operación numérica no válida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating point overflow</source>
        <translation>Desbordamiento: un número es demasiado grande</translation>
    </message>
</context>
<context>
    <name>GifRoll</name>
    <message>
        <location filename="../gui/gifroll.cpp" line="+52"/>
        <source>Rendering the roll…</source>
        <translation>Generando la animación…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <location filename="../pages/roadswheels/parameters.cpp" line="+52"/>
        <source>from %1 to %2, continuous</source>
        <translation>de %1 a %2, continuo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from %1 to %2 in steps of %3</source>
        <translation>de %1 a %2 en pasos de %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>; it stays %1.</source>
        <translation>; sigue valiendo %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot take a number that large</source>
        <translation>%1 no admite un número tan grande</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 = %2 lies outside its range %3</source>
        <translation>%1 = %2 está fuera de su intervalo, %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>; its range stays %1.</source>
        <translation>; su intervalo sigue siendo %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The range of %1 cannot hold a number that large</source>
        <translation>El intervalo de %1 no admite un número tan grande</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From must be below To, and %1 cannot run %2</source>
        <translation>Desde debe ser menor que Hasta, y %1 no puede ir %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The range of %1 %2 is too wide</source>
        <translation>El intervalo de %1, %2, es demasiado amplio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The step of %1 cannot be negative (a step of 0 moves it continuously)</source>
        <translation>El paso de %1 no puede ser negativo (con un paso de 0 se mueve de forma continua)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The step %1 of %2 is larger than its range %3</source>
        <translation>El paso %1 de %2 es mayor que su intervalo, %3</translation>
    </message>
</context>
<context>
    <name>ParameterRow</name>
    <message>
        <location filename="../pages/roadswheels/parameterrow.cpp" line="+92"/>
        <source>Sweep %1 back and forth between From and To</source>
        <translation>Recorrer %1 de ida y vuelta entre Desde y Hasta</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1, «%2», no es un número</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Parameter %1</source>
        <translation>Parámetro %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value of %1</source>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From, the lowest value of %1</source>
        <translation>Desde, el valor mínimo de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To, the highest value of %1</source>
        <translation>Hasta, el valor máximo de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step of %1, 0 for continuous</source>
        <translation>Paso de %1, 0 para continuo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>; %1 stays %2.</source>
        <translation>; %1 sigue valiendo %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The value of %1</source>
        <translation>El valor de %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>; the range of %1 stays %2.</source>
        <translation>; el intervalo de %1 sigue siendo %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From of %1</source>
        <translation>El campo Desde de %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To of %1</source>
        <translation>El campo Hasta de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The step of %1</source>
        <translation>El paso de %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Stop the sweep of %1</source>
        <translation>Detener el recorrido de %1</translation>
    </message>
</context>
<context>
    <name>ParameterSet</name>
    <message>
        <location filename="../pages/roadswheels/parameters.cpp" line="+69"/>
        <source>&quot;%1&quot; would be a %2th parameter: the road, the period and the wheel use at most %3 names together.</source>
        <translation>«%1» sería un %2.º parámetro: el camino, el período y la rueda usan como máximo %3 nombres entre todos.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../gui/picture.cpp" line="+32"/>
        <source>PNG pictures (*.png);;SVG pictures (*.svg)</source>
        <translation>Imágenes PNG (*.png);;Imágenes SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>SVG pictures are not available in this build</source>
        <translation>las imágenes SVG no están disponibles en esta versión del programa</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy picture</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsExamples</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelsexamples.cpp" line="+28"/>
        <source>Square on catenaries</source>
        <translation>Cuadrado sobre catenarias</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Triangle on catenaries</source>
        <translation>Triángulo sobre catenarias</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hexagon on catenaries</source>
        <translation>Hexágono sobre catenarias</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ellipse about a focus</source>
        <translation>Elipse en torno a un foco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cosine road</source>
        <translation>Camino coseno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>|sin| road</source>
        <translation>Camino |sin|</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Straight ramps</source>
        <translation>Rampas rectas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n-gon on catenaries</source>
        <translation>n-ágono sobre catenarias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cosine road lowered by d</source>
        <translation>Camino coseno bajado en d</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ellipse, eccentricity k</source>
        <translation>Elipse de excentricidad k</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+45"/>
        <source>Roll</source>
        <translation>Rodar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll the wheel along its road</source>
        <translation>Hacer rodar la rueda por su camino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop the roll</source>
        <translation>Detener la rueda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your own road or wheel</source>
        <translation>Tu propio camino o rueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 to 12</source>
        <translation>de 1 a 12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>only 1 to 12</source>
        <translation>solo 1 a 12</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bumpwalk setups (*.bumpwalk)</source>
        <translation>Configuraciones de Bumpwalk (*.bumpwalk)</translation>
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
        <translation>Una rueda no tiene por qué ser redonda para rodar con su eje a una altura fija. Todo camino que quede por debajo del eje tiene exactamente una rueda capaz de rodar sobre él sin deslizar, y toda rueda tiene exactamente un camino. El eje se mueve a lo largo de la recta y = 0.

Del camino a la rueda. Escribe el camino y(x) como un período, de x = −P/2 a P/2; la imagen lo repite. Donde la rueda toca el camino, su radio es la profundidad del camino, r = −y. Mientras el eje avanza dx, la rueda recorre esa misma distancia por su borde y, por tanto, gira dx/r. Sumando estos giros desde x = 0 se obtiene el ángulo t(x) = ∫ dx/(−y), y la rueda es la curva de radio −y(x) en el ángulo t(x) medido desde la vertical hacia abajo.

De la rueda al camino. Escribe la rueda r(t) como su radio en el ángulo t medido desde la vertical hacia abajo. Mientras gira dt, el eje avanza dx = r·dt, así que x(t) = ∫ r dt, y allí el camino queda r(t) por debajo del eje: y = −r(t). Una vuelta de la rueda es un período del camino, P = x(2π).

Cierre. Un período hace girar la rueda t(P). El borde de la rueda se cierra tras N períodos cuando t(P) = 2π/N; si no, el camino no da una rueda cerrada. Un camino más bajo hace girar menos la rueda: «Cerrar la rueda» halla cuánto, d, hay que bajar el camino para que la rueda se cierre tras N períodos, y escribe el camino bajado en su campo.

Choques. Al rodar, una rueda solo debe tocar el camino donde se apoya en él. Si otra parte de la rueda queda por debajo del camino, la rueda choca con él: los resultados dan el corte más profundo y dónde está entonces el eje, y al rodar se ve el corte en rojo. El cuadrado sobre sus catenarias toca en un solo punto; el triángulo sobre sus propias catenarias corta 2.380 de profundidad.

Las fórmulas van en x (camino) o en t (rueda) con + − * / ^, paréntesis, sin cos tan asin acos atan sinh cosh tanh asinh acosh atanh exp ln log10 sqrt abs, y las constantes pi y e. Los decimales se escriben con punto, como en 2.5, tanto en los campos como en los resultados, sea cual sea el idioma del escritorio: un número copiado de los resultados se puede leer en un campo.

Intro en un campo pulsa el botón de su fila. Un cálculo largo avisa de que está trabajando; Esc lo detiene.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The road y(x) = %1 of period P = %2</source>
        <translation>El camino y(x) = %1 de período P = %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The road of the wheel r(t) = %1</source>
        <translation>El camino de la rueda r(t) = %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Roads and wheels</source>
        <translation>Caminos y ruedas</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Examples</source>
        <translation>&amp;Ejemplos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Examples: a road or a wheel to start from</source>
        <translation>Ejemplos: un camino o una rueda para empezar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Examples to choose from</source>
        <translation>Ejemplos para elegir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open a setup file</source>
        <translation>Abrir un archivo de configuración</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save…</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the setup to a file</source>
        <translation>Guardar la configuración en un archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Road y(x) =</source>
        <translation>&amp;Camino y(x) =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Road y(x), one period as a formula in x</source>
        <translation>Camino y(x), un período como fórmula en x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Period P =</source>
        <translation>&amp;Período P =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Period P of the road, a number or a formula</source>
        <translation>Período P del camino, un número o una fórmula</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make the wheel</source>
        <translation>Construir la rueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the wheel of the road</source>
        <translation>Construir la rueda del camino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wheel r(t) =</source>
        <translation>&amp;Rueda r(t) =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wheel r(t), its radius as a formula in t</source>
        <translation>Rueda r(t), su radio como fórmula en t</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make the road</source>
        <translation>Construir el camino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the road of the wheel</source>
        <translation>Construir el camino de la rueda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close after &amp;N periods</source>
        <translation>Cerrar tras &amp;N períodos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close after N periods, 1 to 12</source>
        <translation>Cerrar tras N períodos, de 1 a 12</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make it close</source>
        <translation>Cerrar la rueda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make it close: lower the road so that the wheel closes after N periods</source>
        <translation>Cerrar la rueda: bajar el camino para que la rueda se cierre tras N períodos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Parameters of the formulas</source>
        <translation>Parámetros de las fórmulas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Explanation</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as GIF…</source>
        <translation>Guardar animación GIF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the picture as PNG or SVG</source>
        <translation>Guardar la imagen como PNG o SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as an animated GIF</source>
        <translation>Guardar el movimiento de la rueda como GIF animado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Picture of the road and its wheel</source>
        <translation>Imagen del camino y su rueda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>This wheel is too large or too small against its road&apos;s period to be drawn.</source>
        <translation>Esta rueda es demasiado grande o demasiado pequeña respecto del período de su camino para poder dibujarla.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Refused: %1 periods, only 1 to 12</source>
        <translation>Rechazado: %1 períodos; solo de 1 a 12</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Open setup</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save setup</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <location line="+260"/>
        <source>%1 over about %2 periods, black ground under white sky, the axle&apos;s level line in grey, and the road&apos;s wheel in violet with its contact point in green. </source>
        <translation>%1 a lo largo de unos %2 períodos, suelo negro bajo cielo blanco, la línea de nivel del eje en gris y la rueda del camino en violeta con su punto de contacto en verde. </translation>
    </message>
    <message>
        <location line="+19"/>
        <source> Red marks where the wheel cut into the road.</source>
        <translation> En rojo, donde la rueda corta el camino.</translation>
    </message>
    <message>
        <source>its formulas use parameters, which this page cannot show.</source>
        <translation type="vanished">sus fórmulas usan parámetros, que esta página no puede mostrar.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The wheel is rolling to the right, on period %1.</source>
        <translation>La rueda está rodando hacia la derecha, en el período %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel rests with its axle at x = 0.</source>
        <translation>La rueda descansa con su eje en x = 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel stands where its roll ended.</source>
        <translation>La rueda está parada donde terminó de rodar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel stands with its axle at x = %1, on period %2.</source>
        <translation>La rueda está parada con su eje en x = %1, en el período %2.</translation>
    </message>
    <message>
        <location filename="../pages/roadswheels/roadswheelsfiles.cpp" line="+30"/>
        <source>Save the roll as GIF</source>
        <translation>Guardar la animación como GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF animations (*.gif)</source>
        <translation>Animaciones GIF (*.gif)</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsTexts</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelstexts.cpp" line="+76"/>
        <source>The road y(x)</source>
        <translation>El camino y(x)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel r(t)</source>
        <translation>La rueda r(t)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The period P</source>
        <translation>El período P</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>character %1</source>
        <translation>carácter %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>each function takes one argument, with no comma</source>
        <translation>cada función lleva un solo argumento, sin comas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>decimals are written with a point, as in 2.5</source>
        <translation>los decimales se escriben con punto, como en 2.5</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unexpected &quot;,&quot;</source>
        <translation>coma inesperada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected %1</source>
        <translation>%1 inesperado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the number %1 is too large</source>
        <translation>el número %1 es demasiado grande</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 without its argument in parentheses</source>
        <translation>%1 sin su argumento entre paréntesis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write %1: a function&apos;s name cannot name a parameter</source>
        <translation>escribe %1: el nombre de una función no puede ser el de un parámetro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write %1</source>
        <translation>escribe %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the period is a number, with no variable</source>
        <translation>el período es un número, sin variable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the road y(x) is a formula in %1</source>
        <translation>el camino y(x) es una fórmula en %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the wheel r(t) is a formula in %1</source>
        <translation>la rueda r(t) es una fórmula en %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ln is the natural logarithm, log10 the common one</source>
        <translation>ln es el logaritmo natural; log10, el decimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write pi</source>
        <translation>escribe pi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown name %1</source>
        <translation>nombre desconocido %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a name is too long</source>
        <translation>un nombre es demasiado largo</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>a parameter&apos;s name has at most %n character(s)</source>
        <translation>
            <numerusform>el nombre de un parámetro tiene como máximo %n carácter</numerusform>
            <numerusform>el nombre de un parámetro tiene como máximo %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a %2th parameter</source>
        <translation>%1 sería un %2.º parámetro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>at most %1 at once</source>
        <translation>como máximo %1 a la vez</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>missing &quot;)&quot;</source>
        <translation>falta &quot;)&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected operator %1</source>
        <translation>operador %1 inesperado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing operator before %1</source>
        <translation>falta un operador antes de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing argument of %1</source>
        <translation>falta el argumento de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing operand before &quot;)&quot;</source>
        <translation>falta un operando antes de &quot;)&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;)&quot; without a matching &quot;(&quot;</source>
        <translation>&quot;)&quot; sin su &quot;(&quot; correspondiente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>missing operand</source>
        <translation>falta un operando</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the length of its road</source>
        <translation>la longitud de su camino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the turn of its wheel</source>
        <translation>el giro de su rueda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its smallest radius</source>
        <translation>su radio mínimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its highest point</source>
        <translation>su punto más alto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the shift that closes its wheel</source>
        <translation>el desplazamiento que cierra su rueda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the deepest cut of its wheel</source>
        <translation>el corte más profundo de su rueda</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is too long to read: %2 characters, at most %3.</source>
        <translation>%1 tiene demasiados caracteres para leerse: %2, como máximo %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is empty: type a number or a formula such as 2*pi.</source>
        <translation>%1 está en blanco: escribe un número o una fórmula como 2*pi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty: type a formula in %2.</source>
        <translation>%1 está en blanco: escribe una fórmula en %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be read: %2 at position %3.</source>
        <translation>%1 no se puede leer: %2 en la posición %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read: %2 at position %3 (%4).</source>
        <translation>%1 no se puede leer: %2 en la posición %3 (%4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has no finite value at %2 = %3.</source>
        <translation>%1 no tiene un valor finito en %2 = %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 reaches the axle: y = %2 at x = %3, and the road must stay below y = 0 all along the period.</source>
        <translation>%1 llega al eje: y = %2 en x = %3, y el camino debe quedar por debajo de y = 0 a lo largo de todo el período.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not positive for every t: r = %2 at t = %3.</source>
        <translation>%1 no es positiva para todo t: r = %2 en t = %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no finite value.</source>
        <translation>%1 no tiene un valor finito.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is zero: a period must be positive.</source>
        <translation>%1 es cero: un período debe ser positivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is %2: a period must be positive.</source>
        <translation>%1 vale %2: un período debe ser positivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is too small to compute with: a period must be at least 1e-300.</source>
        <translation>%1 es demasiado pequeño para calcular con él: un período debe ser al menos 1e-300.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is too large to compute with: a period must be at most 1e300.</source>
        <translation>%1 es demasiado grande para calcular con él: un período debe ser como máximo 1e300.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 turns the wheel too far in one period to be computed.</source>
        <translation>%1 hace girar la rueda tanto en un período que no se puede calcular.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 turns the wheel too little in one period to be computed.</source>
        <translation>%1 hace girar la rueda tan poco en un período que no se puede calcular.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 makes a road too long to be computed.</source>
        <translation>%1 da un camino tan largo que no se puede calcular.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 makes a road too short to be computed.</source>
        <translation>%1 da un camino tan corto que no se puede calcular.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>No shift d closes the wheel after %n period(s): even raised until it nearly touches the axle, the road turns the wheel by only %1 rad a period, short of the %2 rad that it needs.</source>
        <translation>
            <numerusform>Ningún desplazamiento d cierra la rueda tras %n período: incluso subido hasta casi tocar el eje, el camino solo hace girar la rueda %1 rad por período, menos de los %2 rad que necesita.</numerusform>
            <numerusform>Ningún desplazamiento d cierra la rueda tras %n períodos: incluso subido hasta casi tocar el eje, el camino solo hace girar la rueda %1 rad por período, menos de los %2 rad que necesita.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The wheel can close only after 1 period or more.</source>
        <translation>La rueda solo puede cerrarse tras 1 período o más.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be computed: the search for %2 ran out of steps before it settled.</source>
        <translation>%1 no se puede calcular: al buscar %2 se agotaron los pasos antes de que la búsqueda se estabilizara.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One period turns the wheel by %1 rad (%2°).</source>
        <translation>Un período hace girar la rueda %1 rad (%2°).</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The wheel closes after %n period(s).</source>
        <translation>
            <numerusform>La rueda se cierra tras %n período.</numerusform>
            <numerusform>La rueda se cierra tras %n períodos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wheel does not close: one turn takes %1 periods.</source>
        <translation>La rueda no se cierra: una vuelta equivale a %1 períodos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The wheel cuts into the road by up to %1 at x = %2.</source>
        <translation>La rueda corta el camino hasta una profundidad de %1 en x = %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wheel touches the road at one point only.</source>
        <translation>La rueda toca el camino en un solo punto.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Shift d = %1: the road y(x) − d closes the wheel after %n period(s).</source>
        <translation>
            <numerusform>Desplazamiento d = %1: el camino y(x) − d cierra la rueda tras %n período.</numerusform>
            <numerusform>Desplazamiento d = %1: el camino y(x) − d cierra la rueda tras %n períodos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Road period P = %1 (one turn of the wheel).</source>
        <translation>Período del camino P = %1 (una vuelta de la rueda).</translation>
    </message>
</context>
<context>
    <name>RollPage</name>
    <message>
        <location filename="../app/U_Bumpwalk.cpp" line="-273"/>
        <source>Wheels need not be round! A wheel of any shape rolls smoothly if the roadbed under it rises and falls just so, keeping the wheel&apos;s centre at a constant height. For wheels that are regular polygons the road is a series of equal bumps, and each bump is an inverted catenary, the curve of a hanging chain turned upside down. The hard part is finding how wide and how high the bumps must be; the second page, &quot;Find Catenary parameters&quot;, works it out. This sample rolls a square; pentagons, hexagons or octagons work the same way, with narrower and shallower bumps. Use the two buttons below to draw the roadbed and to roll the wheel.</source>
        <translation>¡Las ruedas no tienen por qué ser redondas! Una rueda de cualquier forma puede rodar suavemente si el camino que tiene debajo sube y baja justo lo necesario para que su centro se mantenga a una altura constante. Para las ruedas que son polígonos regulares, el camino es una serie de jorobas iguales, y cada joroba es una catenaria invertida: la curva de una cadena colgante puesta boca abajo. Lo difícil es averiguar qué anchura y qué altura deben tener las jorobas; la segunda página, «Parámetros de la catenaria», lo calcula. Este ejemplo hace rodar un cuadrado; los pentágonos, hexágonos u octógonos funcionan igual, con jorobas más estrechas y más bajas. Usa los dos botones de abajo para dibujar el camino y hacer rodar la rueda.</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Roll a square wheel</source>
        <translation>Rodar una rueda cuadrada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Draw roadbed</source>
        <translation>Dibujar camino</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Roll the wheel</source>
        <translation>Rodar la rueda</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Introduction: wheels need not be round</source>
        <translation>Introducción: las ruedas no tienen por qué ser redondas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Square wheel on its road</source>
        <translation>Rueda cuadrada sobre su camino</translation>
    </message>
    <message>
        <location filename="../app/U_Bumpwalk.h" line="+34"/>
        <source>Woo!</source>
        <translation>¡Yuju!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amazing!</source>
        <translation>¡Increíble!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Math Rules!</source>
        <translation>¡Vivan las mates!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hi Pimsy!</source>
        <translation>¡Hola, Pimsy!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How &apos;bout that!</source>
        <translation>¡Quién lo diría!</translation>
    </message>
    <message>
        <location filename="../app/roadbed.cpp" line="+75"/>
        <source>The road of %1 catenary bumps: black ground under a white sky. The violet square wheel rests on the second bump.</source>
        <translation>El camino de %1 jorobas de catenaria: suelo negro bajo un cielo blanco. La rueda cuadrada violeta descansa sobre la segunda joroba.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The violet square wheel rolls to the right over bump %1 of %2, its centre at one height, drawing a straight black track behind it.</source>
        <translation>La rueda cuadrada violeta avanza rodando hacia la derecha sobre la joroba %1 de %2, con su centro a una altura fija, y deja detrás un rastro negro recto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The roll has ended at the right edge: the track of the wheel&apos;s centre runs straight along the road, and the exclamation &quot;%1&quot; is shown in the middle of the picture.</source>
        <translation>La rueda ha terminado de rodar en el borde derecho: el rastro de su centro sigue recto a lo largo del camino, y en el centro de la imagen aparece la exclamación «%1».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empty: &quot;Draw roadbed&quot; draws the road and the wheel, &quot;Roll the wheel&quot; rolls it.</source>
        <translation>Vacía: «Dibujar camino» dibuja el camino y la rueda; «Rodar la rueda» la hace rodar.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../gui/savefile.cpp" line="+13"/>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full or cannot be written</source>
        <translation>el disco está lleno o no admite escritura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file there cannot be replaced</source>
        <translation>el archivo existente no se puede reemplazar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder has that name</source>
        <translation>ya hay una carpeta con ese nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is no permission to write there</source>
        <translation>no hay permiso para escribir allí</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot save %1: %2</source>
        <translation>No se puede guardar %1: %2</translation>
    </message>
</context>
<context>
    <name>SetupFiles</name>
    <message>
        <location filename="../pages/roadswheels/setupio.cpp" line="+11"/>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file.</source>
        <translation>no existe ese archivo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder.</source>
        <translation>es una carpeta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is no permission to read it.</source>
        <translation>no hay permiso para leerlo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it cannot be read from the disk.</source>
        <translation>no se puede leer del disco.</translation>
    </message>
    <message>
        <location filename="../pages/roadswheels/setupfile.cpp" line="+58"/>
        <source>it is not a Bumpwalk setup: it is not JSON text at line %1, column %2.</source>
        <translation>no es una configuración de Bumpwalk: no es texto JSON en la línea %1, columna %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it holds the key &quot;%1&quot; twice in one object.</source>
        <translation>contiene la clave &quot;%1&quot; dos veces en un mismo objeto.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is larger than 1 MiB, far larger than a setup.</source>
        <translation>ocupa más de 1 MiB, mucho más que una configuración.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it starts with a byte order mark, which a setup has not.</source>
        <translation>empieza con una marca de orden de bytes (BOM), que una configuración no tiene.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is not a Bumpwalk setup: its JSON text ends too early.</source>
        <translation>no es una configuración de Bumpwalk: su texto JSON termina antes de tiempo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it holds a number too large for a double.</source>
        <translation>contiene un número demasiado grande para un número de coma flotante (double).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its &quot;%1&quot; is missing.</source>
        <translation>falta el campo &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is missing.</source>
        <translation>al parámetro %1 le falta el campo &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its &quot;%1&quot; is not a text.</source>
        <translation>el campo &quot;%1&quot; no es un texto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is not a text.</source>
        <translation>el campo &quot;%2&quot; del parámetro %1 no es un texto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its &quot;%1&quot; is not a whole number.</source>
        <translation>el campo &quot;%1&quot; no es un número entero.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is not a number.</source>
        <translation>el campo &quot;%2&quot; del parámetro %1 no es un número.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is larger than %3 in size.</source>
        <translation>el campo &quot;%2&quot; del parámetro %1 es mayor que %3 en valor absoluto.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its key &quot;%1&quot; is not one of a setup.</source>
        <translation>la clave &quot;%1&quot; no es propia de una configuración.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its parameter %1&apos;s key &quot;%2&quot; is not one of a setup.</source>
        <translation>la clave &quot;%2&quot; del parámetro %1 no es propia de una configuración.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is not a name: letters, digits and &quot;_&quot;, not starting with a digit.</source>
        <translation>el nombre &quot;%2&quot; del parámetro %1 no es un nombre válido: letras, dígitos y &quot;_&quot;, sin empezar por un dígito.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is longer than %3 characters.</source>
        <translation>el nombre &quot;%2&quot; del parámetro %1 tiene más de %3 caracteres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is a function.</source>
        <translation>el nombre &quot;%2&quot; del parámetro %1 es el de una función.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is a constant.</source>
        <translation>el nombre &quot;%2&quot; del parámetro %1 es el de una constante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is the road&apos;s variable.</source>
        <translation>el nombre &quot;%2&quot; del parámetro %1 es la variable del camino.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is the wheel&apos;s variable.</source>
        <translation>el nombre &quot;%2&quot; del parámetro %1 es la variable de la rueda.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its parameter %1 is not an object.</source>
        <translation>el parámetro %1 no es un objeto.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>its parameter &quot;%1&quot; has From %2 above To %3.</source>
        <translation>el parámetro &quot;%1&quot; tiene Desde (%2) mayor que Hasta (%3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its parameter &quot;%1&quot; has From and To both %2: its slider has no range to move in.</source>
        <translation>el parámetro &quot;%1&quot; tiene Desde y Hasta iguales a %2: su control deslizante no tiene intervalo en el que moverse.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its parameter &quot;%1&quot; has a step of %2, below 0.</source>
        <translation>el parámetro &quot;%1&quot; tiene un paso de %2, menor que 0.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter &quot;%1&quot; has a step of %2, larger than its range of %3.</source>
        <translation>el parámetro &quot;%1&quot; tiene un paso de %2, mayor que su intervalo de %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter &quot;%1&quot; has the value %2, outside its range from %3 to %4.</source>
        <translation>el parámetro &quot;%1&quot; tiene el valor %2, fuera de su intervalo de %3 a %4.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>it is not a Bumpwalk setup.</source>
        <translation>no es una configuración de Bumpwalk.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is a setup of version %1, made by a newer Bumpwalk: this one reads version %2.</source>
        <translation>es una configuración de la versión %1, creada por un Bumpwalk más reciente: este lee la versión %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its version %1 is no version of the format.</source>
        <translation>su versión %1 no es una versión del formato.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its &quot;periods&quot; (N) is %1, not from %2 to %3.</source>
        <translation>el campo &quot;periods&quot; (N) vale %1, que no está entre %2 y %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its &quot;made&quot; is &quot;%1&quot;, neither &quot;wheel&quot; nor &quot;road&quot;.</source>
        <translation>el campo &quot;made&quot; es &quot;%1&quot;, ni &quot;wheel&quot; ni &quot;road&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its &quot;parameters&quot; is not a list.</source>
        <translation>el campo &quot;parameters&quot; no es una lista.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has %1 parameters, at most %2.</source>
        <translation>tiene %1 parámetros, como máximo %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its parameter &quot;%1&quot; is there twice.</source>
        <translation>el parámetro &quot;%1&quot; aparece dos veces.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its &quot;example&quot; &quot;%1&quot; is not one of the examples.</source>
        <translation>el campo &quot;example&quot; es &quot;%1&quot;, que no es ninguno de los ejemplos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its parameter &quot;%1&quot; is used by none of the formulas.</source>
        <translation>ninguna de las fórmulas usa el parámetro &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>a text of the setup is not UTF-8.</source>
        <translation>un texto de la configuración no está en UTF-8.</translation>
    </message>
</context>
<context>
    <name>WheelsPage</name>
    <message>
        <location filename="../pages/wheels/wheelspage.cpp" line="+41"/>
        <source>Roll the wheel</source>
        <translation>Rodar la rueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Detener</translation>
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
        <translation>Una rueda con forma de polígono regular de n lados rueda suavemente, con su centro siempre a la misma altura, sobre un camino hecho de trozos de una catenaria invertida, y = r·cosh(x/r) por debajo de la línea del eje, donde r es la distancia del centro de la rueda al punto medio de un lado (la apotema). Cada trozo queda bajo un punto donde un lado de la rueda se apoya de plano.

Aquí r = 25 píxeles, la mitad del lado del cuadrado, así que todos los caminos son la misma catenaria, C = 25, y con n solo cambia la anchura de las jorobas:
    semiancho A = r·asinh(tan(π/n))
    altura H = r·(1/cos(π/n) − 1)
    media longitud de arco S = r·tan(π/n), medio lado
    radio R = r/cos(π/n), del centro a un vértice

El giro de la rueda es exacto: cuando su centro está a una distancia x del punto medio de un trozo, la rueda está girada atan(sinh(x/r)) respecto de la posición en que apoya un lado de plano. Así gira 2π/n en cada joroba y toca el camino en un solo punto. (El cuadrado de la primera página, en cambio, gira un ángulo fijo de π/88 por píxel, y por eso se hunde en el camino hasta %1 píxeles.)

Cuantos más lados, más estrechas y más bajas son las jorobas: n = 4 da %2, la joroba de la primera página; n = 6 da %3; n = 8 da %4; n = 12 da %5.

El triángulo (%6) no puede rodar sobre su camino: mientras rueda, sus vértices cortan las jorobas vecinas hasta unos %7 píxeles de profundidad, y la imagen muestra el corte en rojo.

«Resolver en la página 2» copia la H y la S de esta rueda en la segunda página, donde el método de Newton o la forma cerrada hallan su A y su C.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A triangle cannot roll on its road: its corners cut into the neighbouring bumps (red).</source>
        <translation>Un triángulo no puede rodar sobre su camino: sus vértices cortan las jorobas vecinas (en rojo).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>side</source>
        <translation>lado</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Other wheels</source>
        <translation>Otras ruedas</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Sides</source>
        <translation>Lados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Draw road</source>
        <translation>Dibujar camino</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trace a corner</source>
        <translation>Rastro de un vértice</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as GIF…</source>
        <translation>Guardar animación GIF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solve these on page two</source>
        <translation>Resolver en la página 2</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Speed: %1 x</source>
        <translation>Velocidad: %1 x</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save the roll as GIF</source>
        <translation>Guardar la animación como GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF animations (*.gif)</source>
        <translation>Animaciones GIF (*.gif)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>triangle</source>
        <translation>triángulo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>square</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pentagon</source>
        <translation>pentágono</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hexagon</source>
        <translation>hexágono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>heptagon</source>
        <translation>heptágono</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octagon</source>
        <translation>octógono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nonagon</source>
        <translation>eneágono</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>decagon</source>
        <translation>decágono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hendecagon</source>
        <translation>endecágono</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dodecagon</source>
        <translation>dodecágono</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About the other wheels</source>
        <translation>Sobre las otras ruedas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers of the wheels</source>
        <translation>Medidas de las ruedas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For every wheel from 3 to 12 sides: its side, its corner radius R, and its bump&apos;s H, S, A and C. The current wheel&apos;s row is selected.</source>
        <translation>Para cada rueda de 3 a 12 lados: su lado, su radio R (del centro a un vértice) y la H, S, A y C de su joroba. La fila de la rueda actual está seleccionada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>n = %1</source>
        <translation>n = %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speed of the roll, in times the first page&apos;s speed</source>
        <translation>Velocidad de la rueda, en múltiplos de la velocidad de la primera página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polygon wheel on its road</source>
        <translation>Rueda poligonal sobre su camino</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empty: choosing the number of sides or &quot;Draw road&quot; draws a wheel on its road.</source>
        <translation>Vacía: al elegir el número de lados o con «Dibujar camino» se dibuja una rueda sobre su camino.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The road of the %1 (%2 sides): black ground under a white sky. </source>
        <translation>El camino del %1 (%2 lados): suelo negro bajo un cielo blanco. </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The violet %1 rests on the first bump.</source>
        <translation>El %1 violeta descansa sobre la primera joroba.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 has rolled to the right edge; the track of its centre runs straight along the road.</source>
        <translation>El %1 ha rodado hasta el borde derecho; el rastro de su centro sigue recto a lo largo del camino.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The violet %1 has rolled to bump %2, its centre at one height all the way.</source>
        <translation>El %1 violeta ha rodado hasta la joroba %2, con su centro a la misma altura en todo momento.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> A green line traces the path of one corner.</source>
        <translation> Una línea verde traza la trayectoria de un vértice.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Its corners cut into the neighbouring bumps: the cut is shown in red.</source>
        <translation> Sus vértices cortan las jorobas vecinas: el corte se ve en rojo.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../app/U_Bumpwalk.cpp" line="-41"/>
        <source>Bumpwalk © 2026 The Bumpwalk developers — %1</source>
        <translation>Bumpwalk © 2026 Los desarrolladores de Bumpwalk — %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page tabs</source>
        <translation>Pestañas de las páginas</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opens the project&apos;s home page in your browser.</source>
        <translation>Abre la página de inicio del proyecto en tu navegador.</translation>
    </message>
</context>
</TS>
