// A random user: thousands of seeded clicks, page switches, typed and pasted texts and locale
// changes, with clicks, Stop, Escape and close requests while the wheel rolls, on all four
// pages, and after every action the rules that hold whatever the user did.
//
// Replay a run with BUMPWALK_RANDOM_SEED=<seed> and BUMPWALK_RANDOM_ACTIONS=<count>.
#include "testsupport.h"

#include "core/numbertext.h"
#include "pages/roadswheels/parameterrow.h"
#include "pages/roadswheels/roadswheelsexamples.h"
#include "platform/desktop.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <exception>
#include <random>

namespace {

// Seeds that once found a bug, each with the action that showed it.
constexpr unsigned regressionSeeds[] = {
    16, // #67: the NUL character pasted into ArcEdt in #62 cut the error box's text to "'+308."
};
constexpr unsigned mainSeed = 20261222;
constexpr unsigned moreSeeds[] = {2, 3};
constexpr int defaultActions = 2000;

// One action in this many is on the third page. Those actions, and whatever happens during the
// rolls and saves they start, draw from a second stream of numbers, so that a seed's actions on
// the first two pages come in the same order as before the third page was there.
constexpr int wheelsShare = 5;
constexpr unsigned wheelsStreamOffset = 0x9e3779b9u;
// One action in this many is on the fourth page, from a third stream, which also decides what
// the fourth page does during every roll: the first three pages' actions come in the same order
// as before the fourth page was there.
constexpr int labShare = 8;
constexpr unsigned labStreamOffset = 0x7f4a7c15u;

// While a roll runs, about one frame in this many gets a click, a typed text or a close request.
constexpr int framesPerInterruption = 220;
// A roll started later would still be running when the outer roll's last frame has gone.
constexpr int lastFrameForNestedRoll = 500;
constexpr int deepestRoll = 2;
// In the image of the default 193 rows, the row of the wheel's centre.
constexpr int defaultImageHeight = 193;
constexpr int centreRow = 133;
constexpr qsizetype longestTyped = 200;
// How long the wheel's shapes for a place the hand chose may take on a busy machine before the
// place counts as lost: far beyond what they take, and within the test function's watchdog.
constexpr int placingPatience = 120'000;

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

const QString rollCaption = "Roll the wheel";
const QString workingNote = QString::fromUtf8(RoadsWheelsPage::workingText);
const QString stopCaption = "Stop";
const QRgb traceGreen = traceColour.rgb();

const QStringList faultMessages{"Floating point division by zero.",
                                "Invalid floating point operation.", "Floating point overflow."};
const QString noSolution = "No solution found";

// What a user may type into the Sides box.
const QStringList sidesTexts{"3", "4",  "5",  "6",  "7",  "8",  "9", "10", "11", "12",  "0", "1",
                             "2", "13", "99", "-4", "+6", " 7", "x", "",   "05", "1e1", "6,"};

// The error box's text for a field text that is not a number: at most 80 characters of it.
QString conversionMessage(const QString& text) {
    constexpr int shownCharacters = 80;
    qsizetype cut = 0;
    for (int characters = 0; cut < text.size() && characters < shownCharacters; ++characters) {
        const bool pair =
            text[cut].isHighSurrogate() && cut + 1 < text.size() && text[cut + 1].isLowSurrogate();
        cut += pair ? 2 : 1;
    }
    const QString shown = cut < text.size() ? text.left(cut) + "..." : text;
    return "'" + shown + "' is not a valid floating point value.";
}

// A text for the action list: control characters escaped, long texts cut.
QString quoted(const QString& text) {
    constexpr qsizetype longest = 160;
    QString escaped;
    for (const QChar c : text.left(longest)) {
        escaped +=
            c.isPrint() ? QString(c) : QString("\\u%1").arg(int(c.unicode()), 4, 16, QChar('0'));
    }
    if (text.size() > longest) {
        escaped += QString("... (%1 characters)").arg(text.size());
    }
    return "\"" + escaped + "\"";
}

// What a click must leave unchanged when it fails.
struct Snapshot {
    QStringList fields;
    bool clearMemoFirst = false;
    QString memo;
};

enum class Button { Road, Trial, Newton, ClosedForm, Credit };

// What runs while the event loop turns inside a click: a roll on the first page, the third or the
// fourth, or the roll rendered for a saved animation.
enum class Running { PageOneRoll, WheelsRoll, PairRoll, Export };

// What a user may type into the fourth page's fields: formulas that make a road or a wheel, and
// formulas that cannot be read, reach the axle, are not positive or have no value.
const QStringList labRoads{"-25*cosh(x/25)",
                           "cos(x)-3",
                           "cos(x)",
                           "-abs(sin(x))-sqrt(2)",
                           "-abs(x)-10",
                           "\u221225*cosh(x/25)",
                           "-(x^2)-1",
                           "-exp(x)",
                           "-sqrt(abs(x))",
                           "-2-sin(5*x)",
                           "x",
                           "1+cos(x)",
                           "cos(x",
                           "-2,5",
                           "ln(x)",
                           "-1/x",
                           "-3+tan(x)",
                           "-1e-320",
                           "-1e308*(2+cos(x))",
                           "2*t",
                           "sin()",
                           "abc",
                           "-25*cosh(x/25) - 1e-17",
                           "-r*cosh(x/r)",
                           "-a*cosh(x/a)",
                           "-d-cos(x)",
                           "-a-b*abs(sin(x))",
                           "-cosh(x)*sin"};
const QStringList labPeriods{"2*pi",
                             "2*25*asinh(1)",
                             "2*25*asinh(tan(pi/3))",
                             "pi",
                             "10",
                             "1",
                             "0",
                             "-1",
                             "1/0",
                             "x",
                             "2,5",
                             "1e-10",
                             "",
                             " 2 * pi ",
                             "2*r*asinh(tan(pi/n))",
                             "2*a*pi",
                             "-n"};
const QStringList labWheels{"1.5/(1+0.5*cos(t))",
                            "10",
                            "2+cos(t)",
                            "2+sin(3*t)",
                            "1/(1+0.99*cos(t))",
                            "t+1",
                            "exp(t)",
                            "cos(t)",
                            "sqrt(t-1)",
                            "2*",
                            "1e-320",
                            "0",
                            "(2)",
                            "x",
                            "-1",
                            "2+cos(100*t)",
                            "2*(1-k^2)/(1+k*cos(t))",
                            "a+cos(t)/2",
                            "k*t"};
// How the fourth page's error boxes begin: every one in the program's own words.
const QStringList labMessageStarts{"The road y(x)", "The wheel r(t)", "The period P", "No shift d",
                                   "This wheel is too large"};

// The offscreen platform says this for every message box it shows; nothing else is dropped.
QtMessageHandler testLog = nullptr;
void dropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        testLog(type, context, message);
    }
}

class RandomUser {
public:
    explicit RandomUser(unsigned seed)
        : random_(seed), wheelsRandom_(seed + wheelsStreamOffset),
          labRandom_(seed + labStreamOffset), form_(makeForm()) {
        form_->seedRandom(seed);
        form_->page<WheelsPage>()->setFileChooser(
            [this](const QString&, const QString&, const QString&) { return chosenFile_; });
        frames_.setInterval(0);
        QObject::connect(&frames_, &QTimer::timeout, [this] { duringFrame(); });
        frames_.start();
        QPlainTextEdit* const results = form_->page<RoadsWheelsPage>()->ResultsMemo;
        resultsUnderNote_ = results->toPlainText();
        QObject::connect(results, &QPlainTextEdit::textChanged, [this, results] {
            if (results->toPlainText() != workingNote) {
                resultsUnderNote_ = results->toPlainText();
            }
        });
    }
    RandomUser(const RandomUser&) = delete;
    RandomUser& operator=(const RandomUser&) = delete;

    // Runs the actions until one breaks a rule; returns the first broken rule, or nothing.
    QString run(int actions) {
        for (action_ = 1; action_ <= actions && failure_.isEmpty(); ++action_) {
            try {
                if (pickFromStream(labRandom_, 1, labShare) == 1) {
                    const StreamScope lab(*this, labRandom_);
                    actOnPageFour();
                } else if (pickFromStream(wheelsRandom_, 1, wheelsShare) == 1) {
                    const StreamScope wheels(*this, wheelsRandom_);
                    actOnPageThree();
                } else {
                    act();
                }
            } catch (const std::exception& error) {
                require(false, QString("an exception escaped: ") + error.what());
            } catch (...) {
                require(false, "an exception escaped");
            }
            afterAction();
        }
        return failure_;
    }

