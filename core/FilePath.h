// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace vantor {

// A file name as the file system has it: the bytes of the name (UTF-8 by
// convention on Linux; on Windows the UTF-8 form of its UTF-16 name), never
// Windows-1252 text. A type of its own so that a path cannot be handed to
// what expects a tree file's text, or the other way round, without saying
// so: above the core it becomes a QString in one place (platform/LocalPath.h).
class FilePath
{
public:
    FilePath() = default;
    static FilePath fromBytes(std::string bytes)
    {
        FilePath p;
        p.m_bytes = std::move(bytes);
        return p;
    }

    const std::string &bytes() const { return m_bytes; }
    bool empty() const { return m_bytes.empty(); }

    friend bool operator==(const FilePath &, const FilePath &) = default;

private:
    std::string m_bytes;
};

} // namespace vantor
