// The window as it opens: layout, start values, focus order, the credit line and the error box.
#include "testsupport.h"

#include "gui/layout.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

// Drives the program's main form with real clicks, key presses and pastes, then compares its
// widgets, pictures and message boxes with fixed expectations. A method ending in _data fills a
// table, and Qt Test runs the method of the same name once per row, which reads its row with
// QFETCH. Tests that need the form make a fresh one with makeForm, so its state does not pass
// between rows; the default locale is shared by the whole process and is put back by cleanup. The
// later tests provoke an error from Calcbtn and follow the box from its text to its deletion.
class TestWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test and after each data row. Without it the German row of the
    // start value test would leave its comma to later tests, which type numbers such as 10.355
    // with a point.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void layout_data();
    void layout();
    void opensOnTheFirstPageWithAWhiteImage();
    void startValuesUseTheLocaleSeparator_data();
    void startValuesUseTheLocaleSeparator();
    void focusOrder_data();
    void focusOrder();
    void laterPagesAreBuiltWhenFirstShown();
    void aButtonWrapsOnlyATextTooLongForOneLine_data();
    void aButtonWrapsOnlyATextTooLongForOneLine();
    void creditLineOpensTheHomePage();
    void anErrorShowsTheBoxAndTheProgramGoesOn();
    void theErrorBoxShowsTheTextAsTyped_data();
    void theErrorBoxShowsTheTextAsTyped();
    void theWindowWaitsForTheBoxButItsClose_data();
    void theWindowWaitsForTheBoxButItsClose();
};

