#include "app/U_Bumpwalk.h"

#include "gui/layout.h"
#include "gui/messages.h"
#include "gui/numberfield.h"
#include "pages/roadswheelspage.h"
#include "pages/wheelspage.h"
#include "platform/desktop.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>

namespace {

constexpr int clientWidth = 792;
constexpr int clientHeight = 562;

const char* const introductionText =
    "Wheels need not be round! A wheel of any shape rolls smoothly if the roadbed under it rises "
    "and falls just so, keeping the wheel's centre at a constant height. For wheels that are "
    "regular polygons the road is a series of equal bumps, and each bump is an inverted "
    "catenary, the curve of a hanging chain turned upside down. The hard part is finding how "
    "wide and how high the bumps must be; the second page, \"Find Catenary parameters\", works "
    "it out. This sample rolls a square; pentagons, hexagons or octagons work the same way, with "
    "narrower and shallower bumps. Use the two buttons below to draw the roadbed and to roll the "
    "wheel.";

const char* const explanationText =
    "A square of side L standing on a corner rolls an eighth of a turn up half a bump and the "
    "next eighth down its other half, and its centre keeps its height all the way.\n\n"
    "The bump's height H is the distance from the centre to a corner less half a side: "
    "\u221a2\u00b7L/2 \u2212 L/2, which is 10.355 for L = 50. Since the edge rolls without "
    "slipping, the whole bump's arc length is L, and half of it is S = L/2 = 25.\n\n"
    "H and S fix a unique catenary. The upright and the inverted curve give the same values "
    "(the height is reached at the ends instead of in the middle), so the upright curve "
    "y = C\u00b7cosh(x/C) \u2212 C serves, with its low point at the origin and the arc length "
    "S = C\u00b7sinh(A/C) over 0..A. The two conditions are\n"
    "    H = C\u00b7(cosh(A/C) \u2212 1)\n"
    "    S = C\u00b7sinh(A/C)\n"
    "with the half width A and the parameter C unknown.\n\n"
    "Find them by trial with the upper button, or by Newton's method with the second button.";

const char* const trialHintText =
    "Find A and C values that produce the two target values: change the values and click the "
    "button below.";

const char* const newtonHintText =
    "Or let the program use Newton's method: enter initial guesses for A and C and click the "
    "button below.";

const char* const directHintText = "A contributor, Zembrik, found an analytical solution:\n"
                                   "    a = c\u00b7ln((s+h)/(s\u2212h))\n"
                                   "    c = (s\u00b2\u2212h\u00b2)/(2h)";

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    buildLayout();
    connectHandlers();
    FormCreate();
}

