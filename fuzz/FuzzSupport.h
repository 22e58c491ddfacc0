// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantor::fuzz {

// Stops the run where a promise of the code under test is broken.
inline void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// The input cut into pieces at NUL bytes, so that one input can feed several
// texts.
class Pieces
{
public:
    Pieces(const std::uint8_t *data, std::size_t size)
        : m_rest(reinterpret_cast<const char *>(data), size) {}
    std::string_view next()
    {
        const std::size_t nul = m_rest.find('\0');
        const std::string_view piece = m_rest.substr(0, nul);
        m_rest = nul == std::string_view::npos ? std::string_view() : m_rest.substr(nul + 1);
        return piece;
    }
    bool empty() const { return m_rest.empty(); }
    // What next() has not taken yet.
    std::string_view rest() const { return m_rest; }

private:
    std::string_view m_rest;
};

} // namespace vantor::fuzz
