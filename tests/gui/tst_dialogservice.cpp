// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/BringToFront.h"
#include "gui/QtDialogService.h"
#include "tests/support/ScriptedDialogService.h"
#include "tests/support/FileBytes.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QHeaderView>
#include <QTreeView>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace vantor;

// Runs the Qt-backed dialog service against real modal windows, and its scripted double against
// its own queues and records. A real dialog blocks the caller, so a test first arms whenModal()
// with a callback and then calls the service. The callback copies what the window shows into
// locals captured by reference and answers it, and the assertions follow once the service has
// returned. Slots ending in _data supply the rows that the slot of the same name reads with
// QFETCH. main() points the profile variables at a temporary folder before the application object
// is created.
Q_DECLARE_METATYPE(vantor::DialogButton)
Q_DECLARE_METATYPE(std::vector<vantor::DialogButton>)
Q_DECLARE_METATYPE(vantor::ScriptedDialogService::Kind)

namespace {

using B = DialogButton;


// Acts on the next modal window as soon as it is up (it is shown by exec(),
// which blocks the test until the window closes).
void whenModal(std::function<void(QWidget *)> act)
{
    // The timer has no parent and frees itself once it has found a window. whenModal() returns
    // long before act runs, so act is copied into the lambda, while whatever act captured by
    // reference must still exist then. Arm it directly before the blocking call that opens the
    // window.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before act runs, because act may spin an event loop of its own, as
        // fileDialogFolderAndColumns() does, and another tick would then answer the window twice.
        // deleteLater() is needed because the timer is still emitting the signal that runs this
        // lambda.
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

// Finds the push button in a live box that stands for one of the service's button values. The
// result is null when the box lacks that button, and also for None, so callers test it before
// clicking.
QAbstractButton *buttonFor(QMessageBox *box, DialogButton button)
{
    const QHash<DialogButton, QMessageBox::StandardButton> standard{
        {B::OK, QMessageBox::Ok}, {B::Cancel, QMessageBox::Cancel}, {B::Yes, QMessageBox::Yes},
        {B::No, QMessageBox::No}, {B::Retry, QMessageBox::Retry}, {B::Abort, QMessageBox::Abort},
        {B::Ignore, QMessageBox::Ignore}};
    if (standard.contains(button))
        return box->button(standard.value(button));
    // All has no entry in the table above, so it is recognised by its label. The comparison
    // includes the mnemonic ampersand and therefore depends on the exact text "&All".
    for (QAbstractButton *b : box->buttons()) {
        if (button == B::All && b->text() == QLatin1String("&All"))
            return b;
    }
    return nullptr;
}

} // namespace

class TestDialogService : public QObject
{
    Q_OBJECT
private slots:
    void displayText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::addRow("single CR breaks a line") << QByteArray("a\rb") << QStringLiteral("a\nb");
        QTest::addRow("two CRs, an empty line")
            << QByteArray("corrupted.\r\rClick OK") << QStringLiteral("corrupted.\n\nClick OK");
        // The pair must be taken as one unit: replacing each CR by itself would turn "a\r\nb" into
        // two line breaks. The lone LF at the end passes through unchanged.
        QTest::addRow("CR LF is one break") << QByteArray("a\r\nb\n") << QStringLiteral("a\nb\n");
        QTest::addRow("Latin letters") << QByteArray("caf\xE9 \xFC") << QStringLiteral("caf\u00E9 \u00FC");
        // These bytes follow Windows-1252: 0x80 is the euro sign, 0x85 the ellipsis, 0x99 the
        // trade mark sign and 0x9F a capital Y with diaeresis. A plain Latin-1 conversion would
        // give control characters instead.
        QTest::addRow("0x80..0x9F") << QByteArray("\x80\x85\x99\x9F")
                                    << QStringLiteral("\u20AC\u2026\u2122\u0178");
        // Windows-1252 assigns no character to 0x81, so the byte value itself becomes the code
        // point and nothing is dropped or replaced.
        QTest::addRow("undefined byte keeps its number") << QByteArray("\x81") << QStringLiteral("\u0081");
        // The explicit length of 3 keeps the bytes after the NUL, since a QByteArray built from a
        // bare pointer would end at it. The expected string gets its NUL through arg().
        QTest::addRow("NUL kept") << QByteArray("a\0b", 3) << QString(QStringLiteral("a%1b")).arg(QChar(0));
    }
    void displayText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        // The namespace is spelled out because inside this slot the plain name would find the slot
        // itself.
        QCOMPARE(vantor::displayText(sb(bytes)), shown);
    }

    void defaultAndEscapeButtons_data()
    {
        QTest::addColumn<std::vector<DialogButton>>("buttons");
        QTest::addColumn<DialogButton>("enter");
        QTest::addColumn<DialogButton>("escape");
        QTest::addRow("OK Cancel") << std::vector{B::OK, B::Cancel} << B::OK << B::Cancel;
        QTest::addRow("Yes No Cancel") << std::vector{B::Yes, B::No, B::Cancel} << B::Yes << B::Cancel;
        // With no Cancel in the list, Escape falls to No. In the row above, Cancel is present and
        // takes precedence over No.
        QTest::addRow("Yes No") << std::vector{B::Yes, B::No} << B::Yes << B::No;
        // A single OK serves both keys, so the box can be dismissed with Escape as well.
        QTest::addRow("OK alone") << std::vector{B::OK} << B::OK << B::OK;
        // Enter goes to Retry although Abort is listed first, so the default is not simply the
        // first button. Nothing here means cancelling, so Escape has no button and the result is
        // None.
        QTest::addRow("Abort Retry Ignore") << std::vector{B::Abort, B::Retry, B::Ignore} << B::Retry << B::None;
        // An empty list must give None for both keys, so neither function may assume a first
        // element.
        QTest::addRow("none") << std::vector<DialogButton>{} << B::None << B::None;
    }
    void defaultAndEscapeButtons()
    {
        QFETCH(std::vector<DialogButton>, buttons);
        QFETCH(DialogButton, enter);
        QFETCH(DialogButton, escape);
        QCOMPARE(defaultButtonOf(buttons), enter);
        QCOMPARE(escapeButtonOf(buttons), escape);
    }

    // The real box: what it shows and what a click or Escape answers.
    void messageBox_data()
    {
        QTest::addColumn<std::vector<DialogButton>>("buttons");
        QTest::addColumn<DialogButton>("click"); // None: press Escape
        QTest::addColumn<DialogButton>("answer");
        QTest::addRow("click Cancel") << std::vector{B::OK, B::Cancel} << B::Cancel << B::Cancel;
        QTest::addRow("click OK") << std::vector{B::OK, B::Cancel} << B::OK << B::OK;
        QTest::addRow("Escape answers Cancel")
            << std::vector{B::Yes, B::No, B::Cancel} << B::None << B::Cancel;
        QTest::addRow("Escape answers No") << std::vector{B::Yes, B::No} << B::None << B::No;
        // The one row that reaches the label search in buttonFor(), as All has no QMessageBox
        // standard button in its table.
        QTest::addRow("click All") << std::vector{B::Yes, B::No, B::All} << B::All << B::All;
    }
    void messageBox()
    {
        QFETCH(std::vector<DialogButton>, buttons);
        QFETCH(DialogButton, click);
        QFETCH(DialogButton, answer);

        QString title;
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        qsizetype buttonCount = 0;
        bool enterIsDefault = false;
        // Becomes true only when the callback has really pressed something. If the wanted button
        // is missing the box is closed instead, so the service returns and the test fails on this
        // flag rather than waiting for ever.
        bool clicked = false;
        whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // close() returns a bool, which makes bool the lambda's return type and is why it ends
            // with return true. The std::function wrapper discards the value.
            if (!box)
                return modal->close();
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            icon = box->icon();
            buttonCount = box->buttons().size();
            // The null test matters: a box without a default button, compared with a button that
            // buttonFor() did not find, would be null against null and count as equal.
            enterIsDefault = box->defaultButton() != nullptr
                && box->defaultButton() == buttonFor(box, defaultButtonOf(buttons));
            if (click == B::None) {
                QTest::keyClick(box, Qt::Key_Escape);
                clicked = true;
            } else if (QAbstractButton *b = buttonFor(box, click)) {
                b->click();
                clicked = true;
            } else {
                box->close();
            }
            return true;
        });

        QtDialogService service;
        // One text covers three conversions: the markup must stay literal, the byte 0xE9 must
        // become an accented e, and the two CRs must become an empty line.
        const DialogButton result = service.message(
            MessageIcon::Error, "ERROR: <b>caf\xE9</b> is corrupted.\r\rClick OK", buttons);
        QVERIFY(clicked);
        QCOMPARE(result, answer);
        // message() is given no caption, so the title has to come from the icon: Error yields
        // "Error".
        QCOMPARE(title, QStringLiteral("Error"));
        QCOMPARE(text, QStringLiteral("ERROR: <b>caf\u00E9</b> is corrupted.\n\nClick OK"));
        // With automatic format detection Qt would take the <b> tags for rich text and hide them.
        // Plain text keeps them visible as characters.
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttonCount, qsizetype(buttons.size()));
        QVERIFY(enterIsDefault);
    }

    void inputBox_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("typed");
        // The optional keeps a cancelled box, which has no value, apart from an accepted box with
        // empty text.
        QTest::addColumn<std::optional<std::string>>("answer");
        // The reverse of the display conversion: the typed euro sign must come back as the single
        // byte 0x80 and the accented e as 0xE9, not as UTF-8 sequences.
        QTest::addRow("typed text as bytes") << true << QStringLiteral("caf\u00E9 \u20AC")
                                             << std::optional<std::string>("caf\xE9 \x80");
        // The callback still enters "x" before it rejects, so this row shows that text typed into
        // a cancelled box is discarded.
        QTest::addRow("cancelled") << false << QStringLiteral("x") << std::optional<std::string>();
    }
    void inputBox()
    {
        QFETCH(bool, accept);
        QFETCH(QString, typed);
        QFETCH(std::optional<std::string>, answer);

        QString title;
        QString label;
        QString shownDefault;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QInputDialog *>(modal);
            if (!dialog)
                return void(modal->close());
            title = dialog->windowTitle();
            label = dialog->labelText();
            // Read before setTextValue() replaces it, otherwise the comparison at the end would
            // see the typed text instead of the initial value.
            shownDefault = dialog->textValue();
            dialog->setTextValue(typed);
            accept ? dialog->accept() : dialog->reject();
        });

        QtDialogService service;
        const auto result = service.inputBox({"Value of $[1] required", "Enter the value of variable $[1]", "d\xE9"});
        QCOMPARE(result, answer);
        QCOMPARE(title, QStringLiteral("Value of $[1] required"));
        QCOMPARE(label, QStringLiteral("Enter the value of variable $[1]"));
        QCOMPARE(shownDefault, QStringLiteral("d\u00E9"));
    }

    void saveDialogAddsDefaultExtension()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString title;
        QStringList filters;
        QString selectedFilter;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return void(modal->close());
            title = dialog->windowTitle();
            filters = dialog->nameFilters();
            selectedFilter = dialog->selectedNameFilter();
            // Typed, as a user does: selectFile() leaves the name field
            // alone while it has the focus, which it has whenever the
            // application is active.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(dir.filePath("backup"));
            // QFileDialog declares accept() as protected, so it is invoked by name through the
            // meta-object. That runs the dialog's own acceptance, including its handling of the
            // typed name.
            QMetaObject::invokeMethod(dialog, "accept");
        });

        QtDialogService service;
        FileRequest request;
        request.caption = "Export selected connections to file";
        request.nameFilters = {"Vantor file (*.VXF)", "All files (*.*)"};
        // The index counts from 1, so 2 selects "All files (*.*)". That filter names no extension,
        // which leaves defaultExtension as the source of the suffix: "backup" becomes
        // "backup.vxf", in the lower case given below and not the filter's capitals.
        request.filterIndex = 2;
        request.defaultExtension = "vxf";
        request.initialFolder = dir.path();
        // The temporary folder is new and holds no backup.vxf, so the prompt has nothing to ask
        // about and no second modal window appears.
        request.overwritePrompt = true;
        const auto chosen = service.saveFile(request);
        QCOMPARE(chosen, std::optional<QString>(dir.filePath("backup.vxf")));
        QCOMPARE(title, QStringLiteral("Export selected connections to file"));
        QCOMPARE(filters, (QStringList{"Vantor file (*.VXF)", "All files (*.*)"}));
        QCOMPARE(selectedFilter, QStringLiteral("All files (*.*)"));
    }

    // Qt's own file dialog opens in the folder asked for, on the file, and
    // shows its size and type columns whole.
    void fileDialogFolderAndColumns()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("trees"))));
        // The long name competes for width with the other columns, and the 123456 bytes written
        // below give the size column a text of several characters.
        QFile file(dir.filePath(QStringLiteral("trees/A rather long tree file name for the lab.VXF")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(123456, 'x'));
        file.close();
        QString folder;
        QStringList selected;
        QList<int> cut; // columns cut off: size, type, date
        // Stays false if the tree view is not found or never gets a row. Without this flag an
        // empty list of cut columns would also pass when nothing had been measured.
        bool listed = false;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return void(modal->close());
            folder = dialog->directory().absolutePath();
            selected = dialog->selectedFiles();
            auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            if (tree) {
                dialog->setViewMode(QFileDialog::Detail);
                // The file model fills in the background, so the rows are awaited for up to 10
                // seconds. The wait processes events inside the callback, and the fixed pause
                // after it gives the columns time to settle before they are measured.
                listed = QTest::qWaitFor([tree] { return tree->model()->rowCount(tree->rootIndex()) > 0; }, 10000);
                QTest::qWait(100);
                // Column 0, the file name, is left out: only the three columns after it have to be
                // shown whole.
                for (int column = 1; column <= 3; ++column) {
                    // The widest text of the column, the header's included.
                    int needed = tree->fontMetrics().horizontalAdvance(
                        tree->model()->headerData(column, Qt::Horizontal).toString());
                    for (int row = 0; row < tree->model()->rowCount(tree->rootIndex()); ++row)
                        needed = qMax(needed, tree->fontMetrics().horizontalAdvance(
                                                  tree->model()->index(row, column, tree->rootIndex()).data().toString()));
                    // A column is cut if it is narrower than its widest text or if its right edge
                    // lies outside the view. For example, a section starting at 300 and 80 wide
                    // ends at 380, so in a viewport 370 wide it counts as cut even if its text
                    // fits the section.
                    const int right = tree->header()->sectionViewportPosition(column) + tree->header()->sectionSize(column);
                    if (tree->header()->sectionSize(column) < needed || right > tree->viewport()->width())
                        cut << column;
                }
            }
            dialog->reject();
        });
        QtDialogService service;
        FileRequest request;
        request.caption = "Select Vantor File";
        request.nameFilters = {"Vantor Files (*.VXF)", "All Files (*.*)"};
        request.initialFolder = dir.filePath(QStringLiteral("trees"));
        // No file of this name exists in the folder. The dialog must still offer it, and
        // selectedFiles() reports it joined to the folder.
        request.fileName = QStringLiteral("lab.VXF");
        // The callback rejects the dialog, so the answer is empty. The values compared below were
        // collected while the dialog was still open.
        QCOMPARE(service.saveFile(request), std::optional<QString>());
        QCOMPARE(folder, dir.filePath(QStringLiteral("trees")));
        QCOMPARE(selected, QStringList{dir.filePath(QStringLiteral("trees/lab.VXF"))});
        QVERIFY(listed);
        QCOMPARE(cut, QList<int>());
    }

    void openDialogCancelled()
    {
        whenModal([](QWidget *modal) {
            if (auto *dialog = qobject_cast<QFileDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        QtDialogService service;
        FileRequest request;
        request.caption = "Open Vantor file";
        // Cancelling gives an empty optional, not an optional that holds an empty path.
        QCOMPARE(service.openFile(request), std::optional<QString>());
    }

    void scriptedServiceAnswersInOrderAndRecords()
    {
        ScriptedDialogService dialogs;
        // Answers are queued before the calls that use them, and each call takes one from the
        // queue for its kind.
        dialogs.answerMessage(B::No);
        dialogs.answerInput(std::string("10.0.0.1"));
        dialogs.answerFile(QStringLiteral("/tmp/a.vxf"));

        QCOMPARE(dialogs.message(MessageIcon::Confirmation, "Save changes?", {B::Yes, B::No, B::Cancel}), B::No);
        // Nothing queued: answered as closed, and counted.
        QCOMPARE(dialogs.message(MessageIcon::Warning, "second", {B::OK, B::Cancel}), B::Cancel);
        QCOMPARE(dialogs.inputBox({"c", "p", ""}), std::optional<std::string>("10.0.0.1"));
        QCOMPARE(dialogs.saveFile({}), std::optional<QString>("/tmp/a.vxf"));
        // saveFile() has already used the one queued path. Open and save requests draw on the same
        // queue, so this call finds it empty and becomes the second unscripted one, after the
        // second message.
        QCOMPARE(dialogs.openFile({}), std::optional<QString>());

        QCOMPARE(dialogs.unscripted(), 2);
        QCOMPARE(dialogs.pendingAnswers(), std::size_t(0));
        QCOMPARE(dialogs.shown().size(), 5);
        // shown() records all kinds together in call order: message, message, input, save, open.
        // Index 3 is therefore the save request, while messages() picks out just the two message
        // requests.
        QCOMPARE(dialogs.shown().at(3).kind, ScriptedDialogService::Kind::SaveFile);
        const QList<MessageRequest> messages = dialogs.messages();
        QCOMPARE(messages.size(), 2);
        // No caption was passed to message(), so the recorded one was derived from the
        // Confirmation icon.
        QCOMPARE(messages.at(0).caption, std::string("Confirm"));
        QCOMPARE(messages.at(0).text, std::string("Save changes?"));
        QCOMPARE(messages.at(1).icon, MessageIcon::Warning);
        QCOMPARE(messages.at(1).buttons, (std::vector{B::OK, B::Cancel}));
    }

    // Every kind of dialog: a queued answer comes back and the request is
    // recorded with its exact texts; with nothing queued the answer is the
    // cancelled one and counted.
    void scriptedServiceAnswersEveryKind_data()
    {
        QTest::addColumn<ScriptedDialogService::Kind>("kind");
        QTest::addColumn<bool>("scripted");
        // Seven kinds, each with and without a queued answer, give 14 rows. The word in how keeps
        // the two rows of a kind apart by name.
        for (bool scripted : {true, false}) {
            const char *how = scripted ? "answered" : "unscripted";
            QTest::addRow("folder %s", how) << ScriptedDialogService::Kind::Folder << scripted;
            QTest::addRow("font %s", how) << ScriptedDialogService::Kind::Font << scripted;
            QTest::addRow("colour %s", how) << ScriptedDialogService::Kind::Color << scripted;
            QTest::addRow("checked message %s", how) << ScriptedDialogService::Kind::CheckedMessage << scripted;
            QTest::addRow("print %s", how) << ScriptedDialogService::Kind::Print << scripted;
            QTest::addRow("print preview %s", how) << ScriptedDialogService::Kind::PrintPreview << scripted;
            QTest::addRow("open file %s", how) << ScriptedDialogService::Kind::OpenFile << scripted;
        }
    }
    void scriptedServiceAnswersEveryKind()
    {
        using Kind = ScriptedDialogService::Kind;
        QFETCH(Kind, kind);
        QFETCH(bool, scripted);

        ScriptedDialogService dialogs;
        QPrinter printer(QPrinter::ScreenResolution);
        int painted = 0;
        // Counts its calls without drawing, which is enough to tell whether the double runs the
        // caller's painting code.
        const auto paint = [&painted](QPrinter &) { ++painted; };
        const QFont font(QStringLiteral("Monospace"), 11);
        CheckedMessageRequest checkedRequest;
        checkedRequest.message.icon = MessageIcon::Confirmation;
        checkedRequest.message.text = "Delete the node \"caf\xE9\"?";
        checkedRequest.message.buttons = {B::Yes, B::No};
        checkedRequest.checkText = "Do not ask again";

        switch (kind) {
        case Kind::Folder:
            if (scripted)
                dialogs.answerFolder(QStringLiteral("/srv/macros"));
            QCOMPARE(dialogs.chooseFolder({"Macro folder", QStringLiteral("/srv")}),
                     scripted ? std::optional<QString>("/srv/macros") : std::nullopt);
            QCOMPARE(dialogs.shown().at(0).folder, (FolderRequest{"Macro folder", QStringLiteral("/srv")}));
            break;
        case Kind::Font:
            if (scripted)
                dialogs.answerFont(font);
            QCOMPARE(dialogs.chooseFont({"Menu font", QFont()}), scripted ? std::optional<QFont>(font) : std::nullopt);
            QCOMPARE(dialogs.shown().at(0).font.caption, std::string("Menu font"));
            break;
        case Kind::Color:
            // Red sits in the low byte, so the components 0x12, 0x34, 0x56 make the value
            // 0x00563412 expected below.
            if (scripted)
                dialogs.answerColor(rgbColor(0x12, 0x34, 0x56));
            QCOMPARE(dialogs.chooseColor({"Text colour", 0x00FF0000}),
                     scripted ? std::optional<RgbColor>(0x00563412) : std::nullopt);
            QCOMPARE(dialogs.shown().at(0).color, (ColorRequest{"Text colour", 0x00FF0000}));
            break;
        case Kind::CheckedMessage:
            if (scripted)
                dialogs.answerCheckedMessage({B::Yes, true});
            // With nothing queued the answer is No, the button that Escape stands for when the
            // choice is Yes and No, and the box counts as unticked.
            QCOMPARE(dialogs.showCheckedMessage(checkedRequest),
                     (scripted ? CheckedAnswer{B::Yes, true} : CheckedAnswer{B::No, false}));
            QCOMPARE(dialogs.shown().at(0).checked, checkedRequest);
            break;
        case Kind::Print:
            if (scripted)
                dialogs.answerPrint(true);
            QCOMPARE(dialogs.print(printer, {"Print macro"}), scripted);
            QCOMPARE(dialogs.shown().at(0).print.caption, std::string("Print macro"));
            QCOMPARE(painted, 0);
            break;
        case Kind::PrintPreview:
            if (scripted)
                dialogs.answerPrint(true);
            // The double calls paint once whether or not an answer is queued, so a caller's page
            // drawing is exercised without a preview window. Only the returned value depends on
            // the script.
            QCOMPARE(dialogs.printPreview(printer, {"Print preview"}, paint), scripted);
            QCOMPARE(dialogs.shown().at(0).print.caption, std::string("Print preview"));
            QCOMPARE(painted, 1);
            break;
        case Kind::OpenFile: {
            if (scripted)
                dialogs.answerFile(QStringLiteral("/tmp/t.vxf"));
            FileRequest request;
            request.caption = "Open Vantor file";
            request.nameFilters = {"Tree files (*.vxf *.VXF)", "All files (*)"};
            QCOMPARE(dialogs.openFile(request), scripted ? std::optional<QString>("/tmp/t.vxf") : std::nullopt);
            QCOMPARE(dialogs.shown().at(0).file, request);
            break;
        }
        // A kind added to the rows but not to this switch fails here, instead of reaching the
        // common checks without having made a request.
        default:
            QFAIL("kind not covered");
        }
        // These checks hold for every kind: exactly one request recorded, under the right kind,
        // and no answer left over. The unscripted count is 1 only when nothing was queued.
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().at(0).kind, kind);
        QCOMPARE(dialogs.unscripted(), scripted ? 0 : 1);
        QCOMPARE(dialogs.pendingAnswers(), std::size_t(0));
    }

    // Answers of one kind never answer another kind.
    void scriptedQueuesAreKeptApart()
    {
        ScriptedDialogService dialogs;
        dialogs.answerFolder(QStringLiteral("/srv"));
        // The queued folder must not satisfy a file request. This call is answered as cancelled
        // and counted, and the folder stays pending until chooseFolder() takes it.
        QCOMPARE(dialogs.openFile({}), std::optional<QString>());
        QCOMPARE(dialogs.pendingAnswers(), std::size_t(1));
        QCOMPARE(dialogs.chooseFolder({}), std::optional<QString>("/srv"));
        QCOMPARE(dialogs.unscripted(), 1);
    }

    void colorComponents()
    {
        // Red is the lowest byte, then green, then blue: 0x11 + (0x22 << 8) + (0x33 << 16) is
        // 0x00332211. Three different values make any swap of components visible.
        const RgbColor c = rgbColor(0x11, 0x22, 0x33);
        QCOMPARE(c, RgbColor(0x00332211));
        QCOMPARE(colorRed(c), std::uint8_t(0x11));
        QCOMPARE(colorGreen(c), std::uint8_t(0x22));
        QCOMPARE(colorBlue(c), std::uint8_t(0x33));
    }

    // The real box with a check box: what it shows, the button and the state.
    void checkedMessageBox_data()
    {
        QTest::addColumn<bool>("initially");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<DialogButton>("click"); // None: press Escape
        QTest::addColumn<CheckedAnswer>("answer");
        QTest::addRow("tick and Yes") << false << true << B::Yes << CheckedAnswer{B::Yes, true};
        QTest::addRow("No without tick") << false << false << B::No << CheckedAnswer{B::No, false};
        // Escape decides only the button. The state of the check box is reported all the same, so
        // the answer is No together with true.
        QTest::addRow("ticked at start, Escape") << true << false << B::None << CheckedAnswer{B::No, true};
        QTest::addRow("untick and Yes") << true << true << B::Yes << CheckedAnswer{B::Yes, false};
    }
    void checkedMessageBox()
    {
        QFETCH(bool, initially);
        QFETCH(bool, toggle);
        QFETCH(DialogButton, click);
        QFETCH(CheckedAnswer, answer);

        QString title;
        QString text;
        QString checkText;
        // Starts as the opposite of the expected value, so the final comparison fails if the
        // callback never reached the check box.
        bool shownChecked = !initially;
        whenModal([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box || !box->checkBox())
                return void(modal->close());
            title = box->windowTitle();
            text = box->text();
            checkText = box->checkBox()->text();
            // Read before the optional click below changes it, as this is the state the box opened
            // with.
            shownChecked = box->checkBox()->isChecked();
            if (toggle)
                box->checkBox()->click();
            if (click == B::None)
                QTest::keyClick(box, Qt::Key_Escape);
            else if (QAbstractButton *b = buttonFor(box, click))
                b->click();
            else
                box->close();
        });

        QtDialogService service;
        CheckedMessageRequest request;
        request.message.icon = MessageIcon::Confirmation;
        request.message.text = "Delete the node \"caf\xE9\"?";
        request.message.buttons = {B::Yes, B::No};
        request.checkText = "Do not ask again";
        request.checked = initially;
        QCOMPARE(service.showCheckedMessage(request), answer);
        QCOMPARE(title, QStringLiteral("Confirm"));
        QCOMPARE(text, QStringLiteral("Delete the node \"caf\u00E9\"?"));
        QCOMPARE(checkText, QStringLiteral("Do not ask again"));
        QCOMPARE(shownChecked, initially);
    }

    void colorDialog_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<std::optional<RgbColor>>("answer");
        QTest::addRow("chosen") << true << std::optional<RgbColor>(rgbColor(0x10, 0x80, 0xF0));
        QTest::addRow("cancelled") << false << std::optional<RgbColor>();
    }
    void colorDialog()
    {
        QFETCH(bool, accept);
        QFETCH(std::optional<RgbColor>, answer);
        QString title;
        QColor shown;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QColorDialog *>(modal);
            if (!dialog)
                return void(modal->close());
            title = dialog->windowTitle();
            // The initial colour has to be read before setCurrentColor() replaces it. The
            // replacement happens in the cancelled row too, which shows that a rejected choice is
            // not returned.
            shown = dialog->currentColor();
            dialog->setCurrentColor(QColor(0x10, 0x80, 0xF0));
            accept ? dialog->accept() : dialog->reject();
        });
        QtDialogService service;
        // The initial value is 0x000020FF. Read with red in the high byte it would appear as
        // (0x00, 0x20, 0xFF), so a swapped order shows up in the comparison below.
        QCOMPARE(service.chooseColor({"Background colour", rgbColor(0xFF, 0x20, 0x00)}), answer);
        QCOMPARE(title, QStringLiteral("Background colour"));
        QCOMPARE(shown, QColor(0xFF, 0x20, 0x00)); // red in the low byte
    }

    void fontDialog()
    {
        QString title;
        QFont shown;
        const QFont chosen(QStringLiteral("Sans Serif"), 14);
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFontDialog *>(modal);
            if (!dialog)
                return void(modal->close());
            title = dialog->windowTitle();
            shown = dialog->currentFont();
            dialog->setCurrentFont(chosen);
            dialog->accept();
        });
        QtDialogService service;
        const QFont initial(QStringLiteral("Monospace"), 9);
        const auto result = service.chooseFont({"Menu font", initial});
        QVERIFY(result.has_value());
        // Only the point sizes are compared. The family names are generic, and the system may
        // resolve them to different installed fonts.
        QCOMPARE(result->pointSize(), 14);
        QCOMPARE(title, QStringLiteral("Menu font"));
        QCOMPARE(shown.pointSize(), 9);
    }

    void folderDialog()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("macros")));
        QString title;
        // Starts with a mode other than the expected one, so Directory can only have come from the
        // dialog itself.
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        whenModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return void(modal->close());
            title = dialog->windowTitle();
            mode = dialog->fileMode();
            // The current folder is set at once; a selection would wait for
            // the folder model to load, and the answer would race it.
            dialog->setDirectory(dir.filePath(QStringLiteral("macros")));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QtDialogService service;
        QCOMPARE(service.chooseFolder({"Macro folder", dir.path()}),
                 std::optional<QString>(dir.filePath(QStringLiteral("macros"))));
        QCOMPARE(title, QStringLiteral("Macro folder"));
        QCOMPARE(mode, QFileDialog::Directory);
    }

    void printDialogCancelled()
    {
        QString title;
        whenModal([&](QWidget *modal) {
            // The title is taken before the cast, so it is recorded whatever kind of window came
            // up, and both branches end the blocking call.
            title = modal->windowTitle();
            if (auto *dialog = qobject_cast<QPrintDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        QtDialogService service;
        QPrinter printer;
        QVERIFY(!service.print(printer, {"Print macro"}));
        QCOMPARE(title, QStringLiteral("Print macro"));
    }

    // The preview asks the caller to paint its pages on the preview printer.
    void printPreviewPaints()
    {
        QString title;
        bool wasPreview = false;
        whenModal([&](QWidget *modal) {
            title = modal->windowTitle();
            wasPreview = qobject_cast<QPrintPreviewDialog *>(modal) != nullptr;
            // Rejecting is put off to the next pass of the event loop, so this callback returns
            // before the preview closes. With modal as the context object, the call is dropped if
            // the window has gone by then.
            QTimer::singleShot(0, modal, [modal] { qobject_cast<QDialog *>(modal)->reject(); });
        });
        QtDialogService service;
        QPrinter printer;
        // PDF output means that no printer has to be installed for the test.
        printer.setOutputFormat(QPrinter::PdfFormat);
        int painted = 0;
        const bool printed = service.printPreview(printer, {"Print preview"}, [&painted](QPrinter &target) {
            QPainter painter(&target);
            painter.drawText(10, 10, QStringLiteral("sendln 'ls'"));
            ++painted;
        });
        QVERIFY(!printed);
        QVERIFY(wasPreview);
        QCOMPARE(title, QStringLiteral("Print preview"));
        // A preview may ask for its pages more than once, for instance after a layout change, so
        // only a minimum is checked.
        QVERIFY(painted >= 1);
    }

    void bringToFront_data()
    {
        QTest::addColumn<Qt::WindowStates>("before");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<Qt::WindowStates>("after");
        QTest::addRow("minimised") << Qt::WindowStates(Qt::WindowMinimized) << true
                                   << Qt::WindowStates(Qt::WindowNoState);
        // Only the minimised bit may be cleared. Resetting the whole state would shrink a window
        // that was maximised before it was minimised.
        QTest::addRow("minimised from maximised")
            << (Qt::WindowMinimized | Qt::WindowMaximized) << true << Qt::WindowStates(Qt::WindowMaximized);
        QTest::addRow("hidden") << Qt::WindowStates(Qt::WindowNoState) << false
                                << Qt::WindowStates(Qt::WindowNoState);
    }
    void bringToFront()
    {
        QFETCH(Qt::WindowStates, before);
        QFETCH(bool, visible);
        QFETCH(Qt::WindowStates, after);
        // A second window is shown and activated first, so that the window under test has to win
        // the activation from it.
        QWidget other;
        other.show();
        other.activateWindow();
        QWidget window;
        window.setWindowState(before);
        window.setVisible(visible);

        vantor::bringToFront(&window);

        QVERIFY(window.isVisible());
        // The active bit is masked out because it depends on when the window system grants
        // activation, which is checked separately below.
        QCOMPARE(window.windowState() & ~Qt::WindowActive, after);
        // The window must not be left permanently above the others, so the stay-on-top flag has to
        // be absent afterwards.
        QCOMPARE(window.windowFlags() & Qt::WindowStaysOnTopHint, Qt::WindowFlags());
        // Activation arrives asynchronously from the window system, so the check is repeated until
        // it holds or times out.
        QTRY_COMPARE(QApplication::activeWindow(), &window);
    }
};

// Written out instead of using QTEST_MAIN, because the environment has to be changed before
// QApplication exists. The profile folder is declared before the application and so outlives it,
// being removed only after app has been destroyed.
int main(int argc, char **argv)
{
    // Qt's file dialog keeps its state in the user's settings: keep it away
    // from the real profile.
    QTemporaryDir profile;
    // Without a temporary folder the run ends as failed, rather than going on with the user's own
    // settings.
    if (!profile.isValid())
        return 1;
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, profile.path().toLocal8Bit());
    QApplication app(argc, argv);
    TestDialogService test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialogservice.moc"
