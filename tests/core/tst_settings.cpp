// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MemorySettingsStore.h"
#include "core/Settings.h"
#include "tests/support/FileBytes.h"

#include <QtTest>

#include <cctype>
#include <set>

using namespace vantor;

namespace {

// This path is left out of kFiles on purpose, so detection has to pass over the first candidate
// and settle on kTtSecond.
const std::string kTtFirst = "/home/u/.wine/drive_c/Program Files/teraterm/ttermpro.exe";
const std::string kTtSecond = "/home/u/.wine/drive_c/Program Files (x86)/teraterm/ttermpro.exe";
const std::string kTtBeside = "/opt/vantor/ttermpro.exe";
const std::string kPwBeside = "/opt/vantor/penwright.exe";
const std::string kTemplate = "/opt/vantor/ttmacro.tpl";

// Files that exist for the loaders; the second Tera Term candidate is the detected one.
const std::set<std::string> kFiles = {
    kTtSecond, kTtBeside, kPwBeside, kTemplate,
    "/data/TTERMPRO.EXE", "/data/ttermpro.exe.old", "/data/ttermpro.exe/ttermpro.exe",
    "/data/Penwright.EXE", "/data/other.tpl", "/data/tree.vxf",
};

// Stands in for the machine: files, fonts, user and search paths are all fixed here, so results do
// not depend on where the tests run. The file lookup compares exact strings, so
// "/data/TTERMPRO.EXE" exists while "/data/ttermpro.exe" does not. The menu font "Noto Sans" is
// not among the installed fonts, yet it is the fallback the Font2Name rows expect.
SettingsEnvironment testEnv()
{
    SettingsEnvironment env;
    env.fileExists = [](const std::string &p) { return kFiles.count(p) > 0; };
    env.fontInstalled = [](const std::string &n) { return n == "DejaVu Sans" || n == "Liberation Mono"; };
    env.teraTermCandidates = {kTtFirst, kTtSecond, kTtBeside};
    env.penwrightCandidates = {"/home/u/.wine/drive_c/Program Files/Penwright/penwright.exe",
                               "/home/u/.wine/drive_c/Program Files (x86)/Penwright/penwright.exe", kPwBeside};
    env.templateCandidate = kTemplate;
    env.userName = "alice";
    env.menuFontName = "Noto Sans";
    return env;
}

// A loaded value as text, so that one table can cover every type.
std::string fieldText(const Settings &s, const SettingDef &def)
{
    // def.member is a variant of pointers to members, so the alternative it holds picks both the
    // field and its conversion. A new field type needs its own branch here, or its rows would
    // compare against "(not kept)".
    if (const auto m = std::get_if<std::string Settings::*>(&def.member))
        return s.*(*m);
    if (const auto p = std::get_if<FilePath Settings::*>(&def.member))
        return (s.*(*p)).bytes();
    // Numbers print as signed 32-bit values, which is why a colour stored as 0xFF000005 appears as
    // -16777211 in the tables.
    if (const auto n = std::get_if<std::int32_t Settings::*>(&def.member))
        return std::to_string(s.*(*n));
    if (const auto b = std::get_if<bool Settings::*>(&def.member))
        return s.*(*b) ? "true" : "false";
    return "(not kept)";
}

// How a test row stores its value.
void put(MemorySettingsStore &store, const QString &kind, const QByteArray &name, const QByteArray &raw)
{
    // Base 0 lets a dword row use decimal or 0x notation. The number is read as 64 bits and then
    // cut to 32, so "-3" is stored as 0xFFFFFFFD and "0xFFFFFFFF" keeps all its bits. Kind "none"
    // removes the value, which turns a complete key into one with a single gap.
    const std::string n = sb(name);
    if (kind == "string")
        store.putString(n, sb(raw));
    else if (kind == "dword")
        store.putDword(n, static_cast<std::uint32_t>(raw.toLongLong(nullptr, 0)));
    else if (kind == "binary")
        store.putBinary(n, sb(raw));
    else if (kind == "none")
        store.deleteValue(n);
    else
        QFAIL("unknown kind");
}

// A key as the configuration utility leaves it after its first start.
MemorySettingsStore completeKey()
{
    // Loading from an empty store writes the defaults into it, so the loader itself builds the key
    // and no second list of values has to be kept here. The logs are cleared afterwards so that a
    // test sees just the reads and writes it causes itself.
    MemorySettingsStore store;
    loadSettings(store, testEnv());
    store.clearLogs();
    return store;
}

// A recorded log from tests/data/settings: its lines without the "#" comments.
std::vector<std::string> recordedLog(const char *fileName)
{
    // A record that cannot be opened ends the whole run through qFatal. The function returns a
    // list and is also called while a data table is being built, so an empty result could pass for
    // a record without entries.
    QFile file(QStringLiteral(VANTOR_TEST_DATA "/settings/") + QLatin1String(fileName));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    std::vector<std::string> lines;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Trimming drops a carriage return too, so a record with Windows line ends gives the same
        // lines. A "#" starts a comment only as the first character that is not blank; later in a
        // line it belongs to the entry.
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith('#'))
            lines.push_back(trimmed.toStdString());
    }
    return lines;
}

// The first word of each line: the value names of a write log.
std::vector<std::string> namesOf(const std::vector<std::string> &log)
{
    // "ProxyPort REG_DWORD" gives "ProxyPort". For a line without a blank, find returns npos and
    // substr then takes the whole line, so a log of bare names passes through unchanged.
    std::vector<std::string> names;
    for (const std::string &line : log)
        names.push_back(line.substr(0, line.find(' ')));
    return names;
}

// What a store's write log holds, as the recorded files write it: the name as
// written and the registry type it now has.
std::vector<std::string> typedWriteLog(const MemorySettingsStore &store)
{
    // The write log holds names alone, so the type is looked up in the store afterwards. It is
    // therefore the type at the time of this call: a name written twice shows the same, final type
    // on both lines, and one deleted since shows "(missing)".
    std::vector<std::string> lines;
    for (const std::string &name : store.writeLog()) {
        const auto kind = store.kind(name);
        const char *type = !kind ? "(missing)"
            : *kind == MemorySettingsStore::Kind::String ? "REG_SZ"
            : *kind == MemorySettingsStore::Kind::Dword ? "REG_DWORD"
                                                        : "REG_BINARY";
        lines.push_back(name + ' ' + type);
    }
    return lines;
}

// Compares a log with a recorded one; on a difference the message shows the
// whole actual log, ready to be reviewed and recorded.
void compareWithRecord(const std::vector<std::string> &actual, const char *fileName)
{
    // Order and repetition count as well as content, since the two lists are compared element by
    // element. A difference fails the running test, but control still goes back to the caller.
    const std::vector<std::string> recorded = recordedLog(fileName);
    if (actual == recorded)
        return;
    std::string text;
    for (const std::string &line : actual)
        text += line + '\n';
    QFAIL(qPrintable(QStringLiteral("the log differs from tests/data/settings/%1; it was:\n%2")
                         .arg(QLatin1String(fileName), QString::fromStdString(text))));
}

std::vector<std::string> firstN(const std::vector<std::string> &v, int n)
{
    // Asking for more than the list holds gives the whole list, as the count is cut to the size
    // first. Zero gives an empty list, which is what a save that fails on its first write needs.
    // The count must not be negative.
    return {v.begin(), v.begin() + std::min<std::ptrdiff_t>(n, static_cast<std::ptrdiff_t>(v.size()))};
}
} // namespace