    int failedAt() const { return failedAt_; }
    QStringList log;

private:
    // A plain remainder rather than a distribution, whose results differ between standard
    // libraries: a seed replays the same actions with any of them.
    static int pickFromStream(std::mt19937& stream, int first, int last) {
        const auto choices = static_cast<std::mt19937::result_type>(last - first + 1);
        return first + static_cast<int>(stream() % choices);
    }
    int pick(int first, int last) { return pickFromStream(*stream_, first, last); }

    // While alive, the numbers come from `stream`.
    class StreamScope {
    public:
        StreamScope(RandomUser& user, std::mt19937& stream) : user_(user), saved_(user.stream_) {
            user_.stream_ = &stream;
        }
        ~StreamScope() { user_.stream_ = saved_; }
        StreamScope(const StreamScope&) = delete;
        StreamScope& operator=(const StreamScope&) = delete;

    private:
        RandomUser& user_;
        std::mt19937* saved_;
    };

    // While alive, `what` counts as running, started from the current stream.
    class RunningScope {
    public:
        RunningScope(RandomUser& user, Running what) : user_(user) {
            user_.running_.push_back({what, user.stream_});
        }
        ~RunningScope() { user_.running_.pop_back(); }
        RunningScope(const RunningScope&) = delete;
        RunningScope& operator=(const RunningScope&) = delete;

    private:
        RandomUser& user_;
    };
    bool chance(int oneIn) { return pick(1, oneIn) == 1; }
    template <class T> const T& pickFrom(const QList<T>& list) {
        return list.at(pick(0, int(list.size()) - 1));
    }

    void require(bool ok, const QString& rule) {
        if (!ok && failure_.isEmpty()) {
            failure_ = QString("action %1: %2").arg(action_).arg(rule);
            failedAt_ = action_;
        }
    }

    void note(const QString& what) {
        const QString where = form_->rollDepth() == 0 ? QString("#%1").arg(action_)
                                                      : QString("#%1 outer frame %2, roll depth %3")
                                                            .arg(action_)
                                                            .arg(framesOfOuterRoll_)
                                                            .arg(form_->rollDepth());
        log << QString("%1 [%2, page %3] %4")
                   .arg(where, QLocale().decimalPoint())
                   .arg(form_->PageControl1->currentIndex() + 1)
                   .arg(what);
    }

    QStringList fields() const {
        return {form_->HEdt->text(), form_->ArcEdt->text(), form_->RangeEdt->text(),
                form_->CEdt->text()};
    }
    Snapshot snapshot() const {
        return {fields(), form_->ClearMemoFirst, form_->Memo1->toPlainText()};
    }

    QLineEdit* field(int index) const {
        QLineEdit* const all[] = {form_->HEdt, form_->ArcEdt, form_->RangeEdt, form_->CEdt};
        return all[index];
    }

    QWidget* widget(Button button) const {
        switch (button) {
        case Button::Road:
            return form_->Roadbtn;
        case Button::Trial:
            return form_->Calcbtn;
        case Button::Newton:
            return form_->Button1;
        case Button::ClosedForm:
            return form_->ZembriksBtn;
        case Button::Credit:
            return form_->StaticText1;
        }
        return nullptr;
    }

    void act() {
        const int dice = pick(1, 100);
        if (dice <= 4) {
            note("click Roll the wheel");
            rollFromTheTop(Running::PageOneRoll);
        } else if (dice <= 9) {
            clickButton(Button::Road);
        } else if (dice <= 22) {
            clickButton(Button::Trial);
        } else if (dice <= 34) {
            clickButton(Button::Newton);
        } else if (dice <= 46) {
            clickButton(Button::ClosedForm);
        } else if (dice <= 49) {
            clickButton(Button::Credit);
        } else if (dice <= 55) {
            switchPage();
        } else if (dice <= 88) {
            typeText(false);
        } else if (dice <= 95) {
            typeText(true);
        } else if (dice <= 98) {
            const QLocale& locale = chance(2) ? german : english;
            note("switch the locale to " + locale.name());
            QLocale::setDefault(locale);
        } else {
            note("close the window");
            form_->close();
            require(!form_->isVisible(), "the window did not close");
            form_->show();
        }
    }

    void afterAction() {
        require(form_->rollDepth() == 0, QString("roll depth %1").arg(form_->rollDepth()));
        require(!rollPending_ && !wheelsRollPending_ && !labRollPending_,
                "a roll clicked during a roll never ran");
        require(urls_.opened.size() == creditClicks_,
                "a web page was opened without a click on the credit line");
        require(form_->isVisible(), "the window is not on the screen");
        require(form_->page<WheelsPage>()->WheelRollbtn->text() == rollCaption,
                "the third page's roll button says " +
                    form_->page<WheelsPage>()->WheelRollbtn->text());
        checkWheels();
        checkRoadsWheels();
    }

    void actOnPageThree() {
        const int dice = pick(1, 100);
        if (dice <= 8) {
            note("click Roll the wheel on page three");
            rollFromTheTop(Running::WheelsRoll);
        } else if (dice <= 22) {
            clickDrawRoad();
        } else if (dice <= 47) {
            changeSides();
        } else if (dice <= 55) {
            note("click Trace a corner");
            QTest::mouseClick(form_->page<WheelsPage>()->TraceChk, Qt::LeftButton);
        } else if (dice <= 70) {
            solveOnPageTwo();
        } else if (dice <= 85) {
            save(false);
        } else if (dice <= 86) {
            save(true);
        } else if (dice <= 90) {
            pressEscape();
        } else {
            note("show page 3");
            form_->PageControl1->setCurrentWidget(form_->page<WheelsPage>());
        }
    }

    bool wheelsRolling() const {
        return std::any_of(running_.begin(), running_.end(),
                           [](const RunningEntry& r) { return r.what == Running::WheelsRoll; });
    }

    // Stop, or Escape, while the third page's roll runs: the roll ends at its next frame.
    void expectStop(const QString& how) {
        note(how + ", which stops the roll on page three");
        require(form_->page<WheelsPage>()->WheelRollbtn->text() == stopCaption,
                "the roll button said " + form_->page<WheelsPage>()->WheelRollbtn->text() +
                    " while the wheel rolled");
        wheelsStopAsked_ = true;
        wheelsFramesAfterStop_ = 0;
    }

    // Escape with the focus on one of the third page's controls: it stops the page's roll, and
    // does nothing while none runs.
    void pressEscape() {
        const std::vector<QWidget*> controls = form_->page<WheelsPage>()->focusOrder();
        QWidget* const control = controls.at(std::size_t(pick(0, int(controls.size()) - 1)));
        const QString how = "show page 3 and press Escape in " + control->objectName();
        form_->PageControl1->setCurrentWidget(form_->page<WheelsPage>());
        const std::uint64_t drawn = form_->page<WheelsPage>()->wheelScene().drawings();
        const bool rolling = wheelsRolling();
        if (rolling) {
            expectStop(how);
        } else {
            note(how);
        }
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        require(rolling || form_->page<WheelsPage>()->wheelScene().drawings() == drawn,
                "Escape at rest drew the road");
    }

    // Once the third page's roll has ended: whether Stop, Escape or a close request cut it short.
    void wheelsRollEnded() {
        lastWheelsRollStopped_ = wheelsStopAsked_;
        wheelsStopAsked_ = false;
    }

    void clickDrawRoad() {
        note("click Draw road");
        BoxCatcher none;
        QTest::mouseClick(form_->page<WheelsPage>()->WheelRoadbtn, Qt::LeftButton);
        require(none.boxes.empty(), "Draw road showed a box");
        require(form_->page<WheelsPage>()->NoteLbl->text().isEmpty(), "Draw road left the note");
    }

