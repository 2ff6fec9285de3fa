#include "app/U_Bumpwalk.h"

#include "app/texts.h"

#include "gui/colours.h"
#include "gui/layout.h"
#include "gui/messages.h"
#include "gui/numberfield.h"
#include "pages/roadswheels/roadswheelspage.h"
#include "pages/wheels/wheelspage.h"
#include "platform/desktop.h"

#include <QCloseEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int clientWidth = 792;
constexpr int clientHeight = 562;

const char* const introductionText = QT_TRANSLATE_NOOP(
    "RollPage",
    "Wheels need not be round! A wheel of any shape rolls smoothly if the roadbed under it rises "
    "and falls just so, keeping the wheel's centre at a constant height. For wheels that are "
    "regular polygons the road is a series of equal bumps, and each bump is an inverted "
    "catenary, the curve of a hanging chain turned upside down. The hard part is finding how "
    "wide and how high the bumps must be; the second page, \"Find Catenary parameters\", works "
    "it out. This sample rolls a square; pentagons, hexagons or octagons work the same way, with "
    "narrower and shallower bumps. Use the two buttons below to draw the roadbed and to roll the "
    "wheel.");

const char* const explanationText = QT_TRANSLATE_NOOP(
    "CatenaryPage",
    "A square of side L standing on a corner rolls an eighth of a turn up half a bump and the "
    "next eighth down its other half, and its centre keeps its height all the way.\n\n"
    "The bump's height H is the distance from the centre to a corner less half a side: "
    "√2·L/2 − L/2, which is 10.355 for L = 50. Since the edge rolls without "
    "slipping, the whole bump's arc length is L, and half of it is S = L/2 = 25.\n\n"
    "H and S fix a unique catenary. The upright and the inverted curve give the same values "
    "(the height is reached at the ends instead of in the middle), so the upright curve "
    "y = C·cosh(x/C) − C serves, with its low point at the origin and the arc length "
    "S = C\u00b7sinh(A/C) over 0..A. The two conditions are\n"
    "    H = C\u00b7(cosh(A/C) \u2212 1)\n"
    "    S = C\u00b7sinh(A/C)\n"
    "with the half width A and the parameter C unknown.\n\n"
    "Find them by trial with the upper button, or by Newton's method with the second button.");

const char* const trialHintText = QT_TRANSLATE_NOOP(
    "CatenaryPage",
    "Find A and C values that produce the two target values: change the values and click the "
    "button below.");

const char* const newtonHintText = QT_TRANSLATE_NOOP(
    "CatenaryPage",
    "Or let the program use Newton's method: enter initial guesses for A and C and click the "
    "button below.");

const char* const directHintText =
    QT_TRANSLATE_NOOP("CatenaryPage", "A contributor, Zembrik, found an analytical solution:\n"
                                      "    a = c\u00b7ln((s+h)/(s\u2212h))\n"
                                      "    c = (s\u00b2\u2212h\u00b2)/(2h)");

const char* const noResultYet = QT_TRANSLATE_NOOP(
    "CatenaryPage", "No result yet: the three buttons on the right write their results here.");

// The English titles of page two's boxes and the captions before their fields.
const char* const targetsTitle = QT_TRANSLATE_NOOP("CatenaryPage", "Target valuess");
const char* const guessTitle =
    QT_TRANSLATE_NOOP("CatenaryPage", "Independent variables (initial guess)");
const char* const heightCaption = QT_TRANSLATE_NOOP("CatenaryPage", "Height (H)");
const char* const arcCaption = QT_TRANSLATE_NOOP("CatenaryPage", "1/2  arc length (S)");
const char* const halfWidthCaption = QT_TRANSLATE_NOOP("CatenaryPage", "Half width (A)");
const char* const cCaption = QT_TRANSLATE_NOOP("CatenaryPage", " C parameter (C)");

// The widest page two's boxes grow: from 8 pixels right of the explanation to 8 pixels short of
// the page's right edge, as much on each side of their centres.
constexpr int boxesWidest = 303;
// The room a label keeps from its box's left edge.
constexpr int boxMargin = 8;

// A control's text and the English source it was translated from.
struct Caption {
    QWidget* control;
    const char* source;
};

bool translated(const QString& text, const char* source) {
    return text != QString::fromUtf8(source);
}

