// The language the program speaks: chosen on the command line or by the system, its texts in the
// message boxes, Qt's own buttons, and English exactly as written in the sources.
#include "app/language.h"
#include "core/faults.h"
#include "gui/accessible.h"
#include "gui/messages.h"
#include "pages/roadswheels/parameterrow.h"
#include "pages/roadswheels/roadswheelspage.h"
#include "pages/roadswheels/roadswheelstexts.h"
#include "testsupport.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

// Drives the program's choice of language from outside and compares the texts it then shows with
// literal expectations. Most tests hand useLanguage a whole argument list, program name first, and
// take the code it returns as the language now in force. That choice lasts beyond the call and is
// shared by what is built afterwards, so a test chooses the language before it makes a box or a
// window, and cleanup goes back to English. The data functions give one row a case; the two page
// tests instead gather a window's texts into one list and check the brackets of the
// pseudo-language.
class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row too, so a row that chose the pseudo-language does not
    // colour the next one.
    void cleanup() { useLanguage({"Bumpwalk", "--language", "en"}); }
    void theProgramSpeaksItsBuiltInLanguages();
    void fittingLanguage_data();
    void fittingLanguage();
    void commandLine_data();
    void commandLine();
    void systemLanguage();
    void saveErrorBoxInTheLanguage_data();
    void saveErrorBoxInTheLanguage();
    void qtsOwnButtonsInTheLanguage_data();
    void qtsOwnButtonsInTheLanguage();
    void pluralForms_data();
    void pluralForms();
    void theFirstPagesSpeakTheLanguage();
    void theFourthPageSpeaksTheLanguage();
};

void TestLanguage::theProgramSpeaksItsBuiltInLanguages() {
    // The comparison covers the order as well. The warnings expected in commandLine_data spell out
    // the same codes in the same order, so a new translation changes both places.
    QCOMPARE(programLanguages(), QStringList({"de", "en", "es", "fr", "pseudo", "pt_BR"}));
}

// The wanted codes stand in order of preference, and the expected code is one from the program's
// list.
void TestLanguage::fittingLanguage_data() {
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("language");
    QTest::newRow("the same code") << QStringList{"de"} << "de";
    QTest::newRow("a region of a language") << QStringList{"de-AT"} << "de";
    QTest::newRow("the region of the translation") << QStringList{"pt-BR"} << "pt_BR";
    // A translation for another region of the same language is preferred to English: pt-PT gets
    // pt_BR.
    QTest::newRow("another region of its language") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("the language alone") << QStringList{"pt"} << "pt_BR";
    // Neither the case nor the separator matters: PT_br with an underscore fits as pt-BR with a
    // hyphen does.
    QTest::newRow("in any case") << QStringList{"PT_br"} << "pt_BR";
    // The order of the wishes outweighs an exact match: it-IT and ja fit nothing, fr-CA fits fr by
    // its language, and de is not reached although it stands in the list as it is.
    QTest::newRow("the first that fits") << QStringList{"it-IT", "ja", "fr-CA", "de"} << "fr";
    // English counts as a translation that fits, not merely as the way out when nothing does;
    // otherwise de would win here.
    QTest::newRow("English before a later translation") << QStringList{"en-GB", "de"} << "en";
    QTest::newRow("none fits") << QStringList{"it", "ja-JP"} << "en";
    QTest::newRow("nothing wanted") << QStringList{} << "en";
    // Codes may have three parts, and a region may be a number: zh-Hans-CN fits nothing, es-419
    // fits es.
    QTest::newRow("a script and a region") << QStringList{"zh-Hans-CN", "es-419"} << "es";
}

void TestLanguage::fittingLanguage() {
    QFETCH(QStringList, wanted);
    QFETCH(QString, language);
    // The leading colons are needed: inside the class the plain name means the test slot, which
    // hides the function under test and takes no arguments.
    QCOMPARE(::fittingLanguage(wanted, programLanguages()), language);
}