// The name is the object name that layout looks up, and the geometry is relative to the control's
// parent, not to the window. Image1 at 8, 8 with 585 by 193 thus leaves a margin of 8 on every
// side of a 601 by 209 panel. Captions must match character for character, spaces included. An
// empty caption is compared for buttons and group boxes, but for a label it means that the text is
// not checked.
void TestWindow::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");
    QTest::newRow("PageControl1") << "PageControl1" << QRect(0, 0, 792, 542) << "";
    QTest::newRow("Memo2") << "Memo2" << QRect(24, 16, 737, 185) << "";
    QTest::newRow("Roadbtn") << "Roadbtn" << QRect(48, 232, 89, 25) << "Draw roadbed";
    QTest::newRow("Rollbtn") << "Rollbtn" << QRect(48, 376, 89, 25) << "Roll the wheel";
    QTest::newRow("Panel1") << "Panel1" << QRect(160, 232, 601, 209) << "";
    QTest::newRow("Image1") << "Image1" << QRect(8, 8, 585, 193) << "";
    QTest::newRow("Memo1") << "Memo1" << QRect(32, 8, 441, 473) << "";
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(512, 8, 241, 81) << "Target valuess";
    QTest::newRow("Label3") << "Label3" << QRect(69, 20, 60, 16) << "Height (H)";
    QTest::newRow("HEdt") << "HEdt" << QRect(136, 20, 73, 21) << "";
    QTest::newRow("Label4") << "Label4" << QRect(25, 43, 102, 16) << "1/2  arc length (S)";
    QTest::newRow("ArcEdt") << "ArcEdt" << QRect(136, 43, 73, 21) << "";
    QTest::newRow("GroupBox2") << "GroupBox2" << QRect(512, 96, 241, 81)
                               << "Independent variables (initial guess)";
    QTest::newRow("Label1") << "Label1" << QRect(52, 19, 77, 16) << "Half width (A)";
    QTest::newRow("RangeEdt") << "RangeEdt" << QRect(136, 19, 65, 21) << "";
    QTest::newRow("Label2") << "Label2" << QRect(32, 44, 97, 16) << " C parameter (C)";
    QTest::newRow("CEdt") << "CEdt" << QRect(136, 44, 65, 21) << "";
    QTest::newRow("Memo3") << "Memo3" << QRect(488, 192, 281, 49) << "";
    QTest::newRow("Calcbtn") << "Calcbtn" << QRect(512, 240, 241, 25)
                             << "Calculate trial H  and S using given A and C";
    QTest::newRow("Memo4") << "Memo4" << QRect(488, 280, 281, 49) << "";
    QTest::newRow("Button1") << "Button1" << QRect(512, 328, 241, 25)
                             << "Solve using Newton's method";
    QTest::newRow("Memo5") << "Memo5" << QRect(496, 368, 273, 97) << "";
    QTest::newRow("ZembriksBtn") << "ZembriksBtn" << QRect(512, 465, 241, 25)
                                 << "Find A and C directly from target values ";
    QTest::newRow("Memo6") << "Memo6" << QRect(24, 16, 409, 185) << "";
    QTest::newRow("NumbersGrid") << "NumbersGrid" << QRect(448, 16, 313, 185) << "";
    QTest::newRow("SidesLbl") << "SidesLbl" << QRect(16, 232, 40, 21) << "Sides";
    QTest::newRow("SidesEdt") << "SidesEdt" << QRect(64, 232, 49, 21) << "";
    QTest::newRow("WheelRoadbtn") << "WheelRoadbtn" << QRect(16, 264, 137, 25) << "Draw road";
    QTest::newRow("WheelRollbtn") << "WheelRollbtn" << QRect(16, 296, 137, 25) << "Roll the wheel";
    QTest::newRow("TraceChk") << "TraceChk" << QRect(16, 328, 137, 17) << "Trace a corner";
    QTest::newRow("SpeedLbl") << "SpeedLbl" << QRect(16, 352, 137, 16) << "";
    QTest::newRow("SpeedBar") << "SpeedBar" << QRect(16, 368, 137, 21) << "";
    // The caption ends in the single character U+2026, which does not compare equal to three full
    // stops.
    QTest::newRow("SavePicbtn") << "SavePicbtn" << QRect(16, 400, 137, 25) << "Save picture\u2026";
    QTest::newRow("SaveGifbtn") << "SaveGifbtn" << QRect(16, 432, 137, 25)
                                << "Save the roll as GIF\u2026";
    QTest::newRow("Solvebtn") << "Solvebtn" << QRect(16, 464, 137, 25) << "Solve these on page two";
    QTest::newRow("Panel3") << "Panel3" << QRect(160, 232, 601, 209) << "";
    QTest::newRow("Image3") << "Image3" << QRect(8, 8, 585, 193) << "";
    QTest::newRow("NoteLbl") << "NoteLbl" << QRect(160, 445, 601, 17) << "";
    // The ampersand marks the shortcut letter. text() returns it along with the caption, so the
    // expected text keeps it, also inside a caption as in "Close after &N periods".
    QTest::newRow("ExamplesLbl") << "ExamplesLbl" << QRect(16, 16, 112, 21) << "&Examples";
    QTest::newRow("ExamplesCmb") << "ExamplesCmb" << QRect(136, 16, 329, 21) << "";
    QTest::newRow("RoadLbl") << "RoadLbl" << QRect(16, 44, 112, 21) << "&Road y(x) =";
    QTest::newRow("RoadEdt") << "RoadEdt" << QRect(136, 44, 329, 21) << "";
    QTest::newRow("PeriodLbl") << "PeriodLbl" << QRect(16, 80, 112, 21) << "&Period P =";
    QTest::newRow("PeriodEdt") << "PeriodEdt" << QRect(136, 80, 185, 21) << "";
    QTest::newRow("MakeWheelbtn") << "MakeWheelbtn" << QRect(328, 78, 137, 25) << "Make the wheel";
    QTest::newRow("WheelLbl") << "WheelLbl" << QRect(16, 116, 112, 21) << "&Wheel r(t) =";
    QTest::newRow("WheelEdt") << "WheelEdt" << QRect(136, 116, 185, 21) << "";
    QTest::newRow("MakeRoadbtn") << "MakeRoadbtn" << QRect(328, 114, 137, 25) << "Make the road";
    QTest::newRow("PeriodsLbl") << "PeriodsLbl" << QRect(16, 152, 178, 21)
                                << "Close after &N periods";
    QTest::newRow("PeriodsEdt") << "PeriodsEdt" << QRect(196, 152, 57, 21) << "";
    QTest::newRow("PeriodsRangeLbl") << "PeriodsRangeLbl" << QRect(256, 152, 72, 21) << "1 to 12";
    QTest::newRow("MakeClosebtn") << "MakeClosebtn" << QRect(328, 150, 137, 25) << "Make it close";
    QTest::newRow("Memo7") << "Memo7" << QRect(472, 16, 289, 158) << "";
    // The message labels fill the gaps between the fields. RoadEdt ends at 44 + 21 = 65, this
    // label takes 65 to 79, and PeriodEdt begins at 80; the other two follow in the same way from
    // 101 and 137.
    QTest::newRow("RoadMsgLbl") << "RoadMsgLbl" << QRect(136, 65, 329, 14) << "";
    QTest::newRow("PeriodMsgLbl") << "PeriodMsgLbl" << QRect(136, 101, 329, 14) << "";
    QTest::newRow("WheelMsgLbl") << "WheelMsgLbl" << QRect(136, 137, 329, 14) << "";
    QTest::newRow("ParametersBox") << "ParametersBox" << QRect(16, 180, 745, 48) << "";
    QTest::newRow("PairRollbtn") << "PairRollbtn" << QRect(16, 232, 137, 25) << "Roll";
    QTest::newRow("OpenSetupbtn") << "OpenSetupbtn" << QRect(16, 264, 137, 25) << "Open\u2026";
    QTest::newRow("SaveSetupbtn") << "SaveSetupbtn" << QRect(16, 296, 137, 25) << "Save\u2026";
    QTest::newRow("Panel4") << "Panel4" << QRect(160, 232, 601, 209) << "";
    QTest::newRow("Image4") << "Image4" << QRect(8, 8, 585, 193) << "";
    QTest::newRow("PairSavePicbtn")
        << "PairSavePicbtn" << QRect(16, 445, 177, 25) << "Save picture\u2026";
    QTest::newRow("PairSaveGifbtn")
        << "PairSaveGifbtn" << QRect(16, 477, 177, 25) << "Save the roll as GIF\u2026";
    QTest::newRow("ResultsMemo") << "ResultsMemo" << QRect(200, 445, 561, 64) << "";
    // The credit line starts where PageControl1 ends, at 542, and its 20 pixels bring the total to
    // the form height of 562 that layout checks.
    QTest::newRow("StaticText1") << "StaticText1" << QRect(0, 542, 792, 20) << "";
}

