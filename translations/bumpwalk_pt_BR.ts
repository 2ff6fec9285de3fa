<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Um quadrado de lado L apoiado em um vértice rola um oitavo de volta subindo meia lombada e o oitavo seguinte descendo a outra metade, e o seu centro mantém a mesma altura o tempo todo.

A altura H da lombada é a distância do centro a um vértice menos meio lado: √2·L/2 − L/2, que vale 10,355 para L = 50. Como o lado rola sem deslizar, o comprimento de arco da lombada inteira é L, e a metade dele é S = L/2 = 25.

H e S determinam uma única catenária. A curva voltada para cima e a invertida dão os mesmos valores (a altura é atingida nas extremidades em vez de no meio), então serve a curva voltada para cima y = C·cosh(x/C) − C, com o ponto mais baixo na origem e comprimento de arco S = C·sinh(A/C) de 0 a A. As duas condições são
    H = C·(cosh(A/C) − 1)
    S = C·sinh(A/C)
com a semilargura A e o parâmetro C desconhecidos.

Encontre-os por tentativa com o botão de cima, ou pelo método de Newton com o segundo botão.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Find A and C values that produce the two target values: change the values and click the button below.</source>
        <translation>Encontre valores de A e C que deem os dois valores-alvo: altere os valores e clique no botão abaixo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Or let the program use Newton&apos;s method: enter initial guesses for A and C and click the button below.</source>
        <translation>Ou use o método de Newton: digite estimativas iniciais de A e C e clique no botão abaixo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>A contributor, Zembrik, found an analytical solution:
    a = c·ln((s+h)/(s−h))
    c = (s²−h²)/(2h)</source>
        <translation>Um colaborador, Zembrik, encontrou uma solução analítica:
    a = c·ln((s+h)/(s−h))
    c = (s²−h²)/(2h)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No result yet: the three buttons on the right write their results here.</source>
        <translation>Ainda sem resultado: os três botões à direita escrevem os seus resultados aqui.</translation>
    </message>
    <message>
        <location line="+116"/>
        <source>Find Catenary parameters</source>
        <translation>Achar parâmetros da catenária</translation>
    </message>
    <message>
        <location line="-112"/>
        <source>Target valuess</source>
        <translation>Valores-alvo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Height (H)</source>
        <translation>Altura (H)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1/2  arc length (S)</source>
        <translation>½ comp. arco (S)</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Independent variables (initial guess)</source>
        <translation>Variáveis independentes (estimativa inicial)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Half width (A)</source>
        <translation>Semilarg. (A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> C parameter (C)</source>
        <translation>Parâmetro C (C)</translation>
    </message>
    <message>
        <location line="+148"/>
        <source>Calculate trial H  and S using given A and C</source>
        <translation>Calcular H e S de teste com A e C dados</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Solve using Newton&apos;s method</source>
        <translation>Resolver pelo método de Newton</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Find A and C directly from target values </source>
        <translation>Achar A e C diretamente dos valores-alvo</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Explanation and results</source>
        <translation>Explicação e resultados</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hint: A and C by trial</source>
        <translation>Dica: A e C por tentativa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hint: A and C by Newton&apos;s method</source>
        <translation>Dica: A e C pelo método de Newton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Closed-form solution for A and C</source>
        <translation>Solução em forma fechada para A e C</translation>
    </message>
    <message>
        <location filename="../app/catenarypage.cpp" line="+40"/>
        <source>When C=%6.2f and A=%6.2f then</source>
        <translation>Quando C=%6.2f e A=%6.2f, então</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        Height = C*(cosh(A/C)-1) =%6.2f</source>
        <translation>        Altura = C*(cosh(A/C)-1) =%6.2f</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>        Arc Len = C*sinh(A/C) =%6.2f</source>
        <translation>        Comp. de arco = C*sinh(A/C) =%6.2f</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Initial Guesses: A=f%6.2f  C=%6.2f</source>
        <translation>Estimativas iniciais: A=%6.2f  C=%6.2f</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Initial Error: Height error=f%6.2f  Arc Len Error=%6.2f</source>
        <translation>Erro inicial: erro da altura=%6.2f  erro do comp. de arco=%6.2f</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>#%2d Height error(f1)=%6.3f  f1&apos;=%6.3f  Arclen error(f2)=%6.3f f2&apos;=%6.3f </source>
        <translation>#%2d Erro da altura(f1)=%6.3f  f1&apos;=%6.3f  Erro do comp. de arco(f2)=%6.3f f2&apos;=%6.3f </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>         nexta=%6.3f, nextc=%6.3f</source>
        <translation>         novo a=%6.3f, novo c=%6.3f</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No solution found</source>
        <translation>Nenhuma solução encontrada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Solved in %d iterations: A=%6.3f, C=%6.3f</source>
        <translation>Resolvido em %d iterações: A=%6.3f, C=%6.3f</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Final: Height error=f%6.2f  Arc Len Error=%6.2f</source>
        <translation>Final: erro da altura=%6.2f  erro do comp. de arco=%6.2f</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>For H=%6.2f and S=%6.2f, C=%6.3f and  A=%6.3f</source>
        <translation>Para H=%6.2f e S=%6.2f, C=%6.3f e  A=%6.3f</translation>
    </message>
    <message>
        <location filename="../core/closedform.cpp" line="+7"/>
        <source>Derivation (thanks to Zembrik)</source>
        <translation>Dedução (graças a Zembrik)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Given s=c*sinh(a/c) and h=c*cosh(a/c)-c=c(cosh(a/c)-1)</source>
        <translation>Dados s=c*sinh(a/c) e h=c*cosh(a/c)-c=c(cosh(a/c)-1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By definition, sinh(x)=(e^x-e^-x)/2 and cosh(x)=(e^x+e^-x)/2</source>
        <translation>Por definição, sinh(x)=(e^x-e^-x)/2 e cosh(x)=(e^x+e^-x)/2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If we let e^(a/c)=u  {Eq 1}  we have</source>
        <translation>Se fizermos e^(a/c)=u  {Eq 1}  temos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sinh(a/c)=(u-1/u)/2 and multiply by (u/u) we get (u^2-1)/(2u)</source>
        <translation>sinh(a/c)=(u-1/u)/2 e, multiplicando por (u/u), obtemos (u^2-1)/(2u)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Similarly cosh(a/c)=(u+1/u)/2=(u^2+1)/(2u)</source>
        <translation>Da mesma forma, cosh(a/c)=(u+1/u)/2=(u^2+1)/(2u)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The system now becomes:</source>
        <translation>O sistema fica assim:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s=c*(u^2-1)/(2u) {Eq 2}</source>
        <translation>s=c*(u^2-1)/(2u) {Eq 2}</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>then s/h=[(u^2-1)/(2u)]/[((u^2+1)/(2u)-1)]</source>
        <translation>então s/h=[(u^2-1)/(2u)]/[((u^2+1)/(2u)-1)]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multiplying nominator and denominater of the right hand side by 2u we</source>
        <translation>Multiplicando o numerador e o denominador do lado direito por 2u,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>get s/h = (u^2-1)/(u^2+1-2u) = (u^2-1)/((u-1)^2) = ((u+1)(u-1))/((u-1)^2) = (u+1)/(u-1).</source>
        <translation>obtemos s/h = (u^2-1)/(u^2+1-2u) = (u^2-1)/((u-1)^2) = ((u+1)(u-1))/((u-1)^2) = (u+1)/(u-1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>So h(u+1)=s(u-1)</source>
        <translation>Logo h(u+1)=s(u-1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Having calculated u, with {Eq 2} we can calculate that c=2u*s/(u^2-1)</source>
        <translation>Com u calculado, a {Eq 2} dá c=2u*s/(u^2-1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Also e^(a/c)=u {Eq 1}by definition which implies that a/c=ln(u) so a=c*ln(u).</source>
        <translation>Além disso, e^(a/c)=u {Eq 1} por definição, o que implica a/c=ln(u), logo a=c*ln(u).</translation>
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
        <translation>Demonstração da roda quadrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>See a square wheel roll smoothly over a road of catenary bumps</source>
        <translation>Veja uma roda quadrada rolar suavemente sobre uma estrada de lombadas em catenária</translation>
    </message>
</context>
<context>
    <name>Faults</name>
    <message>
        <location filename="../core/faults.cpp" line="+36"/>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; não é um número válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating point division by zero</source>
        <translation>Divisão por zero em ponto flutuante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Invalid floating point operation</source>
        <translation>Operação de ponto flutuante inválida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Floating point overflow</source>
        <translation>Estouro de ponto flutuante</translation>
    </message>
</context>
<context>
    <name>GifRoll</name>
    <message>
        <location filename="../gui/gifroll.cpp" line="+52"/>
        <source>Rendering the roll…</source>
        <translation>Gerando a animação…</translation>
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
        <translation>Erro inesperado</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <location filename="../pages/roadswheels/parameters.cpp" line="+52"/>
        <source>from %1 to %2, continuous</source>
        <translation>de %1 a %2, contínuo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>from %1 to %2 in steps of %3</source>
        <translation>de %1 a %2 em passos de %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>; it stays %1.</source>
        <translation>; continua valendo %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot take a number that large</source>
        <translation>%1 não aceita um número tão grande</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 = %2 lies outside its range %3</source>
        <translation>%1 = %2 está fora do seu intervalo, %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>; its range stays %1.</source>
        <translation>; o seu intervalo continua %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>from %1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The range of %1 cannot hold a number that large</source>
        <translation>O intervalo de %1 não aceita um número tão grande</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From must be below To, and %1 cannot run %2</source>
        <translation>&quot;De&quot; deve ser menor que &quot;Até&quot;, e %1 não pode ir %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The range of %1 %2 is too wide</source>
        <translation>O intervalo de %1, %2, é amplo demais</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The step of %1 cannot be negative (a step of 0 moves it continuously)</source>
        <translation>O passo de %1 não pode ser negativo (com passo 0, ele varia continuamente)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The step %1 of %2 is larger than its range %3</source>
        <translation>O passo %1 de %2 é maior que o seu intervalo, %3</translation>
    </message>
</context>
<context>
    <name>ParameterRow</name>
    <message>
        <location filename="../pages/roadswheels/parameterrow.cpp" line="+92"/>
        <source>Sweep %1 back and forth between From and To</source>
        <translation>Variar %1 em vaivém entre De e Até</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is empty</source>
        <translation>%1 está em branco</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 &quot;%2&quot; is not a number</source>
        <translation>%1 &quot;%2&quot; não é um número</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Parameter %1</source>
        <translation>Parâmetro %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value of %1</source>
        <translation>Valor de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From, the lowest value of %1</source>
        <translation>De, o menor valor de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To, the highest value of %1</source>
        <translation>Até, o maior valor de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step of %1, 0 for continuous</source>
        <translation>Passo de %1, 0 para contínuo</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Step</source>
        <translation>Passo</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>; %1 stays %2.</source>
        <translation>; %1 continua valendo %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The value of %1</source>
        <translation>O valor de %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>; the range of %1 stays %2.</source>
        <translation>; o intervalo de %1 continua %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From of %1</source>
        <translation>O início do intervalo de %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>To of %1</source>
        <translation>O fim do intervalo de %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The step of %1</source>
        <translation>O passo de %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Stop the sweep of %1</source>
        <translation>Parar a variação de %1</translation>
    </message>
</context>
<context>
    <name>ParameterSet</name>
    <message>
        <location filename="../pages/roadswheels/parameters.cpp" line="+69"/>
        <source>&quot;%1&quot; would be a %2th parameter: the road, the period and the wheel use at most %3 names together.</source>
        <translation>&quot;%1&quot; seria o %2º parâmetro: a estrada, o período e a roda usam no máximo %3 nomes juntos.</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <location filename="../gui/picture.cpp" line="+32"/>
        <source>PNG pictures (*.png);;SVG pictures (*.svg)</source>
        <translation>Imagens PNG (*.png);;Imagens SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>PNG pictures (*.png)</source>
        <translation>Imagens PNG (*.png)</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>SVG pictures are not available in this build</source>
        <translation>as imagens SVG não estão disponíveis nesta versão do programa</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>Save picture</source>
        <translation>Salvar imagem</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Copy picture</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save picture…</source>
        <translation>Salvar imagem…</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsExamples</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelsexamples.cpp" line="+28"/>
        <source>Square on catenaries</source>
        <translation>Quadrado em catenárias</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Triangle on catenaries</source>
        <translation>Triângulo em catenárias</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Hexagon on catenaries</source>
        <translation>Hexágono em catenárias</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ellipse about a focus</source>
        <translation>Elipse em torno de um foco</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cosine road</source>
        <translation>Estrada em cosseno</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>|sin| road</source>
        <translation>Estrada |sin|</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Straight ramps</source>
        <translation>Rampas retas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n-gon on catenaries</source>
        <translation>Polígono regular em catenárias</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cosine road lowered by d</source>
        <translation>Estrada em cosseno menos d</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ellipse, eccentricity k</source>
        <translation>Elipse, excentricidade k</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsPage</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelspage.cpp" line="+45"/>
        <source>Roll</source>
        <translation>Rolar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roll the wheel along its road</source>
        <translation>Rolar a roda pela sua estrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop the roll</source>
        <translation>Parar a roda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your own road or wheel</source>
        <translation>Sua própria estrada ou roda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 to 12</source>
        <translation>1 a 12</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>only 1 to 12</source>
        <translation>só de 1 a 12</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Bumpwalk setups (*.bumpwalk)</source>
        <translation>Configurações do Bumpwalk (*.bumpwalk)</translation>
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
        <translation>Uma roda não precisa ser redonda para rolar com o eixo sempre à mesma altura. Toda estrada que fica abaixo do eixo tem exatamente uma roda que rola sobre ela sem deslizar, e toda roda tem exatamente uma estrada. O eixo se move ao longo da reta y = 0.

Da estrada à roda. Digite a estrada y(x) como um período, de x = −P/2 a P/2; a imagem a repete. Onde a roda toca a estrada, o raio da roda é a profundidade da estrada, r = −y. Enquanto o eixo avança dx, a roda rola essa mesma distância ao longo da sua borda e, assim, gira dx/r. Somando esses giros a partir de x = 0, obtém-se o ângulo t(x) = ∫ dx/(−y), e a roda é a curva de raio −y(x) no ângulo t(x), medido a partir da vertical para baixo.

Da roda à estrada. Digite a roda r(t) como o seu raio no ângulo t, medido a partir da vertical para baixo. Enquanto ela gira dt, o eixo avança dx = r·dt; logo x(t) = ∫ r dt, e ali a estrada fica r(t) abaixo do eixo: y = −r(t). Uma volta da roda é um período da estrada, P = x(2π).

Fechamento. Um período gira a roda em t(P). A borda da roda se fecha após N períodos quando t(P) = 2π/N; caso contrário, a estrada não forma uma roda fechada. Uma estrada mais baixa gira menos a roda: &quot;Fechar a roda&quot; calcula quanto, d, é preciso baixar a estrada para que a roda se feche após N períodos, e escreve a estrada rebaixada no seu campo.

Colisão. Uma roda que rola deve tocar a estrada apenas onde se apoia nela. Se outra parte da roda ficar abaixo da estrada, a roda colide com ela: os resultados dão o corte mais fundo e onde o eixo está nesse momento, e a animação mostra o corte em vermelho. O quadrado nas suas catenárias toca a estrada em um único ponto; o triângulo nas suas próprias catenárias corta 2.380 de profundidade.

As fórmulas são em x (estrada) ou t (roda), com + − * / ^, parênteses, sin cos tan asin acos atan sinh cosh tanh asinh acosh atanh exp ln log10 sqrt abs e as constantes pi e e. Os decimais se escrevem com ponto, como em 2.5, tanto nos campos quanto nos resultados, qualquer que seja o idioma do sistema: um número copiado dos resultados pode ser lido em um campo.

Enter em um campo aciona o botão da sua linha. Um cálculo demorado avisa que está trabalhando; Esc o interrompe.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>The road y(x) = %1 of period P = %2</source>
        <translation>A estrada y(x) = %1 de período P = %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The road of the wheel r(t) = %1</source>
        <translation>A estrada da roda r(t) = %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Roads and wheels</source>
        <translation>Estradas e rodas</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Examples</source>
        <translation>&amp;Exemplos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Examples: a road or a wheel to start from</source>
        <translation>Exemplos: uma estrada ou uma roda para começar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Examples to choose from</source>
        <translation>Exemplos para escolher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open…</source>
        <translation>Abrir…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open a setup file</source>
        <translation>Abrir um arquivo de configuração</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save…</source>
        <translation>Salvar…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save the setup to a file</source>
        <translation>Salvar a configuração em um arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Road y(x) =</source>
        <translation>Estrada &amp;y(x) =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Road y(x), one period as a formula in x</source>
        <translation>Estrada y(x), um período como fórmula em x</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Period P =</source>
        <translation>&amp;Período P =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Period P of the road, a number or a formula</source>
        <translation>Período P da estrada, um número ou uma fórmula</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make the wheel</source>
        <translation>Criar a roda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the wheel of the road</source>
        <translation>Criar a roda da estrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wheel r(t) =</source>
        <translation>&amp;Roda r(t) =</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Wheel r(t), its radius as a formula in t</source>
        <translation>Roda r(t), o seu raio como fórmula em t</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make the road</source>
        <translation>Criar a estrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the road of the wheel</source>
        <translation>Criar a estrada da roda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close after &amp;N periods</source>
        <translation>Fechar após &amp;N períodos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Close after N periods, 1 to 12</source>
        <translation>Fechar após N períodos, de 1 a 12</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Make it close</source>
        <translation>Fechar a roda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Make it close: lower the road so that the wheel closes after N periods</source>
        <translation>Fechar a roda: baixar a estrada para que a roda se feche após N períodos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Parameters of the formulas</source>
        <translation>Parâmetros das fórmulas</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Explanation</source>
        <translation>Explicação</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Save picture…</source>
        <translation>Salvar imagem…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as GIF…</source>
        <translation>Salvar animação GIF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the picture as PNG or SVG</source>
        <translation>Salvar a imagem como PNG ou SVG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as an animated GIF</source>
        <translation>Salvar a animação como GIF animado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Picture of the road and its wheel</source>
        <translation>Imagem da estrada e da sua roda</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>This wheel is too large or too small against its road&apos;s period to be drawn.</source>
        <translation>Esta roda é grande ou pequena demais em relação ao período da sua estrada para ser desenhada.</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Refused: %1 periods, only 1 to 12</source>
        <translation>Recusado: %1 períodos, só de 1 a 12</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Open setup</source>
        <translation>Abrir configuração</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Save setup</source>
        <translation>Salvar configuração</translation>
    </message>
    <message>
        <location line="+260"/>
        <source>%1 over about %2 periods, black ground under white sky, the axle&apos;s level line in grey, and the road&apos;s wheel in violet with its contact point in green. </source>
        <translation>%1 ao longo de cerca de %2 períodos, chão preto sob céu branco, a linha de nível do eixo em cinza e a roda da estrada em violeta com seu ponto de contato em verde. </translation>
    </message>
    <message>
        <location line="+19"/>
        <source> Red marks where the wheel cut into the road.</source>
        <translation> Em vermelho, onde a roda corta a estrada.</translation>
    </message>
    <message>
        <source>its formulas use parameters, which this page cannot show.</source>
        <translation type="vanished">suas fórmulas usam parâmetros, que esta página não pode mostrar.</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The wheel is rolling to the right, on period %1.</source>
        <translation>A roda está rolando para a direita, no período %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel rests with its axle at x = 0.</source>
        <translation>A roda repousa com o eixo em x = 0.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel stands where its roll ended.</source>
        <translation>A roda está parada onde terminou de rolar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel stands with its axle at x = %1, on period %2.</source>
        <translation>A roda está parada com o eixo em x = %1, no período %2.</translation>
    </message>
    <message>
        <location filename="../pages/roadswheels/roadswheelsfiles.cpp" line="+30"/>
        <source>Save the roll as GIF</source>
        <translation>Salvar a animação em GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF animations (*.gif)</source>
        <translation>Animações GIF (*.gif)</translation>
    </message>
</context>
<context>
    <name>RoadsWheelsTexts</name>
    <message>
        <location filename="../pages/roadswheels/roadswheelstexts.cpp" line="+76"/>
        <source>The road y(x)</source>
        <translation>A estrada y(x)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The wheel r(t)</source>
        <translation>A roda r(t)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The period P</source>
        <translation>O período P</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>character %1</source>
        <translation>caractere %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>each function takes one argument, with no comma</source>
        <translation>cada função recebe um só argumento, sem vírgula</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>decimals are written with a point, as in 2.5</source>
        <translation>os decimais se escrevem com ponto, como em 2.5</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>unexpected &quot;,&quot;</source>
        <translation>&quot;,&quot; inesperado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unexpected %1</source>
        <translation>%1 inesperado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the number %1 is too large</source>
        <translation>o número %1 é grande demais</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a number</source>
        <translation>%1 não é um número</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 without its argument in parentheses</source>
        <translation>%1 sem o argumento entre parênteses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write %1: a function&apos;s name cannot name a parameter</source>
        <translation>escreva %1: o nome de uma função não pode ser nome de parâmetro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>write %1</source>
        <translation>escreva %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the period is a number, with no variable</source>
        <translation>o período é um número, sem variável</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the road y(x) is a formula in %1</source>
        <translation>a estrada y(x) é uma fórmula em %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the wheel r(t) is a formula in %1</source>
        <translation>a roda r(t) é uma fórmula em %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ln is the natural logarithm, log10 the common one</source>
        <translation>ln é o logaritmo natural, log10 o decimal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>write pi</source>
        <translation>escreva pi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>unknown name %1</source>
        <translation>nome desconhecido %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a name is too long</source>
        <translation>um nome é longo demais</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>a parameter&apos;s name has at most %n character(s)</source>
        <translation>
            <numerusform>o nome de um parâmetro tem no máximo %n caractere</numerusform>
            <numerusform>o nome de um parâmetro tem no máximo %n caracteres</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a %2th parameter</source>
        <translation>%1 seria o %2º parâmetro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>at most %1 at once</source>
        <translation>no máximo %1 de uma vez</translation>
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
        <translation>falta um operador antes de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing argument of %1</source>
        <translation>falta o argumento de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing operand before &quot;)&quot;</source>
        <translation>falta um operando antes de &quot;)&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;)&quot; without a matching &quot;(&quot;</source>
        <translation>&quot;)&quot; sem o &quot;(&quot; correspondente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>missing operand</source>
        <translation>falta um operando</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the length of its road</source>
        <translation>comprimento da sua estrada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the turn of its wheel</source>
        <translation>giro da sua roda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its smallest radius</source>
        <translation>seu menor raio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its highest point</source>
        <translation>seu ponto mais alto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the shift that closes its wheel</source>
        <translation>deslocamento que fecha a sua roda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the deepest cut of its wheel</source>
        <translation>corte mais fundo da sua roda</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 is too long to read: %2 characters, at most %3.</source>
        <translation>%1 tem %2 caracteres, mais do que os %3 que podem ser lidos.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 is empty: type a number or a formula such as 2*pi.</source>
        <translation>%1 está em branco: digite um número ou uma fórmula como 2*pi.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is empty: type a formula in %2.</source>
        <translation>%1 está em branco: digite uma fórmula em %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be read: %2 at position %3.</source>
        <translation>%1 contém um erro: %2 na posição %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cannot be read: %2 at position %3 (%4).</source>
        <translation>%1 contém um erro: %2 na posição %3 (%4).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 has no finite value at %2 = %3.</source>
        <translation>%1 não tem valor finito em %2 = %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 reaches the axle: y = %2 at x = %3, and the road must stay below y = 0 all along the period.</source>
        <translation>%1 alcança o eixo: y = %2 em x = %3, e a estrada deve ficar abaixo de y = 0 ao longo de todo o período.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not positive for every t: r = %2 at t = %3.</source>
        <translation>%1 não tem valor positivo para todo t: r = %2 em t = %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 has no finite value.</source>
        <translation>%1 não tem valor finito.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is zero: a period must be positive.</source>
        <translation>%1 vale zero: um período deve ser positivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is %2: a period must be positive.</source>
        <translation>%1 vale %2: um período deve ser positivo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is too small to compute with: a period must be at least 1e-300.</source>
        <translation>%1 tem valor pequeno demais para os cálculos: um período deve ser no mínimo 1e-300.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is too large to compute with: a period must be at most 1e300.</source>
        <translation>%1 tem valor grande demais para os cálculos: um período deve ser no máximo 1e300.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 turns the wheel too far in one period to be computed.</source>
        <translation>%1 gira a roda demais em um período: não é possível calcular.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 turns the wheel too little in one period to be computed.</source>
        <translation>%1 gira a roda pouco demais em um período: não é possível calcular.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 makes a road too long to be computed.</source>
        <translation>%1 gera uma estrada longa demais: não é possível calcular.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 makes a road too short to be computed.</source>
        <translation>%1 gera uma estrada curta demais: não é possível calcular.</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>No shift d closes the wheel after %n period(s): even raised until it nearly touches the axle, the road turns the wheel by only %1 rad a period, short of the %2 rad that it needs.</source>
        <translation>
            <numerusform>Nenhum deslocamento d fecha a roda após %n período: mesmo elevada até quase tocar o eixo, a estrada gira a roda apenas %1 rad por período, menos que os %2 rad de que ela precisa.</numerusform>
            <numerusform>Nenhum deslocamento d fecha a roda após %n períodos: mesmo elevada até quase tocar o eixo, a estrada gira a roda apenas %1 rad por período, menos que os %2 rad de que ela precisa.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The wheel can close only after 1 period or more.</source>
        <translation>A roda só pode se fechar após 1 período ou mais.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 cannot be computed: the search for %2 ran out of steps before it settled.</source>
        <translation>%1 fica sem resultado: a busca pelo %2 esgotou os passos antes de convergir.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One period turns the wheel by %1 rad (%2°).</source>
        <translation>Um período gira a roda em %1 rad (%2°).</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>The wheel closes after %n period(s).</source>
        <translation>
            <numerusform>A roda se fecha após %n período.</numerusform>
            <numerusform>A roda se fecha após %n períodos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wheel does not close: one turn takes %1 periods.</source>
        <translation>A roda não se fecha: uma volta leva %1 períodos.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The wheel cuts into the road by up to %1 at x = %2.</source>
        <translation>A roda corta a estrada até uma profundidade de %1, em x = %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The wheel touches the road at one point only.</source>
        <translation>A roda toca a estrada em um único ponto.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>Shift d = %1: the road y(x) − d closes the wheel after %n period(s).</source>
        <translation>
            <numerusform>Deslocamento d = %1: a estrada y(x) − d fecha a roda após %n período.</numerusform>
            <numerusform>Deslocamento d = %1: a estrada y(x) − d fecha a roda após %n períodos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Road period P = %1 (one turn of the wheel).</source>
        <translation>Período da estrada P = %1 (uma volta da roda).</translation>
    </message>
</context>
<context>
    <name>RollPage</name>
    <message>
        <location filename="../app/U_Bumpwalk.cpp" line="-273"/>
        <source>Wheels need not be round! A wheel of any shape rolls smoothly if the roadbed under it rises and falls just so, keeping the wheel&apos;s centre at a constant height. For wheels that are regular polygons the road is a series of equal bumps, and each bump is an inverted catenary, the curve of a hanging chain turned upside down. The hard part is finding how wide and how high the bumps must be; the second page, &quot;Find Catenary parameters&quot;, works it out. This sample rolls a square; pentagons, hexagons or octagons work the same way, with narrower and shallower bumps. Use the two buttons below to draw the roadbed and to roll the wheel.</source>
        <translation>Rodas não precisam ser redondas! Uma roda de qualquer formato rola suavemente se a estrada sob ela sobe e desce na medida certa, mantendo o centro da roda sempre à mesma altura. Para rodas que são polígonos regulares, a estrada é uma série de lombadas iguais, e cada lombada é uma catenária invertida, a curva de uma corrente pendurada virada de cabeça para baixo. O difícil é descobrir a largura e a altura que as lombadas devem ter; a segunda página, &quot;Achar parâmetros da catenária&quot;, faz essa conta. Este exemplo faz rolar um quadrado; pentágonos, hexágonos ou octógonos funcionam da mesma forma, com lombadas mais estreitas e mais baixas. Use os dois botões abaixo para desenhar a estrada e fazer a roda rolar.</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Roll a square wheel</source>
        <translation>Rolar uma roda quadrada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Draw roadbed</source>
        <translation>Traçar estrada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Roll the wheel</source>
        <translation>Rolar a roda</translation>
    </message>
    <message>
        <location line="+95"/>
        <source>Introduction: wheels need not be round</source>
        <translation>Introdução: rodas não precisam ser redondas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Square wheel on its road</source>
        <translation>Roda quadrada em sua estrada</translation>
    </message>
    <message>
        <location filename="../app/U_Bumpwalk.h" line="+34"/>
        <source>Woo!</source>
        <translation>Uhu!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Amazing!</source>
        <translation>Incrível!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Math Rules!</source>
        <translation>Viva a matemática!</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hi Pimsy!</source>
        <translation>Oi, Pimsy!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How &apos;bout that!</source>
        <translation>Olha só!</translation>
    </message>
    <message>
        <location filename="../app/roadbed.cpp" line="+75"/>
        <source>The road of %1 catenary bumps: black ground under a white sky. The violet square wheel rests on the second bump.</source>
        <translation>A estrada de %1 lombadas em catenária: chão preto sob um céu branco. A roda quadrada violeta está apoiada na segunda lombada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The violet square wheel rolls to the right over bump %1 of %2, its centre at one height, drawing a straight black track behind it.</source>
        <translation>A roda quadrada violeta rola para a direita sobre a lombada %1 de %2, com o centro sempre à mesma altura, deixando atrás de si um rastro preto reto.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The roll has ended at the right edge: the track of the wheel&apos;s centre runs straight along the road, and the exclamation &quot;%1&quot; is shown in the middle of the picture.</source>
        <translation>A roda terminou de rolar na borda direita: o rastro do centro da roda segue reto ao longo da estrada, e a exclamação &quot;%1&quot; aparece no meio da imagem.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empty: &quot;Draw roadbed&quot; draws the road and the wheel, &quot;Roll the wheel&quot; rolls it.</source>
        <translation>Vazia: &quot;Traçar estrada&quot; desenha a estrada e a roda, &quot;Rolar a roda&quot; faz a roda rolar.</translation>
    </message>
</context>
<context>
    <name>SaveFile</name>
    <message>
        <location filename="../gui/savefile.cpp" line="+13"/>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk is full or cannot be written</source>
        <translation>o disco está cheio ou não aceita gravação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file there cannot be replaced</source>
        <translation>o arquivo existente não pode ser substituído</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a folder has that name</source>
        <translation>já existe uma pasta com esse nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is no permission to write there</source>
        <translation>não há permissão para gravar ali</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot save %1: %2</source>
        <translation>Não é possível salvar %1: %2</translation>
    </message>
</context>
<context>
    <name>SetupFiles</name>
    <message>
        <location filename="../pages/roadswheels/setupio.cpp" line="+11"/>
        <source>Cannot open %1: %2</source>
        <translation>Não é possível abrir %1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>there is no such file.</source>
        <translation>o arquivo não existe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it is a folder.</source>
        <translation>é uma pasta.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>there is no permission to read it.</source>
        <translation>não há permissão para lê-lo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it cannot be read from the disk.</source>
        <translation>não é possível lê-lo do disco.</translation>
    </message>
    <message>
        <location filename="../pages/roadswheels/setupfile.cpp" line="+58"/>
        <source>it is not a Bumpwalk setup: it is not JSON text at line %1, column %2.</source>
        <translation>não é uma configuração do Bumpwalk: não é texto JSON na linha %1, coluna %2.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>it holds the key &quot;%1&quot; twice in one object.</source>
        <translation>contém a chave &quot;%1&quot; duas vezes no mesmo objeto.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>it is larger than 1 MiB, far larger than a setup.</source>
        <translation>tem mais de 1 MiB, muito mais que uma configuração.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it starts with a byte order mark, which a setup has not.</source>
        <translation>começa com uma marca de ordem de bytes (BOM), que uma configuração não tem.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is not a Bumpwalk setup: its JSON text ends too early.</source>
        <translation>não é uma configuração do Bumpwalk: o texto JSON termina cedo demais.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it holds a number too large for a double.</source>
        <translation>contém um número grande demais para um número de ponto flutuante (double).</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>its &quot;%1&quot; is missing.</source>
        <translation>falta o campo &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is missing.</source>
        <translation>falta o campo &quot;%2&quot; do parâmetro %1.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its &quot;%1&quot; is not a text.</source>
        <translation>o campo &quot;%1&quot; não é um texto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is not a text.</source>
        <translation>o campo &quot;%2&quot; do parâmetro %1 não é um texto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its &quot;%1&quot; is not a whole number.</source>
        <translation>o campo &quot;%1&quot; não é um número inteiro.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is not a number.</source>
        <translation>o campo &quot;%2&quot; do parâmetro %1 não é um número.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter %1&apos;s &quot;%2&quot; is larger than %3 in size.</source>
        <translation>o campo &quot;%2&quot; do parâmetro %1 é maior que %3 em valor absoluto.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>its key &quot;%1&quot; is not one of a setup.</source>
        <translation>a chave &quot;%1&quot; não faz parte de uma configuração.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its parameter %1&apos;s key &quot;%2&quot; is not one of a setup.</source>
        <translation>a chave &quot;%2&quot; do parâmetro %1 não faz parte de uma configuração.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is not a name: letters, digits and &quot;_&quot;, not starting with a digit.</source>
        <translation>o nome &quot;%2&quot; do parâmetro %1 não é um nome válido: letras, algarismos e &quot;_&quot;, sem começar por algarismo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is longer than %3 characters.</source>
        <translation>o nome &quot;%2&quot; do parâmetro %1 tem mais de %3 caracteres.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is a function.</source>
        <translation>o nome &quot;%2&quot; do parâmetro %1 é o de uma função.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is a constant.</source>
        <translation>o nome &quot;%2&quot; do parâmetro %1 é o de uma constante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is the road&apos;s variable.</source>
        <translation>o nome &quot;%2&quot; do parâmetro %1 é a variável da estrada.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter %1&apos;s name &quot;%2&quot; is the wheel&apos;s variable.</source>
        <translation>o nome &quot;%2&quot; do parâmetro %1 é a variável da roda.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its parameter %1 is not an object.</source>
        <translation>o parâmetro %1 não é um objeto.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>its parameter &quot;%1&quot; has From %2 above To %3.</source>
        <translation>o parâmetro &quot;%1&quot; tem De (%2) maior que Até (%3).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its parameter &quot;%1&quot; has From and To both %2: its slider has no range to move in.</source>
        <translation>o parâmetro &quot;%1&quot; tem De e Até iguais a %2: o seu controle deslizante não tem intervalo para se mover.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its parameter &quot;%1&quot; has a step of %2, below 0.</source>
        <translation>o parâmetro &quot;%1&quot; tem passo %2, menor que 0.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter &quot;%1&quot; has a step of %2, larger than its range of %3.</source>
        <translation>o parâmetro &quot;%1&quot; tem passo %2, maior que o seu intervalo de %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its parameter &quot;%1&quot; has the value %2, outside its range from %3 to %4.</source>
        <translation>o parâmetro &quot;%1&quot; tem o valor %2, fora do seu intervalo de %3 a %4.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>it is not a Bumpwalk setup.</source>
        <translation>não é uma configuração do Bumpwalk.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it is a setup of version %1, made by a newer Bumpwalk: this one reads version %2.</source>
        <translation>é uma configuração da versão %1, criada por um Bumpwalk mais novo: este lê a versão %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its version %1 is no version of the format.</source>
        <translation>a versão %1 não é uma versão do formato.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its &quot;periods&quot; (N) is %1, not from %2 to %3.</source>
        <translation>o campo &quot;periods&quot; (N) vale %1, que não está entre %2 e %3.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>its &quot;made&quot; is &quot;%1&quot;, neither &quot;wheel&quot; nor &quot;road&quot;.</source>
        <translation>o campo &quot;made&quot; é &quot;%1&quot;, nem &quot;wheel&quot; nem &quot;road&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>its &quot;parameters&quot; is not a list.</source>
        <translation>o campo &quot;parameters&quot; não é uma lista.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has %1 parameters, at most %2.</source>
        <translation>tem %1 parâmetros, no máximo %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its parameter &quot;%1&quot; is there twice.</source>
        <translation>o parâmetro &quot;%1&quot; aparece duas vezes.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>its &quot;example&quot; &quot;%1&quot; is not one of the examples.</source>
        <translation>o campo &quot;example&quot; é &quot;%1&quot;, que não é nenhum dos exemplos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>its parameter &quot;%1&quot; is used by none of the formulas.</source>
        <translation>o parâmetro &quot;%1&quot; não é usado por nenhuma das fórmulas.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>a text of the setup is not UTF-8.</source>
        <translation>um texto da configuração não está em UTF-8.</translation>
    </message>
</context>
<context>
    <name>WheelsPage</name>
    <message>
        <location filename="../pages/wheels/wheelspage.cpp" line="+41"/>
        <source>Roll the wheel</source>
        <translation>Rolar a roda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Uma roda que é um polígono regular de n lados rola suavemente, com o centro sempre à mesma altura, sobre uma estrada feita de pedaços de uma catenária invertida, y = r·cosh(x/r) abaixo da linha do eixo, onde r é a distância do centro da roda ao meio de um lado. Cada pedaço fica sob uma posição em que um lado da roda está na horizontal.

Aqui r = 25 pixels, metade do lado do quadrado, de modo que toda estrada é a mesma catenária, C = 25, e só a largura das lombadas muda com n:
    semilargura A = r·asinh(tan(π/n))
    altura H = r·(1/cos(π/n) − 1)
    metade do comprimento de arco S = r·tan(π/n), meio lado
    raio até o vértice R = r/cos(π/n)

A roda rola de forma exata: quando o seu centro está a uma distância x do meio de um pedaço, ela está girada de atan(sinh(x/r)) em relação à posição com o lado na horizontal. Assim, ela gira 2π/n sobre cada lombada e toca a estrada em um único ponto. (O quadrado da primeira página gira um valor fixo de π/88 por pixel e, por isso, afunda na estrada até %1 pixels.)

Quanto mais lados, mais estreitas e mais baixas as lombadas: n = 4 dá %2, a lombada da primeira página; n = 6 dá %3; n = 8 dá %4; n = 12 dá %5.

O triângulo (%6) não consegue rolar na sua estrada: enquanto ele rola, os seus vértices cortam as lombadas vizinhas até cerca de %7 pixels de profundidade, e a imagem mostra o corte em vermelho.

&quot;Resolver na página dois&quot; copia o H e o S desta roda para a segunda página, onde o método de Newton ou a forma fechada encontra o seu A e o seu C.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A triangle cannot roll on its road: its corners cut into the neighbouring bumps (red).</source>
        <translation>Um triângulo não consegue rolar na sua estrada: os seus vértices cortam as lombadas vizinhas (em vermelho).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>side</source>
        <translation>lado</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Other wheels</source>
        <translation>Outras rodas</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Sides</source>
        <translation>Lados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Draw road</source>
        <translation>Desenhar estrada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Trace a corner</source>
        <translation>Seguir um vértice</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save picture…</source>
        <translation>Salvar imagem…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the roll as GIF…</source>
        <translation>Salvar animação GIF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Solve these on page two</source>
        <translation>Resolver na página dois</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Speed: %1 x</source>
        <translation>Velocidade: %1 x</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Save the roll as GIF</source>
        <translation>Salvar a animação em GIF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GIF animations (*.gif)</source>
        <translation>Animações GIF (*.gif)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>triangle</source>
        <translation>triângulo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>square</source>
        <translation>quadrado</translation>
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
        <translation>undecágono</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dodecagon</source>
        <translation>dodecágono</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About the other wheels</source>
        <translation>Sobre as outras rodas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Numbers of the wheels</source>
        <translation>Medidas das rodas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>For every wheel from 3 to 12 sides: its side, its corner radius R, and its bump&apos;s H, S, A and C. The current wheel&apos;s row is selected.</source>
        <translation>Para cada roda de 3 a 12 lados: o seu lado, o seu raio até o vértice R e os valores H, S, A e C da sua lombada. A linha da roda atual está selecionada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>n = %1</source>
        <translation>n = %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Speed of the roll, in times the first page&apos;s speed</source>
        <translation>Velocidade da roda, em múltiplos da velocidade da primeira página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Polygon wheel on its road</source>
        <translation>Roda poligonal em sua estrada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Empty: choosing the number of sides or &quot;Draw road&quot; draws a wheel on its road.</source>
        <translation>Vazia: escolher o número de lados ou &quot;Desenhar estrada&quot; desenha uma roda na sua estrada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The road of the %1 (%2 sides): black ground under a white sky. </source>
        <translation>A estrada do %1 (%2 lados): chão preto sob um céu branco. </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The violet %1 rests on the first bump.</source>
        <translation>O %1 violeta está apoiado na primeira lombada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The %1 has rolled to the right edge; the track of its centre runs straight along the road.</source>
        <translation>O %1 rolou até a borda direita; o rastro do seu centro segue reto ao longo da estrada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The violet %1 has rolled to bump %2, its centre at one height all the way.</source>
        <translation>O %1 violeta rolou até a lombada %2, com o centro sempre à mesma altura.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> A green line traces the path of one corner.</source>
        <translation> Uma linha verde traça o caminho de um vértice.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Its corners cut into the neighbouring bumps: the cut is shown in red.</source>
        <translation> Os seus vértices cortam as lombadas vizinhas: o corte aparece em vermelho.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../app/U_Bumpwalk.cpp" line="-41"/>
        <source>Bumpwalk © 2026 The Bumpwalk developers — %1</source>
        <translation>Bumpwalk © 2026 Os desenvolvedores do Bumpwalk — %1</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page tabs</source>
        <translation>Abas das páginas</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Opens the project&apos;s home page in your browser.</source>
        <translation>Abre a página inicial do projeto no seu navegador.</translation>
    </message>
</context>
</TS>
