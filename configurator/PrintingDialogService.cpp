// SPDX-License-Identifier: GPL-3.0-or-later
#include "configurator/PrintingDialogService.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace vantor {

bool PrintingDialogService::print(QPrinter &printer, const PrintRequest &request)
{
    QPrintDialog dialog(&printer, parentWindow());
    dialog.setWindowTitle(displayText(request.caption));
    return dialog.exec() == QDialog::Accepted;
}

bool PrintingDialogService::printerSetup(QPrinter &printer, const PrintRequest &request)
{
    QPageSetupDialog dialog(&printer, parentWindow());
    dialog.setWindowTitle(displayText(request.caption));
    return dialog.exec() == QDialog::Accepted;
}

bool PrintingDialogService::printPreview(QPrinter &printer, const PrintRequest &request,
                                   const std::function<void(QPrinter &)> &paint)
{
    QPrintPreviewDialog dialog(&printer, parentWindow());
    dialog.setWindowTitle(displayText(request.caption));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&paint](QPrinter *target) {
        if (paint && target)
            paint(*target);
    });
    return dialog.exec() == QDialog::Accepted;
}

} // namespace vantor
