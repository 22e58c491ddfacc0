// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/Translations.h"

#include "core/Translate.h"
#include "platform/PlatformObjects.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>
#include <memory>

namespace vantor {

namespace {

// The suite's translation. lupdate run without the project's root as include
// folder names the context of tr() in a class's .cpp file without the class's
// namespace ("TrayMenu" for vantor::TrayMenu): a text not found under the
// full class name is looked up under the name without its namespaces too.
class SuiteTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        for (const char *c = context ? std::strstr(context, "::") : nullptr; text.isEmpty() && c;
             c = std::strstr(c + 2, "::"))
            text = QTranslator::translate(c + 2, sourceText, disambiguation, n);
        return text;
    }
};

// Loaded once at start, read from any thread afterwards.
std::unique_ptr<QTranslator> g_suite;
std::unique_ptr<QTranslator> g_qt;

std::string translateWithSuite(const char *context, const char *sourceText)
{
    const QString text = suiteTranslation(context, sourceText);
    return text.isEmpty() ? std::string(sourceText) : text.toStdString();
}

void release(std::unique_ptr<QTranslator> &translator)
{
    if (translator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// The first folder holding `name`'s translation for `locale`.
template <typename Translator>
std::unique_ptr<QTranslator> load(const QLocale &locale, const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders) {
        std::unique_ptr<QTranslator> translator = std::make_unique<Translator>();
        if (translator->load(locale, name, QStringLiteral("_"), folder))
            return translator;
    }
    return nullptr;
}

void install(QTranslator *translator)
{
    if (translator && QCoreApplication::instance())
        QCoreApplication::installTranslator(translator);
}

} // namespace

QStringList suiteTranslationFolders()
{
    QStringList folders;
    const QString programFolder = QDir::fromNativeSeparators(makeSystemInfo()->programFolder());
    if (!programFolder.isEmpty())
        folders << QDir(programFolder).filePath(QStringLiteral("translations"));
#ifdef VANTOR_BUILD_TREE
    // Programs and tests run inside the build tree find the .qm files it makes.
    const QString buildTree = QStringLiteral(VANTOR_BUILD_TREE);
    if (programFolder.startsWith(buildTree + QLatin1Char('/')))
        folders << buildTree + QStringLiteral("/translations");
#endif
    return folders;
}

bool installTranslations(const QLocale &locale)
{
    setTranslateFunction(nullptr);
    release(g_suite);
    release(g_qt);
    // "C" and "POSIX" ask for the untranslated program, whatever LANGUAGE says.
    if (locale.language() == QLocale::C)
        return false;
    const QStringList folders = suiteTranslationFolders();
    g_suite = load<SuiteTranslator>(locale, QStringLiteral("vantor"), folders);
    if (!g_suite)
        return false;
    // Qt's own: deployed beside the programs on Windows, Qt's folder on Linux.
    g_qt = load<QTranslator>(locale, QStringLiteral("qtbase"),
                folders + QStringList {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
    install(g_qt.get());
    install(g_suite.get());
    setTranslateFunction(translateWithSuite);
    return true;
}

QString suiteTranslation(const char *context, const char *sourceText)
{
    return g_suite ? g_suite->translate(context, sourceText) : QString();
}

} // namespace vantor