// How many pixels wider than `box` its title needs it, with as much room on its right as on its
// left.
int titleLack(const QGroupBox* box) {
    const QRect title = titleRect(box);
    return title.right() + 1 + title.left() - box->width();
}

// Page two's boxes are drawn for the English texts, and keep that drawing for them to the pixel.
// Where a translated title or caption lacks room, both boxes widen alike about their centres, as
// far as `boxesWidest`, their fields keeping their distance from the boxes' right edges; a caption
// still too narrow then reaches left to the box's margin, set against its field.
void makeRoomForTranslations(const std::vector<QGroupBox*>& boxes,
                             const std::vector<Caption>& titles,
                             const std::vector<Caption>& captions) {
    int lack = 0;
    for (const Caption& title : titles) {
        const auto* box = static_cast<const QGroupBox*>(title.control);
        if (translated(box->title(), title.source)) {
            lack = std::max(lack, titleLack(box));
        }
    }
    std::vector<QLabel*> longer;
    for (const Caption& caption : captions) {
        auto* label = static_cast<QLabel*>(caption.control);
        if (translated(label->text(), caption.source) &&
            textWidth(label) > label->contentsRect().width()) {
            longer.push_back(label);
            lack = std::max(lack, textWidth(label) - (label->geometry().right() + 1 - boxMargin));
        }
    }
    const int widen = std::min(lack, boxesWidest - boxes.front()->width());
    if (widen > 0) {
        for (QGroupBox* box : boxes) {
            box->setGeometry(box->x() - (widen + 1) / 2, box->y(), box->width() + widen,
                             box->height());
            for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                child->move(child->x() + widen, child->y());
            }
        }
    }
    for (QLabel* label : longer) {
        if (textWidth(label) > label->contentsRect().width()) {
            label->setGeometry(boxMargin, label->y(), label->geometry().right() + 1 - boxMargin,
                               label->height());
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

// The blue of the credit line.
const QColor fixedBlue(0, 0, 255);

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setAcceptDrops(true);
    buildLayout();
    connectHandlers();
    FormCreate();
}

void TForm1::buildLayout() {
    setObjectName("Form1");
    setWindowTitle(programTitle());
    setFont(windowFont(11));
    const QFont large = windowFont(13);

    // The window is never larger than its client area; on a smaller screen it is smaller, and
    // the scroll box shows what does not fit.
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    setMaximumSize(clientWidth, clientHeight);
    resize(clientWidth, clientHeight);
    ClientArea = new QWidget;
    ClientArea->setObjectName("ClientArea");
    ClientArea->setFixedSize(clientWidth, clientHeight);
    // In the scroll box before its controls are made, so that they take the window's font as
    // they are made and not all over again once it is theirs.
    ScrollBox1->setWidget(ClientArea);

    PageControl1 = place(new QTabWidget(ClientArea), "PageControl1", 0, 0, 792, 542);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    PageControl1->addTab(TabSheet1, RollPage::tr("Roll a square wheel"));
    PageControl1->addTab(TabSheet2, CatenaryPage::tr("Find Catenary parameters"));

    Memo2 =
        memo(TabSheet1, "Memo2", 24, 16, 737, 185, RollPage::tr(introductionText), false, large);
    Roadbtn = place(new WrappingButton(RollPage::tr("Draw roadbed"), TabSheet1), "Roadbtn", 48, 232,
                    89, 25);
    Rollbtn = place(new WrappingButton(RollPage::tr("Roll the wheel"), TabSheet1), "Rollbtn", 48,
                    376, 89, 25);
    Panel1 = bluePanel(TabSheet1, "Panel1");
    Image1 = place(new ImageView(Panel1), "Image1", pictureFrame, pictureFrame, pictureWidth,
                   pictureHeight);

    Memo1 =
        memo(TabSheet2, "Memo1", 32, 8, 441, 473, CatenaryPage::tr(explanationText), true, large);
    QPalette cream = Memo1->palette();
    cream.setColor(QPalette::Base, QColor(255, 255, 221));
    // The cream is fixed, and so is the text on it: a dark desktop's light text would vanish.
    cream.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(cream);

    GroupBox1 = place(new QGroupBox(CatenaryPage::tr(targetsTitle), TabSheet2), "GroupBox1", 512, 8,
                      241, 81);
    Label3 = label(GroupBox1, "Label3", 69, 20, 60, 16, CatenaryPage::tr(heightCaption));
    HEdt = place(new QLineEdit(GroupBox1), "HEdt", 136, 20, 73, 21);
    Label4 = label(GroupBox1, "Label4", 25, 43, 102, 16, CatenaryPage::tr(arcCaption));
    ArcEdt = place(new QLineEdit(GroupBox1), "ArcEdt", 136, 43, 73, 21);

    GroupBox2 = place(new QGroupBox(CatenaryPage::tr(guessTitle), TabSheet2), "GroupBox2", 512, 96,
                      241, 81);
    Label1 = label(GroupBox2, "Label1", 52, 19, 77, 16, CatenaryPage::tr(halfWidthCaption));
    RangeEdt = place(new QLineEdit(GroupBox2), "RangeEdt", 136, 19, 65, 21);
    Label2 = label(GroupBox2, "Label2", 32, 44, 97, 16, CatenaryPage::tr(cCaption));
    CEdt = place(new QLineEdit(GroupBox2), "CEdt", 136, 44, 65, 21);
    makeRoomForTranslations({GroupBox1, GroupBox2},
                            {{GroupBox1, targetsTitle}, {GroupBox2, guessTitle}},
                            {{Label3, heightCaption},
                             {Label4, arcCaption},
                             {Label1, halfWidthCaption},
                             {Label2, cCaption}});

    Memo3 = memo(TabSheet2, "Memo3", 488, 192, 281, 49, CatenaryPage::tr(trialHintText), false);
    Calcbtn =
        place(new WrappingButton(CatenaryPage::tr("Calculate trial H  and S using given A and C"),
                                 TabSheet2),
              "Calcbtn", 512, 240, 241, 25);
    Memo4 = memo(TabSheet2, "Memo4", 488, 280, 281, 49, CatenaryPage::tr(newtonHintText), true);
    Button1 = place(new WrappingButton(CatenaryPage::tr("Solve using Newton's method"), TabSheet2),
                    "Button1", 512, 328, 241, 25);
    Memo5 = memo(TabSheet2, "Memo5", 496, 368, 273, 97, CatenaryPage::tr(directHintText), true);
    ZembriksBtn =
        place(new WrappingButton(CatenaryPage::tr("Find A and C directly from target values "),
                                 TabSheet2),
              "ZembriksBtn", 512, 465, 241, 25);

    // The pages beyond the first two, in their tabs' order: a page is its folder and one line
    // here.
    addPage(new WheelsPage(rolls_, wheelViolet, [this](Real H, Real S) { setTargets(H, S); }));
    addPage(new RoadsWheelsPage(rolls_, wheelViolet));

    StaticText1 = place(new StaticText(ClientArea), "StaticText1", 0, 542, 792, 20);
    StaticText1->setText(
        Window::tr("Bumpwalk \u00a9 2026 The Bumpwalk developers \u2014 %1").arg(homePage()));
    StaticText1->setAlignment(Qt::AlignCenter);
    QFont credit = large;
    credit.setUnderline(true);
    StaticText1->setFont(credit);
    StaticText1->setCursor(Qt::PointingHandCursor);
    StaticText1->setFocusPolicy(Qt::NoFocus);
    keepColoursLegible();
    nameControls();
    chainFocus();
}

void TForm1::addPage(Page* page) {
    pages_.push_back(page);
    PageControl1->addTab(page, page->title());
    page->setOnBuilt([this] { chainFocus(); });
}

void TForm1::chainFocus() {
    // The chain starts from the tab row itself, not the tab widget: ordered after the tab widget,
    // a control would land after the last of the pages' controls that the tab widget holds.
    QWidget* const tabRow = PageControl1->tabBar();
    // The picture takes the focus last on its page, after what is said about it.
    std::vector<QWidget*> order = {tabRow,   Roadbtn, Rollbtn, Memo2,      Image1, Memo1,
                                   Calcbtn,  Button1, Memo3,   Memo4,      ArcEdt, HEdt,
                                   RangeEdt, CEdt,    Memo5,   ZembriksBtn};
    for (const Page* page : pages_) {
        const std::vector<QWidget*> controls = page->focusOrder();
        order.insert(order.end(), controls.begin(), controls.end());
    }
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        setTabOrder(order[k], order[k + 1]);
    }
}