// Qt Test runs the private slots as tests and feeds a slot X from the table that X_data builds,
// one run per row. The tests that need a store make their own, so none depends on what another has
// written. Most of them start from completeKey(), change one value and load again, which ties the
// outcome to that value.
class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void storeNamesIgnoreCase()
    {
        // The first write creates the key and fixes the spelling of the name. The second write, in
        // another letter case, replaces the value but not the spelling, so one entry remains,
        // called "UseSameBackGround" and holding 1.
        MemorySettingsStore store;
        QVERIFY(!store.keyExists());
        QVERIFY(store.writeDword("UseSameBackGround", 0));
        QVERIFY(store.writeDword("usesamebackground", 1));
        // The 7 is neither of the two values written, so a read that reports Ok without storing
        // anything would be noticed.
        std::uint32_t v = 7;
        QCOMPARE(store.readDword("UseSameBackground", v), SettingsStore::ReadStatus::Ok);
        QCOMPARE(v, 1u);
        QCOMPARE(store.size(), std::size_t{1});
        QCOMPARE(store.names().front(), std::string("UseSameBackGround"));
    }

    void readStatuses_data()
    {
        // A value of another type counts as Failed and an absent one as Missing. The loaders'
        // tables rely on this difference: ProxyUserName, for one, loads as empty when it is absent
        // but goes back to its default when its type is wrong.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<int>("stringStatus");
        QTest::addColumn<int>("dwordStatus");
        using St = SettingsStore::ReadStatus;
        QTest::addRow("string") << "string" << QByteArray("x") << int(St::Ok) << int(St::Failed);
        QTest::addRow("dword") << "dword" << QByteArray("5") << int(St::Failed) << int(St::Ok);
        QTest::addRow("binary") << "binary" << QByteArray("\x01\x02") << int(St::Failed) << int(St::Failed);
        QTest::addRow("missing") << "none" << QByteArray() << int(St::Missing) << int(St::Missing);
    }
    void readStatuses()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, raw);
        QFETCH(int, stringStatus);
        QFETCH(int, dwordStatus);
        MemorySettingsStore store;
        // Some value has to exist before the read, because in a store without a key a read reports
        // Failed and the "missing" row expects Missing.
        store.putString("Other", "keeps the key");
        put(store, kind, "Value", raw);
        std::string s;
        std::uint32_t d = 0;
        QCOMPARE(int(store.readString("Value", s)), stringStatus);
        QCOMPARE(int(store.readDword("Value", d)), dwordStatus);
        // readSettingString does not pass the status on: a wrong type and an absent value both
        // come back as empty text.
        QCOMPARE(qb(readSettingString(store, "Value")), kind == "string" ? raw : QByteArray());
    }

    void missingKeyFailsEveryRead()
    {
        // Without a key even an absent value is Failed, not Missing. The first successful write
        // creates the key, after which the value can be read under any letter case.
        MemorySettingsStore store;
        std::string s = "untouched";
        QCOMPARE(store.readString("LastVXFFile", s), SettingsStore::ReadStatus::Failed);
        QCOMPARE(readSettingString(store, "LastVXFFile"), std::string());
        QVERIFY(writeSettingString(store, "LastVXFFile", "/data/tree.vxf"));
        QVERIFY(store.keyExists());
        QCOMPARE(readSettingString(store, "lastvxffile"), std::string("/data/tree.vxf"));
    }

    void tableNamesAreUnique()
    {
        std::set<std::string> seen;
        for (const SettingDef &def : settingsTable()) {
            // Names are folded to lower case before they go into the set, because the store treats
            // two spellings as one value: two rows that differ only in case would overwrite each
            // other. The cast to unsigned char is needed since tolower is undefined for negative
            // char values.
            std::string lower = def.name;
            for (char &c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            QVERIFY2(seen.insert(lower).second, def.name);
            // Compares addresses, so findSetting has to return the very row of the table and not
            // merely one with the same name. The lower-case argument also shows that the lookup
            // ignores case.
            QCOMPARE(findSetting(lower), &def);
        }
    }

    // First start of the configuration utility on a machine without the key.
    void firstStartWritesEveryValue()
    {
        MemorySettingsStore store;
        const SettingsEnvironment env = testEnv();
        // With no key the loader reports keyFound as false, returns the configuration defaults and
        // stores them in the same call. The record then fixes the order of those writes and their
        // types.
        const SettingsLoadResult first = loadSettings(store, env);
        QVERIFY(!first.keyFound);
        QVERIFY(first.writeBack);
        QCOMPARE(first.values, configDefaults(env));
        compareWithRecord(typedWriteLog(store), "first-start-writes.txt");
        for (const SettingDef &def : settingsTable()) {
            // A value must be there exactly when the configuration utility writes it and it is not
            // an on-demand one. The comparison works both ways, so a value written without need
            // fails here just like one left out. ReadByConfigurator also serves as the bit for the
            // configurator in the writers column.
            const bool expected = (def.writers & ReadByConfigurator) && !(def.flags & SettingOnDemand);
            QVERIFY2(store.contains(def.name) == expected, def.name);
            if (!expected)
                continue;
            // DecimalString values are numbers kept as text, so they must be stored as strings:
            // StartupDelay is "0", not a dword 0. The remaining types are stored as dwords,
            // booleans included.
            const bool isText = def.type == SettingType::String || def.type == SettingType::DecimalString;
            QVERIFY2(*store.kind(def.name)
                         == (isText ? MemorySettingsStore::Kind::String : MemorySettingsStore::Kind::Dword),
                     def.name);
        }
        QCOMPARE(store.stringValue("StartupDelay"), std::string("0"));
        QCOMPARE(store.stringValue("MultiStartInterval"), std::string("3"));
        QCOMPARE(store.stringValue("Path2TeraTerm"), kTtSecond);
        QCOMPARE(store.stringValue("TemplateFile"), kTemplate);
        QCOMPARE(store.dwordValue("ProxyType"), 1u);
        QCOMPARE(store.stringValue("ProxyUserName"), std::string("alice"));
        QCOMPARE(store.dwordValue("EditorBgColor"), 0xFF000005u);

        // A second start has to find nothing to repair. If a default failed the loader's own
        // checks, it would be written again at this point and the write log would not be empty.
        store.clearLogs();
        const SettingsLoadResult second = loadSettings(store, env);
        QVERIFY(second.keyFound);
        QVERIFY(!second.writeBack);
        QVERIFY(store.writeLog().empty());
        QCOMPARE(second.values, first.values);
    }

    void trayDefaultsDifferFromConfig()
    {
        MemorySettingsStore store;
        const SettingsEnvironment env = testEnv();
        // The tray loader has defaults of its own for some values and leaves the store as it was:
        // even with no key at all it creates none. ProxyType is 0 here but 1 for the configuration
        // utility, and the font name is empty.
        const TraySettings before = loadTraySettings(store, env);
        QCOMPARE(before.values.ProxyType, 0);
        QCOMPARE(before.values.ProxyUserName, std::string());
        QCOMPARE(before.values.Font1Name, std::string());
        QCOMPARE(before.values.Font1Size, 0);
        QCOMPARE(before.values.ProxyPort, 8080);
        QCOMPARE(before.values.ShowWelcomeBalloon, std::string("yes"));
        QCOMPARE(before.values.Path2TeraTerm.bytes(), kTtSecond);
        QCOMPARE(before.values.UpdateServiceAddress, std::string(kDefaultUpdateServiceAddress));
        QVERIFY(store.writeLog().empty());
        QVERIFY(!store.keyExists());

        // This load writes the configuration defaults, so the tray loader now finds stored values
        // and its own defaults no longer apply: ProxyType goes from 0 to 1 and ProxyUserName from
        // empty to "alice".
        QCOMPARE(loadSettings(store, env).values.ProxyType, 1);
        const TraySettings after = loadTraySettings(store, env);
        QCOMPARE(after.values.ProxyType, 1);
        QCOMPARE(after.values.ProxyUserName, std::string("alice"));
        QCOMPARE(after.values.Font1Name, std::string("Courier New"));
    }

    // One value changed in a complete key, then loaded by the configuration utility.
    void configLoad_data()
    {
        // The column "loaded" is the field as fieldText prints it, and "writeBack" tells whether
        // the load also repaired the store. The two are independent: a value can be replaced in
        // memory while the store keeps what it had. A new row should state both on purpose.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("loaded");
        QTest::addColumn<bool>("writeBack");
        // The port must lie between 1 and 65535. Outside that range, or with the wrong type, the
        // default 8080 is loaded and also stored; 65535 itself is accepted.
        QTest::addRow("ProxyPort 0") << QByteArray("ProxyPort") << "dword" << QByteArray("0") << QByteArray("8080") << true;
        QTest::addRow("ProxyPort 70000") << QByteArray("ProxyPort") << "dword" << QByteArray("70000") << QByteArray("8080") << true;
        QTest::addRow("ProxyPort 65535") << QByteArray("ProxyPort") << "dword" << QByteArray("65535") << QByteArray("65535") << false;
        QTest::addRow("ProxyPort as string") << QByteArray("ProxyPort") << "string" << QByteArray("9090") << QByteArray("8080") << true;
        QTest::addRow("ProxyType 5") << QByteArray("ProxyType") << "dword" << QByteArray("5") << QByteArray("1") << true;
        // All bits set reads as -1 when signed, so this row checks the lower bound of the range,
        // where 5 above checks the upper one.
        QTest::addRow("ProxyType -1") << QByteArray("ProxyType") << "dword" << QByteArray("0xFFFFFFFF") << QByteArray("1") << true;
        QTest::addRow("ProxyType 0") << QByteArray("ProxyType") << "dword" << QByteArray("0") << QByteArray("0") << false;
        // A number out of range becomes 0, not the nearest limit 13, and the store keeps the 20.
        // Text that is no number, a wrong type or an absent value also loads as 0, but those cases
        // are written back.
        QTest::addRow("StartupDelay 20") << QByteArray("StartupDelay") << "string" << QByteArray("20") << QByteArray("0") << false;
        QTest::addRow("StartupDelay 13") << QByteArray("StartupDelay") << "string" << QByteArray("13") << QByteArray("13") << false;
        QTest::addRow("StartupDelay -1") << QByteArray("StartupDelay") << "string" << QByteArray("-1") << QByteArray("0") << false;
        QTest::addRow("StartupDelay not a number") << QByteArray("StartupDelay") << "string" << QByteArray("5 sec") << QByteArray("0") << true;
        QTest::addRow("StartupDelay as dword") << QByteArray("StartupDelay") << "dword" << QByteArray("5") << QByteArray("0") << true;
        QTest::addRow("StartupDelay absent") << QByteArray("StartupDelay") << "none" << QByteArray() << QByteArray("0") << true;
        // This value is limited instead of reset: 45 becomes 30 and -3 becomes 0, without a
        // write-back. Empty text is not a number, so it takes the default 3 and is repaired in the
        // store.
        QTest::addRow("MultiStartInterval 45") << QByteArray("MultiStartInterval") << "string" << QByteArray("45") << QByteArray("30") << false;
        QTest::addRow("MultiStartInterval -3") << QByteArray("MultiStartInterval") << "string" << QByteArray("-3") << QByteArray("0") << false;
        QTest::addRow("MultiStartInterval empty") << QByteArray("MultiStartInterval") << "string" << QByteArray("") << QByteArray("3") << true;
        // The tab width is held between 2 and 31, and these rows step just outside both ends. The
        // corrected width is used in memory only.
        QTest::addRow("SpacePerTAB 1") << QByteArray("SpacePerTAB") << "dword" << QByteArray("1") << QByteArray("2") << false;
        QTest::addRow("SpacePerTAB 32") << QByteArray("SpacePerTAB") << "dword" << QByteArray("32") << QByteArray("31") << false;
        QTest::addRow("Font2Size100 in table") << QByteArray("Font2Size100") << "dword" << QByteArray("111") << QByteArray("111") << false;
        // Only the percentages of the menu font table are taken; 90 is not among them, so 100 is
        // loaded instead of a neighbouring size. The tray loader treats the same stored 90
        // differently, as trayLoad shows.
        QTest::addRow("Font2Size100 not in table") << QByteArray("Font2Size100") << "dword" << QByteArray("90") << QByteArray("100") << false;
        QTest::addRow("Font2Name installed") << QByteArray("Font2Name") << "string" << QByteArray("DejaVu Sans") << QByteArray("DejaVu Sans") << false;
        // A font that is not installed gives way to the menu font of the environment, with no
        // write-back, so the stored name can take effect again once that font is present.
        QTest::addRow("Font2Name not installed") << QByteArray("Font2Name") << "string" << QByteArray("Gone Sans") << QByteArray("Noto Sans") << false;
        QTest::addRow("Font1Name empty keeps default") << QByteArray("Font1Name") << "none" << QByteArray() << QByteArray("Courier New") << false;
        QTest::addRow("VarName as dword") << QByteArray("VarName") << "dword" << QByteArray("1") << QByteArray("") << true;
        QTest::addRow("VarName binary") << QByteArray("VarName") << "binary" << QByteArray("ab") << QByteArray("") << true;
        // The name is one byte per character here and is not valid UTF-8. It has to come back byte
        // for byte, so the loader must not convert it on the way.
        QTest::addRow("VarName high bytes kept") << QByteArray("VarName") << "string" << QByteArray("J\xF6rg") << QByteArray("J\xF6rg") << false;
        // Absent and wrongly typed part ways for this value: absent is taken as an empty name and
        // left alone, while a wrong type brings back the default "alice" and stores it.
        QTest::addRow("ProxyUserName absent reads empty") << QByteArray("ProxyUserName") << "none" << QByteArray() << QByteArray("") << false;
        QTest::addRow("ProxyUserName wrong type") << QByteArray("ProxyUserName") << "dword" << QByteArray("3") << QByteArray("alice") << true;
        QTest::addRow("SelectLast non-zero is true") << QByteArray("SelectLast") << "dword" << QByteArray("7") << QByteArray("true") << false;
        QTest::addRow("SelectLast as string") << QByteArray("SelectLast") << "string" << QByteArray("0") << QByteArray("true") << true;
        QTest::addRow("value names ignore case") << QByteArray("USESAMEBACKGROUND") << "dword" << QByteArray("0") << QByteArray("false") << false;
        // 0xFF000005 is 4278190085 unsigned; less 4294967296 that is -16777211. The bits stay the
        // same and only the signed field makes it look negative.
        QTest::addRow("colour keeps its bits") << QByteArray("EditorBgColor") << "dword" << QByteArray("0xFF000005") << QByteArray("-16777211") << false;
        QTest::addRow("DblClickActionStr kept as text") << QByteArray("DblClickActionStr") << "string" << QByteArray("dance") << QByteArray("dance") << false;
        QTest::addRow("TemplateFile exists") << QByteArray("TemplateFile") << "string" << QByteArray("/data/other.tpl") << QByteArray("/data/other.tpl") << false;
        // A stored file that has gone does not touch the store: the template falls back to the
        // candidate of the environment, and LastVXFFile, which has no such candidate, becomes
        // empty.
        QTest::addRow("TemplateFile missing") << QByteArray("TemplateFile") << "string" << QByteArray("/data/gone.tpl") << QByteArray(kTemplate.c_str()) << false;
        QTest::addRow("LastVXFFile exists") << QByteArray("LastVXFFile") << "string" << QByteArray("/data/tree.vxf") << QByteArray("/data/tree.vxf") << false;
        QTest::addRow("LastVXFFile gone") << QByteArray("LastVXFFile") << "string" << QByteArray("/data/gone.vxf") << QByteArray("") << false;
        QTest::addRow("TTERMPRO.EXE in capitals") << QByteArray("Path2TeraTerm") << "string" << QByteArray("/data/TTERMPRO.EXE") << QByteArray("/data/TTERMPRO.EXE") << false;
        // Here the executable path differs from the template: a file with the wrong name, or one
        // that does not exist, is replaced by the detected one and the repair is stored. Letter
        // case in the file name does not matter, as the row above shows.
        QTest::addRow("ttermpro.exe.old rejected") << QByteArray("Path2TeraTerm") << "string" << QByteArray("/data/ttermpro.exe.old") << QByteArray(kTtSecond.c_str()) << true;
        QTest::addRow("Tera Term file missing") << QByteArray("Path2TeraTerm") << "string" << QByteArray("/data/ttermpro.exe") << QByteArray(kTtSecond.c_str()) << true;
        QTest::addRow("Penwright in capitals") << QByteArray("Path2Penwright") << "string" << QByteArray("/data/Penwright.EXE") << QByteArray("/data/Penwright.EXE") << false;
        QTest::addRow("Penwright named wrong") << QByteArray("Path2Penwright") << "string" << QByteArray("/data/ttermpro.exe.old") << QByteArray(kPwBeside.c_str()) << true;
        QTest::addRow("NT wrong type computed") << QByteArray("NT") << "string" << QByteArray("no") << QByteArray("true") << true;
        QTest::addRow("service address of ours") << QByteArray("UpdateServiceAddress") << "string" << QByteArray("http://127.0.0.1:8123") << QByteArray("http://127.0.0.1:8123") << false;
        QTest::addRow("bad service address") << QByteArray("UpdateServiceAddress") << "string" << QByteArray("http://x/ver") << QByteArray(kDefaultUpdateServiceAddress) << false;
    }
    void configLoad()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, kind);
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, loaded);
        QFETCH(bool, writeBack);
        // The key is complete before the one value changes. With an empty store the loader would
        // take its first-start path and write back whatever the row says.
        MemorySettingsStore store = completeKey();
        put(store, kind, name, raw);
        const SettingDef *def = findSetting(sb(name));
        QVERIFY(def);
        const SettingsLoadResult result = loadSettings(store, testEnv());
        QCOMPARE(qb(fieldText(result.values, *def)), loaded);
        QCOMPARE(result.writeBack, writeBack);
        // A write-back stores the repaired value.
        if (writeBack && (def->writers & ReadByConfigurator)) {
            // Reads the store directly through the table row, not through another load, which
            // would apply the same repair again and hide a value that had never been written.
            const SettingRead read = readSettingValue(store, *def);
            QCOMPARE(read.status, SettingsStore::ReadStatus::Ok);
            QCOMPARE(qb(settingValueText(*def, read.value)), loaded);
        }
    }

    void smartTileNotReadWhileDoNotTile()
    {
        // The first load shows that a stored 1 is honoured as long as DoNotTile is off. Without
        // that step the later false could simply be the default.
        MemorySettingsStore store = completeKey();
        store.putDword("SmartTile", 1);
        QVERIFY(loadSettings(store, testEnv()).values.SmartTile);
        store.putDword("DoNotTile", 1);
        // The load above has already read SmartTile, so the log must be emptied before the second
        // load or the search below would find that earlier read.
        store.clearLogs();
        const SettingsLoadResult result = loadSettings(store, testEnv());
        QVERIFY(!result.values.SmartTile);
        QVERIFY(result.values.DoNotTile);
        // The field alone cannot show why it is false; the read log proves that the value was
        // never asked for once DoNotTile was on.
        const auto &reads = store.readLog();
        QVERIFY(std::find(reads.begin(), reads.end(), "SmartTile") == reads.end());
    }

    void detectExecutable_data()
    {
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::addColumn<bool>("beside");
        // The number is a position in the candidate list of the test, so the rows check that the
        // earliest existing path wins: with the second and third present the answer is 1.
        QTest::addColumn<int>("expected"); // -1 none
        QTest::addRow("none") << false << false << false << -1;
        QTest::addRow("beside only") << false << false << true << 2;
        QTest::addRow("first wins") << true << true << true << 0;
        QTest::addRow("x86 before beside") << false << true << true << 1;
    }
    void detectExecutable()
    {
        QFETCH(bool, first);
        QFETCH(bool, second);
        QFETCH(bool, beside);
        QFETCH(int, expected);
        const std::vector<std::string> candidates = {kTtFirst, kTtSecond, kTtBeside};
        std::set<std::string> files;
        if (first)
            files.insert(kTtFirst);
        if (second)
            files.insert(kTtSecond);
        if (beside)
            files.insert(kTtBeside);
        // The namespace must be written out, because inside this class the plain name finds the
        // test slot detectExecutable() first. The same holds for menuFontSizeIndex and
        // checkSettingValue further down.
        const std::string found =
            vantor::detectExecutable(candidates, [&](const std::string &p) { return files.count(p) > 0; });
        QCOMPARE(found, expected < 0 ? std::string() : candidates[static_cast<std::size_t>(expected)]);
    }

    void executablePath_data()
    {
        // The two rules agree except on "/data/ttermpro.exe/ttermpro.exe", which exists and ends
        // in the right name but contains it twice: the loaders take it and the version window does
        // not. Both want the name at the very end, so "ttermpro.exe.old" fails although that file
        // exists.
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<bool>("accepted"); // the loaders' rule
        QTest::addColumn<bool>("valid");    // the version window's rule
        QTest::addRow("capitals") << QByteArray("/data/TTERMPRO.EXE") << true << true;
        QTest::addRow("old copy") << QByteArray("/data/ttermpro.exe.old") << false << false;
        QTest::addRow("missing file") << QByteArray("/data/ttermpro.exe") << false << false;
        QTest::addRow("name twice") << QByteArray("/data/ttermpro.exe/ttermpro.exe") << true << false;
        QTest::addRow("empty") << QByteArray() << false << false;
    }
    void executablePath()
    {
        QFETCH(QByteArray, path);
        QFETCH(bool, accepted);
        QFETCH(bool, valid);
        const SettingsEnvironment env = testEnv();
        QCOMPARE(isAcceptedExecutablePath(sb(path), kTeraTermExe, env.fileExists), accepted);
        QCOMPARE(isValidExecutablePath(sb(path), kTeraTermExe, env.fileExists), valid);
    }

    void saveOrder()
    {
        // The store starts empty, so the log consists of the save alone. The record holds the
        // order as well as the types, and saveStopsAtFirstFailingWrite relies on the same file.
        MemorySettingsStore store;
        QVERIFY(saveSettings(store, configDefaults(testEnv())));
        compareWithRecord(typedWriteLog(store), "save-order.txt");
    }

    // The columns that place a row in a sequence agree with the rest of the row.
    void tableColumnsAgree()
    {
        for (const SettingDef &def : settingsTable()) {
            // A savePosition of 0 means that the row takes no part in the save sequence. Rows in
            // either sequence must be written by the configuration utility, must have a field in
            // Settings to take the value from, and cannot be on-demand values.
            if (def.savePosition != 0 || (def.flags & SettingWrittenBack)) {
                QVERIFY2(def.writers & ReadByConfigurator, def.name);
                QVERIFY2(!std::holds_alternative<std::monostate>(def.member), def.name);
                QVERIFY2(!(def.flags & SettingOnDemand), def.name);
            }
            // A row belongs to at most one of the two sequences, the save or the write-back.
            QVERIFY2(!(def.savePosition != 0 && (def.flags & SettingWrittenBack)), def.name);
            // savedAs may change nothing but the letter case of the name. As the store ignores
            // case, the value is still found under def.name after such a save.
            if (def.savedAs) {
                QVERIFY2(def.savePosition != 0, def.name);
                QVERIFY2(QByteArray(def.savedAs).compare(def.name, Qt::CaseInsensitive) == 0, def.name);
            }
            // A step in the tray sequence needs a row that the tray launcher reads and a field to
            // load it into.
            if (def.trayStep != 0) {
                QVERIFY2(def.readers & ReadByTray, def.name);
                QVERIFY2(!std::holds_alternative<std::monostate>(def.member), def.name);
            }
        }
        // Everything Vantorc writes with the set is in one of its two sequences.
        for (const SettingDef &def : settingsTable()) {
            // The reverse of the checks above: a value the configuration utility writes with the
            // set must not be missing from both sequences, or it would silently never be stored.
            // On-demand rows and those flagged SettingAddedBySuite are exempt, and must then be in
            // neither.
            const bool withTheSet = (def.writers & ReadByConfigurator) && !(def.flags & SettingOnDemand)
                && !(def.flags & SettingAddedBySuite);
            QVERIFY2(withTheSet == (def.savePosition != 0 || (def.flags & SettingWrittenBack) != 0), def.name);
        }
        // Positions have to run 1, 2, 3 without a gap or a repeat. Two rows sharing position 4
        // would leave the fifth entry with a 4 where 5 is expected, so a new row in the middle
        // means renumbering those after it.
        const auto &saved = settingsInSaveOrder();
        for (std::size_t i = 0; i < saved.size(); ++i)
            QCOMPARE(int(saved[i]->savePosition), int(i + 1));
        const auto &tray = settingsInTrayOrder();
        for (std::size_t i = 0; i < tray.size(); ++i)
            QCOMPARE(int(tray[i]->trayStep), int(i + 1));
    }

    void savePathsTrimmed()
    {
        MemorySettingsStore store;
        // Of the two paths with blanks around them, the executable's is trimmed on saving and
        // LastVXFFile's is stored as it stands, blanks included.
        Settings values = configDefaults(testEnv());
        values.Path2TeraTerm = FilePath::fromBytes("  /data/TTERMPRO.EXE \t");
        values.LastVXFFile = FilePath::fromBytes(" /data/tree.vxf ");
        // Only the low byte of the character set is saved: 0x1CC is stored as 0xCC.
        values.Font1CharSet = 0x1CC;
        QVERIFY(saveSettings(store, values));
        QCOMPARE(store.stringValue("Path2TeraTerm"), std::string("/data/TTERMPRO.EXE"));
        QCOMPARE(store.stringValue("LastVXFFile"), std::string(" /data/tree.vxf "));
        QCOMPARE(store.dwordValue("Font1CharSet"), 0xCCu);
    }

    void saveStopsAtFirstFailingWrite_data()
    {
        QTest::addColumn<int>("failAt");
        QTest::addRow("first") << 1;
        QTest::addRow("ProxyPort") << 12;
        // Taken from the record, so this row keeps pointing at the last write when values are
        // added. The 12 above is a fixed number: if the save order changes, the test still holds
        // but the label may name another value.
        QTest::addRow("last") << static_cast<int>(recordedLog("save-order.txt").size());
    }
    void saveStopsAtFirstFailingWrite()
    {
        QFETCH(int, failAt);
        MemorySettingsStore store = completeKey();
        Settings values = loadSettings(store, testEnv()).values;
        // These two values mark the progress of the save. VarName must be stored before the
        // twelfth write, and MainMenuDockPos must still be unwritten when even the last one fails,
        // so it has to close the sequence.
        values.VarName = "changed";
        values.MainMenuDockPos = 42;
        // Both the counter for the failing write and the log have to start at the save, not at the
        // loads that prepared the store.
        store.clearLogs();
        store.failWriteAt(failAt);
        QVERIFY(!saveSettings(store, values));
        // The failing attempt is counted but not logged. With failAt 12 the count is 12 and the
        // log holds the first 11 names; with failAt 1 the log is empty. A save that went on after
        // the failure would raise the count.
        QCOMPARE(store.writeCount(), failAt);
        QCOMPARE(store.writeLog(), firstN(namesOf(recordedLog("save-order.txt")), failAt - 1));
        // Values after the failing write keep what the key held.
        QCOMPARE(store.dwordValue("MainMenuDockPos"), 0u);
        QCOMPARE(store.stringValue("VarName"), failAt > 1 ? std::string("changed") : std::string());
    }

    void trayReadOrder()
    {
        // The record fixes the sequence in which the tray loader asks for its values, and the
        // empty write log shows that loading a complete key stores nothing.
        MemorySettingsStore store = completeKey();
        loadTraySettings(store, testEnv());
        compareWithRecord(store.readLog(), "tray-read-order.txt");
        QVERIFY(store.writeLog().empty());

        // Everything the tray launcher reads, apart from the two values read at program start.
        const std::vector<std::string> readLog = store.readLog();
        // The order has been checked, so a set is enough from here on and repeated reads of a name
        // fall together.
        std::set<std::string> read(readLog.begin(), readLog.end());
        // These two are not read by loadTraySettings but through readStartupDelayIndex and
        // readKill2ndInstance, although the table lists them as read by the tray launcher. They
        // are added by hand to make the sets comparable.
        read.insert({"StartupDelay", "Kill2ndInstance"});
        std::set<std::string> byTable;
        for (const SettingDef &def : settingsTable())
            if ((def.readers & ReadByTray) && !(def.flags & SettingOnDemand))
                byTable.insert(def.name);
        QCOMPARE(read, byTable);
    }

    void trayPenwrightNotInstalled()
    {
        MemorySettingsStore store = completeKey();
        // The stored path is valid and its file exists, so nothing but the flag can explain the
        // empty result. The read log confirms that the loader skips the path altogether and does
        // not read and then discard it.
        store.putDword("PenwrightNotInstalled", 1);
        store.putString("Path2Penwright", "/data/Penwright.EXE");
        const TraySettings tray = loadTraySettings(store, testEnv());
        QCOMPARE(tray.values.Path2Penwright.bytes(), std::string());
        const auto &reads = store.readLog();
        QVERIFY(std::find(reads.begin(), reads.end(), "Path2Penwright") == reads.end());
        // Vantorc still reads it.
        QCOMPARE(loadSettings(store, testEnv()).values.Path2Penwright.bytes(), std::string("/data/Penwright.EXE"));
    }

    // One value changed in a complete key, then loaded by the tray launcher.
    void trayLoad_data()
    {
        // The columns match those of configLoad_data without "writeBack". Where both tables change
        // the same value in the same way, the results may differ on purpose, because the tray
        // loader has its own defaults and checks.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("loaded");
        QTest::addRow("ProxyPort 0") << QByteArray("ProxyPort") << "dword" << QByteArray("0") << QByteArray("8080");
        QTest::addRow("ProxyType 5") << QByteArray("ProxyType") << "dword" << QByteArray("5") << QByteArray("1");
        // A wrong type falls back to the tray default 0, while the number 5 in the row above
        // becomes 1. The configuration utility loads 1 in both cases.
        QTest::addRow("ProxyType as string") << QByteArray("ProxyType") << "string" << QByteArray("2") << QByteArray("0");
        // The stored bits 0xFFFFFFFD count as -3, and a negative size is dropped in favour of the
        // tray default 0.
        QTest::addRow("Font1Size -3 not taken") << QByteArray("Font1Size") << "dword" << QByteArray("-3") << QByteArray("0");
        QTest::addRow("Font1Size 12") << QByteArray("Font1Size") << "dword" << QByteArray("12") << QByteArray("12");
        QTest::addRow("Font1CharSet 204") << QByteArray("Font1CharSet") << "dword" << QByteArray("204") << QByteArray("204");
        // The tray loader does not ask whether the font is installed; only an empty name is
        // replaced by the menu font. In the same way it keeps the 90 percent below, which the
        // configuration utility turns into 100.
        QTest::addRow("Font2Name any name") << QByteArray("Font2Name") << "string" << QByteArray("Gone Sans") << QByteArray("Gone Sans");
        QTest::addRow("Font2Name empty") << QByteArray("Font2Name") << "string" << QByteArray("") << QByteArray("Noto Sans");
        QTest::addRow("Font2Size100 unchanged") << QByteArray("Font2Size100") << "dword" << QByteArray("90") << QByteArray("90");
        QTest::addRow("LastVXFFile gone") << QByteArray("LastVXFFile") << "string" << QByteArray("/data/gone.vxf") << QByteArray("");
        QTest::addRow("ttermpro.exe.old") << QByteArray("Path2TeraTerm") << "string" << QByteArray("/data/ttermpro.exe.old") << QByteArray(kTtSecond.c_str());
        // An absent value in an existing key loads as empty text. The default "yes" shows up when
        // there is no key at all, as trayDefaultsDifferFromConfig checks.
        QTest::addRow("ShowWelcomeBalloon absent") << QByteArray("ShowWelcomeBalloon") << "none" << QByteArray() << QByteArray("");
        QTest::addRow("Counter as string") << QByteArray("Counter") << "string" << QByteArray("12") << QByteArray("0");
        QTest::addRow("Counter") << QByteArray("Counter") << "dword" << QByteArray("12") << QByteArray("12");
        // Absent means 5, but a stored 0 is a valid choice and stays 0, so the loader must tell
        // the two apart. Values above 20 are cut to 20.
        QTest::addRow("RecentCount absent") << QByteArray("RecentCount") << "none" << QByteArray() << QByteArray("5");
        QTest::addRow("RecentCount 0") << QByteArray("RecentCount") << "dword" << QByteArray("0") << QByteArray("0");
        QTest::addRow("RecentCount clamped") << QByteArray("RecentCount") << "dword" << QByteArray("99") << QByteArray("20");
        QTest::addRow("FindHotKeyValue absent") << QByteArray("FindHotKeyValue") << "none" << QByteArray() << QByteArray("0");
        QTest::addRow("ProxyPwdInLoginStore absent") << QByteArray("ProxyPwdInLoginStore") << "none" << QByteArray() << QByteArray("false");
        QTest::addRow("ProxyPwdInLoginStore") << QByteArray("ProxyPwdInLoginStore") << "dword" << QByteArray("1") << QByteArray("true");
        QTest::addRow("FindHotKeyValue") << QByteArray("FindHotKeyValue") << "dword" << QByteArray("49222") << QByteArray("49222");
    }
    void trayLoad()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, kind);
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, loaded);
        MemorySettingsStore store = completeKey();
        put(store, kind, name, raw);
        const TraySettings tray = loadTraySettings(store, testEnv());
        // The row's name is looked up without a check, so a name in the table above has to exist
        // in settingsTable().
        QCOMPARE(qb(fieldText(tray.values, *findSetting(sb(name)))), loaded);
    }

    void dblClickAction_data()
    {
        QTest::addColumn<QByteArray>("stored");
        // The action is the position of the stored text in the list of actions, compared exactly:
        // another letter case or a trailing blank is enough to miss. What does not match gives 0,
        // the same number as the first action, so the result cannot tell the two apart.
        QTest::addColumn<int>("action");
        QTest::addRow("first") << QByteArray("open Configuration window") << 0;
        QTest::addRow("start Tera Term") << QByteArray("start Tera Term") << 1;
        QTest::addRow("lock the screen") << QByteArray("lock the screen") << 5;
        QTest::addRow("last") << QByteArray("start CygWin") << 6;
        QTest::addRow("unknown") << QByteArray("make coffee") << 0;
        QTest::addRow("other letter case") << QByteArray("Start Tera Term") << 0;
        QTest::addRow("trailing blank") << QByteArray("show desktop ") << 0;
        QTest::addRow("empty") << QByteArray() << 0;
    }
    void dblClickAction()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, action);
        MemorySettingsStore store = completeKey();
        store.putString("DblClickActionStr", sb(stored));
        QCOMPARE(loadTraySettings(store, testEnv()).dblClickAction, action);
    }

    void startAtLogonValues_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("raw");
        // As in configLoad, 20 gives 0 and is not cut to 13. The number must be stored as text: a
        // dword 5 is the wrong type and gives 0 as well.
        QTest::addColumn<int>("index");
        QTest::addRow("5") << "string" << QByteArray("5") << 5;
        QTest::addRow("20") << "string" << QByteArray("20") << 0;
        QTest::addRow("not a number") << "string" << QByteArray("x") << 0;
        QTest::addRow("dword") << "dword" << QByteArray("5") << 0;
        QTest::addRow("absent") << "none" << QByteArray() << 0;
    }
    void startAtLogonValues()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, raw);
        QFETCH(int, index);
        MemorySettingsStore store = completeKey();
        put(store, kind, "StartupDelay", raw);
        QCOMPARE(readStartupDelayIndex(store), index);
    }

    void kill2ndInstance()
    {
        // The answer is true unless a dword 0 says otherwise. An absent value and even a text "0"
        // leave it true, the latter because it has the wrong type.
        MemorySettingsStore store;
        QVERIFY(readKill2ndInstance(store));
        store.putDword("Kill2ndInstance", 0);
        QVERIFY(!readKill2ndInstance(store));
        store.putString("Kill2ndInstance", "0");
        QVERIFY(readKill2ndInstance(store));
    }

    void versionWindowPaths()
    {
        MemorySettingsStore store;
        // The environment does offer an existing candidate, kTtSecond, but this loader reports
        // what is stored and does not search.
        QCOMPARE(loadVersionWindowSettings(store, testEnv()).Path2TeraTerm.bytes(), std::string()); // nothing detected
        // The loaders accept this path, but the version window uses the stricter rule and shows
        // none. The same value is used in executablePath_data.
        store.putString("Path2TeraTerm", "/data/ttermpro.exe/ttermpro.exe");
        store.putString("Path2Penwright", "/data/Penwright.EXE");
        store.putString("VersionInfo", "[TeraTerm]\r\n");
        VersionWindowSettings v = loadVersionWindowSettings(store, testEnv());
        QCOMPARE(v.Path2TeraTerm.bytes(), std::string());
        QCOMPARE(v.Path2Penwright.bytes(), std::string("/data/Penwright.EXE"));
        QCOMPARE(v.VersionInfo, std::string("[TeraTerm]\r\n"));
        store.putString("Path2TeraTerm", "/data/TTERMPRO.EXE");
        // The Penwright path is still stored and its file still exists; the flag alone makes the
        // path come back empty. The flag itself is passed on, so the caller can tell "not
        // installed" from "no path stored".
        store.putDword("PenwrightNotInstalled", 1);
        v = loadVersionWindowSettings(store, testEnv());
        QCOMPARE(v.Path2TeraTerm.bytes(), std::string("/data/TTERMPRO.EXE"));
        QCOMPARE(v.Path2Penwright.bytes(), std::string());
        QVERIFY(v.PenwrightNotInstalled);
    }

    void menuFontSizeIndex_data()
    {
        // A percentage maps to its position in the size table. One that is not in the table, such
        // as 62 or 0, gives position 4, the place of 100 percent, and not the nearest entry.
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("index");
        QTest::addRow("smallest") << 56 << 0;
        QTest::addRow("100") << 100 << 4;
        QTest::addRow("largest") << 400 << 15;
        QTest::addRow("older table's 62") << 62 << 4;
        QTest::addRow("zero") << 0 << 4;
    }
    void menuFontSizeIndex()
    {
        QFETCH(int, percent);
        QFETCH(int, index);
        QCOMPARE(vantor::menuFontSizeIndex(percent), index);
        // Position 4 serves as the fallback, so its point size is pinned here: moving the entries
        // of the size table would change what unknown percentages lead to.
        QCOMPARE(kMenuFontPointSizes[4], 9);
    }

    void proxyPwdWellFormed_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("wellFormed");
        // The stored form is exactly 1024 upper-case hexadecimal digits; 16 digits repeated 64
        // times give that length. The failing rows miss it by one character in length or have a
        // single wrong character at the very end, so a check that stops early would be caught.
        QTest::addRow("1024 digits") << QByteArray(1024, '0') << true;
        QTest::addRow("mixed upper hex") << QByteArray("0123456789ABCDEF").repeated(64) << true;
        QTest::addRow("1023") << QByteArray(1023, 'A') << false;
        QTest::addRow("1025") << QByteArray(1025, 'A') << false;
        QTest::addRow("lower case") << (QByteArray(1023, 'A') + "a") << false;
        QTest::addRow("G") << (QByteArray(1023, 'A') + "G") << false;
        QTest::addRow("empty") << QByteArray() << false;
    }
    void proxyPwdWellFormed()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, wellFormed);
        QCOMPARE(isProxyPwdWellFormed(sb(stored)), wellFormed);
    }

    void serviceAddress_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("valid");
        // The host text includes the port when there is one. In the refused rows the column is
        // empty because nothing is compared there: serviceHostName is called for valid addresses
        // alone.
        QTest::addColumn<QByteArray>("host");
        QTest::addRow("default") << QByteArray(kDefaultUpdateServiceAddress) << true << QByteArray("www.vantor.example");
        QTest::addRow("https with port") << QByteArray("https://updates.example.org:8443") << true << QByteArray("updates.example.org:8443");
        QTest::addRow("ipv4 and port") << QByteArray("http://127.0.0.1:8123") << true << QByteArray("127.0.0.1:8123");
        // An address ends after host and port; a path is refused, and the loader then falls back
        // to the default address, as the "bad service address" row of configLoad shows.
        QTest::addRow("path") << QByteArray("http://host/ver_info.php") << false << QByteArray();
        QTest::addRow("port 0") << QByteArray("http://host:0") << false << QByteArray();
        QTest::addRow("empty port") << QByteArray("http://host:") << false << QByteArray();
        QTest::addRow("other scheme") << QByteArray("ftp://host") << false << QByteArray();
        QTest::addRow("no host") << QByteArray("http://") << false << QByteArray();
        QTest::addRow("user info") << QByteArray("http://me@host") << false << QByteArray();
        QTest::addRow("blank") << QByteArray("http://ho st") << false << QByteArray();
    }
    void serviceAddress()
    {
        QFETCH(QByteArray, address);
        QFETCH(bool, valid);
        QFETCH(QByteArray, host);
        QCOMPARE(isValidServiceAddress(sb(address)), valid);
        if (valid)
            QCOMPARE(qb(serviceHostName(sb(address))), host);
    }

    // Input for a settings tool: accepted values survive the loader unchanged.
    void checkSettingValue_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("input");
        // For a refused input this is a fragment of the error text, so rewording a message or
        // changing a range means changing the rows that quote it.
        QTest::addColumn<QByteArray>("result"); // the value as loaded, or a piece of the message
        QTest::addColumn<bool>("ok");
        QTest::addRow("port") << QByteArray("ProxyPort") << QByteArray("3128") << QByteArray("3128") << true;
        QTest::addRow("recent count 21") << QByteArray("RecentCount") << QByteArray("21") << QByteArray("from 0 to 20") << false;
        // The number has no key in its low byte, so it is refused although a modifier is set. The
        // row with 0x100041 covers the opposite case: it has a key but also a bit that does not
        // belong there.
        QTest::addRow("find hotkey modifier only") << QByteArray("FindHotKeyValue") << QByteArray("0x4000") << QByteArray("virtual-key") << false;
        QTest::addRow("port 0") << QByteArray("ProxyPort") << QByteArray("0") << QByteArray("from 1 to 65535") << false;
        QTest::addRow("port 70000") << QByteArray("ProxyPort") << QByteArray("70000") << QByteArray("from 1 to 65535") << false;
        QTest::addRow("port text") << QByteArray("ProxyPort") << QByteArray("80a") << QByteArray("whole number") << false;
        QTest::addRow("name in other case") << QByteArray("proxytype") << QByteArray("2") << QByteArray("2") << true;
        QTest::addRow("proxy type 3") << QByteArray("ProxyType") << QByteArray("3") << QByteArray("from 0 to 2") << false;
        QTest::addRow("startup delay") << QByteArray("StartupDelay") << QByteArray("+13") << QByteArray("13") << true;
        // Input is judged more strictly than stored values. The loader would turn a stored 14 into
        // 0 and a tab width of 32 into 31, but here the user gets an error and nothing is changed
        // quietly.
        QTest::addRow("startup delay 14") << QByteArray("StartupDelay") << QByteArray("14") << QByteArray("from 0 to 13") << false;
        // Hexadecimal is refused for numbers kept as text, while the dword settings below, such as
        // the colour and the hot key, accept it. A leading plus sign is fine and is dropped, so
        // "+13" is stored as "13".
        QTest::addRow("startup delay hex") << QByteArray("StartupDelay") << QByteArray("0x5") << QByteArray("whole number") << false;
        QTest::addRow("tab width 32") << QByteArray("SpacePerTAB") << QByteArray("32") << QByteArray("from 2 to 31") << false;
        QTest::addRow("boolean true") << QByteArray("NoColors") << QByteArray("TRUE") << QByteArray("true") << true;
        QTest::addRow("boolean 0") << QByteArray("SelectLast") << QByteArray("0") << QByteArray("false") << true;
        QTest::addRow("boolean yes") << QByteArray("NoColors") << QByteArray("yes") << QByteArray("true") << true;
        QTest::addRow("boolean No") << QByteArray("CheckUpdates") << QByteArray("No") << QByteArray("false") << true;
        QTest::addRow("boolean off") << QByteArray("CheckUpdates") << QByteArray("off") << QByteArray("0, 1, false, true, no or yes") << false;
        QTest::addRow("boolean empty") << QByteArray("NoColors") << QByteArray("") << QByteArray("boolean") << false;
        // The welcome balloon's yes/no text takes the same words as every boolean.
        QTest::addRow("yes/no text no") << QByteArray("ShowWelcomeBalloon") << QByteArray("no") << QByteArray("no") << true;
        // Words are brought into the form this setting stores: "0" becomes "no" and "TRUE" becomes
        // "yes", where a true boolean setting yields "false" or "true".
        QTest::addRow("yes/no text 0") << QByteArray("ShowWelcomeBalloon") << QByteArray("0") << QByteArray("no") << true;
        QTest::addRow("yes/no text TRUE") << QByteArray("ShowWelcomeBalloon") << QByteArray("TRUE") << QByteArray("yes") << true;
        QTest::addRow("yes/no text other") << QByteArray("ShowWelcomeBalloon") << QByteArray("nope") << QByteArray("0, 1, false, true, no or yes") << false;
        QTest::addRow("colour in hex") << QByteArray("EditorBgColor") << QByteArray("0xFF00000D") << QByteArray("-16777203") << true;
        QTest::addRow("menu font percent") << QByteArray("Font2Size100") << QByteArray("311") << QByteArray("311") << true;
        // The message lists the permitted percentages, and the fragment quotes how that list
        // begins.
        QTest::addRow("menu font 90") << QByteArray("Font2Size100") << QByteArray("90") << QByteArray("one of 56, 67") << false;
        QTest::addRow("char set 255") << QByteArray("Font1CharSet") << QByteArray("255") << QByteArray("255") << true;
        QTest::addRow("char set 256") << QByteArray("Font1CharSet") << QByteArray("256") << QByteArray("from 0 to 255") << false;
        QTest::addRow("action") << QByteArray("DblClickActionStr") << QByteArray("lock the screen") << QByteArray("lock the screen") << true;
        QTest::addRow("action case") << QByteArray("DblClickActionStr") << QByteArray("Lock the screen") << QByteArray("\"open Configuration window\", \"start Tera Term\"") << false;
        QTest::addRow("hotkey alt page down") << QByteArray("HotKeyValue") << QByteArray("0x8022") << QByteArray("32802") << true;
        QTest::addRow("hotkey modifier only") << QByteArray("HotKeyValue") << QByteArray("0x2000") << QByteArray("virtual-key") << false;
        QTest::addRow("hotkey stray bit") << QByteArray("HotKeyValue") << QByteArray("0x100041") << QByteArray("virtual-key") << false;
        QTest::addRow("path in capitals") << QByteArray("Path2TeraTerm") << QByteArray("/data/TTERMPRO.EXE") << QByteArray("/data/TTERMPRO.EXE") << true;
        QTest::addRow("path old copy") << QByteArray("Path2TeraTerm") << QByteArray("/data/ttermpro.exe.old") << QByteArray("called ttermpro.exe") << false;
        QTest::addRow("template missing") << QByteArray("TemplateFile") << QByteArray("/data/gone.tpl") << QByteArray("existing file") << false;
        QTest::addRow("last file empty") << QByteArray("LastVXFFile") << QByteArray("") << QByteArray("") << true;
        QTest::addRow("font installed") << QByteArray("Font2Name") << QByteArray("Liberation Mono") << QByteArray("Liberation Mono") << true;
        QTest::addRow("font missing") << QByteArray("Font2Name") << QByteArray("Gone Sans") << QByteArray("installed font") << false;
        QTest::addRow("password text") << QByteArray("ProxyPwd") << QByteArray("secret") << QByteArray("1024 characters") << false;
        QTest::addRow("password stored form") << QByteArray("ProxyPwd") << QByteArray(1024, 'F') << QByteArray(1024, 'F') << true;
        QTest::addRow("service address") << QByteArray("UpdateServiceAddress") << QByteArray("http://127.0.0.1:8123") << QByteArray("http://127.0.0.1:8123") << true;
        QTest::addRow("service address path") << QByteArray("UpdateServiceAddress") << QByteArray("http://h/x") << QByteArray("http:// or https://") << false;
        // The length is given explicitly because the constructor would otherwise stop at the first
        // NUL and the input would be a harmless "a".
        QTest::addRow("nul byte") << QByteArray("VarName") << QByteArray("a\0b", 3) << QByteArray("NUL") << false;
        QTest::addRow("unknown") << QByteArray("NoSuchValue") << QByteArray("1") << QByteArray("Unknown setting \"NoSuchValue\".") << false;
    }
    void checkSettingValue()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, result);
        QFETCH(bool, ok);
        const SettingCheck check = vantor::checkSettingValue(sb(name), sb(input), testEnv());
        QCOMPARE(check.ok(), ok);
        // A refused input ends here: no row pointer or value is taken from a check that failed.
        // The message is searched for a fragment, so the rest of its wording stays free.
        if (!ok) {
            QVERIFY2(qb(check.error).contains(result), check.error.c_str());
            return;
        }
        MemorySettingsStore store = completeKey();
        // The value goes through the store and back through a loader, which ties the input check
        // to the loader's rules: whatever the check lets through must be what a program later
        // sees.
        QVERIFY(writeSettingValue(store, *check.def, check.value));
        if (!(check.def->readers & ReadByConfigurator)) {
            // A value of the tray launcher alone.
            QCOMPARE(qb(fieldText(loadTraySettings(store, testEnv()).values, *check.def)), result);
            return;
        }
        const SettingsLoadResult loaded = loadSettings(store, testEnv());
        // A write-back would mean that the loader did not like an accepted value. A value merely
        // adjusted in memory causes none, so the comparison below is needed as well.
        QVERIFY(!loaded.writeBack);
        QCOMPARE(qb(fieldText(loaded.values, *check.def)), result);
    }

    void defaultTexts()
    {
        // The text describes the default to a user, so it is not always a value that could be
        // stored: "detected" stands for a path that depends on the machine, and "empty" for empty
        // text.
        QCOMPARE(settingDefaultText(*findSetting("ProxyPort")), std::string("8080"));
        QCOMPARE(settingDefaultText(*findSetting("VarName")), std::string("empty"));
        QCOMPARE(settingDefaultText(*findSetting("SelectLast")), std::string("true"));
        QCOMPARE(settingDefaultText(*findSetting("Path2TeraTerm")), std::string("detected"));
        QCOMPARE(settingDefaultText(*findSetting("ShowWelcomeBalloon")), std::string("yes"));
        // Read when needed, empty when missing; no program reads the last two.
        QCOMPARE(settingDefaultText(*findSetting("VXFFile2Edit")), std::string("empty"));
        QCOMPARE(settingDefaultText(*findSetting("InstallPath")), std::string("none"));
        QCOMPARE(settingDefaultText(*findSetting("RunVXFfn")), std::string("none"));
        // The type is named after the form in the store, hence "string" for a setting that holds a
        // number.
        QCOMPARE(std::string(settingTypeName(findSetting("StartupDelay")->type)), std::string("string"));
    }
};

// No application object is created; the loaders get their font answers from testEnv(), so no GUI
// is needed. The macro defines main(), which is why this file and the other test are built as
// separate programs.
QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
