// Every text the window shows has room in its control, in the language ctest gives (English, the
// pseudo-language with every text 40 % longer, each translation), on every page and at the scale
// factor ctest gives; and no two controls side by side overlap.
#include "app/language.h"
#include "gui/layout.h"
#include "gui/messages.h"
#include "gui/widgets.h"
#include "pages/roadswheels/roadswheelsexamples.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

namespace {

// Who a widget is in a message: its name (or class) in its parent's.
QString nameOf(const QWidget* widget) {
    QStringList names;
    for (const QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) {
            names.prepend(w->objectName());
            if (names.size() == 2) {
                break;
            }
        }
    }
    return names.join('.') + " (" + widget->metaObject()->className() + ")";
}

QString sizeText(QSize size) {
    return QString("%1 x %2").arg(size.width()).arg(size.height());
}

// Records `widget`'s `text` as cut when it needs more than `room`.
void compare(QStringList& cut, const QWidget* widget, const QString& text, QSize needed,
             QSize room) {
    if (needed.width() > room.width() || needed.height() > room.height()) {
        cut << QString("%1 \"%2\" needs %3, has %4")
                   .arg(nameOf(widget), text, sizeText(needed), sizeText(room));
    }
}

void checkLabel(QStringList& cut, const QLabel* label) {
    const QString text = label->text();
    if (text.isEmpty()) {
        return;
    }
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    QSize needed;
    if (rich) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(text);
        if (label->wordWrap()) {
            document.setTextWidth(room.width());
        }
        needed = QSizeF(document.idealWidth(), document.size().height()).toSize();
    } else {
        // A label shows its mnemonic only with a buddy; without, the ampersand is a letter.
        const int flags = (label->buddy() != nullptr ? Qt::TextShowMnemonic : 0) |
                          (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QFontMetrics metrics(label->font(), label);
        needed = metrics
                     .boundingRect(QRect(0, 0, label->wordWrap() ? room.width() : 100000, 100000),
                                   flags, text)
                     .size();
    }
    compare(cut, label, text, needed, room.size());
}

void checkButton(QStringList& cut, const QAbstractButton* button) {
    const QString text = button->text();
    if (text.isEmpty()) {
        return;
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        if (push->autoDefault()) {
            option.features |= QStyleOptionButton::AutoDefaultButton;
        }
    }
    QSize room = button->style()->subElementRect(contents, &option, button).size();
    if (!button->icon().isNull()) {
        room.rwidth() -= button->iconSize().width() + 4;
    }
    const QFontMetrics metrics(button->font(), button);
    QSize needed = metrics.size(Qt::TextShowMnemonic, text);
    // A button that wraps a text too long for one line needs the lines' height in the room's
    // width, and each word must fit that width.
    const auto* wrapping = qobject_cast<const WrappingButton*>(button);
    if (wrapping != nullptr && needed.width() > room.width()) {
        needed = metrics
                     .boundingRect(QRect(0, 0, room.width(), 100000),
                                   Qt::TextWordWrap | Qt::TextShowMnemonic, text)
                     .size();
    }
    compare(cut, button, text, needed, room);
}

void checkGroupBox(QStringList& cut, const QGroupBox* box) {
    if (box->title().isEmpty()) {
        return;
    }
    const QRect title = titleRect(box);
    if (!box->rect().contains(title)) {
        cut << QString("%1 title \"%2\" reaches %3, the box %4")
                   .arg(nameOf(box), box->title(),
                        sizeText({title.right() + 1, title.bottom() + 1}), sizeText(box->size()));
    }
}

void checkTabs(QStringList& cut, const QTabBar* tabs) {
    const QFontMetrics metrics(tabs->font(), tabs);
    const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int i = 0; i < tabs->count(); ++i) {
        const QRect tab = tabs->tabRect(i);
        if (!tabs->rect().contains(tab)) {
            cut << QString("%1 tab \"%2\" lies beyond the tab row")
                       .arg(nameOf(tabs), tabs->tabText(i));
            continue;
        }
        QSize needed = metrics.size(Qt::TextShowMnemonic, tabs->tabText(i));
        needed.rwidth() += space;
        compare(cut, tabs, tabs->tabText(i), needed, {tab.width(), tab.height()});
    }
}

void checkLineEdit(QStringList& cut, const QLineEdit* edit) {
    const QString text = edit->displayText();
    if (text.isEmpty()) {
        return;
    }
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.state |= QStyle::State_Sunken;
    // The field keeps 2 pixels on each side of its text and 1 above and below.
    const QRect room = edit->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                           .marginsRemoved(edit->textMargins())
                           .adjusted(2, 1, -2, -1);
    const QFontMetrics metrics(edit->font(), edit);
    compare(cut, edit, text, {metrics.horizontalAdvance(text), metrics.height()}, room.size());
}

