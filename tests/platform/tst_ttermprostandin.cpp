// SPDX-License-Identifier: GPL-3.0-or-later
// The Tera Term stand-in as a real process: what it records of a run.
#include "tests/support/FileBytes.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kStandin = QStringLiteral(VANTOR_STANDIN);

// Runs the stand-in to its end with a record file; returns the records.
QList<QJsonObject> run(const QStringList &args, const QString &record, int *exitCode = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VANTOR_STANDIN_RECORD"), record);
    process.setProcessEnvironment(env);
    // The child's output goes straight to the test's own output and cannot be read from the
    // process object.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(kStandin, args);
    process.waitForFinished(-1);
    // The exit code means nothing after a crash, so -1 stands for that case.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // A record file that cannot be opened leaves the list empty, and the callers' size checks then
    // fail.
    QList<QJsonObject> records;
    QFile file(record);
    if (file.open(QIODevice::ReadOnly)) {
        // Two records "A\nB\n" split into three pieces, the last one empty; it must not count as a
        // record.
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                records << QJsonDocument::fromJson(line).object();
        }
    }
    return records;
}

} // namespace

class TestTtermproStandin : public QObject
{
    Q_OBJECT
private slots:
    void recordsArgumentsAndFileBytes()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The space in the folder name checks that a path stays one argument.
        const QString config = dir.filePath("my files/~TTiniC1.ini");
        const QString macro = dir.filePath("my files/~macroC1.ttl");
        QVERIFY(QDir(dir.path()).mkdir("my files"));
        const QByteArray configBytes = "[Tera Term]\r\nVTColor=255,255,255,0,0,128\r\nBGEnable=off\r\n";
        // \xE9 and \x80 are not valid UTF-8 here, so decoding the macro as UTF-8 would lose them.
        const QByteArray macroBytes = "; caf\xE9 \x80\r\nconnect 'h'\r\n";
        QVERIFY(writeFile(config, configBytes));
        QVERIFY(writeFile(macro, macroBytes));
        const QString record = dir.filePath("record.jsonl");

        // Neither success nor the crash value, so a code that was never filled in fails the check.
        int exitCode = -2;
        const auto records = run({"/F=" + config, "/m=" + macro, "/L=/logs/a b.log"}, record, &exitCode);
        QCOMPARE(exitCode, 0);
        QCOMPARE(records.size(), 1);
        const QJsonObject r = records.first();
        QCOMPARE(r["argv"].toArray().toVariantList(),
                 (QVariantList{kStandin, "/F=" + config, "/m=" + macro, "/L=/logs/a b.log"}));
        QCOMPARE(r["config"]["path"].toString(), config);
        QCOMPARE(r["config"]["exists"].toBool(), true);
        // toLatin1 gives the bytes back only if each byte was recorded as the character of the
        // same number: 0x80 as U+0080, not as the euro sign.
        QCOMPARE(r["config"]["text"].toString().toLatin1(), configBytes);
        QCOMPARE(r["macro"]["text"].toString().toLatin1(), macroBytes);
        QCOMPARE(r["log"].toString(), QStringLiteral("/logs/a b.log"));
        QCOMPARE(r["vtColor"].toArray(), (QJsonArray{255, 255, 255, 0, 0, 128}));
    }

    void appendsOneLinePerRun()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString record = dir.filePath("record.jsonl");
        QCOMPARE(run({"/F=" + dir.filePath("missing.ini")}, record).size(), 1);
        // Same record file as the run before, hence two records; the quotes are part of the
        // argument itself.
        const auto records = run({"/M=\"" + dir.filePath("m.ttl") + "\""}, record);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0)["config"]["exists"].toBool(), false);
        // isNull is false for a missing key, so the record must hold the key with an explicit
        // null.
        QVERIFY(records.at(0)["macro"].isNull());
        QVERIFY(records.at(0)["vtColor"].isNull());
        // Quotes left in an argument are dropped as Tera Term drops them.
        QCOMPARE(records.at(1)["macro"]["path"].toString(), dir.filePath("m.ttl"));
        QVERIFY(records.at(1)["config"].isNull());
    }

    void normalColours_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QJsonValue>("colors");
        QTest::addRow("names without letter case")
            << QByteArray("[tera TERM]\nvtcolor = 1, 2, 3, 4, 5, 6\n")
            << QJsonValue(QJsonArray{1, 2, 3, 4, 5, 6});
        QTest::addRow("first key wins")
            << QByteArray("[Tera Term]\r\nVTColor=1,1,1,2,2,2\r\nVTColor=3,3,3,4,4,4\r\n")
            << QJsonValue(QJsonArray{1, 1, 1, 2, 2, 2});
        // Neither the right key in another section nor a longer key name in the right section may
        // count.
        QTest::addRow("other section only")
            << QByteArray("[Other]\r\nVTColor=1,2,3,4,5,6\r\n[Tera Term]\r\nVTBoldColor=1,2,3,4,5,6\r\n")
            << QJsonValue(QJsonValue::Null);
        QTest::addRow("five numbers") << QByteArray("[Tera Term]\r\nVTColor=1,2,3,4,5\r\n")
                                      << QJsonValue(QJsonValue::Null);
        // One number above 255 discards the whole entry; nothing is clamped and no partial array
        // is recorded.
        QTest::addRow("out of range") << QByteArray("[Tera Term]\r\nVTColor=0,0,0,256,0,0\r\n")
                                      << QJsonValue(QJsonValue::Null);
    }
    void normalColours()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QJsonValue, colors);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeFile(dir.filePath("c.ini"), ini));
        const auto records = run({"/F=" + dir.filePath("c.ini")}, dir.filePath("record.jsonl"));
        QCOMPARE(records.size(), 1);
        // An absent key would be Undefined, which differs from the Null expected by the rejecting
        // rows.
        QCOMPARE(records.first()["vtColor"], colors);
    }

    void withoutDisplayOrRecordItEnds()
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The variable may be inherited from the environment the tests run in, so it is removed
        // explicitly.
        env.remove(QStringLiteral("VANTOR_STANDIN_RECORD"));
        // The offscreen platform lets a Qt GUI program start without a display.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(kStandin, {"/M=/nowhere/m.ttl"});
        QVERIFY(process.waitForFinished(-1));
        QCOMPARE(process.exitCode(), 0);
        // Without a record file the arguments must show up on standard output, which is readable
        // because the channels are not forwarded here.
        QVERIFY(process.readAllStandardOutput().contains("/M=/nowhere/m.ttl"));
    }
};

QTEST_GUILESS_MAIN(TestTtermproStandin)
#include "tst_ttermprostandin.moc"