void TestLanguage::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    // The common end of the three warnings. A row with an empty message expects no warning to be
    // announced.
    const QString languages = "the languages are de, en, es, fr, pseudo, pt_BR. The program speaks "
                              "English.";
    QTest::newRow("German") << QStringList{"--language", "de"} << "de"
                            << "";
    QTest::newRow("Brazilian Portuguese") << QStringList{"--language", "pt_BR"} << "pt_BR"
                                          << "";
    QTest::newRow("with an equals sign") << QStringList{"--language=fr"} << "fr"
                                         << "";
    QTest::newRow("English") << QStringList{"--language", "en"} << "en"
                             << "";
    // A region without its own translation is no fault on the command line either: en_US gives en,
    // with no warning expected.
    QTest::newRow("English of a region") << QStringList{"--language", "en_US"} << "en"
                                         << "";
    QTest::newRow("the pseudo-language") << QStringList{"--language", "pseudo"} << "pseudo"
                                         << "";
    // The warning starts with the test program's name although the argument list starts with
    // Bumpwalk, so that prefix is not taken from the list.
    QTest::newRow("an unknown code")
        << QStringList{"--language", "it"} << "en"
        << "tst_language: there is no translation into \"it\"; " + languages;
    QTest::newRow("no code") << QStringList{"--language"} << "en"
                             << "tst_language: --language needs a language code; " + languages;
    // An empty value after the equals sign is treated like a missing one, not as an unknown code
    // with an empty name.
    QTest::newRow("an empty code")
        << QStringList{"--language="} << "en"
        << "tst_language: --language needs a language code; " + languages;
}

void TestLanguage::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, message);
    if (!message.isEmpty()) {
        // This has to come before the call. The text must match exactly, and the test fails if the
        // announced warning does not arrive.
        QTest::ignoreMessage(QtWarningMsg, message.toUtf8());
    }
    // After a bad or missing code the call still returns a usable language, en.
    QCOMPARE(useLanguage(QStringList{"Bumpwalk"} + arguments), language);
}

// Run by ctest with the system's UI languages in LANGUAGE, and the one that fits in
// EXPECTED_LANGUAGE.
void TestLanguage::systemLanguage() {
    const QString expected = qEnvironmentVariable("EXPECTED_LANGUAGE");
    // An unset variable and an empty one look the same here. A run by hand is therefore skipped
    // instead of failing on a language that nobody set.
    if (expected.isEmpty()) {
        QSKIP("runs with the system's languages that ctest gives it");
    }
    // Without --language in the list, the choice falls to the system's languages.
    QCOMPARE(useLanguage({"Bumpwalk"}), expected);
}

// The %1 stays in the expected texts because the path is known only once the test has made its
// temporary folder.
void TestLanguage::saveErrorBoxInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << "en"
                             << "Cannot save %1: the folder does not exist.";
    QTest::newRow("German") << "de"
                            << "%1 kann nicht gespeichert werden: der Ordner existiert nicht.";
    QTest::newRow("Spanish") << "es"
                             << "No se puede guardar %1: la carpeta no existe.";
    // A no-break space stands before the colon; an ordinary blank would not compare equal.
    QTest::newRow("French") << "fr"
                            << "Impossible d'enregistrer %1\u00a0: le dossier n'existe pas.";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "Não é possível salvar %1: a pasta não existe.";
    // The inner brackets show that the reason is a translation of its own, put into the outer one.
    // The full stop stands outside both pairs, so it belongs to neither.
    QTest::newRow("pseudo") << "pseudo"
                            << "[Çáññöţçáññ šávéšá %1: [ţĥéţĥ föļđéŗföļ đöéšđö ñöţñö éxíšţé]].";
}

// A save into a folder that is not there, on the program's path from the handler to the box.
void TestLanguage::saveErrorBoxInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, text);
    QCOMPARE(useLanguage({"Bumpwalk", "--language", language}), language);
    QTemporaryDir folder;
    // The temporary folder exists but its subfolder is not created, so the save fails for the
    // reason the texts name.
    const QString path = folder.filePath("missing/road.png");
    // The catcher has to be in place before the box appears, since it is what answers and records
    // it.
    BoxCatcher catcher;
    // Making the file object is enough to fail; runGuarded turns the fault into one box instead of
    // letting it out to the test.
    runGuarded(nullptr, [&] { SaveFile file(path); });
    QCOMPARE(catcher.boxes.size(), size_t(1));
    // The box shows the path with the platform's separators, while filePath joins with a slash.
    // Without the conversion the comparison would fail on Windows.
    QCOMPARE(catcher.boxes[0].text, text.arg(QDir::toNativeSeparators(path)));
}