void TForm1::buildLayout() {
    setObjectName("Form1");
    setWindowTitle(QString::fromLatin1(applicationTitle));
    setFont(windowFont(11));
    setFixedSize(clientWidth, clientHeight);
    const QFont large = windowFont(13);

    PageControl1 = place(new QTabWidget(this), "PageControl1", 0, 0, 792, 542);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    PageControl1->addTab(TabSheet1, "Roll a square wheel");
    PageControl1->addTab(TabSheet2, "Find Catenary parameters");

    Memo2 = memo(TabSheet1, "Memo2", 24, 16, 737, 185, introductionText, false);
    Memo2->setFont(large);
    Roadbtn = place(new QPushButton("Draw roadbed", TabSheet1), "Roadbtn", 48, 232, 89, 25);
    Rollbtn = place(new QPushButton("Roll the wheel", TabSheet1), "Rollbtn", 48, 376, 89, 25);
    Panel1 = bluePanel(TabSheet1, "Panel1");
    Image1 = place(new ImageView(Panel1), "Image1", pictureFrame, pictureFrame, pictureWidth,
                   pictureHeight);

    Memo1 = memo(TabSheet2, "Memo1", 32, 8, 441, 473, explanationText, true);
    Memo1->setFont(large);
    QPalette cream = Memo1->palette();
    cream.setColor(QPalette::Base, QColor(255, 255, 221));
    Memo1->setPalette(cream);

    GroupBox1 = place(new QGroupBox("Target valuess", TabSheet2), "GroupBox1", 512, 8, 241, 81);
    Label3 = label(GroupBox1, "Label3", 69, 20, 60, 16, "Height (H)");
    HEdt = place(new QLineEdit(GroupBox1), "HEdt", 136, 20, 73, 21);
    Label4 = label(GroupBox1, "Label4", 25, 43, 102, 16, "1/2  arc length (S)");
    ArcEdt = place(new QLineEdit(GroupBox1), "ArcEdt", 136, 43, 73, 21);

    GroupBox2 = place(new QGroupBox("Independent variables (initial guess)", TabSheet2),
                      "GroupBox2", 512, 96, 241, 81);
    Label1 = label(GroupBox2, "Label1", 52, 19, 77, 16, "Half width (A)");
    RangeEdt = place(new QLineEdit(GroupBox2), "RangeEdt", 136, 19, 65, 21);
    Label2 = label(GroupBox2, "Label2", 32, 44, 97, 16, " C parameter (C)");
    CEdt = place(new QLineEdit(GroupBox2), "CEdt", 136, 44, 65, 21);

    Memo3 = memo(TabSheet2, "Memo3", 488, 192, 281, 49, trialHintText, false);
    Calcbtn = place(new QPushButton("Calculate trial H  and S using given A and C", TabSheet2),
                    "Calcbtn", 512, 240, 241, 25);
    Memo4 = memo(TabSheet2, "Memo4", 488, 280, 281, 49, newtonHintText, true);
    Button1 = place(new QPushButton("Solve using Newton's method", TabSheet2), "Button1", 512, 328,
                    241, 25);
    Memo5 = memo(TabSheet2, "Memo5", 496, 368, 273, 97, directHintText, true);
    ZembriksBtn = place(new QPushButton("Find A and C directly from target values ", TabSheet2),
                        "ZembriksBtn", 512, 465, 241, 25);

    TabSheet3 = new WheelsPage(rolls_, wheelViolet, [this](Real H, Real S) { setTargets(H, S); });
    PageControl1->addTab(TabSheet3, "Other wheels");
    TabSheet4 = new RoadsWheelsPage(rolls_, wheelViolet);
    PageControl1->addTab(TabSheet4, "Roads and wheels");

    StaticText1 = place(new StaticText(this), "StaticText1", 0, 542, 792, 20);
    StaticText1->setText(QStringLiteral("Bumpwalk \u00a9 2026 The Bumpwalk developers \u2014 ") +
                         homePage());
    StaticText1->setAlignment(Qt::AlignCenter);
    QFont credit = large;
    credit.setUnderline(true);
    StaticText1->setFont(credit);
    QPalette link = StaticText1->palette();
    link.setColor(QPalette::WindowText, QColor(0, 0, 255));
    StaticText1->setPalette(link);
    StaticText1->setCursor(Qt::PointingHandCursor);
    StaticText1->setFocusPolicy(Qt::NoFocus);

    // The chain starts from the tab row itself, not the tab widget: ordered after the tab widget,
    // a control would land after the last of the pages' controls that the tab widget holds.
    QWidget* const tabRow = PageControl1->tabBar();
    std::vector<QWidget*> order = {tabRow,  Roadbtn,  Rollbtn, Memo2, Memo1,
                                   Calcbtn, Button1,  Memo3,   Memo4, ArcEdt,
                                   HEdt,    RangeEdt, CEdt,    Memo5, ZembriksBtn};
    for (const auto& page : {TabSheet3->focusOrder(), TabSheet4->focusOrder()}) {
        order.insert(order.end(), page.begin(), page.end());
    }
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        setTabOrder(order[k], order[k + 1]);
    }
}

void TForm1::connectHandlers() {
    const auto wire = [this](QPushButton* button, void (TForm1::*handler)()) {
        connect(button, &QPushButton::clicked, this, [this, handler] { runGuarded(handler); });
    };
    wire(Roadbtn, &TForm1::RoadbtnClick);
    wire(Rollbtn, &TForm1::RollbtnClick);
    wire(Calcbtn, &TForm1::CalcbtnClick);
    wire(Button1, &TForm1::NewtonsBtnClick);
    wire(ZembriksBtn, &TForm1::ZembriksBtnClick);
    StaticText1->onClick = [this] { runGuarded(&TForm1::StaticText1Click); };
}

void TForm1::FormCreate() {
    WheelColor = wheelViolet;
    const QSize scaled = Image1->deviceSize();
    Image1->setBitmapSize(scaled.width(), scaled.height());
    QFont arial(QStringLiteral("arial"));
    arial.setPointSize(48);
    canvas().font = arial;
    writeFieldDigits(HEdt, "10", "355");
    writeFieldDigits(ArcEdt, "25", "0");
    writeStartGuesses();
    random_.seed(unsigned(QTime::currentTime().msecsSinceStartOfDay()));
    Exclamations.clear();
    PageControl1->setCurrentWidget(TabSheet1);
    ClearMemoFirst = true;
}

QString TForm1::homePage() const {
    return QStringLiteral(BUMPWALK_HOME_PAGE);
}

void TForm1::StaticText1Click() {
    openWebPage(QUrl(homePage()), this);
}

void TForm1::runGuarded(void (TForm1::*handler)()) {
    ::runGuarded(this, [this, handler] { (this->*handler)(); });
}

void TForm1::setTargets(Real H, Real S) {
    writeField(HEdt, H, 3);
    writeField(ArcEdt, S, 3);
    writeStartGuesses();
    PageControl1->setCurrentWidget(TabSheet2);
}

void TForm1::writeStartGuesses() {
    writeFieldDigits(RangeEdt, "20", "0");
    writeFieldDigits(CEdt, "20", "0");
}

void TForm1::addLine(QPlainTextEdit* memo, const QString& line) {
    memo->appendPlainText(line);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A roll on the first page runs to its end, exclamation included, before the window goes;
    // the later pages' rolls stop at their next frame. The close is carried out once control is
    // back in the event loop.
    if (!rolls_.mayClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        if (const QScreen* s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
        PageControl1->setFocus();
    }
    QWidget::showEvent(event);
}