void TestWindow::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    auto form = makeForm();
    QCOMPARE(form->windowTitle(), QString("Bumpwalk"));
    QCOMPARE(form->size(), QSize(792, 562));
    // The later pages make their controls when first shown.
    for (int page = 0; page < form->PageControl1->count(); ++page) {
        form->PageControl1->setCurrentIndex(page);
    }
    // The search goes through all descendants, so a control is found on whichever page or panel it
    // sits. The loop above must come first, or the controls of a page not yet shown would come
    // back as null.
    auto* control = form->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), geometry);
    // A check box such as TraceChk is a QAbstractButton too, so this branch covers it. A control
    // that fits none of the three casts is checked for its geometry alone.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QCOMPARE(button->text(), caption);
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        QCOMPARE(box->title(), caption);
    } else if (auto* l = qobject_cast<QLabel*>(control); l && !caption.isEmpty()) {
        // Labels with an empty caption in the table, such as SpeedLbl and NoteLbl, do not get
        // here; their place is checked and their text is left open.
        QCOMPARE(l->text(), caption);
    }
}

void TestWindow::opensOnTheFirstPageWithAWhiteImage() {
    auto form = makeForm();
    QCOMPARE(form->PageControl1->currentWidget(), form->TabSheet1);
    QCOMPARE(form->PageControl1->tabText(0), QString("Roll a square wheel"));
    QCOMPARE(form->PageControl1->tabText(1), QString("Find Catenary parameters"));
    QCOMPARE(form->PageControl1->tabText(2), QString("Other wheels"));
    QCOMPARE(form->PageControl1->tabText(3), QString("Roads and wheels"));
    // The bitmap takes the image's size in device pixels: 585 x 193 at 96 dpi.
    const qreal ratio = form->Image1->devicePixelRatioF();
    const QImage& bitmap = form->Image1->bitmap();
    // The expected size is rounded per side: at a ratio of 1.5 it is 877.5 by 289.5, which qRound
    // turns into 878 by 290.
    QCOMPARE(bitmap.size(), QSize(qRound(585 * ratio), qRound(193 * ratio)));
    QImage blank(bitmap.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    // The blank image gets the same ratio as the bitmap, so that the two can differ in nothing but
    // their pixels.
    blank.setDevicePixelRatio(ratio);
    // Images of different formats do not compare equal even when they look the same, so the bitmap
    // is first brought to the format of the blank one.
    QCOMPARE(bitmap.convertToFormat(QImage::Format_RGB32), blank);
    QCOMPARE(form->WheelColor, QColor(128, 0, 255));
    QVERIFY(form->ClearMemoFirst);
    QVERIFY(form->Exclamations.isEmpty());
}

// The fields are listed in the order HEdt, ArcEdt, RangeEdt, CEdt. Both rows hold the same four
// numbers and differ in the decimal separator alone.
void TestWindow::startValuesUseTheLocaleSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("point") << QLocale(QLocale::English, QLocale::UnitedStates)
                           << QStringList{"10.355", "25.0", "20.0", "20.0"};
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany)
                           << QStringList{"10,355", "25,0", "20,0", "20,0"};
}

void TestWindow::startValuesUseTheLocaleSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, fields);
    // The locale has to be set before the form is made, because the texts compared below are the
    // ones the fields hold straight after construction.
    QLocale::setDefault(locale);
    auto form = makeForm();
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between the macro's arguments.
    QCOMPARE((QStringList{form->HEdt->text(), form->ArcEdt->text(), form->RangeEdt->text(),
                          form->CEdt->text()}),
             fields);
}

// Each order starts with the first stop after the tab row and ends with the tab row itself, so a
// row describes the full circle. On the first page that is four controls and five presses of Tab.
void TestWindow::focusOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    // Each page's picture takes the focus last on its page, for its context menu and Ctrl+C.
    QTest::newRow("first page") << 0
                                << QStringList{"Roadbtn", "Rollbtn", "Memo2", "Image1", "tab row"};
    QTest::newRow("second page") << 1 << QStringList{"Memo1", "Calcbtn", "Button1",     "Memo3",
                                                     "Memo4", "ArcEdt",  "HEdt",        "RangeEdt",
                                                     "CEdt",  "Memo5",   "ZembriksBtn", "tab row"};
    QTest::newRow("third page") << 2 << QStringList{"SidesEdt",   "WheelRoadbtn", "WheelRollbtn",
                                                    "TraceChk",   "SpeedBar",     "SavePicbtn",
                                                    "SaveGifbtn", "Solvebtn",     "Memo6",
                                                    "Image3",     "tab row"};
    QTest::newRow("fourth page") << 3
                                 << QStringList{"ExamplesCmb",    "OpenSetupbtn", "SaveSetupbtn",
                                                "RoadEdt",        "PeriodEdt",    "MakeWheelbtn",
                                                "WheelEdt",       "MakeRoadbtn",  "PeriodsEdt",
                                                "MakeClosebtn",   "PairRollbtn",  "PairSavePicbtn",
                                                "PairSaveGifbtn", "ResultsMemo",  "Memo7",
                                                "Image4",         "tab row"};
}

void TestWindow::focusOrder() {
    QFETCH(int, page);
    QFETCH(QStringList, order);
    auto form = makeForm();
    QApplication::setActiveWindow(form.get());
    // Keyboard focus belongs to the active window. Before the window is active, focusWidget may be
    // null, and the key clicks below would have no target.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->PageControl1->setCurrentIndex(page);
    form->PageControl1->setFocus();
    // The tab widget hands its focus on to its tab bar, which gives every page the same starting
    // point.
    QCOMPARE(QApplication::focusWidget(), form->PageControl1->tabBar());
    QStringList visited;
    for (int k = 0; k < order.size(); ++k) {
        // Each press goes to the control that the previous one reached. A control that kept Tab
        // for itself would be recorded twice in a row and fail the comparison.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        visited << (focus == form->PageControl1->tabBar() ? QString("tab row")
                                                          : focus->objectName());
    }
    QCOMPARE(visited, order);
    // The credit line takes no focus, which is why it is missing from every order in the table.
    QCOMPARE(form->StaticText1->focusPolicy(), Qt::NoFocus);
}

