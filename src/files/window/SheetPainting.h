#pragma once

#include "files/InstallationSheet.h"

#include <QByteArray>

class QPrinter;

namespace velinor {

// The sheet as the content of a PDF file: one A4 page.
QByteArray installationSheetPdf(const InstallationSheet& sheet);

// Prints the sheet on one A4 page; false when the printer does not take it.
bool printInstallationSheet(QPrinter& printer, const InstallationSheet& sheet);

} // namespace velinor
