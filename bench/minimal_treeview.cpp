// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for opening a large tree in the configuration utility
// (bench/configurator_open.py): reads the file named on the command line
// into memory, shows a bare QTreeView over a flat model of as many rows as
// the first argument says, and prints "tree painted" on standard error at
// the first event-loop pass after the view's first paint.
//
//   bench_minimal_treeview ROWS FILE
#include <QAbstractListModel>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QTreeView>

#include <cstdio>

namespace {

class RowsModel : public QAbstractListModel
{
public:
    explicit RowsModel(int rows) : m_rows(rows) {}

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_rows; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return QStringLiteral("host-%1").arg(index.row());
    }

private:
    int m_rows;
};

class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [] {
                std::fprintf(stderr, "minimal: tree painted\n");
                std::fflush(stderr);
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_minimal_treeview ROWS FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    const QByteArray bytes = file.readAll();
    RowsModel model(QByteArray(argv[1]).toInt());
    QTreeView view;
    view.setUniformRowHeights(true);
    view.setModel(&model);
    view.setWindowTitle(QStringLiteral("%1 bytes").arg(bytes.size()));
    FirstPaint tracer;
    view.viewport()->installEventFilter(&tracer);
    view.resize(800, 600);
    view.show();
    return QApplication::exec();
}