// The window opens without the controls of the pages it does not show; a page makes them when it
// is first shown, and then they show with it.
void TestWindow::aButtonWrapsOnlyATextTooLongForOneLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");
    // This is the caption of Roadbtn, tried at the 89 by 25 that Roadbtn has in the layout table.
    QTest::newRow("one line") << "Draw roadbed" << false;
    QTest::newRow("two lines") << "Draw the roadbed and the wheel" << true;
    // The row names are labels for the test log. The test asks for more than one line and does not
    // count them.
    QTest::newRow("three lines") << "Draw the roadbed, its bumps and the square wheel" << true;
}

// A text that one line holds is drawn as a push button draws it, to the pixel, in the button's
// placed size; a longer one is broken into lines that the button grows tall enough for, and the
// button goes back to its size when its text is short again.
void TestWindow::aButtonWrapsOnlyATextTooLongForOneLine() {
    QFETCH(QString, text);
    QFETCH(bool, wraps);
    QWidget window;
    window.setFont(windowFont(11));
    // The plain button is the reference picture: same text, same parent and same size as the
    // wrapping one, at another height in the window. Both belong to the window and go with it.
    auto* plain = place(new QPushButton(text, &window), "plain", 8, 88, 89, 25);
    auto* wrapping = place(new WrappingButton(text, &window), "wrapping", 8, 48, 89, 25);
    // Neither takes the focus, whose frame would tell them apart.
    plain->setFocusPolicy(Qt::NoFocus);
    wrapping->setFocusPolicy(Qt::NoFocus);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(wrapping->wraps(), wraps);
    // A wrapping button may hold its caption in the accessible name instead of text(). Whichever
    // of the two is in use must be the caption as it was given, without added line breaks.
    QCOMPARE(wrapping->accessibleName().isEmpty() ? wrapping->text() : wrapping->accessibleName(),
             text);
    // A caption that fits is finished here, since the checks below assume more than one line.
    if (!wraps) {
        QCOMPARE(wrapping->size(), QSize(89, 25));
        QCOMPARE(wrapping->grab().toImage(), plain->grab().toImage());
        return;
    }
    const QRect room = wrapping->textRoom();
    // The text is measured apart from the button's own reckoning, at the width the button offers.
    // The height of 100000 is merely large enough not to limit the result.
    const QRect lines = wrapping->fontMetrics().boundingRect(
        QRect(0, 0, room.width(), 100000), Qt::TextWordWrap | Qt::AlignCenter, text);
    // This guards the checks after it: if the caption fitted on one line, a tall enough button
    // would prove nothing about wrapping.
    QVERIFY2(lines.height() > wrapping->fontMetrics().height(), "more than one line");
    QVERIFY(wrapping->height() > 25);
    QVERIFY(room.height() >= lines.height());
    // Word wrap breaks between words only, so a single word wider than the room would make the
    // measured width exceed it and fail here.
    QVERIFY(room.width() >= lines.width());
    wrapping->setText("Roll");
    // The height is fitted again explicitly, so the size compared next belongs to the short text.
    wrapping->fitHeight();
    QCOMPARE(wrapping->size(), QSize(89, 25));
}

void TestWindow::laterPagesAreBuiltWhenFirstShown() {
    auto form = makeForm();
    const std::vector<Page*>& pages = form->pages();
    // The first two tabs are not in pages(), hence the offset of 2 here and below: with four tabs
    // the list holds two pages, and its entry 0 is tab 2.
    QCOMPARE(int(pages.size()) + 2, form->PageControl1->count());
    for (std::size_t k = 0; k < pages.size(); ++k) {
        QCOMPARE(form->PageControl1->widget(int(k) + 2), pages[k]);
        QCOMPARE(form->PageControl1->tabText(int(k) + 2), pages[k]->title());
        QVERIFY(!pages[k]->built());
        // A page that is not built has no controls to list, so its focus order is empty until it
        // is first shown.
        QVERIFY(pages[k]->focusOrder().empty());
    }
    for (std::size_t k = 0; k < pages.size(); ++k) {
        form->PageControl1->setCurrentWidget(pages[k]);
        QVERIFY(pages[k]->built());
        // Showing one page must not build the ones after it. For the last page this loop has no
        // turns.
        for (std::size_t later = k + 1; later < pages.size(); ++later) {
            QVERIFY(!pages[later]->built());
        }
        const std::vector<QWidget*> controls = pages[k]->focusOrder();
        // Without this check an empty list would let the loop below pass without having looked at
        // a single control.
        QVERIFY(!controls.empty());
        for (QWidget* control : controls) {
            // isVisible is true only when every ancestor is shown as well, so this also depends on
            // the form being open and the page being the current one.
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        }
        QVERIFY(pages[k]->picture()->isVisible());
        QVERIFY(!pages[k]->picture()->accessibleDescription().isEmpty());
    }
}

