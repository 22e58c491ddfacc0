// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/TreeEditor.h"

#include <QTest>

class TstTreeEditor : public QObject
{
    Q_OBJECT
private slots:
    void builds() { QVERIFY(true); }
};

QTEST_MAIN(TstTreeEditor)
#include "tst_treeeditor.moc"
