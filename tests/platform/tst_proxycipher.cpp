// SPDX-License-Identifier: GPL-3.0-or-later
// The proxy password's cipher gives the same bytes on every system: the
// vectors in tests/data were made with the openssl command, and this test
// checks them against the build's own cryptography (libcrypto on Linux, CNG
// on Windows), so a "ProxyPwd" written on one system decrypts on the other.
#include "platform/ProxyCipher.h"

#include <QFile>
#include <QtTest>

#include <vector>

using namespace vantor;

namespace {

struct Vectors {
    QByteArray keyAndIv;
    std::vector<std::pair<QByteArray, QByteArray>> cases; // password, stored text
};

Vectors readVectors()
{
    Vectors v;
    QFile file(QStringLiteral(VANTOR_TEST_DATA "/proxycipher-vectors.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return v;
    QByteArray key;
    QByteArray iv;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 2)
            continue;
        if (fields[0] == "key")
            key = QByteArray::fromHex(fields[1]);
        else if (fields[0] == "iv")
            iv = QByteArray::fromHex(fields[1]);
        else
            v.cases.emplace_back(fields[0] == "-" ? QByteArray() : QByteArray::fromHex(fields[0]), fields[1]);
    }
    v.keyAndIv = key + iv;
    return v;
}

const unsigned char *bytes(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
}

std::string sb(const QByteArray &b)
{
    return b.toStdString();
}

} // namespace

class TestProxyCipher : public QObject
{
    Q_OBJECT

    Vectors m_vectors = readVectors();

private slots:
    void vectorsRead()
    {
        QCOMPARE(m_vectors.keyAndIv.size(), proxycipher::kKeyAndIvSize);
        QCOMPARE(int(m_vectors.cases.size()), 4);
    }

    // Must hold: the same key, vector and password give the same stored
    // text as the openssl command, and that text decrypts to the password.
    void sameBytesAsOpenssl_data()
    {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("stored");
        for (const auto &[password, stored] : m_vectors.cases)
            QTest::addRow("%d bytes: %s", int(password.size()), password.left(8).toHex().constData())
                << password << stored;
    }
    void sameBytesAsOpenssl()
    {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, stored);
        QCOMPARE(QByteArray::fromStdString(proxycipher::encode(bytes(m_vectors.keyAndIv), sb(password))), stored);
        QCOMPARE(QByteArray::fromStdString(proxycipher::decode(bytes(m_vectors.keyAndIv), sb(stored))), password);
        // Read leniently: lower-case digits and an odd last digit.
        QCOMPARE(QByteArray::fromStdString(proxycipher::decode(bytes(m_vectors.keyAndIv), sb(stored.toLower() + "7"))),
                 password);
    }

    void wrongKeyGivesNotThePassword()
    {
        QVERIFY(!m_vectors.cases.empty());
        const auto &[password, stored] = m_vectors.cases[1];
        QByteArray other = m_vectors.keyAndIv;
        other[0] = char(other[0] ^ 1);
        QVERIFY(QByteArray::fromStdString(proxycipher::decode(bytes(other), sb(stored))) != password);
    }

    void wholeBlocksOnly()
    {
        const QByteArray in(24, 'a');
        QByteArray out(24, 0);
        QVERIFY(!proxycipher::aes256Cbc(true, bytes(m_vectors.keyAndIv), bytes(m_vectors.keyAndIv) + 32, bytes(in),
                                        std::size_t(in.size()),
                                        reinterpret_cast<unsigned char *>(out.data())));
    }

    void randomBytesDiffer()
    {
        unsigned char a[48] = {};
        unsigned char b[48] = {};
        QVERIFY(proxycipher::randomBytes(a, sizeof a));
        QVERIFY(proxycipher::randomBytes(b, sizeof b));
        QVERIFY(std::memcmp(a, b, sizeof a) != 0);
        proxycipher::wipe(a, sizeof a);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(a), sizeof a), QByteArray(48, '\0'));
    }
};

QTEST_GUILESS_MAIN(TestProxyCipher)
#include "tst_proxycipher.moc"
