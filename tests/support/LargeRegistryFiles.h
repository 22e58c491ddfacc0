// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Registry files of shapes that once made reading or writing quadratic. The
// tests check that the cost grows in step with `n`; bench/bench_registry
// times them at the sizes where they were found.
namespace largeregistry {

inline const QByteArray kHeader = "Windows Registry Editor Version 5.00\r\n\r\n";

// `n` other keys of ten values each before the settings key: a file of
// 7 MB at n = 10,000. Every setting is read from it.
inline QByteArray manyKeys(int n)
{
    QByteArray bytes = kHeader;
    for (int k = 0; k < n; ++k) {
        bytes += "[HKEY_CURRENT_USER\\Software\\Other\\Key" + QByteArray::number(k) + "]\r\n";
        for (int v = 0; v < 10; ++v)
            bytes += "\"Value" + QByteArray::number(v) + "\"=\"" + QByteArray(40, char('a' + v)) + "\"\r\n";
        bytes += "\r\n";
    }
    bytes += "[HKEY_CURRENT_USER\\Software\\Vantor]\r\n\"TreeWidth\"=dword:00000029\r\n";
    return bytes;
}

// `n` keys whose key lines are indented: 3.8 MB at n = 50,000.
inline QByteArray indentedKeys(int n)
{
    QByteArray bytes = kHeader;
    for (int k = 0; k < n; ++k)
        bytes += "  [HKEY_CURRENT_USER\\Software\\Vantor\\Key" + QByteArray::number(k) + "]\r\n\"V\"=\"x\"\r\n";
    return bytes;
}

// `n` keys, then a line removing each of them again.
inline QByteArray deletionLines(int n)
{
    QByteArray bytes = kHeader;
    for (int k = 0; k < n; ++k)
        bytes += "[HKEY_CURRENT_USER\\Software\\Vantor\\Key" + QByteArray::number(k) + "]\r\n\"V\"=\"x\"\r\n";
    for (int k = 0; k < n; ++k)
        bytes += "[-HKEY_CURRENT_USER\\Software\\Vantor\\Key" + QByteArray::number(k) + "]\r\n";
    bytes += "[HKEY_CURRENT_USER\\Software\\Vantor]\r\n\"TreeWidth\"=dword:00000029\r\n";
    return bytes;
}

// `n` values in the settings key named with letters outside the basic plane
// (mathematical alphanumerics): 240 KB at n = 8,000.
inline QByteArray astralNames(int n)
{
    QByteArray bytes = kHeader + "[HKEY_CURRENT_USER\\Software\\Vantor]\r\n";
    for (int v = 0; v < n; ++v) {
        QString name;
        for (int d = v; ; d /= 26) {
            name += QString::fromUcs4(std::u32string(1, char32_t(0x1D400 + d % 26)).c_str(), 1);
            if (d < 26)
                break;
        }
        name += QString::fromUcs4(std::u32string(1, char32_t(0x1D41A)).c_str(), 1).repeated(3);
        bytes += "\"" + name.toUtf8() + "\"=dword:00000001\r\n";
    }
    bytes += "\"TreeWidth\"=dword:00000029\r\n";
    return bytes;
}

} // namespace largeregistry
