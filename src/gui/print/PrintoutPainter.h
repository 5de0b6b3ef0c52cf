#pragma once

#include "gui/widgets/WindowTexts.h"
#include "model/print/ListPrintout.h"
#include "platform/SingleByteText.h"

#include <QString>
#include <vector>

class QPagedPaintDevice;

namespace kavrelix {

// What heads every page besides its number.
struct PrintHeading {
    QString fileName;
    QString date;
};

// Paints `sections` on the pages of `device`, within its page layout's
// margins: a header with the file name, the date and "n / m" on every page,
// the legend of the marks at its foot. False when the device could not be
// painted on.
bool PaintPrintout(QPagedPaintDevice& device, const std::vector<PrintSection>& sections,
                   const PrintHeading& heading, const WindowTexts& texts,
                   const SingleByteText& names);

} // namespace kavrelix