void TestWindow::creditLineOpensTheHomePage() {
    UrlRecorder recorder;
    auto form = makeForm();
    QTest::mouseClick(form->StaticText1, Qt::LeftButton);
    // Comparing the whole list demands exactly one opening for one click, and at the exact
    // address.
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl(form->homePage())});
    QVERIFY(form->StaticText1->text().contains(form->homePage()));
    QVERIFY(form->StaticText1->font().underline());
    // WindowText is the palette role a label draws its text with, so this is the colour of the
    // line as seen.
    QCOMPARE(form->StaticText1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(form->StaticText1->cursor().shape(), Qt::PointingHandCursor);
}

void TestWindow::anErrorShowsTheBoxAndTheProgramGoesOn() {
    auto form = makeForm();
    form->PageControl1->setCurrentIndex(1);
    form->HEdt->setText("abc");
    {
        // The block ends this catcher's life before the second one is made, so the two do not
        // overlap.
        BoxCatcher catcher;
        QTest::mouseClick(form->Calcbtn, Qt::LeftButton);
        QCOMPARE(catcher.boxes.size(), std::size_t(1));
        QCOMPARE(catcher.boxes[0].title, QString("Bumpwalk"));
        QCOMPARE(catcher.boxes[0].text, QString("'abc' is not a valid floating point value."));
        QCOMPARE(catcher.boxes[0].icon, QMessageBox::Critical);
        QCOMPARE(catcher.boxes[0].buttons, 1);
    }
    // Mended, the same button works.
    form->HEdt->setText("10.355");
    BoxCatcher none;
    QTest::mouseClick(form->Calcbtn, Qt::LeftButton);
    QVERIFY(none.boxes.empty());
    // The absence of a box alone would not show that the calculation ran, so the lines it leaves
    // in Memo1 are counted too.
    QCOMPARE(memoLines(form->Memo1).size(), 3);
}

void TestWindow::theErrorBoxShowsTheTextAsTyped_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("named");
    QTest::newRow("colour markup") << "<font color=red>x</font>"
                                   << "<font color=red>x</font>";
    QTest::newRow("bold markup") << "<b>x</b>"
                                 << "<b>x</b>";
    // Read as rich text, the entity would appear as a less-than sign. The box has to show the four
    // characters of the entity themselves.
    QTest::newRow("entity") << "a&lt;b"
                            << "a&lt;b";
    // This is the longest text that is named in full; one more character and it is cut, as in the
    // next row.
    QTest::newRow("80 characters") << QString(80, 'x') << QString(80, 'x');
    // A longer text is named by its first 80 characters and three dots.
    QTest::newRow("81 characters") << QString(81, 'x') << QString(80, 'x') + "...";
    // The tag counts towards the limit: it is 16 characters long, which leaves 64 of the 1048576
    // x's before the three dots.
    QTest::newRow("a megabyte") << "<font color=red>" + QString(1 << 20, 'x')
                                << "<font color=red>" + QString(64, 'x') + "...";
}