// Every control that takes the focus is named for assistive technology: by its text, by the label
// tied to it, or here; the memos by what they hold.
void TForm1::nameControls() {
    PageControl1->setAccessibleName(Window::tr("Pages"));
    PageControl1->tabBar()->setAccessibleName(Window::tr("Page tabs"));
    Memo2->setAccessibleName(RollPage::tr("Introduction: wheels need not be round"));
    Image1->setAccessibleName(RollPage::tr("Square wheel on its road"));
    Image1->setDescriber([this] { return pictureDescription(); });
    // The picture's menu and Ctrl+C, owned by the picture.
    new PictureActions(
        Image1, [this] { copyPicture(pictureSource()); }, [this] { SavePicture(); });
    Memo1->setAccessibleName(CatenaryPage::tr("Explanation and results"));
    Memo1->setAccessibleDescription(CatenaryPage::tr(noResultYet));
    Label3->setBuddy(HEdt);
    Label4->setBuddy(ArcEdt);
    Label1->setBuddy(RangeEdt);
    Label2->setBuddy(CEdt);
    Memo3->setAccessibleName(CatenaryPage::tr("Hint: A and C by trial"));
    Memo4->setAccessibleName(CatenaryPage::tr("Hint: A and C by Newton's method"));
    Memo5->setAccessibleName(CatenaryPage::tr("Closed-form solution for A and C"));
    StaticText1->setAccessibleDescription(
        Window::tr("Opens the project's home page in your browser."));
}

