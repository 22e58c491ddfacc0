// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/UpdateProtocol.h"
#include "tests/support/FileBytes.h"

#include <QtTest>

using namespace vantor;

namespace {

// Checks the functions that build the update request, read the server's answer and decide which
// products have an upgrade. The sample answers come from section() and fullResponse(), so the
// dates, ids and versions expected further down follow from what these two write. A slot ending in
// _data fills a table, and Qt Test runs the slot of the same name once per row, fetching the
// columns by name. Slots that need a product list make their own with newProducts(), so none
// depends on what another left behind.
QByteArray section(const QByteArray &tag, const QByteArray &version, const QByteArray &body = QByteArray())
{
    // The day is the length of the tag modulo 9, which gives each product its own date: TeraTerm
    // has 8 letters and gets 2024-05-08, Vantor has 6 and gets 2024-05-06, Penwright has 9 and
    // gets 2024-05-00. The last is no real day, but dates are compared as plain text here. A
    // renamed tag changes the expected dates in parse_data() and upgradeText_data().
    return "[" + tag + "]\r\nVersion=" + version + "\r\nReleased=2024-05-0" + QByteArray::number(tag.size() % 9)
        + "\r\nDownloadId=" + tag.toLower() + "\r\n" + body + "[/" + tag + "]\r\n";
}

// A complete answer with change logs for Tera Term only.
QByteArray fullResponse()
{
    // The change log has an empty line inside and blank ones at its end. parse_data() expects the
    // inner one kept and the trailing ones, with the line of two spaces, cut off.
    return section("TeraTerm", "4.7", "Fixed the log.\r\n\r\nNew macro command.\r\n  \r\n\r\n")
        + section("Vantor", "3.0") + section("Penwright", "1.5");
}
} // namespace

// Qt Test finds the tests through the meta-object, so they must stay private slots. Several slots
// bear the name of the function they test and hide it inside the class, which is why those calls
// are written with vantor:: in front.
class TestUpdateProtocol : public QObject
{
    Q_OBJECT
private slots:
    // Parts that are zero are left out, and the build is used only when the release is zero: 1.2
    // with build 57 gives 1.2.57, but 4.82.1 with build 9 stays 4.82.1. Four zeros give "0", the
    // text that stands for a missing executable.
    void installedVersionText_data()
    {
        // Streamed values must have exactly the type of their column, hence the u suffixes below;
        // a plain 4 would be an int and fail the table's type check.
        QTest::addColumn<uint>("major");
        QTest::addColumn<uint>("minor");
        QTest::addColumn<uint>("release");
        QTest::addColumn<uint>("build");
        QTest::addColumn<QByteArray>("text");
        QTest::addRow("minor only") << 4u << 67u << 0u << 0u << QByteArray("4.67");
        QTest::addRow("release") << 2u << 9u << 5u << 0u << QByteArray("2.9.5");
        QTest::addRow("build when no release") << 1u << 2u << 0u << 57u << QByteArray("1.2.57");
        QTest::addRow("build dropped after release") << 4u << 82u << 1u << 9u << QByteArray("4.82.1");
        // A zero is dropped even between two other parts, so major 2, minor 0, release 1 reads
        // 2.1.
        QTest::addRow("zero minor skipped") << 2u << 0u << 1u << 0u << QByteArray("2.1");
        QTest::addRow("missing file") << 0u << 0u << 0u << 0u << QByteArray("0");
        QTest::addRow("large") << 65535u << 65535u << 0u << 0u << QByteArray("65535.65535");
    }
    void installedVersionText()
    {
        QFETCH(uint, major);
        QFETCH(uint, minor);
        QFETCH(uint, release);
        QFETCH(uint, build);
        QFETCH(QByteArray, text);
        QCOMPARE(qb(vantor::installedVersionText(major, minor, release, build)), text);
    }

