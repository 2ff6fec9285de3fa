// A random user: thousands of seeded clicks, page switches, typed and pasted texts and locale
// changes, with clicks and close requests while the wheel rolls, and after every action the rules
// that hold whatever the user did.
//
// Replay a run with BUMPWALK_RANDOM_SEED=<seed> and BUMPWALK_RANDOM_ACTIONS=<count>.
#include "testsupport.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <exception>
#include <random>

namespace {

// Seeds that once found a bug, each with the action that showed it.
constexpr unsigned regressionSeeds[] = {
    16, // #50: the NUL character pasted into ArcEdt in #46 cut the error box's text to "'+308."
};
constexpr unsigned mainSeed = 20261222;
constexpr unsigned moreSeeds[] = {2, 3};
constexpr int defaultActions = 2000;

// While a roll runs, about one frame in this many gets a click, a typed text or a close request.
constexpr int framesPerInterruption = 220;
// A roll started later would still be running when the outer roll's last frame has gone.
constexpr int lastFrameForNestedRoll = 500;
constexpr int deepestRoll = 2;
// In the image of the default 193 rows, the row of the wheel's centre.
constexpr int defaultImageHeight = 193;
constexpr int centreRow = 133;
constexpr qsizetype longestTyped = 200;

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

const QStringList faultMessages{"Floating point division by zero.",
                                "Invalid floating point operation.", "Floating point overflow."};
const QString noSolution = "No solution found";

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

// The offscreen platform says this for every message box it shows; nothing else is dropped.
QtMessageHandler testLog = nullptr;
void dropSizeHintNotice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        testLog(type, context, message);
    }
}

class RandomUser {
public:
    explicit RandomUser(unsigned seed) : random_(seed), form_(makeForm()) {
        form_->seedRandom(seed);
        QDesktopServices::setUrlHandler("https", &urls_, "open");
        QDesktopServices::setUrlHandler("http", &urls_, "open");
        frames_.setInterval(0);
        QObject::connect(&frames_, &QTimer::timeout, [this] { duringFrame(); });
        frames_.start();
    }
    ~RandomUser() {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }
    RandomUser(const RandomUser&) = delete;
    RandomUser& operator=(const RandomUser&) = delete;

    // Runs the actions until one breaks a rule; returns the first broken rule, or nothing.
    QString run(int actions) {
        for (action_ = 1; action_ <= actions && failure_.isEmpty(); ++action_) {
            try {
                act();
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
    int pick(int first, int last) {
        const auto choices = static_cast<std::mt19937::result_type>(last - first + 1);
        return first + static_cast<int>(random_() % choices);
    }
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
            rollFromTheTop();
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
        require(!rollPending_, "a roll clicked during a roll never ran");
        require(urls_.opened.size() == creditClicks_,
                "a web page was opened without a click on the credit line");
        require(form_->isVisible(), "the window is not on the screen");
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

    // Clicks Roll the wheel and, once every roll started meanwhile has ended, checks the picture
    // and carries out a close request made during the rolls.
    void rollFromTheTop() {
        exclamationBoxes_.clear();
        lastSeenExclamations_ = form_->Exclamations;
        rollsStarted_ = 1;
        framesOfOuterRoll_ = 0;
        closeRequested_ = false;
        QTest::mouseClick(form_->Rollbtn, Qt::LeftButton);
        observeExclamations();
        require(exclamationBoxes_.size() == rollsStarted_, QString("%1 rolls wrote %2 exclamations")
                                                               .arg(rollsStarted_)
                                                               .arg(exclamationBoxes_.size()));
        checkNoWheelLeft();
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

    // Runs between two frames of a roll, after the frame's wheel was drawn.
    void duringFrame() {
        const int depth = form_->rollDepth();
        if (depth == 0) {
            return;
        }
        try {
            if (depth == 1) {
                ++framesOfOuterRoll_;
            }
            require(depth <= deepestRoll, QString("rolls nested %1 deep").arg(depth));
            if (form_->Image1->bitmap().height() == defaultImageHeight) {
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
            require(!closeRequested_ || form_->isVisible(), "the window closed during the roll");
            observeExclamations();
            if (!rollPending_ && chance(framesPerInterruption)) {
                interrupt(depth);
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
            if (depth < deepestRoll && framesOfOuterRoll_ < lastFrameForNestedRoll) {
                note("click Roll the wheel");
                rollPending_ = true;
                // From the event queue, as a user's click arrives between two frames.
                QTimer::singleShot(0, form_->Rollbtn, [this] {
                    rollPending_ = false;
                    ++rollsStarted_;
                    form_->Rollbtn->click();
                });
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
            note("close the window");
            closeRequested_ = true;
            form_->close();
            require(form_->isVisible(), "a close request during a roll closed the window at once");
            break;
        case 7:
            typeText(chance(4));
            break;
        default:
            switchPage();
            break;
        }
    }

    std::mt19937 random_;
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
    bool closeRequested_ = false;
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