    // Types into the Sides box, or steps it with an arrow key.
    void changeSides() {
        const int before = form_->page<WheelsPage>()->SidesEdt->value();
        if (chance(3)) {
            const bool up = chance(2);
            note(QString("press %1 in Sides").arg(up ? "Up" : "Down"));
            // While a typed text is not finished, the box may first go back to its number.
            const bool typing =
                form_->page<WheelsPage>()->SidesEdt->text() != QString::number(before);
            QTest::keyClick(form_->page<WheelsPage>()->SidesEdt, up ? Qt::Key_Up : Qt::Key_Down);
            const int value = form_->page<WheelsPage>()->SidesEdt->value();
            const int stepped = std::clamp(before + (up ? 1 : -1), fewestSides, mostSides);
            require(value == stepped || (typing && value == before),
                    QString("Sides went from %1 to %2").arg(before).arg(value));
            return;
        }
        const QString text = pickFrom(sidesTexts);
        const bool enter = chance(2);
        note(QString("type %1 into Sides%2").arg(quoted(text), enter ? " and press Return" : ""));
        form_->page<WheelsPage>()->SidesEdt->setFocus();
        form_->page<WheelsPage>()->SidesEdt->selectAll();
        QTest::keyClicks(form_->page<WheelsPage>()->SidesEdt, text);
        if (enter) {
            QTest::keyClick(form_->page<WheelsPage>()->SidesEdt, Qt::Key_Return);
        }
        const int value = form_->page<WheelsPage>()->SidesEdt->value();
        require(value >= fewestSides && value <= mostSides, QString("Sides is %1").arg(value));
    }

    // Asks the window to close while a roll runs: the window stays until the roll is back in the
    // event loop, and a roll on the third page stops.
    void closeDuringARoll() {
        note("close the window");
        closeRequested_ = true;
        wheelsStopAsked_ = wheelsStopAsked_ || wheelsRolling();
        form_->close();
        require(form_->isVisible(), "a close request during a roll closed the window at once");
    }

    void solveOnPageTwo() {
        note("click Solve these on page two");
        const QStringList before = fields();
        BoxCatcher none;
        QTest::mouseClick(form_->page<WheelsPage>()->Solvebtn, Qt::LeftButton);
        const PolygonNumbers n = polygonNumbers(form_->page<WheelsPage>()->SidesEdt->value());
        const std::string separator = decimalSeparator();
        const QString start = QString::fromStdString("20" + separator + "0");
        const QStringList expected{QString::fromStdString(formatFixed(n.H, 3, 0, separator)),
                                   QString::fromStdString(formatFixed(n.S, 3, 0, separator)), start,
                                   start};
        require(none.boxes.empty() && fields() == expected &&
                    form_->PageControl1->currentWidget() == form_->TabSheet2,
                "Solve these on page two left " + fields().join(" | ") + " on page " +
                    QString::number(form_->PageControl1->currentIndex() + 1));
    }

    // Saves the picture or the roll into a new file, or into a folder that is not there, or
    // cancels the file dialog.
    void save(bool gif) {
        const int choice = pick(0, 3);
        const QString suffix = gif ? "gif" : "png";
        const QString name = QString("saved-%1.%2").arg(++saves_).arg(suffix);
        chosenFile_ = choice <= 1   ? files_.filePath(name)
                      : choice == 2 ? files_.filePath("missing/" + name)
                                    : QString();
        note(QString("click %1, answer %2")
                 .arg(gif ? "Save the roll as GIF" : "Save picture", quoted(chosenFile_)));
        const QStringList before = savedFiles();
        QStringList after = before;
        after << name;
        after.sort();
        const auto shownBefore = std::ptrdiff_t(catcher_.boxes.size());
        {
            const RunningScope running(*this, Running::Export);
            QTest::mouseClick(gif ? form_->page<WheelsPage>()->SaveGifbtn
                                  : form_->page<WheelsPage>()->SavePicbtn,
                              Qt::LeftButton);
        }
        const std::vector<ShownBox> shown(catcher_.boxes.begin() + shownBefore,
                                          catcher_.boxes.end());
        if (choice <= 1) {
            QFile file(chosenFile_);
            const bool opened = file.open(QIODevice::ReadOnly);
            const QByteArray start = file.read(6);
            require(shown.empty() && savedFiles() == after &&
                        start == (gif ? "GIF89a" : "\x89PNG\r\n"),
                    "the save did not write exactly " + name + ": " + savedFiles().join(", ") +
                        (opened ? "" : " (it cannot be read)"));
            return;
        }
        require(savedFiles() == before &&
                    (choice == 3 ? shown.empty()
                                 : shown.size() == 1 && isSaveFailure(shown[0].text, chosenFile_) &&
                                       shown[0].icon == QMessageBox::Critical),
                "a save that wrote nothing left " + savedFiles().join(", ") + " and " +
                    QString::number(shown.size()) + " boxes");
    }

