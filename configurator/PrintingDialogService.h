// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/QtDialogService.h"

namespace vantor {

// The dialogs on screen with Qt's print dialogs: QPrintDialog,
// QPageSetupDialog and QPrintPreviewDialog (the configuration utility prints
// its macros; the other programs do without Qt's printing).
class PrintingDialogService : public QtDialogService
{
public:
    using QtDialogService::QtDialogService;

    bool print(QPrinter &printer, const PrintRequest &request) override;
    bool printPreview(QPrinter &printer, const PrintRequest &request,
                      const std::function<void(QPrinter &)> &paint) override;
    bool printerSetup(QPrinter &printer, const PrintRequest &request) override;
};

} // namespace vantor
