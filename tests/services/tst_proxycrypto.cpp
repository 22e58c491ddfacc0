// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/ProxyCrypto.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace vantor;

namespace {

int mode(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
}


const char kPassword[] = "proxy pass phrase 25 byte";

} // namespace

class TestProxyCrypto : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_keyFile;

    QString folder() const { return m_dir.path() + QStringLiteral("/vantor"); }

private slots:
    void init()
    {
        QDir(folder()).removeRecursively();
        m_keyFile = folder() + QStringLiteral("/proxy.key");
    }

    void defaultKeyFilePath()
    {
        const QByteArray old = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", "/srv/cfg");
        const QString path = ProxyCrypto::defaultKeyFilePath();
        qputenv("XDG_CONFIG_HOME", old);
        QCOMPARE(path, QStringLiteral("/srv/cfg/vantor/proxy.key"));
    }

    // Must hold: the empty password is stored as 1,024 hexadecimal digits.
    void emptyPassword()
    {
        ProxyCrypto crypto(m_keyFile);
        const std::optional<std::string> stored = crypto.encryptProxyPassword("");
        QVERIFY(stored);
        QCOMPARE(stored->size(), std::size_t(1024));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{1024}$")).match(QString::fromStdString(*stored)).hasMatch());
        QCOMPARE(crypto.decryptProxyPassword(*stored), std::string());
    }

    // Must hold: the stored password equals `openssl enc -aes-256-cbc -nopad`
    // of the padded password with the same key and initialisation vector.
    void matchesOpenssl_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("digits");
        QTest::addRow("empty") << QByteArray() << 1024;
        QTest::addRow("word") << QByteArray("s3cret!") << 1024;
        QTest::addRow("Windows-1252 bytes") << QByteArray("p\xE4ss\x80\xFF") << 1024;
        QTest::addRow("511 bytes") << QByteArray(511, 'x') << 1024;
        QTest::addRow("512 bytes need a second block") << QByteArray(512, 'y') << 2048;
    }
    void matchesOpenssl()
    {
        QFETCH(QByteArray, password);
        QFETCH(int, digits);
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            QSKIP("the openssl command is not installed");
        ProxyCrypto crypto(m_keyFile);
        const std::optional<std::string> stored = crypto.encryptProxyPassword(sb(password));
        QVERIFY(stored);
        QCOMPARE(int(stored->size()), digits);

        const QByteArray keyFile = fileBytes(m_keyFile);
        QCOMPARE(keyFile.size(), 48);
        QByteArray plain = password;
        plain.append(QByteArray(digits / 2 - password.size(), '\0'));
        QProcess process;
        process.start(openssl, {QStringLiteral("enc"), QStringLiteral("-aes-256-cbc"), QStringLiteral("-nopad"),
                                QStringLiteral("-K"), QString::fromLatin1(keyFile.left(32).toHex()),
                                QStringLiteral("-iv"), QString::fromLatin1(keyFile.mid(32).toHex())});
        QVERIFY(process.waitForStarted());
        process.write(plain);
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(qb(*stored), process.readAllStandardOutput().toHex().toUpper());

        QCOMPARE(qb(crypto.decryptProxyPassword(*stored)), password);
    }

    void keyFileMadeOnce()
    {
        ProxyCrypto crypto(m_keyFile);
        QCOMPARE(crypto.decryptProxyPassword(std::string(1024, 'A')), std::string());
        QVERIFY(!QFile::exists(m_keyFile)); // decrypting makes no key
        const std::optional<std::string> first = crypto.encryptProxyPassword("pw");
        QVERIFY(first);
        QCOMPARE(mode(folder()), 0700);
        QCOMPARE(mode(m_keyFile), 0600);
        const QByteArray key = fileBytes(m_keyFile);
        QCOMPARE(key.size(), 48);
        QCOMPARE(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("proxy.key")});

        // Another program of the suite reads the same key.
        ProxyCrypto other(m_keyFile);
        QCOMPARE(other.encryptProxyPassword("pw"), first);
        QCOMPARE(other.decryptProxyPassword(*first), std::string("pw"));
        QCOMPARE(fileBytes(m_keyFile), key);

        // Another user's key is made afresh from the random source.
        ProxyCrypto stranger(m_dir.path() + QStringLiteral("/other/proxy.key"));
        QVERIFY(stranger.encryptProxyPassword("pw") != first);
        QVERIFY(stranger.decryptProxyPassword(*first) != "pw");
    }

    void wrongSizeKeyReplaced()
    {
        QVERIFY(QDir().mkpath(folder()));
        QFile broken(m_keyFile);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(47, 'k'));
        broken.close();
        ProxyCrypto crypto(m_keyFile);
        QCOMPARE(crypto.decryptProxyPassword(std::string(1024, '0')), std::string());
        const std::optional<std::string> stored = crypto.encryptProxyPassword("pw");
        QVERIFY(stored);
        QCOMPARE(fileBytes(m_keyFile).size(), 48);
        const QStringList aside = QDir(folder()).entryList({QStringLiteral("proxy.key.unreadable-*")});
        QCOMPARE(aside.size(), 1);
        QCOMPARE(fileBytes(folder() + QLatin1Char('/') + aside[0]), QByteArray(47, 'k'));
        QCOMPARE(crypto.decryptProxyPassword(*stored), std::string("pw"));
    }


    // Problems with the key file are fixed where that is safe, refused where
    // it is not, and told to the caller once.
    void keyFileProblems_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("notice"); // a part of the one notice; empty: none
        QTest::addColumn<int>("keyMode");    // afterwards; -1: not checked
        QTest::addRow("private key") << "key 0600" << true << QString() << 0600;
        QTest::addRow("key readable by others is made private")
            << "key 0644" << true << "it is now readable by you alone (chmod 600)" << 0600;
        QTest::addRow("key readable by the group is made private")
            << "key 0640" << true << "it is now readable by you alone (chmod 600)" << 0600;
        QTest::addRow("wrong size: replaced, passwords lost")
            << "short" << true << "passwords stored with the old key are lost" << 0600;
        QTest::addRow("a link is not followed") << "link" << false << "is a symbolic link and is not used" << -1;
        QTest::addRow("folder writable by others") << "folder 0777" << false << "chmod 700 '" << -1;
        QTest::addRow("folder writable by the group") << "folder 0770" << false << "chmod 700 '" << -1;
    }
    void keyFileProblems()
    {
        QFETCH(QString, setup);
        QFETCH(bool, ok);
        QFETCH(QString, notice);
        QFETCH(int, keyMode);
        QVERIFY(QDir().mkpath(folder()));
        const QByteArray key(48, 'K');
        auto writeKey = [](const QString &path, const QByteArray &bytes, int keyFileMode) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && (f.close(), true)
                && ::chmod(QFile::encodeName(path).constData(), static_cast<mode_t>(keyFileMode)) == 0;
        };
        if (setup.startsWith(QLatin1String("key ")))
            QVERIFY(writeKey(m_keyFile, key, setup.mid(4).toInt(nullptr, 8)));
        else if (setup == QLatin1String("short"))
            QVERIFY(writeKey(m_keyFile, QByteArray(47, 'k'), 0600));
        else if (setup == QLatin1String("link")) {
            const QString elsewhere = m_dir.path() + QStringLiteral("/chosen.key");
            QVERIFY(writeKey(elsewhere, key, 0600));
            QVERIFY(QFile::link(elsewhere, m_keyFile));
        } else if (setup.startsWith(QLatin1String("folder "))) {
            QVERIFY(writeKey(m_keyFile, key, 0600));
            QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), static_cast<mode_t>(setup.mid(7).toInt(nullptr, 8))), 0);
        }

        ProxyCrypto crypto(m_keyFile);
        const std::optional<std::string> stored = crypto.encryptProxyPassword("pw");
        QCOMPARE(stored.has_value(), ok);
        const QStringList notices = crypto.takeNotices();
        if (notice.isEmpty()) {
            QCOMPARE(notices, QStringList());
        } else {
            QCOMPARE(notices.size(), 1);
            QVERIFY2(notices.first().contains(notice), qPrintable(notices.first()));
            QVERIFY2(notices.first().contains(setup.startsWith(QLatin1String("folder")) ? folder() : m_keyFile),
                     qPrintable(notices.first()));
        }
        if (keyMode >= 0)
            QCOMPARE(mode(m_keyFile), keyMode);
        if (ok) {
            // Told once: the next use has nothing to say.
            QCOMPARE(crypto.decryptProxyPassword(*stored), std::string("pw"));
            QVERIFY(crypto.encryptProxyPassword("again").has_value());
            QCOMPARE(crypto.takeNotices(), QStringList());
        } else {
            // Nothing was read through the link or from the open folder.
            QCOMPARE(crypto.decryptProxyPassword(std::string(1024, '0')), std::string());
        }
        ::chmod(QFile::encodeName(folder()).constData(), 0700);
    }

    void keyCannotBeMade()
    {
        QFile blocker(m_dir.path() + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ProxyCrypto crypto(blocker.fileName() + QStringLiteral("/vantor/proxy.key"));
        QVERIFY(!crypto.encryptProxyPassword("pw"));
    }

    // Reading is lenient: pairs from the start, odd and partial tails ignored,
    // lower-case digits taken, other characters count as 0.
    void decryptLenient_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("expected");
        QTest::addRow("as stored") << "none" << QByteArray(kPassword);
        QTest::addRow("lower-case digits") << "lower" << QByteArray(kPassword);
        QTest::addRow("odd last digit") << "odd" << QByteArray(kPassword);
        QTest::addRow("partial block") << "partial" << QByteArray(kPassword);
        QTest::addRow("0 written as another character") << "zero" << QByteArray(kPassword);
        QTest::addRow("first block only") << "first block" << QByteArray();
        QTest::addRow("empty") << "empty" << QByteArray();
    }
    void decryptLenient()
    {
        QFETCH(QString, change);
        QFETCH(QByteArray, expected);
        ProxyCrypto crypto(m_keyFile);
        const std::optional<std::string> stored = crypto.encryptProxyPassword(kPassword);
        QVERIFY(stored);
        QVERIFY(stored->find('0') != std::string::npos); // 1,024 random digits
        std::string text = *stored;
        if (change == QLatin1String("lower"))
            text = QString::fromStdString(text).toLower().toStdString();
        else if (change == QLatin1String("odd"))
            text += "F";
        else if (change == QLatin1String("partial"))
            text += "ABCDEF";
        else if (change == QLatin1String("zero"))
            text[text.find('0')] = 'x';
        else if (change == QLatin1String("first block"))
            text = text.substr(0, 32); // the first 16 bytes hold no NUL
        else if (change == QLatin1String("empty"))
            text.clear();
        QCOMPARE(qb(crypto.decryptProxyPassword(text)), expected);
    }
};

QTEST_GUILESS_MAIN(TestProxyCrypto)
#include "tst_proxycrypto.moc"