void TestLanguage::qtsOwnButtonsInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("English") << "en"
                             << "Cancel";
    QTest::newRow("German") << "de"
                            << "Abbrechen";
    QTest::newRow("Spanish") << "es"
                             << "Cancelar";
    QTest::newRow("French") << "fr"
                            << "Annuler";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "Cancelar";
    // Qt brings no translation for the pseudo-language, so its own button stays English.
    QTest::newRow("pseudo") << "pseudo"
                            << "Cancel";
}

void TestLanguage::qtsOwnButtonsInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, cancel);
#ifdef Q_OS_WIN
    // Qt's translations lie beside the program in its folder, not beside the tests' Qt.
    if (language != "en" && language != "pseudo") {
        // The English and pseudo rows still run here, because they expect Qt's untranslated text.
        QSKIP("Qt's translations are in the program's folder");
    }
#endif
    useLanguage({"Bumpwalk", "--language", language});
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
}

void TestLanguage::pluralForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("periods");
    QTest::addColumn<QString>("line");
    // The sign before d is the minus sign U+2212, not a hyphen. The %1 takes the number together
    // with its noun, the part that differs between 1 period and 3 periods.
    const QString shift = "Shift d = 2.500000: the road y(x) \u2212 d closes the wheel after %1.";
    QTest::newRow("English, 1") << "en" << 1 << shift.arg("1 period");
    QTest::newRow("English, 3") << "en" << 3 << shift.arg("3 periods");
    // One form serves for any number here, with the plural ending in parentheses. The full stop
    // lies inside the bracket, unlike in the error boxes.
    QTest::newRow("pseudo, 1") << "pseudo" << 1
                               << "[Šĥífţšĥíf đđ = 2.500000: ţĥéţĥ ŗöáđŗöá ýý(xx) \u2212 đđ "
                                  "çļöšéšçļöš ţĥéţĥ ŵĥééļŵĥéé áfţéŗáfţ 1 péŗíöđ(š).]";
}

// A plural form, through Qt's translations from the code without Qt: English's own forms, and
// the pseudo-language's.
void TestLanguage::pluralForms() {
    QFETCH(QString, language);
    QFETCH(int, periods);
    QFETCH(QString, line);
    QCOMPARE(useLanguage({"Bumpwalk", "--language", language}), language);
    // The shift 2.5 appears with six decimals, as 2.500000, and the last argument is the full stop
    // that ends the line.
    QCOMPARE(QString::fromStdString(shiftLine(2.5, periods, ".")), line);
}

// In the pseudo-language every text of the first three pages is a translation (in brackets): the
// window's title, the tabs, labels, buttons, memos, accessible names and descriptions, the
// pictures' descriptions, page two's log and the error box of a number that does not read.
void TestLanguage::theFirstPagesSpeakTheLanguage() {
    QCOMPARE(useLanguage({"Bumpwalk", "--language", "pseudo"}), QString("pseudo"));
    // The catcher lives for the whole test, so the count of exactly one box at the end also proves
    // that the earlier clicks showed none.
    BoxCatcher catcher;
    // The window as the program builds it, in the language chosen here: the program's start
    // would choose the system's.
    installAccessibleInterfaces();
    auto form = std::make_unique<TForm1>();
    form->show();
    const auto* wheels = form->page<WheelsPage>();
    QVERIFY(wheels != nullptr);
    QStringList texts{form->windowTitle(), form->StaticText1->text()};
    for (int tab = 0; tab < 3; ++tab) {
        texts << form->PageControl1->tabText(tab);
    }
    // The cast gives the third entry the type of the other two; a braced list in a range-for must
    // have elements of one type.
    for (const QWidget* page :
         {form->TabSheet1, form->TabSheet2, static_cast<QWidget*>(form->page<WheelsPage>())}) {
        // The search goes down through all levels, so widgets inside group boxes are found too.
        for (const QWidget* widget : page->findChildren<QWidget*>()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget)) {
                texts << label->text();
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                texts << button->text();
            } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
                texts << box->title();
            } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
                texts << memo->toPlainText();
            }
            // Taken from every widget, whatever its type: a number field has no text to translate
            // but may have a name. Many of these are empty and are dropped below.
            texts << widget->accessibleName() << widget->accessibleDescription();
        }
    }
    form->Roadbtn->click();
    // Asked through the accessibility interface, as a screen reader would, and after the click
    // that draws the road.
    texts << QAccessible::queryAccessibleInterface(form->Image1)->text(QAccessible::Description);
    form->Calcbtn->click();
    // Each line of the memo must carry its own brackets, so the memo is split before it is
    // checked.
    texts << form->Memo1->toPlainText().split('\n');
    form->ZembriksBtn->click();
    // Only the result line is taken. The derivation follows it, with an empty line and a rule of
    // dashes.
    texts << form->Memo1->toPlainText().split('\n').first();
    // An empty text has no brackets and would fail the check below.
    texts.removeAll(QString());
    for (const QString& text : texts) {
        QVERIFY2(text.startsWith('[') && text.endsWith(']'), qPrintable(text));
    }
    // Comes after the bracket check because it provokes a fault. H is the first field read, so the
    // box names x.
    form->HEdt->setText("x");
    form->Calcbtn->click();
    QCOMPARE(catcher.boxes.size(), size_t(1));
    QCOMPARE(catcher.boxes[0].title, QString("[Ɓümpŵáļķƀümp]"));
    // What the user typed stays unchanged inside the translated sentence, and the full stop again
    // stands outside the bracket.
    QCOMPARE(catcher.boxes[0].text,
             QString("['x' íšíš ñöţñö áá váļíđváļ fļöáţíñğfļöáţ pöíñţpöí váļüé]."));
}