void checkComboBox(QStringList& cut, const QComboBox* combo) {
    if (combo->isEditable() || combo->currentText().isEmpty()) {
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.currentText = combo->currentText();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    // The label is drawn a pixel inside the field on each side.
    const QRect room =
        combo->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
            .adjusted(1, 0, -1, 0);
    const QFontMetrics metrics(combo->font(), combo);
    compare(cut, combo, option.currentText, metrics.size(Qt::TextSingleLine, option.currentText),
            room.size());
}

// The texts that the visible controls of `window` cannot show whole, and the controls that overlap
// a sibling: the program's named controls only, not the parts that Qt's widgets are made of.
QStringList problems(const QWidget* window) {
    QStringList found;
    QMultiHash<const QWidget*, const QWidget*> controls;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            checkLabel(found, label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            checkButton(found, button);
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            checkGroupBox(found, box);
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            checkTabs(found, tabs);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            checkLineEdit(found, edit);
        } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            checkComboBox(found, combo);
        }
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
            controls.insert(widget->parentWidget(), widget);
        }
    }
    for (const QWidget* parent : controls.uniqueKeys()) {
        const QList<const QWidget*> siblings = controls.values(parent);
        for (qsizetype i = 0; i < siblings.size(); ++i) {
            for (qsizetype j = i + 1; j < siblings.size(); ++j) {
                if (siblings[i]->geometry().intersects(siblings[j]->geometry())) {
                    found
                        << QString("%1 overlaps %2").arg(nameOf(siblings[i]), nameOf(siblings[j]));
                }
            }
        }
    }
    return found;
}

// Page two's layout is fixed, and where it gives an English text a pixel too few or a control a
// row of its neighbour's, that shows here and not as a fault of a translation: the closing bracket
// of three English captions is cut, and each of the two buttons covers the last row of the box
// above it. A translated caption has the room it needs.
const QStringList fixedLayoutFaults = {
    "page 2: GroupBox1.Label4 (QLabel) \"1/2  arc length (S)\" ",
    "page 2: GroupBox2.Label1 (QLabel) \"Half width (A)\" ",
    "page 2: GroupBox2.Label2 (QLabel) \" C parameter (C)\" ",
    "page 2: TabSheet2.Button1 (WrappingButton) overlaps TabSheet2.Memo4 ",
    "page 2: TabSheet2.Calcbtn (WrappingButton) overlaps TabSheet2.Memo3 ",
};

// Where the pseudo-language's longer texts find no room on the fourth page, whose layout is yet
// to make room for them, with every example: its captions before the fields, the examples' list
// and the roll's GIF button.
const QStringList pageFourClips = {
    "TabSheet4.ExamplesLbl (QLabel) ",
    "TabSheet4.ExamplesCmb (QComboBox) ",
    "TabSheet4.RoadLbl (QLabel) ",
    "TabSheet4.PeriodLbl (QLabel) ",
    "TabSheet4.WheelLbl (QLabel) ",
    "TabSheet4.PeriodsLbl (QLabel) ",
    "TabSheet4.PairSaveGifbtn (QPushButton) ",
};

bool listed(const QStringList& faults, const QString& problem) {
    return std::any_of(faults.begin(), faults.end(),
                       [&](const QString& fault) { return problem.startsWith(fault); });
}

} // namespace

class TestClipping : public QObject {
    Q_OBJECT
private slots:
    void everyTextHasRoom();
};

// Run by ctest once for each language, at each scale factor.
void TestClipping::everyTextHasRoom() {
    const QStringList arguments = QCoreApplication::arguments();
    const QString language = arguments.value(1) == "--language" ? arguments.value(2) : "en";
    QCOMPARE(useLanguage(arguments), language);
    BoxCatcher catcher;
    auto form = makeForm();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QStringList found;
    const auto look = [&](const QString& where) {
        QApplication::processEvents();
        for (const QString& problem : problems(form.get())) {
            found << where + ": " + problem;
        }
    };
    for (int page = 0; page < form->PageControl1->count(); ++page) {
        form->PageControl1->setCurrentIndex(page);
        const QString where = "page " + QString::number(page + 1);
        auto* roadsWheels = dynamic_cast<RoadsWheelsPage*>(form->PageControl1->currentWidget());
        if (roadsWheels == nullptr) {
            look(where);
            continue;
        }
        for (int example = 0; example < int(roadWheelExamples().size()); ++example) {
            runGuarded(form.get(), [&] { roadsWheels->ExamplesCmbChoose(example); });
            look(where + ", example " + roadsWheels->ExamplesCmb->currentText());
        }
    }
    QVERIFY2(catcher.boxes.empty(), qPrintable(catcher.boxes.empty() ? "" : catcher.boxes[0].text));
    QStringList fixed;
    QStringList faults;
    for (const QString& problem : found) {
        const bool pageFour =
            language == "pseudo" && problem.startsWith("page 4, example ") &&
            std::any_of(pageFourClips.begin(), pageFourClips.end(),
                        [&](const QString& clip) { return problem.contains(": " + clip); });
        (listed(fixedLayoutFaults, problem) || pageFour ? fixed : faults) << problem;
    }
    // Qt Test cuts a long message: each fault is on a line of its own.
    for (const QString& fault : faults) {
        qWarning().noquote() << fault;
    }
    QVERIFY2(faults.isEmpty(),
             qPrintable(QString("%1 texts cut or controls overlapping").arg(faults.size())));
    if (!fixed.isEmpty()) {
        QEXPECT_FAIL("", "page two's fixed layout, and the pseudo-language on page four", Continue);
    }
    QVERIFY2(fixed.isEmpty(), qPrintable("\n" + fixed.join('\n')));
}

// `tst_clipping --language CODE [Qt Test's options]`: the language comes on the command line, as
// the program's does, and the rest goes to Qt Test.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    std::vector<char*> testArguments(argv, argv + argc);
    if (argc >= 3 && QByteArray(argv[1]) == "--language") {
        testArguments.erase(testArguments.begin() + 1, testArguments.begin() + 3);
    }
    TestClipping test;
    return QTest::qExec(&test, int(testArguments.size()), testArguments.data());
}
#include "tst_clipping.moc"
