// SPDX-License-Identifier: GPL-3.0-or-later
// Font families as the settings store them, on a fontconfig setup of the
// test's own where one family comes from two foundries: names without Qt's
// foundry tags, every name fontconfig lists counted as installed, and the
// desktop's font resolved to an installed family.
#include "platform/FontFamilies.h"
#include "tests/support/FontFixture.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QProcess>
#include <QtTest>

using namespace vantor;

namespace {
bool g_fixture = false;
}

class TestFontFamilies : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (!g_fixture)
            QSKIP("the DejaVu fonts are not installed (fonts-dejavu-core)");
    }

    void plainNames_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("plain");
        QTest::addRow("tagged") << "C059 [UKWN]" << "C059";
        QTest::addRow("untagged") << "DejaVu Sans" << "DejaVu Sans";
        QTest::addRow("brackets inside") << "Odd [x] Name" << "Odd [x] Name";
        QTest::addRow("brackets only") << "[x]" << "[x]";
        QTest::addRow("empty") << "" << "";
    }
    void plainNames()
    {
        QFETCH(QString, family);
        QFETCH(QString, plain);
        QCOMPARE(plainFontFamily(family), plain);
    }

    void twoFoundriesGiveOneFamily()
    {
        // The fixture shows what users met: Qt tags the family twice.
        const QStringList qt = QFontDatabase::families();
        QVERIFY2(qt.contains(QStringLiteral("DejaVu Serif [VTST]")), qPrintable(qt.join(QLatin1Char(','))));
        QVERIFY(!qt.contains(QStringLiteral("DejaVu Serif")));

        const QStringList families = installedFontFamilies();
        QCOMPARE(families.count(QStringLiteral("DejaVu Serif")), 1);
        QVERIFY(families.contains(QStringLiteral("DejaVu Sans")));
        for (const QString &f : families)
            QVERIFY2(!f.contains(QLatin1String(" [")), qPrintable(f));
        QVERIFY(std::is_sorted(families.begin(), families.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        }));
    }

    void everyFamilyFontconfigListsIsInstalled()
    {
        const std::optional<QStringList> listed = testsupport::fontconfigFamilies(QProcessEnvironment::systemEnvironment());
        if (!listed)
            QSKIP("fc-list is not installed");
        const QStringList &names = *listed;
        QVERIFY(names.contains(QStringLiteral("DejaVu Serif")));
        for (const QString &name : names)
            QVERIFY2(isInstalledFontFamily(name), qPrintable(name));
    }

    void missingFamilies()
    {
        QVERIFY(!isInstalledFontFamily(QStringLiteral("No Such Font 4711")));
        QVERIFY(!isInstalledFontFamily(QString()));
    }

    void desktopFontIsAnInstalledFamily()
    {
        const QString desktop = desktopFontFamily();
        QVERIFY(!desktop.isEmpty());
        QVERIFY2(installedFontFamilies().contains(desktop), qPrintable(desktop));
    }
};

int main(int argc, char **argv)
{
    // Fontconfig reads its setup once, when the application starts.
    vantor::testsupport::TwoFoundryFonts fonts;
    g_fixture = fonts.ok();
    if (g_fixture)
        qputenv("FONTCONFIG_FILE", QFile::encodeName(fonts.configFile()));
    QGuiApplication app(argc, argv);
    TestFontFamilies test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fontfamilies.moc"
