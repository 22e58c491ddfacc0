// SPDX-License-Identifier: GPL-3.0-or-later
// What every vxf command prints and returns for its help, wrong arguments and
// argument errors, compared with the table in data/vxf-arguments.json
// (written by data/capture-vxf-arguments.py): the commands share one argument
// parser, and this keeps its texts and exit statuses as they were.
#include <QtTest>

class TestVxfArguments : public QObject
{
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");
        QFile file(QStringLiteral(VANTOR_SOURCE_DIR "/tests/tools/data/vxf-arguments.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray table = QJsonDocument::fromJson(file.readAll()).array();
        QVERIFY(table.size() > 50);
        for (const QJsonValue &row : table) {
            const QJsonObject c = row.toObject();
            QStringList args;
            for (const QJsonValue &a : c.value(QLatin1String("args")).toArray())
                args << a.toString();
            const QByteArray name = args.isEmpty() ? QByteArray("(none)") : args.join(QLatin1Char(' ')).toUtf8();
            QTest::newRow(name.constData()) << args << c.value(QLatin1String("exit")).toInt()
                                            << c.value(QLatin1String("out")).toString().toUtf8()
                                            << c.value(QLatin1String("err")).toString().toUtf8();
        }
    }
    void table()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        // An empty home: no settings, no tree file, no login store.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH", QStringLiteral("/usr/bin:/bin")));
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home.path());
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(QStringLiteral(VANTOR_VXF), args);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.readAllStandardOutput(), out);
        QCOMPARE(p.readAllStandardError(), err);
        QCOMPARE(p.exitCode(), exitCode);
    }
};

QTEST_APPLESS_MAIN(TestVxfArguments)
#include "tst_vxf_arguments.moc"
