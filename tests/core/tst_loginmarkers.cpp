// SPDX-License-Identifier: GPL-3.0-or-later
// The login markers of macros: which logins a text names, and the secrets
// put in their place so that a TTL string means exactly the secret.
#include "core/LoginMarkers.h"

#include <QtTest>

using namespace vantor;

// Qt Test runs each private slot as a test; where a slot with the suffix _data exists, it runs
// first and the test slot then runs once for each row. QFETCH finds a column by name and type, so
// both slots must agree on them.
class TestLoginMarkers : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("both kinds, each name once")
            << QByteArray("sendln '$user:lab$'\r\nsendln '$password:lab$'\r\n$PASSWORD:office net$") << QStringList{"lab", "office net"};
        // Only $user:a$ counts here, and the b$ after it is plain text. An empty name, the word
        // users, a semicolon in the name and a marker without its closing dollar sign give no
        // name.
        QTest::addRow("not markers")
            << QByteArray("$user:$ $user:a$b$ $users:x$ $password:has;semicolon$ $user:open")
            << QStringList{"a"};
        QTest::addRow("a dollar sign between markers")
            << QByteArray("cost $5 $user:x$$password:y$") << QStringList{"x", "y"};
        QTest::addRow("none") << QByteArray("connect 'host /ssh'") << QStringList{};
    }
    void names()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, names);
        QStringList got;
        for (const std::string &n : loginNamesIn(text.toStdString()))
            got << QString::fromStdString(n);
        QCOMPARE(got, names);
    }

    void substitute_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("result");
        QTest::addRow("plain") << QByteArray("sendln '$password:lab$'") << QByteArray("s3cret")
                               << QByteArray("sendln 's3cret'");
        // The secret stands between single quotes, so its own single quote has to end the string,
        // follow as #39 and open the string again; the double quote needs no such care there.
        QTest::addRow("its own quote joined as a code")
            << QByteArray("sendln '$password:lab$'") << QByteArray("a'b\"c") << QByteArray("sendln 'a'#39'b\"c'");
        QTest::addRow("double quotes")
            << QByteArray("password = \"x$password:lab$y\"") << QByteArray("a\"b'c")
            << QByteArray("password = \"xa\"#34\"b'cy\"");
        // CR and LF become #13 and #10, with the empty string '' between the two codes.
        QTest::addRow("a line break in the secret")
            << QByteArray("sendln '$password:lab$'") << QByteArray("a\r\nb") << QByteArray("sendln 'a'#13''#10'b'");
        QTest::addRow("outside a string: as it is")
            << QByteArray("; $password:lab$\r\nx = $password:lab$") << QByteArray("p'w")
            << QByteArray("; p'w\r\nx = p'w");
        QTest::addRow("after a closed string")
            << QByteArray("connect 'h /user=$user:lab$ /passwd='$password:lab$") << QByteArray("p'w")
            << QByteArray("connect 'h /user=bob /passwd='p'w");
        // The quote left open on the first line does not reach the second, where the marker is
        // inside a string of its own. If the state carried over, the quote before the marker would
        // close the string and the secret would go in bare.
        QTest::addRow("quote state per line")
            << QByteArray("x = 'open\r\nsendln '$password:lab$'") << QByteArray("'") << QByteArray("x = 'open\r\nsendln ''#39''");
    }
    void substitute()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, password);
        std::string out = text.toStdString();
        const std::map<std::string, LoginSecret> logins{{"lab", {"bob", password.toStdString()}}};
        QVERIFY(substituteLogins(out, logins).empty());
        QFETCH(QByteArray, result);
        QCOMPARE(QByteArray::fromStdString(out), result);
    }

    // An unknown login leaves the whole text as it was and is named.
    void unknownLogins()
    {
        std::string text = "sendln '$user:lab$'\r\nsendln '$password:gone$'\r\nsendln '$user:other$'";
        const std::string before = text;
        const std::vector<std::string> missing = substituteLogins(text, {{"lab", {"bob", "pw"}}});
        QCOMPARE(missing, (std::vector<std::string>{"gone", "other"}));
        QCOMPARE(text, before);
    }

    void validNames()
    {
        QVERIFY(isValidLoginName("office net-1_a.b@c"));
        QVERIFY(!isValidLoginName(""));
        QVERIFY(!isValidLoginName("a$b"));
        QVERIFY(!isValidLoginName("caf\xE9"));
        QVERIFY(!isValidLoginName(std::string(65, 'a')));
    }

    void uses()
    {
        // The count is of texts, not markers: the first text names lab twice and counts once, the
        // fourth adds one, which makes 2.
        QCOMPARE(countLoginUses({"$user:lab$ $password:lab$", "$user:office$", "x", "$password:lab$"}, "lab"), 2);
    }
};

QTEST_APPLESS_MAIN(TestLoginMarkers)
#include "tst_loginmarkers.moc"
