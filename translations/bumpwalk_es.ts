<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CatenaryPage</name>
    <message>
        <location filename="../app/U_Bumpwalk.cpp" line="+47"/>
        <source>A square of side L standing on a corner rolls an eighth of a turn up half a bump and the next eighth down its other half, and its centre keeps its height all the way.

The bump&apos;s height H is the distance from the centre to a corner less half a side: √2·L/2 − L/2, which is 10.355 for L = 50. Since the edge rolls without slipping, the whole bump&apos;s arc length is L, and half of it is S = L/2 = 25.

H and S fix a unique catenary. The upright and the inverted curve give the same values (the height is reached at the ends instead of in the middle), so the upright curve y = C·cosh(x/C) − C serves, with its low point at the origin and the arc length S = C·sinh(A/C) over 0..A. The two conditions are
    H = C·(cosh(A/C) − 1)
    S = C·sinh(A/C)
with the half width A and the parameter C unknown.

Find them by trial with the upper button, or by Newton&apos;s method with the second button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Find A and C values that produce the two target values: change the values and click the button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or let the program use Newton&apos;s method: enter initial guesses for A and C and click the button below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A contributor, Zembrik, found an analytical solution:
    a = c·ln((s+h)/(s−h))
    c = (s²−h²)/(2h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No result yet: the three buttons on the right write their results here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Find Catenary parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Target valuess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height (H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1/2  arc length (S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Independent variables (initial guess)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Half width (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source> C parameter (C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Calculate trial H  and S using given A and C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solve using Newton&apos;s method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find A and C directly from target values </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Explanation and results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hint: A and C by trial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint: A and C by Newton&apos;s method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed-form solution for A and C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/catenarypage.cpp" line="+40"/>
        <source>When C=%6.2f and A=%6.2f then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        Height = C*(cosh(A/C)-1) =%6.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        Arc Len = C*sinh(A/C) =%6.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Initial Guesses: A=f%6.2f  C=%6.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial Error: Height error=f%6.2f  Arc Len Error=%6.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>#%2d Height error(f1)=%6.3f  f1&apos;=%6.3f  Arclen error(f2)=%6.3f f2&apos;=%6.3f </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>         nexta=%6.3f, nextc=%6.3f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No solution found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solved in %d iterations: A=%6.3f, C=%6.3f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Final: Height error=f%6.2f  Arc Len Error=%6.2f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>For H=%6.2f and S=%6.2f, C=%6.3f and  A=%6.3f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../core/closedform.cpp" line="+7"/>
        <source>Derivation (thanks to Zembrik)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Given s=c*sinh(a/c) and h=c*cosh(a/c)-c=c(cosh(a/c)-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By definition, sinh(x)=(e^x-e^-x)/2 and cosh(x)=(e^x+e^-x)/2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If we let e^(a/c)=u  {Eq 1}  we have</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sinh(a/c)=(u-1/u)/2 and multiply by (u/u) we get (u^2-1)/(2u)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Similarly cosh(a/c)=(u+1/u)/2=(u^2+1)/(2u)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The system now becomes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s=c*(u^2-1)/(2u) {Eq 2}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>then s/h=[(u^2-1)/(2u)]/[((u^2+1)/(2u)-1)]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplying nominator and denominater of the right hand side by 2u we</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>get s/h = (u^2-1)/(u^2+1-2u) = (u^2-1)/((u-1)^2) = ((u+1)(u-1))/((u-1)^2) = (u+1)/(u-1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>So h(u+1)=s(u-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Having calculated u, with {Eq 2} we can calculate that c=2u*s/(u^2-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also e^(a/c)=u {Eq 1}by definition which implies that a/c=ln(u) so a=c*ln(u).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../packaging/desktoptexts.h" line="+12"/>
        <source>Bumpwalk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Square Wheel Demonstration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See a square wheel roll smoothly over a road of catenary bumps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Faults</name>
    <message>
        <location filename="../core/faults.cpp" line="+36"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GifRoll</name>
    <message>
        <location filename="../gui/gifroll.cpp" line="+52"/>
        <source>Rendering the roll…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <location filename="../gui/messages.cpp" line="+132"/>
        <source>Bumpwalk</source>
        <comment>the program&apos;s name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../gui/picture.cpp" line="+32"/>
        <source>PNG pictures (*.png);;SVG pictures (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+72"/>
        <source>SVG pictures are not available in this build</source>
        <translation>las imágenes SVG no están disponibles en esta versión del programa</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Save picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save picture…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoadsWheelsExamples</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelsexamples.cpp" line="+28"/>
        <source>Square on catenaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Triangle on catenaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hexagon on catenaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ellipse about a focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cosine road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>|sin| road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Straight ramps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n-gon on catenaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ellipse, eccentricity k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Cosine road lowered by d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+57"/>
        <source>Bumpwalk setups (*.bumpwalk)</source>
        <translation>Configuraciones de Bumpwalk (*.bumpwalk)</translation>
    </message>
    <message>
        <location line="+114"/>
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
        <location line="+36"/>
        <source>Parameters of the formulas</source>
        <translation>Parámetros de las fórmulas</translation>
    </message>
    <message>
        <location line="+370"/>
        <source>Open setup</source>
        <translation>Abrir configuración</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save setup</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>its formulas use parameters, which this page cannot show.</source>
        <translation type="vanished">sus fórmulas usan parámetros, que esta página no puede mostrar.</translation>
    </message>
    <message>
        <location line="+268"/>
        <source>The wheel stands with its axle at x = %1, on period %2.</source>
        <translation>La rueda está con su eje en x = %1, en el período %2.</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsTexts</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelstexts.cpp" line="+76"/>
        <source>The road y(x)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel r(t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The period P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>character %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>each function takes one argument, with no comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>decimals are written with a point, as in 2.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unexpected &quot;,&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the number %1 is too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 without its argument in parentheses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write %1: a function&apos;s name cannot name a parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the period is a number, with no variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the road y(x) is a formula in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the wheel r(t) is a formula in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ln is the natural logarithm, log10 the common one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>a parameter&apos;s name has at most %n character(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a %2th parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>at most %1 at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>missing &quot;)&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected operator %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing operator before %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing argument of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing operand before &quot;)&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;)&quot; without a matching &quot;(&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>missing operand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the length of its road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the turn of its wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its smallest radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its highest point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the shift that closes its wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the deepest cut of its wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is too long to read: %2 characters, at most %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is empty: type a number or a formula such as 2*pi.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty: type a formula in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be read: %2 at position %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read: %2 at position %3 (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has no finite value at %2 = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 reaches the axle: y = %2 at x = %3, and the road must stay below y = 0 all along the period.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not positive for every t: r = %2 at t = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no finite value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is zero: a period must be positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is %2: a period must be positive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is too small to compute with: a period must be at least 1e-300.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is too large to compute with: a period must be at most 1e300.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 turns the wheel too far in one period to be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 turns the wheel too little in one period to be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 makes a road too long to be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 makes a road too short to be computed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>No shift d closes the wheel after %n period(s): even raised until it nearly touches the axle, the road turns the wheel by only %1 rad a period, short of the %2 rad that it needs.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The wheel can close only after 1 period or more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be computed: the search for %2 ran out of steps before it settled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One period turns the wheel by %1 rad (%2°).</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The wheel closes after %n period(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wheel does not close: one turn takes %1 periods.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The wheel cuts into the road by up to %1 at x = %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wheel touches the road at one point only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Shift d = %1: the road y(x) − d closes the wheel after %n period(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Road period P = %1 (one turn of the wheel).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RollPage</name>
    <message>
        <location filename="../app/U_Bumpwalk.cpp" line="-193"/>
        <source>Wheels need not be round! A wheel of any shape rolls smoothly if the roadbed under it rises and falls just so, keeping the wheel&apos;s centre at a constant height. For wheels that are regular polygons the road is a series of equal bumps, and each bump is an inverted catenary, the curve of a hanging chain turned upside down. The hard part is finding how wide and how high the bumps must be; the second page, &quot;Find Catenary parameters&quot;, works it out. This sample rolls a square; pentagons, hexagons or octagons work the same way, with narrower and shallower bumps. Use the two buttons below to draw the roadbed and to roll the wheel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Roll a square wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Draw roadbed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll the wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Introduction: wheels need not be round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Square wheel on its road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/U_Bumpwalk.h" line="+34"/>
        <source>Woo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amazing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Math Rules!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hi Pimsy!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How &apos;bout that!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../app/roadbed.cpp" line="+75"/>
        <source>The road of %1 catenary bumps: black ground under a white sky. The violet square wheel rests on the second bump.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The violet square wheel rolls to the right over bump %1 of %2, its centre at one height, drawing a straight black track behind it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The roll has ended at the right edge: the track of the wheel&apos;s centre runs straight along the road, and the exclamation &quot;%1&quot; is shown in the middle of the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empty: &quot;Draw roadbed&quot; draws the road and the wheel, &quot;Roll the wheel&quot; rolls it.</source>
        <translation type="unfinished"></translation>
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
    <name>WheelsPage</name>
    <message>
        <location filename="../pages/wheels/wheelspage.cpp" line="+39"/>
        <source>Roll the wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A = %1, H = %2, S = %3</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A triangle cannot roll on its road: its corners cut into the neighbouring bumps (red).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Other wheels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Trace a corner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save picture…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as GIF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Solve these on page two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+75"/>
        <source>Speed: %1 x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save the roll as GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF animations (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>pentagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hexagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>heptagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>octagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nonagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>decagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hendecagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dodecagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About the other wheels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers of the wheels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For every wheel from 3 to 12 sides: its side, its corner radius R, and its bump&apos;s H, S, A and C. The current wheel&apos;s row is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>n = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speed of the roll, in times the first page&apos;s speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polygon wheel on its road</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empty: choosing the number of sides or &quot;Draw road&quot; draws a wheel on its road.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The road of the %1 (%2 sides): black ground under a white sky. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The violet %1 rests on the first bump.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 has rolled to the right edge; the track of its centre runs straight along the road.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The violet %1 has rolled to bump %2, its centre at one height all the way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source> A green line traces the path of one corner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Its corners cut into the neighbouring bumps: the cut is shown in red.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../app/U_Bumpwalk.cpp" line="-41"/>
        <source>Bumpwalk © 2026 The Bumpwalk developers — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opens the project&apos;s home page in your browser.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