// The same for the fourth page with an example of parameters made: its controls, the parameters'
// rows (but for the parameters' names and the sweep's symbol), the examples, the results and the
// picture's description.
void TestLanguage::theFourthPageSpeaksTheLanguage() {
    QCOMPARE(useLanguage({"Bumpwalk", "--language", "pseudo"}), QString("pseudo"));
    BoxCatcher catcher;
    installAccessibleInterfaces();
    auto form = std::make_unique<TForm1>();
    form->show();
    auto* page = form->page<RoadsWheelsPage>();
    QVERIFY(page != nullptr);
    form->PageControl1->setCurrentWidget(page);
    QStringList texts{form->PageControl1->tabText(form->PageControl1->indexOf(page))};
    const int polygon = 8;
    page->ExamplesCmb->setCurrentIndex(polygon);
    // Qt sends activated only for a choice by the user, not for setCurrentIndex, so the test sends
    // it itself.
    emit page->ExamplesCmb->activated(polygon);
    // The computation ends later than the signal returns. QTRY_VERIFY keeps the event loop running
    // while it waits, which a plain check would not.
    QTRY_VERIFY(!page->computing());
    // The rows must exist before the widgets are gathered, or their labels and buttons would go
    // unchecked.
    QTRY_VERIFY(!page->ParameterRowsPnl->rows().empty());
    for (int k = 0; k < page->ExamplesCmb->count(); ++k) {
        texts << page->ExamplesCmb->itemText(k);
    }
    texts << page->ExamplesCmb->placeholderText();
    for (const QWidget* widget : page->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // Only the visible text is left out here and for the sweep buttons; their accessible
            // names and descriptions are still gathered below and must be in brackets.
            if (!name.startsWith("Name_")) {
                texts << label->text();
            }
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            if (!name.startsWith("Sweep_")) {
                texts << button->text();
            }
        } else if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
            // The results are a sentence a line; the explanation is one text.
            texts << (memo == page->ResultsMemo ? memo->toPlainText().split('\n')
                                                : QStringList{memo->toPlainText()});
        }
        texts << widget->accessibleName() << widget->accessibleDescription();
    }
    // The picture's description may come later than the rows, so it is waited for. Had the loop
    // gathered it already, a second copy would do no harm.
    QTRY_VERIFY(!page->Image4->accessibleDescription().isEmpty());
    texts << page->Image4->accessibleDescription();
    texts.removeAll(QString());
    for (const QString& text : texts) {
        QVERIFY2(text.startsWith('[') && text.endsWith(']'), qPrintable(text));
    }
    // Making the example and filling the page must not have raised any error box.
    QVERIFY(catcher.boxes.empty());
}

// The include that follows is needed because the class with Q_OBJECT is declared in a source file,
// so its generated code has to be compiled here.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
