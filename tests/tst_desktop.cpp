// What the program asks of the desktop: the web page opener's checks and the decimal separator,
// which follows the user's settings as they are at each reading.
#include "platform/desktop.h"

#include "testsupport.h"

#include <QLineEdit>
#include <QLocale>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(QLocale::system()); }
    void onlyWebAddressesAreOpened_data();
    void onlyWebAddressesAreOpened();
    void separatorOfTheProgramsLocale();
#ifdef Q_OS_WIN
    void separatorFollowsTheRegionalSettings();
#endif
};

void TestDesktop::onlyWebAddressesAreOpened_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://bumpwalk.example.org/" << true;
    QTest::newRow("http") << "http://bumpwalk.example.org/a?b=c#d" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("local program") << "C:/Windows/System32/calc.exe" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("mail") << "mailto:someone@example.org" << false;
    QTest::newRow("empty") << "" << false;
}

void TestDesktop::onlyWebAddressesAreOpened() {
    QFETCH(QString, address);
    QFETCH(bool, opened);
    UrlRecorder recorder;
    QCOMPARE(openWebPage(QUrl(address), nullptr), opened);
    QCOMPARE(recorder.opened.size(), opened ? 1 : 0);
}

void TestDesktop::separatorOfTheProgramsLocale() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(decimalSeparator(), std::string(","));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCOMPARE(decimalSeparator(), std::string("."));
}

#ifdef Q_OS_WIN
// The user changes the separator in the regional settings while the program runs: the next
// reading and writing use the new one, and the start values written with the old one no longer
// read.
void TestDesktop::separatorFollowsTheRegionalSettings() {
    wchar_t old[8] = {};
    QVERIFY(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, old, 8) > 0);
    const auto restore =
        qScopeGuard([&] { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, old); });
    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L"."));
    auto form = makeForm();
    QCOMPARE(form->HEdt->text(), QString("10.355"));
    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
    QCOMPARE(decimalSeparator(), std::string(","));
    BoxCatcher catcher;
    QTest::mouseClick(form->Calcbtn, Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), std::size_t(1));
    QCOMPARE(catcher.boxes.front().text, QString("'10.355' is not a valid floating point value."));
    form->HEdt->setText("10,355");
    form->ArcEdt->setText("25,0");
    form->RangeEdt->setText("20,0");
    form->CEdt->setText("20,0");
    QTest::mouseClick(form->Calcbtn, Qt::LeftButton);
    QCOMPARE(form->Memo1->toPlainText().split('\n').first(),
             QString("When C= 20,00 and A= 20,00 then"));
}
#endif

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
