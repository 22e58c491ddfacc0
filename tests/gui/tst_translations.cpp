// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the suite's translations: which locale loads what, the core's
// hook, Qt's own dialogs, and texts of the programs whose windows other
// tests build (the configuration utility's menus, the wizard's first page).
#include "core/Translate.h"
#include "gui/QtDialogService.h"
#include "gui/Translations.h"
#include "tests/support/JapaneseTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtTest>

using namespace vantor;

namespace {

// Asks Qt's installed translators at the time of the call; when none holds the text, the source
// text comes back, so an English result means that nothing matched.
QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and data row. Translators belong to the whole
    // application, and the C locale, which loads nothing, takes out what the last test installed.
    void cleanup() { installTranslations(QLocale::c()); }

    void theBuildTreeHoldsTheTranslations()
    {
        const QStringList folders = suiteTranslationFolders();
        QVERIFY(!folders.isEmpty());
        // The build folder has to be the last entry, and the files are looked up there alone, so
        // translations in another folder of the list cannot make the test pass.
        QCOMPARE(folders.constLast(), QStringLiteral(VANTOR_BINARY_DIR "/translations"));
        for (const char *language : {"ja", "de"})
            QVERIFY(QFileInfo::exists(folders.constLast() + QStringLiteral("/vantor_%1.qm").arg(QLatin1String(language))));
    }

    void localesWithoutTranslationLoadNothing_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addRow("C") << QLocale::c();
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::addRow("French") << QLocale(QLocale::French, QLocale::France);
    }
    void localesWithoutTranslationLoadNothing()
    {
        QFETCH(QLocale, locale);
        // Japanese goes in first so that the refused locale has something to clear. Without it the
        // English texts below would come out even if a refusal left the old translators in place.
        QVERIFY(installTranslations(QLocale(QLocale::Japanese, QLocale::Japan)));
        QVERIFY(!installTranslations(locale));
        QCOMPARE(translated("vantor::TrayMenu", "Exit"), QStringLiteral("Exit"));
        // This text comes from Qt's own dialogs, so the translation for those must be gone as
        // well.
        QCOMPARE(translated("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QCOMPARE(translate("vantor::TrayMenu", "Exit"), std::string("Exit"));
        QCOMPARE(dialogText("Error"), QStringLiteral("Error"));
    }

    void japaneseAndGerman_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("qtCancel");
        QTest::addRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << QStringLiteral("終了")
                                  << QStringLiteral("エラー") << QStringLiteral("キャンセル");
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("Beenden")
                                << QStringLiteral("Fehler") << QStringLiteral("Abbrechen");
        // The same texts as for Germany: a different territory must not keep the German
        // translation from being found.
        QTest::addRow("Swiss German") << QLocale(QLocale::German, QLocale::Switzerland) << QStringLiteral("Beenden")
                                      << QStringLiteral("Fehler") << QStringLiteral("Abbrechen");
    }
    void japaneseAndGerman()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, exit);
        QFETCH(QString, error);
        QFETCH(QString, qtCancel);
        QVERIFY(installTranslations(locale));
        // tr() of a class in the suite's namespace; a text kept under the
        // class's name alone (lupdate run without the include folder) is found
        // too.
        QCOMPARE(translated("vantor::TrayMenu", "Exit"), exit);
        QCOMPARE(translated("vantor::DialogText", "Error"), error);
        // The core's texts, as UTF-8.
        QCOMPARE(QString::fromStdString(translate("vantor::TrayMenu", "Exit")), exit);
        // A miss returns the source text unchanged, as Qt's own lookup does.
        QCOMPARE(translate("NoSuchContext", "No such text"), std::string("No such text"));
        // Captions kept in requests as English bytes.
        QCOMPARE(dialogText("Error"), error);
        // A caption without a translation passes through as it is, so callers can hand in their
        // own text.
        QCOMPARE(dialogText("An error of the caller's own"), QStringLiteral("An error of the caller's own"));
        // Qt's own standard buttons.
        QCOMPARE(translated("QPlatformTheme", "Cancel"), qtCancel);
    }

    void aSecondCallReplacesTheFirst()
    {
        // Qt asks the newest translator first, so German would win here even over a leftover
        // Japanese one; localesWithoutTranslationLoadNothing is the test that shows the old ones
        // are removed.
        QVERIFY(installTranslations(QLocale(QLocale::Japanese, QLocale::Japan)));
        QVERIFY(installTranslations(QLocale(QLocale::German, QLocale::Germany)));
        QCOMPARE(translated("vantor::TrayMenu", "Exit"), QStringLiteral("Beenden"));
        QCOMPARE(translated("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    // The configuration utility's menus and the wizard's first page in
    // Japanese (their windows' own tests build them in English).
    void programTexts_data()
    {
        // Kept as bytes because the lookup takes plain C strings; a QByteArray ends its data with
        // a null byte, so constData() can be passed on directly.
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("japanese");
        QTest::addRow("vantorc: File menu") << QByteArray("ConfiguratorActions") << QByteArray("&File")
                                            << QStringLiteral("ファイル(&F)");
        QTest::addRow("vantorc: Edit menu") << QByteArray("ConfiguratorActions") << QByteArray("&Edit")
                                            << QStringLiteral("編集(&E)");
        QTest::addRow("vantorc: Help menu") << QByteArray("ConfiguratorActions") << QByteArray("&Help")
                                            << QStringLiteral("ヘルプ(&H)");
        // The line break is part of the key: the source text must match the translation's entry
        // exactly, or the lookup falls back to English.
        QTest::addRow("scriptsmith: first page")
            << QByteArray("vantor::WizardWindow") << QByteArray("Welcome to Tera Term Scriptsmith\nfor Vantor 2.xx")
            << QStringLiteral("Tera Term Scriptsmith for Vantor 2.xx\nへようこそ");
        QTest::addRow("scriptsmith: Next") << QByteArray("vantor::WizardWindow") << QByteArray("&Next >")
                                           << QStringLiteral("次へ(&N) >");
    }
    void programTexts()
    {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(QString, japanese);
        testsupport::JapaneseTranslation translation;
        // Checked first, so a translation that did not load is reported as such and not as a wrong
        // text.
        QVERIFY(translation.loaded());
        QCOMPARE(translated(context.constData(), source.constData()), japanese);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