    QStringList savedFiles() const {
        QStringList names = QDir(files_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

    // The third page's rules: a cut in red shows exactly with the note under the picture and only
    // on the triangle's road, which is the Sides box's wheel's; its row stands out in the table.
    void checkWheels() {
        const WheelScene& scene = form_->page<WheelsPage>()->wheelScene();
        const QImage& image = form_->page<WheelsPage>()->Image3->bitmap();
        bool cut = false;
        bool traced = false;
        for (int y = 0; y < image.height() && !(cut && traced); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            cut = cut || std::any_of(row, row + image.width(),
                                     [](QRgb p) { return (p | 0xff000000u) == cutRed; });
            traced = traced || std::any_of(row, row + image.width(),
                                           [](QRgb p) { return (p | 0xff000000u) == traceGreen; });
        }
        // A ticked box shows the corner's path, unticked none; a roll cut short may have left
        // only the start of it.
        const bool ticked = form_->page<WheelsPage>()->TraceChk->isChecked();
        require(ticked || !traced, "the corner's path is shown with Trace a corner unticked");
        require(!ticked || traced || !scene.road() || lastWheelsRollStopped_,
                "Trace a corner is ticked and no path is shown");
        require(form_->PageControl1->currentWidget() != form_->page<WheelsPage>() || scene.road(),
                "the third page is shown without its road");
        const int sides = form_->page<WheelsPage>()->SidesEdt->value();
        const std::optional<PolygonRoad>& road = scene.road();
        require(cut == scene.cutShown() &&
                    cut == !form_->page<WheelsPage>()->NoteLbl->text().isEmpty(),
                QString("cut pixels %1, cut shown %2, note %3")
                    .arg(cut)
                    .arg(scene.cutShown())
                    .arg(quoted(form_->page<WheelsPage>()->NoteLbl->text())));
        require(!cut || (road && road->numbers().sides == 3),
                "a wheel that rolls cut into its road");
        require(!road || road->numbers().sides == sides,
                QString("the road is the %1-gon's, Sides says %2")
                    .arg(road ? road->numbers().sides : 0)
                    .arg(sides));
        for (int row = 0; row < form_->page<WheelsPage>()->NumbersGrid->rowCount(); ++row) {
            require(form_->page<WheelsPage>()->NumbersGrid->item(row, 1)->font().bold() ==
                        (row + fewestSides == sides),
                    QString("row %1 of the numbers is marked wrong").arg(row));
        }
    }

    // Runs between two frames of a roll on the third page: its wheel's centre keeps its row.
    void checkWheelsFrame() {
        const std::vector<Point>& c = form_->page<WheelsPage>()->wheelScene().wheelCorners();
        if (form_->page<WheelsPage>()->Image3->bitmap().height() != defaultImageHeight ||
            c.empty()) {
            return;
        }
        int sum = 0;
        for (const Point& p : c) {
            sum += p.y;
        }
        const double mean = double(sum) / double(c.size());
        require(std::fabs(mean - centreRow) <= 1,
                QString("the polygon wheel's centre left row %1: its corners' rows average %2")
                    .arg(centreRow)
                    .arg(mean));
    }

    bool pageOneRolling() const {
        return std::any_of(running_.begin(), running_.end(),
                           [](const RunningEntry& r) { return r.what == Running::PageOneRoll; });
    }

    void switchPage() {
        const int page = pick(0, 1);
        note(QString("show page %1").arg(page + 1));
        form_->PageControl1->setCurrentIndex(page);
    }

    // Types a text into a field, or pastes it; thousands of characters always come by pasting.
    void typeText(bool paste) {
        const int index = pick(0, 3);
        QLineEdit* const edit = field(index);
        const QString text = randomText();
        paste = paste || text.size() > longestTyped;
        note(QString("%1 %2 into %3")
                 .arg(paste ? "paste" : "type", quoted(text), edit->objectName()));
        edit->clear();
        if (paste) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            for (const QChar c : text) {
                typeCharacter(edit, c);
            }
        }
    }

    // Types one character as a keyboard does: with its own key where it has one, else as a key
    // that only brings its text, as a character composed from several keys does.
    static void typeCharacter(QWidget* receiver, QChar c) {
        const char16_t code = c.unicode();
        const bool hasKey = (code >= 0x20 && code < 0x7f) || code == '\b' || code == '\t' ||
                            code == '\r' || code == 0x1b;
        if (hasKey) {
            QTest::keyClick(receiver, char(code));
            return;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(receiver, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(receiver, &release);
    }

    // Mostly numbers, with the locale's separator or now and then the other one; sometimes
    // texts that are no number or that a number field rarely sees.
    QString randomText() {
        const QString separator = QLocale().decimalPoint();
        const QString other = separator == "." ? "," : ".";
        const int kind = pick(1, 20);
        if (kind <= 11) {
            return randomNumber(chance(10) ? other : separator);
        }
        if (kind <= 16) {
            static const QStringList values{
                "10.355",   "25",     "25.0",     "20",      "22.03",   "24.994",  "0",
                "-0",       "1",      "-1",       "0.5",     "5",       "100",     "1e-300",
                "1e6",      "-1e6",   "1e4000",   "-1e4000", "1e-4000", "1e99999", "-1e99999",
                "1e-99999", "1e4932", "1.1e4932", "42.158",  "42.785",  "140.65",  "25.57",
                "1e",       ".",      "-.",       "+.5e-3",  "5."};
            QString value = pickFrom(values);
            return value.replace(".", chance(10) ? other : separator);
        }
        if (kind == 17) {
            if (chance(3)) {
                return {};
            }
            QString text(pick(1, 4), ' ');
            if (chance(2)) {
                text += randomNumber(separator);
            }
            return text + QString(pick(0, 3), ' ');
        }
        if (kind == 18) {
            static const QStringList odd{
                "abc", "x",   "1..2",   "--1",     "+-1",        "e5",           "0x1F",   "inf",
                "nan", "1 2", "\u00bd", "\u0663",  "\u20ac5",    "1e+",          "..",     "-",
                "+",   "'",   "%s%d",   "1,000.5", "\U0001d7d9", "10.355\u00a0", "\u200b1"};
            return pickFrom(odd);
        }
        if (kind == 19) {
            static const QStringList controls{"\t",   "\n",   "\r",  "\b", QString(QChar(0)),
                                              "\x01", "\x1b", "\x7f"};
            QString text = randomNumber(separator);
            const int at = pick(0, int(text.size()));
            return text.insert(at, pickFrom(controls));
        }
        return chance(2) ? longText(separator) : overLongNumber(separator);
    }

    QString randomNumber(const QString& separator) {
        const auto digits = [this](int most) {
            QString text;
            for (int n = pick(0, most); n > 0; --n) {
                text += QChar('0' + pick(0, 9));
            }
            return text;
        };
        QString text = pickFrom(QStringList{"", "", "-", "+"});
        text += digits(3);
        if (chance(2)) {
            text += separator + digits(3);
        }
        if (text.isEmpty() || text == "-" || text == "+") {
            text += QChar('1' + pick(0, 8));
        }
        if (chance(4)) {
            text += pickFrom(QStringList{"e", "E"});
            text += pickFrom(QStringList{"", "-", "+"});
            text += digits(4);
        }
        return text;
    }

    // Longer than the 80 characters that an error box shows of a text, short enough to type.
    QString overLongNumber(const QString& separator) {
        const int length = pick(70, 150);
        const QString text(length, QChar('0' + pick(0, 9)));
        return text + pickFrom(QStringList{separator, "x"});
    }

    QString longText(const QString& separator) {
        const int length = pick(2000, 4000);
        switch (pick(0, 2)) {
        case 0:
            return "1" + QString(length, '0');
        case 1:
            return "0" + separator + QString(length, '0') + "1";
        default:
            return QString(length, QChar('a' + pick(0, 25))) + "1";
        }
    }

    // Clicks a button other than Roll the wheel, or the credit line, and checks what the click
    // left.
    void clickButton(Button button) {
        static const QStringList names{"Draw roadbed", "trial", "Newton", "closed form",
                                       "credit line"};
        note("click " + names.at(int(button)));
        const Snapshot before = snapshot();
        const auto shownBefore = std::ptrdiff_t(catcher_.boxes.size());
        QTest::mouseClick(widget(button), Qt::LeftButton);
        const std::vector<ShownBox> shown(catcher_.boxes.begin() + shownBefore,
                                          catcher_.boxes.end());
        require(shown.size() <= 1, QString("one click showed %1 boxes").arg(shown.size()));
        bool failed = false;
        for (const ShownBox& box : shown) {
            failed = true;
            checkBox(box, before.fields, button == Button::Newton);
        }

        const bool fieldsKept = fields() == before.fields;
        require(fieldsKept || (button == Button::Newton && !failed),
                "the fields changed: " + fields().join(" | ") + " after " +
                    before.fields.join(" | "));
        switch (button) {
        case Button::Trial:
            require(form_->ClearMemoFirst == (failed && before.clearMemoFirst),
                    "a trial left ClearMemoFirst wrong");
            break;
        case Button::Newton:
            require(form_->ClearMemoFirst, "Newton's method left ClearMemoFirst false");
            break;
        case Button::ClosedForm:
            require(form_->ClearMemoFirst == (!failed || before.clearMemoFirst),
                    "the closed form left ClearMemoFirst wrong");
            require(!failed || form_->Memo1->toPlainText() == before.memo,
                    "a failed closed form changed the memo");
            break;
        case Button::Credit:
            ++creditClicks_;
            require(urls_.opened.size() == creditClicks_ &&
                        urls_.opened.last() == QUrl(form_->homePage()),
                    "the credit line did not open the home page once");
            break;
        case Button::Road:
            break;
        }
        require(!failed || button == Button::Trial || button == Button::Newton ||
                    button == Button::ClosedForm,
                "a click that computes nothing showed a box");
    }

    void checkBox(const ShownBox& box, const QStringList& fieldTexts, bool newton) {
        const QString said = QString("the box (icon %1, %2 buttons, title \"%3\") said %4")
                                 .arg(int(box.icon))
                                 .arg(box.buttons)
                                 .arg(box.title, quoted(box.text));
        require(box.title == "Bumpwalk" && box.buttons == 1, said);
        if (box.icon == QMessageBox::NoIcon) {
            require(newton && box.text == noSolution, said);
            return;
        }
        bool known = faultMessages.contains(box.text);
        for (const QString& text : fieldTexts) {
            known = known || box.text == conversionMessage(text);
        }
        require(box.icon == QMessageBox::Critical && known && box.text.endsWith('.'), said);
    }

    // Clicks Roll the wheel on the first page or on the third, or Roll on the fourth, and, once
    // every roll started meanwhile has ended, checks the pictures and carries out a close request
    // made during the rolls.
    void rollFromTheTop(Running what) {
        const bool pageOne = what == Running::PageOneRoll;
        exclamationBoxes_.clear();
        lastSeenExclamations_ = form_->Exclamations;
        rollsStarted_ = pageOne ? 1 : 0;
        framesOfOuterRoll_ = 0;
        closeRequested_ = false;
        {
            const RunningScope running(*this, what);
            QTest::mouseClick(rollButton(what), Qt::LeftButton);
        }
        // A roll clicked in the frame where a close request stopped the outer roll comes from
        // the event queue after it, as the user's click would.
        for (int k = 0; k < 10 && (rollPending_ || wheelsRollPending_ || labRollPending_); ++k) {
            QCoreApplication::sendPostedEvents();
        }
        if (what == Running::WheelsRoll) {
            wheelsRollEnded();
        }
        observeExclamations();
        require(exclamationBoxes_.size() == rollsStarted_, QString("%1 rolls wrote %2 exclamations")
                                                               .arg(rollsStarted_)
                                                               .arg(exclamationBoxes_.size()));
        // A first page's roll wipes a resting wheel that an action during it drew; on the third
        // page, the roll's own last frame does, unless the roll was stopped where its wheel stays.
        if (pageOne) {
            checkNoWheelLeft();
        } else if (what == Running::WheelsRoll) {
            if (!lastWheelsRollStopped_) {
                checkNoPolygonWheelLeft();
            }
        } else {
            checkPairRollEnded();
        }
        if (closeRequested_) {
            require(form_->isVisible(), "the window closed before control was back in the loop");
            QCoreApplication::sendPostedEvents();
            require(!form_->isVisible(), "the close request during the roll was lost");
            closeRequested_ = false;
            form_->show();
        }
    }

    // Every roll removes the exclamation it wrote from the list; this finds the one that went since
    // the list was last seen, and where it was written.
    void observeExclamations() {
        if (form_->Exclamations == lastSeenExclamations_) {
            return;
        }
        const QStringList& from =
            lastSeenExclamations_.isEmpty() ? ExclamationTexts : lastSeenExclamations_;
        QString removed;
        for (const QString& s : from) {
            if (!form_->Exclamations.contains(s)) {
                removed = s;
            }
        }
        require(!removed.isEmpty(),
                "the exclamations changed but none was removed: " + form_->Exclamations.join(", "));
        Canvas& canvas = form_->Image1->canvas();
        const QImage& image = form_->Image1->bitmap();
        const int width = canvas.textWidth(removed);
        const int height = canvas.textHeight(removed);
        exclamationBoxes_ << QRect((image.width() - width) / 2, (image.height() - height) / 2,
                                   width, height);
        lastSeenExclamations_ = form_->Exclamations;
    }

    void checkNoWheelLeft() {
        const QImage& image = form_->Image1->bitmap();
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const auto inBox = [x, y](const QRect& box) { return box.contains(x, y); };
                if ((row[x] | 0xff000000u) == violet &&
                    std::none_of(exclamationBoxes_.begin(), exclamationBoxes_.end(), inBox)) {
                    require(false,
                            QString("wheel colour left at (%1, %2) after the roll").arg(x).arg(y));
                    return;
                }
            }
        }
    }

    void checkNoPolygonWheelLeft() {
        const QImage& image = form_->page<WheelsPage>()->Image3->bitmap();
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if ((row[x] | 0xff000000u) == violet) {
                    require(
                        false,
                        QString("wheel colour left at (%1, %2) on the third page").arg(x).arg(y));
                    return;
                }
            }
        }
    }

    // Runs between two frames of a roll, after the frame's wheel was drawn.
    void duringFrame() {
        const int depth = form_->rollDepth();
        if (depth == 0 || running_.isEmpty() || running_.last().what == Running::Export) {
            return;
        }
        const RunningEntry inner = running_.last();
        const StreamScope scope(*this, *inner.stream);
        try {
            if (depth == 1) {
                ++framesOfOuterRoll_;
            }
            require(depth <= deepestRoll, QString("rolls nested %1 deep").arg(depth));
            if (pageOneRolling() && form_->Image1->bitmap().height() == defaultImageHeight) {
                // Opposite corners lie symmetric about the centre, up to the truncation of each.
                const Corners& c = form_->WheelCorners;
                require(std::abs(c[0].y + c[2].y - 2 * centreRow) <= 1 &&
                            std::abs(c[1].y + c[3].y - 2 * centreRow) <= 1,
                        QString("the wheel's centre left row %1: corners at rows %2, %3, %4, %5")
                            .arg(centreRow)
                            .arg(c[0].y)
                            .arg(c[1].y)
                            .arg(c[2].y)
                            .arg(c[3].y));
            }
            if (inner.what == Running::WheelsRoll) {
                checkWheelsFrame();
                if (wheelsStopAsked_) {
                    ++wheelsFramesAfterStop_;
                    require(wheelsFramesAfterStop_ <= 1,
                            "the roll on page three went on after it was stopped");
                }
            }
            require((form_->page<WheelsPage>()->WheelRollbtn->text() == stopCaption) ==
                        wheelsRolling(),
                    "the third page's roll button says " +
                        form_->page<WheelsPage>()->WheelRollbtn->text());
            if (inner.what == Running::PairRoll) {
                checkPairFrame();
            }
            require(!closeRequested_ || form_->isVisible(), "the window closed during the roll");
            observeExclamations();
            if (inner.stream != &labRandom_ &&
                pickFromStream(labRandom_, 1, framesPerInterruption) == 1) {
                const StreamScope lab(*this, labRandom_);
                interruptOnPageFour(depth);
            }
            if (inner.stream == &labRandom_) {
                if (!labRollPending_ && chance(framesPerInterruption)) {
                    switch (pick(0, 2)) {
                    case 0:
                        interrupt(depth);
                        break;
                    case 1:
                        interruptOnPageThree(depth);
                        break;
                    default:
                        interruptOnPageFour(depth);
                        break;
                    }
                }
            } else if (inner.stream == &random_) {
                if (pickFromStream(wheelsRandom_, 1, framesPerInterruption) == 1) {
                    const StreamScope wheels(*this, wheelsRandom_);
                    interruptOnPageThree(depth);
                }
                if (!rollPending_ && chance(framesPerInterruption)) {
                    interrupt(depth);
                }
            } else if (!wheelsRollPending_ && chance(framesPerInterruption)) {
                if (chance(2)) {
                    interrupt(depth);
                } else {
                    interruptOnPageThree(depth);
                }
            }
        } catch (const std::exception& error) {
            require(false, QString("an exception escaped during a roll: ") + error.what());
        } catch (...) {
            require(false, "an exception escaped during a roll");
        }
    }

    void interrupt(int depth) {
        switch (pick(0, 8)) {
        case 0:
            clickButton(Button::Road);
            break;
        case 1:
            if (mayNestARoll(depth)) {
                note("click Roll the wheel");
                rollLater(Running::PageOneRoll);
            }
            break;
        case 2:
            clickButton(Button::Trial);
            break;
        case 3:
            clickButton(Button::Newton);
            break;
        case 4:
            clickButton(Button::ClosedForm);
            break;
        case 5:
            clickButton(Button::Credit);
            break;
        case 6:
            closeDuringARoll();
            break;
        case 7:
            typeText(chance(4));
            break;
        default:
            switchPage();
            break;
        }
    }

    // Whether a roll clicked now still runs within the deepest nesting, the rolls clicked in
    // this frame and still to come counted with those running: rolls clicked by the actions of
    // two pages in one frame nest in each other.
    bool mayNestARoll(int depth) const {
        return depth + int(rollPending_) + int(wheelsRollPending_) + int(labRollPending_) <
                   deepestRoll &&
               framesOfOuterRoll_ < lastFrameForNestedRoll;
    }

    QPushButton* rollButton(Running what) const {
        switch (what) {
        case Running::PageOneRoll:
            return form_->Rollbtn;
        case Running::WheelsRoll:
            return form_->page<WheelsPage>()->WheelRollbtn;
        default:
            return form_->page<RoadsWheelsPage>()->PairRollbtn;
        }
    }

    // Clicks Roll the wheel on the first page or on the third, or Roll on the fourth, from the
    // event queue, as a user's click arrives between two frames.
    void rollLater(Running what) {
        bool& pending = stream_ == &random_         ? rollPending_
                        : stream_ == &wheelsRandom_ ? wheelsRollPending_
                                                    : labRollPending_;
        pending = true;
        std::mt19937* const stream = stream_;
        QPushButton* const button = rollButton(what);
        QTimer::singleShot(0, button, [this, &pending, stream, button, what] {
            pending = false;
            const StreamScope scope(*this, *stream);
            // While the third page's roll runs, its button is Stop.
            if (what == Running::WheelsRoll && wheelsRolling()) {
                expectStop("click Stop");
                button->click();
                return;
            }
            rollsStarted_ += what == Running::PageOneRoll ? 1 : 0;
            {
                const RunningScope running(*this, what);
                button->click();
            }
            if (what == Running::WheelsRoll) {
                wheelsRollEnded();
            }
        });
    }

    void interruptOnPageThree(int depth) {
        switch (pick(0, 8)) {
        case 0:
            clickDrawRoad();
            break;
        case 1:
            changeSides();
            break;
        case 2:
            if (wheelsRolling() || mayNestARoll(depth)) {
                note("click Roll the wheel on page three");
                rollLater(Running::WheelsRoll);
            }
            break;
        case 3:
            note("click Trace a corner");
            QTest::mouseClick(form_->page<WheelsPage>()->TraceChk, Qt::LeftButton);
            break;
        case 4:
            solveOnPageTwo();
            break;
        case 5:
            save(chance(8));
            break;
        case 6:
            closeDuringARoll();
            break;
        case 7:
            pressEscape();
            break;
        default:
            note("show page 3");
            form_->PageControl1->setCurrentWidget(form_->page<WheelsPage>());
            break;
        }
    }

    // The fourth page.

    QStringList labFields() const {
        const RoadsWheelsPage& p = *form_->page<RoadsWheelsPage>();
        return {p.RoadEdt->text(), p.PeriodEdt->text(), p.WheelEdt->text()};
    }

    // The results of the fourth page's pair drawn: what the results say, or what they said before
    // the note that the page works took their place.
    QString pairResults() const {
        const QString shown = form_->page<RoadsWheelsPage>()->ResultsMemo->toPlainText();
        return shown == workingNote ? resultsUnderNote_ : shown;
    }

    void actOnPageFour() {
        const int dice = pick(1, 100);
        if (dice <= 3) {
            note("click Roll on page four");
            rollFromTheTop(Running::PairRoll);
        } else if (dice <= 24) {
            clickPairButton(PairButton::Wheel);
        } else if (dice <= 36) {
            clickPairButton(PairButton::Road);
        } else if (dice <= 46) {
            clickPairButton(PairButton::Close);
        } else if (dice <= 60) {
            chooseRoadWheelExample();
        } else if (dice <= 76) {
            typePairField();
        } else if (dice <= 82) {
            movePairWheel();
        } else if (dice <= 88) {
            actOnParameter();
        } else if (dice <= 95) {
            changePairPeriods();
        } else {
            note("show page 4");
            form_->PageControl1->setCurrentWidget(form_->page<RoadsWheelsPage>());
        }
    }

    void interruptOnPageFour(int depth) {
        RoadsWheelsPage& p = *form_->page<RoadsWheelsPage>();
        switch (pick(0, 10)) {
        case 0:
            clickPairButton(PairButton::Wheel);
            break;
        case 1:
            clickPairButton(PairButton::Road);
            break;
        case 2:
            clickPairButton(PairButton::Close);
            break;
        case 3:
            chooseRoadWheelExample();
            break;
        case 4:
            typePairField();
            break;
        case 5:
            if (p.rolling()) {
                note("click Stop on page four");
                QTest::mouseClick(p.PairRollbtn, Qt::LeftButton);
                require(p.rolling(), "Stop ended the roll before its frame was over");
            } else if (mayNestARoll(depth) && chance(3)) {
                note("click Roll on page four");
                rollLater(Running::PairRoll);
            }
            break;
        case 6:
            note("press Escape on page four");
            QTest::keyClick(p.ResultsMemo, Qt::Key_Escape);
            break;
        case 7:
            closeDuringARoll();
            break;
        case 8:
            if (chance(2)) {
                changePairPeriods();
            } else {
                actOnParameter();
            }
            break;
        case 9:
            movePairWheel();
            break;
        default:
            note("show page 4");
            form_->PageControl1->setCurrentWidget(form_->page<RoadsWheelsPage>());
            break;
        }
    }

    enum class PairButton { Wheel, Road, Close };

    // Clicks Make the wheel, Make the road or Make it close and checks what the click left: a
    // new picture and results, or one box in the program's words and everything as it was. A
    // remake that ran before the click gives way to it: a stopped or failed click shows the
    // results of the pair drawn where that remake's working note stood, and the wheel that the
    // hand moved before the click may come to its place meanwhile.
    void clickPairButton(PairButton button) {
        static const QStringList names{"Make the wheel", "Make the road", "Make it close"};
        note("click " + names.at(int(button)));
        RoadsWheelsPage& p = *form_->page<RoadsWheelsPage>();
        const QStringList fieldsBefore = labFields();
        const QString resultsBefore = pairResults();
        const QImage pictureBefore = p.Image4->bitmap().copy();
        const bool placingBefore = p.placer().placing();
        const std::uint64_t drawingsBefore = p.scene().drawings();
        const auto shownBefore = std::ptrdiff_t(catcher_.boxes.size());
        QPushButton* const clicked = button == PairButton::Wheel  ? p.MakeWheelbtn
                                     : button == PairButton::Road ? p.MakeRoadbtn
                                                                  : p.MakeClosebtn;
        // Now and then a key or a close while the page computes, if it computes long enough.
        enum class Meanwhile { Nothing, Enter, Escape, Close };
        const bool rolling = form_->rollDepth() > 0;
        const auto planned = chance(3) ? Meanwhile(pick(1, 3)) : Meanwhile::Nothing;
        Meanwhile done = Meanwhile::Nothing;
        QTimer driver;
        driver.setInterval(0);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (done != Meanwhile::Nothing || !p.computing()) {
                return;
            }
            done = planned;
            if (planned == Meanwhile::Enter) {
                note("press Enter in the road's field while the page computes");
                QTest::keyClick(p.RoadEdt, Qt::Key_Return);
            } else if (planned == Meanwhile::Escape) {
                note("press Escape while the page computes");
                QTest::keyClick(p.ResultsMemo, Qt::Key_Escape);
                require(!p.computing(), "Escape did not stop the computation");
            } else if (planned == Meanwhile::Close) {
                note("close the window while the page computes");
                closeRequested_ = closeRequested_ || rolling;
                wheelsStopAsked_ = wheelsStopAsked_ || wheelsRolling();
                form_->close();
                require(form_->isVisible() && !p.computing(),
                        "a close while the page computed closed the window at once or went on");
            }
        });
        if (planned != Meanwhile::Nothing) {
            driver.start();
        }
        QTest::mouseClick(clicked, Qt::LeftButton);
        driver.stop();
        require(!p.computing(), "the page still computes after its handler returned");
        // The same road and wheel, drawn where they were or with the wheel moved to where the hand
        // put it before the click.
        const auto pictureKept = [&] {
            return p.scene().drawings() == drawingsBefore &&
                   (p.Image4->bitmap() == pictureBefore ||
                    (placingBefore && p.scene().axleX() == p.placer().axleX()));
        };
        if (done == Meanwhile::Escape || done == Meanwhile::Close) {
            require(catcher_.boxes.size() == std::size_t(shownBefore) &&
                        labFields() == fieldsBefore &&
                        p.ResultsMemo->toPlainText() == resultsBefore && pictureKept(),
                    "a stopped " + names.at(int(button)) + " changed the page or showed a box");
            // Inside a roll the close waits for the roll's end, as a close during a roll does.
            if (done == Meanwhile::Close && !rolling) {
                QCoreApplication::sendPostedEvents();
                require(!form_->isVisible(), "the close request while the page computed was lost");
                form_->show();
            }
            return;
        }
        // Enter in the road's field made the wheel anew, and that answer counts.
        if (done == Meanwhile::Enter) {
            button = PairButton::Wheel;
        }
        const std::vector<ShownBox> shown(catcher_.boxes.begin() + shownBefore,
                                          catcher_.boxes.end());
        require(shown.size() <= 1, QString("one click showed %1 boxes").arg(shown.size()));
        if (!shown.empty()) {
            const ShownBox& box = shown.front();
            const bool ownWords =
                std::any_of(labMessageStarts.begin(), labMessageStarts.end(),
                            [&box](const QString& start) { return box.text.startsWith(start); });
            require(box.icon == QMessageBox::Critical && box.title == "Bumpwalk" &&
                        box.buttons == 1 && ownWords && box.text.endsWith('.') &&
                        !box.text.endsWith(".."),
                    "the box said " + quoted(box.text));
            require(labFields() == fieldsBefore && p.ResultsMemo->toPlainText() == resultsBefore &&
                        pictureKept(),
                    "a failed " + names.at(int(button)) + " changed the page");
            return;
        }
        const QStringList lines = p.ResultsMemo->toPlainText().split('\n');
        const QString first = button == PairButton::Wheel  ? "One period turns the wheel by "
                              : button == PairButton::Road ? "Road period P = "
                                                           : "Shift d = ";
        require(p.scene().drawings() > drawingsBefore && lines.first().startsWith(first) &&
                    lines.size() == (button == PairButton::Wheel ? 3 : 4),
                names.at(int(button)) + " wrote " + quoted(p.ResultsMemo->toPlainText()));
        QStringList expected = fieldsBefore;
        if (button == PairButton::Close) {
            expected[0] = p.RoadEdt->text();
            // The road that the page lowered last is lowered afresh from where it was typed.
            QString typed = !lastLowered_.isEmpty() && fieldsBefore[0] == lastLowered_
                                ? lastTypedBeforeLowering_
                                : fieldsBefore[0];
            lastTypedBeforeLowering_ = typed;
            lastLowered_ = p.RoadEdt->text();
            while (typed.endsWith(' ') || typed.endsWith('\t')) {
                typed.chop(1);
            }
            require(p.RoadEdt->text().startsWith(typed),
                    "Make it close wrote the road " + quoted(p.RoadEdt->text()));
        }
        require(labFields() == expected, "the fields changed: " + labFields().join(" | "));
    }

    // Steps to the next or the previous example with the arrow keys, which makes it.
    void chooseRoadWheelExample() {
        RoadsWheelsPage& p = *form_->page<RoadsWheelsPage>();
        const int before = p.ExamplesCmb->currentIndex();
        const bool down = chance(2);
        note(QString("press %1 in Examples").arg(down ? "Down" : "Up"));
        const auto shownBefore = catcher_.boxes.size();
        QTest::keyClick(p.ExamplesCmb, down ? Qt::Key_Down : Qt::Key_Up);
        // From the own road, which is no entry of the list, Down goes to the first example and
        // Up nowhere.
        const int index = before < 0 && !down
                              ? before
                              : std::clamp(before + (down ? 1 : -1), 0, p.ExamplesCmb->count() - 1);
        require(
            catcher_.boxes.size() == shownBefore && p.ExamplesCmb->currentIndex() == index,
            QString("Examples went from %1 to %2").arg(before).arg(p.ExamplesCmb->currentIndex()));
        if (index < 0) {
            return;
        }
        const RoadWheelExample& example = roadWheelExamples()[std::size_t(index)];
        const QString formula =
            QString::fromUtf8(example.formula.data(), qsizetype(example.formula.size()));
        require(index == before ||
                    (example.shape == TypedCurve::Road ? p.RoadEdt->text() : p.WheelEdt->text()) ==
                        formula,
                "the example did not fill its field: " + labFields().join(" | "));
    }

    // Types or pastes a formula, or another text, into one of the fourth page's fields.
    void typePairField() {
        RoadsWheelsPage& p = *form_->page<RoadsWheelsPage>();
        const int index = pick(0, 2);
        QLineEdit* const edit = index == 0 ? p.RoadEdt : index == 1 ? p.PeriodEdt : p.WheelEdt;
        const QStringList& formulas = index == 0 ? labRoads : index == 1 ? labPeriods : labWheels;
        const QString text = chance(4) ? randomText() : pickFrom(formulas);
        const bool paste = chance(3) || text.size() > longestTyped;
        note(QString("%1 %2 into %3")
                 .arg(paste ? "paste" : "type", quoted(text), edit->objectName()));
        edit->clear();
        if (paste) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            for (const QChar c : text) {
                typeCharacter(edit, c);
            }
        }
        require(edit->text().isEmpty() || p.ExamplesCmb->currentIndex() == -1,
                "a road or wheel typed by hand left the examples at " +
                    quoted(p.ExamplesCmb->currentText()));
        require(edit->text().isEmpty() || p.ExamplesCmb->currentIndex() == -1,
                "a road or wheel typed by hand left the examples at " +
                    quoted(p.ExamplesCmb->currentText()));
    }

    // Drags the fourth page's wheel from anywhere on its picture, or moves it with a key there:
    // the axle goes as far as the hand moved, within the picture's reach, during a roll too.
    void movePairWheel() {
        RoadsWheelsPage& p = *form_->page<RoadsWheelsPage>();
        form_->PageControl1->setCurrentWidget(&p);
        const RoadWheelScene& scene = p.scene();
        const double before = p.placer().axleX();
        const double end = scene.axleAt(scene.frames());
        double expected = 0;
        if (chance(2)) {
            const QPoint from(pick(0, p.Image4->width() - 1), pick(0, p.Image4->height() - 1));
            const int by = pick(-400, 400);
            note(QString("drag on the fourth page's picture from (%1, %2) by %3 px")
                     .arg(from.x())
                     .arg(from.y())
                     .arg(by));
            QTest::mousePress(p.Image4, Qt::LeftButton, {}, from);
            constexpr int moves = 4;
            for (int k = 1; k <= moves; ++k) {
                const QPoint at = from + QPoint(by * k / moves, 0);
                QMouseEvent move(QEvent::MouseMove, at, p.Image4->mapToGlobal(at), Qt::NoButton,
                                 Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(p.Image4, &move);
            }
            QTest::mouseRelease(p.Image4, Qt::LeftButton, {}, from + QPoint(by, 0));
            expected = std::clamp(before + by / scene.scale(), 0.0, end);
        } else {
            static const QStringList names{"Left",        "Right", "Shift+Left",
                                           "Shift+Right", "Home",  "End"};
            const int key = pick(0, int(names.size()) - 1);
            note("press " + names.at(key) + " on the fourth page's picture");
            const double period = scene.pair()->period();
            const double step = key >= 2 ? period : period / 100;
            const double moved[] = {
                before - step, before + step, before - step, before + step, 0, end};
            const Qt::Key codes[] = {Qt::Key_Left,  Qt::Key_Right, Qt::Key_Left,
                                     Qt::Key_Right, Qt::Key_Home,  Qt::Key_End};
            p.Image4->setFocus();
            QTest::keyClick(p.Image4, codes[key],
                            key == 2 || key == 3 ? Qt::ShiftModifier : Qt::NoModifier);
            expected = std::clamp(moved[key], 0.0, end);
        }
        require(p.placer().axleX() == expected,
                QString("the wheel went from x = %1 to %2, not to %3")
                    .arg(before)
                    .arg(p.placer().axleX())
                    .arg(expected));
        // Drawn there soon, unless a roll of the page draws it there with its next frame. A pair
        // asked for before the move may come meanwhile: the wheel keeps its place within the
        // reach of the new picture. Several may come, each bringing the wheel within its own
        // reach: the wheel stands then where the hand put it or nearer the start.
        const std::uint64_t drawings = scene.drawings();
        const bool drawn = QTest::qWaitFor([&p] { return !p.placer().placing(); }, placingPatience);
        expected = std::clamp(expected, 0.0, scene.axleAt(scene.frames()));
        const double stands = scene.axleX();
        require(drawn && (p.rolling() || (stands == p.placer().axleX() &&
                                          (scene.drawings() <= drawings + 1 ? stands == expected
                                                                            : stands <= expected))),
                QString("the wheel put at x = %1 stands at %2").arg(expected).arg(stands));
    }

    // Moves one of the parameters with a key, types its value or its range, or sweeps it for a
    // while, and checks that it stays on its range.
    void actOnParameter() {
        RoadsWheelsPage& p = *form_->page<RoadsWheelsPage>();
        const std::vector<ParameterRow*>& rows = p.ParameterRowsPnl->rows();
        if (rows.empty()) {
            return;
        }
        ParameterRow* const row = rows[std::size_t(pick(0, int(rows.size()) - 1))];
        const Parameter& parameter = row->parameter();
        const QString name = QString::fromStdString(parameter.name());
        switch (pick(0, 3)) {
        case 0: {
            struct Key {
                Qt::Key key;
                const char* name;
                ParameterMove move;
            };
            static const Key keys[] = {{Qt::Key_Left, "Left", ParameterMove::StepDown},
                                       {Qt::Key_Right, "Right", ParameterMove::StepUp},
                                       {Qt::Key_Down, "Down", ParameterMove::StepDown},
                                       {Qt::Key_Up, "Up", ParameterMove::StepUp},
                                       {Qt::Key_PageDown, "Page Down", ParameterMove::PageDown},
                                       {Qt::Key_PageUp, "Page Up", ParameterMove::PageUp},
                                       {Qt::Key_Home, "Home", ParameterMove::Home},
                                       {Qt::Key_End, "End", ParameterMove::End}};
            const auto& [key, keyName, move] = keys[pick(0, int(std::size(keys)) - 1)];
            note(QString("press %1 on the slider of %2").arg(keyName, name));
            const double expected = parameter.moved(move);
            row->slider->setFocus();
            QTest::keyClick(row->slider, key);
            require(
                parameter.value() == expected,
                QString("%1 went to %2, not %3").arg(name).arg(parameter.value()).arg(expected));
            break;
        }
        case 1:
        case 2: {
            QLineEdit* const fields[] = {row->valueField, row->fromField, row->toField,
                                         row->stepField};
            QLineEdit* const field = fields[pick(0, 3)];
            const QString text = randomText();
            note(QString("type %1 into %2").arg(quoted(text), field->objectName()));
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            for (const QChar c : text) {
                typeCharacter(field, c);
            }
            QTest::keyClick(field, Qt::Key_Tab);
            break;
        }
        default:
            note("sweep " + name);
            QTest::mouseClick(row->sweepButton, Qt::LeftButton);
            require(row->sweeping(), "the sweep of " + name + " did not start");
            QTest::qWait(pick(10, 120));
            if (chance(2)) {
                note("click the sweep's button again");
                QTest::mouseClick(row->sweepButton, Qt::LeftButton);
            } else {
                note("press Escape on page four");
                QTest::keyClick(p.ResultsMemo, Qt::Key_Escape);
            }
            require(!row->sweeping(), "the sweep of " + name + " goes on");
            break;
        }
        require(parameter.from() < parameter.to() && parameter.step() >= 0 &&
                    parameter.value() >= parameter.from() && parameter.value() <= parameter.top(),
                QString("%1 = %2 on its range %3")
                    .arg(name)
                    .arg(parameter.value())
                    .arg(QString::fromStdString(parameter.rangeText("."))));
    }

    void changePairPeriods() {
        QSpinBox* const box = form_->page<RoadsWheelsPage>()->PeriodsEdt;
        const bool up = chance(2);
        note(QString("press %1 in Close after N periods").arg(up ? "Up" : "Down"));
        const int before = box->value();
        QTest::keyClick(box, up ? Qt::Key_Up : Qt::Key_Down);
        require(box->value() == std::clamp(before + (up ? 1 : -1), 1, 12),
                QString("N went from %1 to %2").arg(before).arg(box->value()));
    }

    // The fourth page's rules: red shows exactly where a drawn wheel cut into the road, and only
    // for a wheel whose results say that it cuts; the results belong to the pair drawn.
    void checkRoadsWheels() {
        const RoadsWheelsPage& p = *form_->page<RoadsWheelsPage>();
        const RoadWheelScene& scene = p.scene();
        require(!p.rolling() && p.PairRollbtn->text() == "Roll",
                "the fourth page's roll button says " + quoted(p.PairRollbtn->text()));
        const QImage& image = p.Image4->bitmap();
        bool cut = false;
        for (int y = 0; y < image.height() && !cut; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            cut = std::any_of(row, row + image.width(),
                              [](QRgb q) { return (q | 0xff000000u) == cutRed; });
        }
        require(scene.pair().has_value(), "the fourth page has no road");
        // The wheel stands within the picture's reach, drawn where the hand put it unless its
        // shapes are on their way.
        const double end = scene.axleAt(scene.frames());
        const double put = p.placer().axleX();
        require(put >= 0 && put <= end && scene.axleX() >= 0 && scene.axleX() <= end &&
                    (p.placer().placing() || scene.axleX() == put),
                QString("the wheel was put at x = %1 and stands at %2 of 0 to %3")
                    .arg(put)
                    .arg(scene.axleX())
                    .arg(end));
        // The note that the page works stands only while it does.
        require(p.ResultsMemo->toPlainText() != workingNote || p.computing(),
                "the results say that the page works, and it does not");
        const QString results = pairResults();
        // The results' crash search leaves out the place where a wheel's radius jumps, at the
        // end of its turn; the picture's cut does not.
        const RoadWheel& pair = *scene.pair();
        const double start = pair.periodStart();
        const bool jumps =
            std::fabs(pair.roadY(start) - pair.roadY(start + pair.period() * (1 - 1e-12))) >
            1e-9 * pair.maxRadius();
        require(cut == scene.cutShown() && (!cut || pair.cut().cuts || jumps) &&
                    results.contains("cuts into the road") == scene.pair()->cut().cuts &&
                    results.contains("The wheel closes after") == scene.pair()->closing().closes,
                QString("cut pixels %1, cut shown %2, results %3")
                    .arg(cut)
                    .arg(scene.cutShown())
                    .arg(quoted(results)));
    }

    // Between two frames of the fourth page's roll: the axle on its level line.
    void checkPairFrame() {
        const RoadsWheelsPage& p = *form_->page<RoadsWheelsPage>();
        const RoadWheelScene& scene = p.scene();
        require(p.rolling() && p.PairRollbtn->text() == "Stop",
                "the rolling page's button says " + quoted(p.PairRollbtn->text()));
        const QImage& image = p.Image4->bitmap();
        const int column = int(std::floor(scene.columnOf(scene.axleX())));
        require(column < 0 || column >= image.width() ||
                    (image.pixel(column, scene.axleRow()) | 0xff000000u) == black,
                QString("no axle on the level line at x = %1").arg(scene.axleX()));
    }

    // After the fourth page's roll: the wheel stands on the road, no further than the roll's end.
    void checkPairRollEnded() {
        const RoadWheelScene& scene = form_->page<RoadsWheelsPage>()->scene();
        require(scene.axleX() >= 0 && scene.axleX() <= scene.axleAt(scene.frames()) &&
                    !scene.wheelPixels().empty(),
                QString("the wheel stands at x = %1").arg(scene.axleX()));
    }

    struct RunningEntry {
        Running what;
        std::mt19937* stream;
    };

    std::mt19937 random_;
    std::mt19937 wheelsRandom_;
    std::mt19937 labRandom_;
    std::mt19937* stream_ = &random_;
    QList<RunningEntry> running_;
    // The road that Make it close wrote last, and the road it lowered then.
    QString lastLowered_;
    QString lastTypedBeforeLowering_;
    // What the fourth page's results said when the note that the page works took their place.
    QString resultsUnderNote_;
    std::unique_ptr<TForm1> form_;
    BoxCatcher catcher_;
    UrlRecorder urls_;
    QTimer frames_;
    QString failure_;
    int action_ = 0;
    int failedAt_ = 0;
    qsizetype creditClicks_ = 0;

    // The outermost roll running now.
    int framesOfOuterRoll_ = 0;
    qsizetype rollsStarted_ = 0;
    bool rollPending_ = false;
    bool wheelsRollPending_ = false;
    bool labRollPending_ = false;
    bool closeRequested_ = false;
    // The third page's roll running now was asked to stop, and how many of its frames came since.
    bool wheelsStopAsked_ = false;
    int wheelsFramesAfterStop_ = 0;
    bool lastWheelsRollStopped_ = false;
    QTemporaryDir files_;
    QString chosenFile_;
    int saves_ = 0;
    QStringList lastSeenExclamations_;
    QList<QRect> exclamationBoxes_;
};

} // namespace