void TForm1::keepColoursLegible() {
    const QColor window = palette().color(QPalette::Window);
    QPalette link = StaticText1->palette();
    link.setColor(QPalette::WindowText, legibleColour(fixedBlue, {window}, textContrast));
    StaticText1->setPalette(link);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        keepColoursLegible();
    }
    QWidget::changeEvent(event);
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

void TForm1::showResult(const QString& result) {
    if (Memo1->accessibleDescription() != result) {
        Memo1->setAccessibleDescription(result);
    }
}

namespace {

// The setup file that a drag carries: one local file whose name ends in .bumpwalk; empty for
// anything else.
QString droppedSetup(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return QString();
    }
    const QUrl url = data->urls().first();
    return url.isLocalFile() && url.fileName().endsWith(".bumpwalk", Qt::CaseInsensitive)
               ? url.toLocalFile()
               : QString();
}

} // namespace

void TForm1::openSetupFile(const QString& path) {
    // The page opens the file before it is shown: a file it refuses leaves the window on the page
    // it showed.
    RoadsWheelsPage* const page = this->page<RoadsWheelsPage>();
    bool opened = false;
    ::runGuarded(this, [page, &path, &opened] { opened = page->openSetupFile(path); });
    if (opened) {
        PageControl1->setCurrentWidget(page);
    }
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedSetup(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString path = droppedSetup(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    openSetupFile(path);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // A roll on the first page runs to its end, exclamation included, before the window goes;
    // the later pages' rolls stop at their next frame. The close is carried out once control is
    // back in the event loop. The boxes open over the window go at once.
    closeMessages(this);
    for (Page* page : pages_) {
        page->stopRoll();
    }
    if (!rolls_.mayClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

QMargins TForm1::frameMargins() const {
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

void TForm1::fitToScreen() {
    const QScreen* s = screen();
    if (s == nullptr) {
        return;
    }
    const QRect available = s->availableGeometry();
    fittedFrame_ = frameMargins();
    const QSize frame(fittedFrame_.left() + fittedFrame_.right(),
                      fittedFrame_.top() + fittedFrame_.bottom());
    resize(QSize(clientWidth, clientHeight).boundedTo(available.size() - frame));
    QRect outer(QPoint(0, 0), size() + frame);
    outer.moveCenter(available.center());
    move(std::max(outer.left(), available.left()), std::max(outer.top(), available.top()));
}

void TForm1::resizeEvent(QResizeEvent* event) {
    ScrollBox1->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        fitToScreen();
        PageControl1->setFocus();
    }
    QWidget::showEvent(event);
}

// Where the window manager puts its frame round the window only after the window is shown, the
// window fits itself to the screen again once the frame is known.
void TForm1::moveEvent(QMoveEvent* event) {
    if (centred_ && isVisible() && frameMargins() != fittedFrame_) {
        fitToScreen();
    }
    QWidget::moveEvent(event);
}
