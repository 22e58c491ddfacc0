// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace vantor {

// The connection tree's pictures by number: 0 the computer (top node),
// 1 empty macro, 2 snippet, 3 separator line, 4 hidden, 5 orphan snippet,
// 6 connection, 7 orphan, 8 and 9 their scheduled forms, and 10 to 18 the
// pictures 1 to 9 faded (number + 9), shown while a node is cut.
class NodePictures
{
public:
    static constexpr int kCount = 19;
    static constexpr int kCutOffset = 9;

    // A null icon for numbers outside 0..18.
    static QIcon picture(int number);
};

} // namespace vantor