class TestRandomUser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { qInstallMessageHandler(testLog); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void randomActions_data();
    void randomActions();

private:
    QList<unsigned> seeds_;
    int actions_ = defaultActions;
};

void TestRandomUser::initTestCase() {
    testLog = qInstallMessageHandler(dropSizeHintNotice);
    bool ok = true;
    if (qEnvironmentVariableIsSet("BUMPWALK_RANDOM_SEED")) {
        seeds_ = {qEnvironmentVariable("BUMPWALK_RANDOM_SEED").toUInt(&ok)};
        QVERIFY2(ok, "BUMPWALK_RANDOM_SEED must be an unsigned number");
    } else {
        for (const unsigned seed : regressionSeeds) {
            seeds_ << seed;
        }
        seeds_ << mainSeed;
        for (const unsigned seed : moreSeeds) {
            seeds_ << seed;
        }
    }
    if (qEnvironmentVariableIsSet("BUMPWALK_RANDOM_ACTIONS")) {
        actions_ = qEnvironmentVariable("BUMPWALK_RANDOM_ACTIONS").toInt(&ok);
        QVERIFY2(ok && actions_ > 0, "BUMPWALK_RANDOM_ACTIONS must be a positive number");
    }
}

void TestRandomUser::randomActions_data() {
    QTest::addColumn<unsigned>("seed");
    for (const unsigned seed : seeds_) {
        QTest::addRow("seed %u", seed) << seed;
    }
}

void TestRandomUser::randomActions() {
    QFETCH(unsigned, seed);
    QLocale::setDefault(english);
    RandomUser user(seed);
    const QString failure = user.run(actions_);
    if (!failure.isEmpty()) {
        // In the failure message itself, which no limit on the number of messages suppresses.
        const QString replay = QString("%1\nReplay with BUMPWALK_RANDOM_SEED=%2 "
                                       "BUMPWALK_RANDOM_ACTIONS=%3; the actions so far:\n%4")
                                   .arg(failure)
                                   .arg(seed)
                                   .arg(user.failedAt())
                                   .arg(user.log.join('\n'));
        QFAIL(qPrintable(replay));
    }
}

QTEST_MAIN(TestRandomUser)
#include "tst_randomuser.moc"