    // The number is major * 1000000 + minor * 1000 + release, so 2.9.6 gives 2009006. Parts are
    // whole numbers and not decimals: 4.7 gives 4007000 and lies below 4.67 with 4067000. An empty
    // part counts as 0, words around the digits are ignored, and a text without digits gives 0.
    void versionNumber_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("number");
        QTest::addRow("4.67") << QByteArray("4.67") << qint64(4067000);
        QTest::addRow("4.7") << QByteArray("4.7") << qint64(4007000);
        QTest::addRow("beta") << QByteArray("2.10-beta") << qint64(2010000);
        QTest::addRow("words around") << QByteArray("version 2.10-beta") << qint64(2010000);
        QTest::addRow("three parts") << QByteArray("2.9.6") << qint64(2009006);
        QTest::addRow("fourth ignored") << QByteArray("1.2.3.4") << qint64(1002003);
        // The fourth part is not evaluated at all, so a number too large for a part does no harm
        // there, while the same size in the first part gives -1.
        QTest::addRow("fourth overflow ignored") << QByteArray("1.2.3.99999999999") << qint64(1002003);
        QTest::addRow("major only") << QByteArray("3") << qint64(3000000);
        QTest::addRow("empty parts") << QByteArray("..5") << qint64(5);
        QTest::addRow("unknown") << QByteArray("Unknown") << qint64(0);
        QTest::addRow("empty") << QByteArray() << qint64(0);
        QTest::addRow("not installed") << QByteArray("N/A") << qint64(0);
        // -1 marks a part that is out of range and must stay distinct from 0, the result for a
        // text that holds no version.
        QTest::addRow("overflow") << QByteArray("99999999999.1") << qint64(-1);
        // The largest signed 32-bit value is still accepted as a part. Multiplied by 1000000 it
        // needs 64 bits, so the result cannot be narrowed to int.
        QTest::addRow("largest part") << QByteArray("2147483647") << qint64(2147483647000000);
    }
    void versionNumber()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, number);
        QCOMPARE(vantor::versionNumber(sb(text)), number);
    }

    // The comparison is strict and numeric, so equal versions are no upgrade and 2.10 (2010000)
    // beats 2.9.6 (2009006), which a comparison as text would get wrong.
    void newer_data()
    {
        QTest::addColumn<QByteArray>("available");
        QTest::addColumn<QByteArray>("installed");
        QTest::addColumn<bool>("newer");
        QTest::addRow("4.7 is older than 4.67") << QByteArray("4.7") << QByteArray("4.67") << false;
        QTest::addRow("3.0 over 2.9.5") << QByteArray("3.0") << QByteArray("2.9.5") << true;
        QTest::addRow("2.10 over 2.9.6") << QByteArray("2.10") << QByteArray("2.9.6") << true;
        QTest::addRow("equal") << QByteArray("4.82") << QByteArray("4.82") << false;
        QTest::addRow("installed newer") << QByteArray("4.82") << QByteArray("4.83") << false;
        QTest::addRow("missing executable") << QByteArray("4.7") << QByteArray("0") << true;
        // Both texts give the number 0, so an unknown latest version is not offered even where
        // nothing is installed.
        QTest::addRow("unknown latest") << QByteArray("Unknown") << QByteArray("0") << false;
        QTest::addRow("bad available") << QByteArray("99999999999") << QByteArray("1") << false;
        // By numbers alone 5000000 would beat the -1 of the installed version. The expected false
        // means that an out-of-range version on either side has to be ruled out before comparing.
        QTest::addRow("bad installed") << QByteArray("5") << QByteArray("99999999999") << false;
    }
    void newer()
    {
        QFETCH(QByteArray, available);
        QFETCH(QByteArray, installed);
        QFETCH(bool, newer);
        QCOMPARE(isNewer(sb(available), sb(installed)), newer);
    }

    void requestAddress()
    {
        const std::string address = buildRequestAddress("http://updates.example.org", "4.67", "2.9.5", "0");
        QCOMPARE(qb(address), QByteArray("http://updates.example.org/ver_info.php?t=4.67&l=2.9.5&e=0"));
        // The counter is joined with & because the address already has a query.
        QCOMPARE(qb(requestAddressWithCounter(address, 42)),
                 QByteArray("http://updates.example.org/ver_info.php?t=4.67&l=2.9.5&e=0&u=42"));
        // The address is not inspected: even one without a query gets &u=. The counter is the
        // largest 32-bit int, to show that it is written in full.
        QCOMPARE(qb(requestAddressWithCounter("x", 2147483647)), QByteArray("x&u=2147483647"));
        // A trailing slash of the configured address is not doubled; odd
        // version texts cannot add parameters.
        QCOMPARE(qb(buildRequestAddress("https://u.example.org/", "1&u=9", "N/A", "a b")),
                 QByteArray("https://u.example.org/ver_info.php?t=1%26u%3D9&l=N%2FA&e=a%20b"));
    }

    void installedVersions()
    {
        Products p = vantor::newProducts();
        // A "0" becomes "N/A" for Penwright but stays "0" for Tera Term. upgradeText() relies on
        // the difference: it offers a missing Tera Term but not a missing Penwright.
        setInstalledVersions(p, "0", "2.9.5", "0");
        QCOMPARE(qb(p[TeraTermProduct].installedVersion), QByteArray("0"));
        QCOMPARE(qb(p[VantorProduct].installedVersion), QByteArray("2.9.5"));
        QCOMPARE(qb(p[PenwrightProduct].installedVersion), QByteArray("N/A"));
        // The second call works on the same list, so a real version has to replace the "N/A" set
        // before.
        setInstalledVersions(p, "4.67", "2.9.5", "1.2");
        QCOMPARE(qb(p[PenwrightProduct].installedVersion), QByteArray("1.2"));
    }

    // The starting values matter to other functions: "Unknown" counts as version 0, so a fresh
    // list offers no upgrade, and an empty download id gives an empty download address.
    void newProducts()
    {
        const Products p = vantor::newProducts();
        QCOMPARE(qb(p[TeraTermProduct].tag), QByteArray("TeraTerm"));
        QCOMPARE(qb(p[VantorProduct].tag), QByteArray("Vantor"));
        QCOMPARE(qb(p[PenwrightProduct].tag), QByteArray("Penwright"));
        for (const ProductRecord &product : p) {
            QCOMPARE(qb(product.latestVersion), QByteArray("Unknown"));
            QVERIFY(product.downloadId.empty());
        }
    }

    // A complete answer holds all three products. A section counts when its closing tag follows
    // its opening tag and the keys stand between them; the order of sections, text around them and
    // the kind of line break do not matter.
    void complete_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("complete");
        const QByteArray tt = section("TeraTerm", "4.7");
        const QByteArray vt = section("Vantor", "3.0");
        const QByteArray pw = section("Penwright", "1.5");
        QTest::addRow("full") << fullResponse() << true;
        QTest::addRow("any order, text around") << "<html>\n" + pw + tt + "junk" + vt + "</html>" << true;
        QTest::addRow("line feeds only") << QByteArray(tt + vt + pw).replace("\r\n", "\n") << true;
        QTest::addRow("empty") << QByteArray() << false;
        // Both Vantor tags are present but in the wrong order, so looking for each of them from
        // the start of the text would accept this answer.
        QTest::addRow("vantor closing before opening")
            << tt + "[/Vantor]\r\n[Vantor]\r\nVersion=3.0\r\nReleased=x\r\nDownloadId=1\r\n" + pw << false;
        // The Vantor section behind it does have a Released line, so the search for the key must
        // end at [/TeraTerm].
        QTest::addRow("no released in tera term")
            << "[TeraTerm]\r\nVersion=4.7\r\nDownloadId=1\r\n[/TeraTerm]\r\n" + vt + pw << false;
        QTest::addRow("key after the closing tag")
            << "[TeraTerm]\r\nVersion=4.7\r\nDownloadId=1\r\n[/TeraTerm]\r\nReleased=x\r\n" + vt + pw << false;
        QTest::addRow("no penwright") << tt + vt << false;
        // The replacement changes just the opening tag, since [/Vantor] has a slash after the
        // bracket. One tag in another case is enough to fail.
        QTest::addRow("tags in other case") << QByteArray(tt + vt + pw).replace("[Vantor]", "[VANTOR]") << false;
    }
    void complete()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, complete);
        QCOMPARE(isCompleteResponse(sb(text)), complete);
    }

    // CR LF is one break, and a lone CR or LF is one too, so LF CR makes two. normalizeResponse()
    // also adds a final break where it is missing, but leaves an empty text empty.
    void lineBreaks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("breaks");
        QTest::addColumn<QByteArray>("response");
        QTest::addRow("empty") << QByteArray() << QByteArray() << QByteArray();
        QTest::addRow("lf") << QByteArray("a\nb") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
        QTest::addRow("cr") << QByteArray("a\rb\r") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::addRow("crlf kept") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n");
        QTest::addRow("lf cr is two") << QByteArray("a\n\rb") << QByteArray("a\r\n\r\nb") << QByteArray("a\r\n\r\nb\r\n");
        QTest::addRow("empty lines kept") << QByteArray("\n\n") << QByteArray("\r\n\r\n") << QByteArray("\r\n\r\n");
    }
    void lineBreaks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, breaks);
        QFETCH(QByteArray, response);
        QCOMPARE(qb(normalizeLineBreaks(sb(text))), breaks);
        QCOMPARE(qb(normalizeResponse(sb(text))), response);
        // A text that is already normal must come back unchanged; a second pass may not add
        // another final break.
        QCOMPARE(qb(normalizeResponse(sb(response))), response);
    }

    // A false result does not mean that nothing was read: sections that can be used are still
    // stored, as the rows with Vantor 3.0 show. A product without a usable section falls back to
    // "Unknown" and empty fields.
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QByteArrayList>("teraTerm"); // latest, released, download id, change log
        QTest::addColumn<QByteArrayList>("vantor");
        const QByteArrayList unknown{"Unknown", "", "", ""};
        const QByteArrayList vantor{"3.0", "2024-05-06", "vantor", ""};
        const QByteArrayList teraTerm{"4.7", "2024-05-08", "teraterm", "Fixed the log.\r\n\r\nNew macro command."};
        QTest::addRow("full") << fullResponse() << true << teraTerm << vantor;
        QTest::addRow("line feeds") << QByteArray(fullResponse()).replace("\r\n", "\n") << true << teraTerm << vantor;
        QTest::addRow("carriage returns") << QByteArray(fullResponse()).replace("\r\n", "\r") << true << teraTerm
                                          << vantor;
        QTest::addRow("empty") << QByteArray() << false << unknown << unknown;
        QTest::addRow("no tera term section")
            << section("Vantor", "3.0") + section("Penwright", "1.5") << false << unknown << vantor;
        QTest::addRow("tera term unclosed") << section("Vantor", "3.0") + "[TeraTerm]\r\nVersion=4.7\r\nReleased=x\r\n"
                                            << false << unknown << vantor;
        // The opening tag is counted in the row's name. Two lines between the tags are too few, so
        // even the readable 4.7 is not taken over.
        QTest::addRow("tera term three lines")
            << "[TeraTerm]\r\nVersion=4.7\r\nReleased=x\r\n[/TeraTerm]\r\n" + section("Vantor", "3.0") << false
            << unknown << vantor;
        // The lines after the opening tag are read as version, date and id by their position. Case
        // and separator of the key do not matter: VERSION=4.8 gives 4.8 and Released:2024-1-1
        // gives 2024-1-1.
        QTest::addRow("keys by position")
            << "[TeraTerm]\nVERSION=4.8\nReleased:2024-1-1\nDownloadId:77\n[/TeraTerm]\n" + section("Vantor", "3.0")
            << false << QByteArrayList{"4.8", "2024-1-1", "77", ""} << vantor;
        // An empty value stays empty and does not turn into "Unknown". The closing tag may share a
        // line with text, which then still belongs to the change log.
        QTest::addRow("closing tag after text")
            << QByteArray("[TeraTerm]\r\nVersion=\r\nReleased=\r\nDownloadId=\r\nonly line[/TeraTerm]") << false
            << QByteArrayList{"", "", "", "only line"} << unknown;
    }
    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, whole);
        QFETCH(QByteArrayList, teraTerm);
        // This local variable has the name of the namespace. The calls with vantor:: below still
        // compile, because lookup of a name before :: ignores variables.
        QFETCH(QByteArrayList, vantor);

        // Start from other data: nothing of an earlier answer may linger.
        Products p = vantor::newProducts();
        QVERIFY(parseVersionInfo(sb(fullResponse()), p));
        p[TeraTermProduct].changeLog = "old";
        p[VantorProduct].downloadId = "old";
        // Set before the second parse, so that the last checks can show that parsing replaces the
        // answer's fields but keeps tag and installed version.
        setInstalledVersions(p, "4.67", "2.9.5", "0");

        QCOMPARE(parseVersionInfo(sb(text), p), whole);
        const auto fields = [](const ProductRecord &r) {
            return QByteArrayList{qb(r.latestVersion), qb(r.releaseDate), qb(r.downloadId), qb(r.changeLog)};
        };
        QCOMPARE(fields(p[TeraTermProduct]), teraTerm);
        QCOMPARE(fields(p[VantorProduct]), vantor);
        QCOMPARE(qb(p[TeraTermProduct].tag), QByteArray("TeraTerm"));
        QCOMPARE(qb(p[TeraTermProduct].installedVersion), QByteArray("4.67"));
        QCOMPARE(qb(p[PenwrightProduct].installedVersion), QByteArray("N/A"));
    }

    // The text is a heading, an empty line and one line per newer product, broken by a lone CR, or
    // nothing at all if no product is newer. The heading says "Upgrades" when there is more than
    // one.
    void upgradeText_data()
    {
        QTest::addColumn<QByteArrayList>("installed"); // Tera Term, Vantor, Penwright
        QTest::addColumn<bool>("penwrightNotInstalled");
        QTest::addColumn<QByteArray>("text");
        // Latest versions of fullResponse(): 4.7, 3.0, 1.5.
        QTest::addRow("nothing newer") << QByteArrayList{"4.67", "3.0", "1.5"} << false << QByteArray();
        QTest::addRow("one") << QByteArrayList{"4.67", "2.9.5", "1.5"} << false
                             << QByteArray("Upgrade available from www.example.org\r\r"
                                           "  Vantor 3.0 released on 2024-05-06\r");
        QTest::addRow("two") << QByteArrayList{"4.67", "2.9.5", "1.4"} << false
                             << QByteArray("Upgrades available from www.example.org\r\r"
                                           "  Vantor 3.0 released on 2024-05-06\r"
                                           "  Penwright 1.5 released on 2024-05-00\r");
        QTest::addRow("missing tera term") << QByteArrayList{"0", "3.0", "1.5"} << false
                                           << QByteArray("Upgrade available from www.example.org\r\r"
                                                         "  TeraTerm 4.7 released on 2024-05-08\r");
        // The "0" becomes "N/A", which counts as version 0, so 1.5 would look newer. Penwright
        // therefore needs a check of its own before the comparison.
        QTest::addRow("penwright n/a") << QByteArrayList{"4.67", "3.0", "0"} << false << QByteArray();
        // The flag wins over the versions: 1.4 is older than 1.5, yet Penwright is left out.
        QTest::addRow("penwright declared missing") << QByteArrayList{"4.67", "3.0", "1.4"} << true << QByteArray();
    }
    void upgradeText()
    {
        QFETCH(QByteArrayList, installed);
        QFETCH(bool, penwrightNotInstalled);
        QFETCH(QByteArray, text);
        Products p = vantor::newProducts();
        QVERIFY(parseVersionInfo(sb(fullResponse()), p));
        setInstalledVersions(p, sb(installed[0]), sb(installed[1]), sb(installed[2]));
        QCOMPARE(qb(vantor::upgradeText(p, penwrightNotInstalled, "www.example.org")), text);
    }

    // Before any answer nothing is offered.
    void upgradeTextUnknown()
    {
        Products p = vantor::newProducts();
        setInstalledVersions(p, "0", "0", "0");
        QVERIFY(vantor::upgradeText(p, false, "www.example.org").empty());
    }

    // Major versions from 3 on are reported. The part before the first dot must be a number as a
    // whole, which is stricter than versionNumber(): that one finds 2.10 in "version 2.10-beta",
    // while v3.0 and 3beta.1 are turned down here. A number out of range is not reported either.
    void endOfSupport_data()
    {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("reported");
        QTest::addRow("3.0") << QByteArray("3.0") << true;
        QTest::addRow("10.1") << QByteArray("10.1") << true;
        QTest::addRow("3 without minor") << QByteArray("3") << true;
        QTest::addRow("2.9.5") << QByteArray("2.9.5") << false;
        QTest::addRow("2") << QByteArray("2") << false;
        QTest::addRow("letters") << QByteArray("v3.0") << false;
        QTest::addRow("suffix") << QByteArray("3beta.1") << false;
        QTest::addRow("unknown") << QByteArray("Unknown") << false;
        QTest::addRow("empty") << QByteArray() << false;
        QTest::addRow("huge") << QByteArray("99999999999.0") << false;
    }
    void endOfSupport()
    {
        QFETCH(QByteArray, version);
        QFETCH(bool, reported);
        QCOMPARE(reportsEndOfSupport(sb(version)), reported);
    }

    // The id is percent-encoded, so an & or # in it stays part of the pvid value. Without an id
    // there is no address, and callers get an empty text.
    void downloadAddress()
    {
        QCOMPARE(qb(vantor::downloadAddress("http://www.example.org", "17")),
                 QByteArray("http://www.example.org/downloadfile.php?pvid=17"));
        QCOMPARE(qb(vantor::downloadAddress("http://www.example.org/", "a b&c=#")),
                 QByteArray("http://www.example.org/downloadfile.php?pvid=a%20b%26c%3D%23"));
        QVERIFY(vantor::downloadAddress("http://www.example.org", "").empty());
    }
};

// The tested functions work on plain data and need no event loop, so no application object is
// created.
QTEST_APPLESS_MAIN(TestUpdateProtocol)
#include "tst_updateprotocol.moc"