void TestWindow::theErrorBoxShowsTheTextAsTyped() {
    QFETCH(QString, pasted);
    QFETCH(QString, named);
    auto form = makeForm();
    form->PageControl1->setCurrentIndex(1);
    QGuiApplication::clipboard()->setText(pasted);
    // Selecting everything first makes the paste replace the start value instead of being inserted
    // into it.
    form->HEdt->selectAll();
    form->HEdt->paste();
    BoxCatcher catcher;
    QImage picture;
    // The text's own picture; the stop icon beside it is red.
    catcher.inspect = [&picture](QMessageBox* box) {
        // qt_msgbox_label is the object name Qt gives the label that holds the box's text. The
        // picture is stored outside the lambda, so its pixels can be counted after the click has
        // returned.
        picture = box->findChild<QLabel*>("qt_msgbox_label")->grab().toImage();
    };
    QTest::mouseClick(form->Calcbtn, Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QCOMPARE(catcher.boxes[0].text, "'" + named + "' is not a valid floating point value.");
    const QSize screen = form->screen()->availableGeometry().size();
    // The long rows are what this is for: a box sized to an uncut text could outgrow the screen.
    // On failure the message gives the size that was found.
    QVERIFY2(catcher.boxes[0].size.width() <= screen.width() &&
                 catcher.boxes[0].size.height() <= screen.height(),
             qPrintable(QString("%1 x %2")
                            .arg(catcher.boxes[0].size.width())
                            .arg(catcher.boxes[0].size.height())));
    // Nothing of the text is drawn in the colour it names.
    int reddish = 0;
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb p = pixels.pixel(x, y);
            // The condition adds 1 for a reddish pixel and 0 otherwise. Pure red, 255, 0, 0,
            // counts; black fails on its red part, and white on its green and blue.
            reddish += qRed(p) > 160 && qGreen(p) < 100 && qBlue(p) < 100;
        }
    }
    // A null image has no rows, so the loops would leave the count at 0 and the colour check would
    // pass without a picture.
    QVERIFY(!pixels.isNull());
    QCOMPARE(reddish, 0);
    QCOMPARE(catcher.boxes[0].format, Qt::PlainText);
}

void TestWindow::theWindowWaitsForTheBoxButItsClose_data() {
    QTest::addColumn<bool>("rolling");
    QTest::newRow("at rest") << false;
    QTest::newRow("during page one's roll") << true;
}

void TestWindow::theWindowWaitsForTheBoxButItsClose() {
    QFETCH(bool, rolling);
    auto form = makeForm();
    form->PageControl1->setCurrentIndex(1);
    form->HEdt->setText("x");
    QMessageBox* box = nullptr;
    // The value of -1 means that the click was not tried. A failed QVERIFY inside the lambda
    // leaves the lambda alone, and the final comparison with 0 then still fails.
    int clicksTaken = -1;
    const auto openTheBox = [&] {
        // The call returns while the box is still open, which is why the next line can look for
        // it.
        form->Calcbtn->click();
        box = openBox();
        QVERIFY(box != nullptr);
        QCOMPARE(box->text(), QString("'x' is not a valid floating point value."));
        // The window takes no clicks while the box is over it: no second box opens.
        QTest::mouseClick(form->Calcbtn, Qt::LeftButton);
        // One box is expected, so it is subtracted: 1 - 1 = 0 says the click was not taken, while
        // a second box would give 1.
        clicksTaken = int(form->findChildren<QMessageBox*>().size()) - 1;
        // Closed as the window system closes it, from its title bar.
        form->windowHandle()->close();
    };
    if (rolling) {
        FrameWatcher watcher([&](int frame) {
            if (frame == 50) {
                // The zero timer lets the frame callback return first and opens the box from the
                // event loop, as a user's click would arrive. Testing for frame 50 exactly makes
                // this happen once and not on each later frame.
                QTimer::singleShot(0, form.get(), openTheBox);
            }
        });
        QTest::mouseClick(form->Rollbtn, Qt::LeftButton);
        // Page one's roll ran to its end, its exclamation included.
        QCOMPARE(form->Exclamations.size(), ExclamationTexts.size() - 1);
    } else {
        openTheBox();
    }
    // Zero proves two things: openTheBox ran as far as its click, and the window ignored that
    // click.
    QCOMPARE(clicksTaken, 0);
    // The box went with the close, and the window once no roll was left.
    QTRY_VERIFY(openBox() == nullptr);
    // Closing takes some turns of the event loop, so the state is polled instead of read once. The
    // form object itself outlives its window, as this test still owns it.
    QTRY_VERIFY(!form->isVisible());
    // No window of the program is left open to hold it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The list also contains hidden top-level widgets, the closed form among them, so visibility
    // is tested and not whether the list is empty.
    QVERIFY(std::none_of(windows.begin(), windows.end(),
                         [](const QWidget* window) { return window->isVisible(); }));
    // The boxes must be deleted and not just hidden; otherwise each error would leave another
    // child on the form.
    QTRY_COMPARE(form->findChildren<QMessageBox*>().size(), 0);
}

// This supplies main, with the QApplication that widgets need, and runs the private slots in the
// order they are declared. The moc output is included afterwards because a class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
