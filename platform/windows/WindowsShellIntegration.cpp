// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/WindowsShellIntegration.h"

#include "platform/registry/RegistryStore.h"

#include <windows.h>

#include <shlobj.h>

#include <string>
#include <utility>

namespace vantor {

namespace {

const std::string kExtensionKey = std::string(WindowsShellIntegration::kClasses) + "\\.vxf";
const std::string kFileKey = std::string(WindowsShellIntegration::kClasses) + "\\vxffile";

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The four default values Associate writes, by key.
std::pair<std::string, QString> associationValues(const QString &command, int index)
{
    switch (index) {
    case 0: return {kExtensionKey, QStringLiteral("vxffile")};
    case 1: return {kFileKey + "\\DefaultIcon", command + QStringLiteral(",0")};
    case 2: return {kFileKey + "\\Shell\\Open\\Command", command + QStringLiteral(" -open \"%1\"")};
    default: return {kFileKey + "\\Shell\\Edit\\Command", command + QStringLiteral(" -edit \"%1\"")};
    }
}

} // namespace

WindowsShellIntegration::WindowsShellIntegration(QString launcherPath, RegistryStore &registry,
                                                 std::function<void()> changed)
    : m_launcherPath(std::move(launcherPath))
    , m_registry(registry)
    , m_changed(std::move(changed))
{
    if (!m_changed)
        m_changed = [] { SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr); };
}

QString WindowsShellIntegration::command() const
{
    return m_launcherPath.contains(QLatin1Char(' ')) ? QLatin1Char('"') + m_launcherPath + QLatin1Char('"')
                                                    : m_launcherPath;
}

QString WindowsShellIntegration::autostartValue() const
{
    return command() + QStringLiteral(" -startup");
}

bool WindowsShellIntegration::getAutostart()
{
    std::string stored;
    if (m_registry.readPathString(kRunKey, kRunValue, stored) != RegStatus::Ok)
        return false;
    const QString value = QString::fromStdString(stored);
    if (!value.contains(m_launcherPath))
        return false;
    // On, but without its switch: written anew.
    if (!value.endsWith(QLatin1String(" -startup")))
        m_registry.writePathString(kRunKey, kRunValue, utf8(autostartValue()));
    return true;
}

bool WindowsShellIntegration::setAutostart(bool on)
{
    if (on)
        return m_registry.writePathString(kRunKey, kRunValue, utf8(autostartValue())) == RegStatus::Ok;
    const RegStatus s = m_registry.deleteValue(kRunKey, kRunValue);
    return s == RegStatus::Ok || s == RegStatus::NotFound;
}

bool WindowsShellIntegration::isAssociated()
{
    for (int i = 0; i < 4; ++i) {
        const auto [key, expected] = associationValues(command(), i);
        std::string stored;
        if (m_registry.readPathString(key, "", stored) != RegStatus::Ok || QString::fromStdString(stored) != expected)
            return false;
    }
    return true;
}

bool WindowsShellIntegration::associate()
{
    bool ok = true;
    for (int i = 0; i < 4 && ok; ++i) {
        const auto [key, value] = associationValues(command(), i);
        ok = m_registry.writePathString(key, "", utf8(value)) == RegStatus::Ok;
    }
    m_changed();
    return ok;
}

bool WindowsShellIntegration::removeAssociation()
{
    bool ok = true;
    for (const std::string &key : {kExtensionKey, kFileKey, std::string("Vantorc")}) {
        const RegStatus s = m_registry.deleteKey(key);
        ok = ok && (s == RegStatus::Ok || s == RegStatus::NotFound);
    }
    m_changed();
    return ok;
}

} // namespace vantor
