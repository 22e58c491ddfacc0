// SPDX-License-Identifier: GPL-3.0-or-later
// The real vxf in the desktop's language: LANG, LC_MESSAGES and LC_ALL pick
// the translation as they do for every program of the suite.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// "vxf settings set ProxyPwd" with a key file that is a symbolic link: vxf
// says why the key is not used (a notice of the proxy key's code) and
// changes nothing. Returns its error output.
QString refusedKeyNotice(const QTemporaryDir &dir, const QMap<QString, QString> &locale)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Clearing all four first keeps the locale of the machine running the test out of the result;
    // only the variables in the map are put back, so a row's empty column means unset.
    for (const char *name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QLatin1String(name));
    for (auto it = locale.begin(); it != locale.end(); ++it)
        env.insert(it.key(), it.value());
    // These names must match the folders the caller makes under dir: its planted link lies at
    // config/vantor/proxy.key, below XDG_CONFIG_HOME.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VANTOR_VXF), {QStringLiteral("settings"), QStringLiteral("set"), QStringLiteral("ProxyPwd")});
    // The failure texts are returned as if they were output. They match neither notice, so the
    // caller's first check fails and prints them.
    if (!p.waitForStarted())
        return QStringLiteral("vxf did not start");
    p.write("secret\n");
    // Gives vxf an end of input after the one line, so a read up to the end cannot hang until the
    // timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return QStringLiteral("vxf did not finish");
    return QString::fromUtf8(p.readAllStandardError());
}

} // namespace

// Each row runs vxf once in a fresh temporary directory and looks for the same notice in two
// languages: the expected one must be there and the other must not.
class TestVxfJapanese : public QObject
{
    Q_OBJECT
private slots:
    void messagesFollowTheLocale_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<bool>("japanese");
        QTest::addRow("LANG Japanese") << "ja_JP.UTF-8" << "" << "" << true;
        QTest::addRow("LC_MESSAGES Japanese") << "C" << "ja_JP.UTF-8" << "" << true;
        // LC_ALL outranks LC_MESSAGES, which outranks LANG, so C here beats the Japanese LANG and
        // English is expected.
        QTest::addRow("LC_ALL C wins") << "ja_JP.UTF-8" << "" << "C" << false;
        QTest::addRow("LANG C") << "C" << "" << "" << false;
        // With no French text to show, the English source text is expected.
        QTest::addRow("a language without a translation") << "fr_FR.UTF-8" << "" << "" << false;
    }
    void messagesFollowTheLocale()
    {
        QFETCH(QString, lang);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lcAll);
        QFETCH(bool, japanese);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char *folder : {"config/vantor", "data", "runtime", "home"})
            QVERIFY(QDir(dir.path()).mkpath(QLatin1String(folder)));
        // The XDG base directory specification wants the runtime directory open to its owner
        // alone.
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString keyFile = dir.filePath(QStringLiteral("config/vantor/proxy.key"));
        // The link's target is never created, so the link dangles. Anything written through it
        // would create elsewhere.key, which the last check looks for.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere.key")), keyFile));

        QMap<QString, QString> locale;
        locale.insert(QStringLiteral("LANG"), lang);
        if (!lcMessages.isEmpty())
            locale.insert(QStringLiteral("LC_MESSAGES"), lcMessages);
        if (!lcAll.isEmpty())
            locale.insert(QStringLiteral("LC_ALL"), lcAll);
        const QString err = refusedKeyNotice(dir, locale);
        const QString english = QStringLiteral("vxf: The key file %1 is a symbolic link and is not used. Remove it; "
                                               "a new key is made when a password is stored.\n").arg(keyFile);
        const QString inJapanese = QStringLiteral("vxf: キー ファイル%1はシンボリック リンクのため使用されません。"
                                                  "削除してください。パスワードを保存すると新しいキーが作成されます。\n")
                                       .arg(keyFile);
        // A substring match, so other lines on the error output do no harm.
        QVERIFY2(err.contains(japanese ? inJapanese : english), qPrintable(err));
        QVERIFY2(!err.contains(japanese ? english : inJapanese), qPrintable(err));
        // Nothing was stored through the link.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("elsewhere.key"))));
    }
};

QTEST_GUILESS_MAIN(TestVxfJapanese)
#include "tst_vxf_ja.moc"
