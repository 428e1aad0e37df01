// The installation sheet laid out as a printed form: a heading, the fields in a framed block, the
// buttons' table and a box for notes, in millimetres of an A4 page whatever the device's
// resolution.
#include "files/window/SheetPainting.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

namespace velinor {

namespace {

const QMarginsF kPageMarginsMm{20, 18, 20, 18};
constexpr QColor kInk{0x1a, 0x1a, 0x1a};
constexpr QColor kAccent{0x2b, 0x4a, 0x6b};
constexpr QColor kRule{0x8c, 0x96, 0xa0};
constexpr QColor kLabelFill{0xec, 0xef, 0xf3};
constexpr QColor kStripe{0xf5, 0xf7, 0xf9};
constexpr QColor kQuiet{0x5a, 0x64, 0x6e};

constexpr double kLabelColumnMm = 40;
constexpr double kFieldRowMm = 10;
constexpr double kTableRowMm = 10.5;
constexpr double kCellPaddingMm = 3;
constexpr double kNoteLineMm = 9;
constexpr double kNotesLeastMm = 30;
constexpr double kNotesMostMm = 75;
// The table's columns as shares of the page's width: button, terminal, apartment.
constexpr double kColumnShares[] = {0.3, 0.3, 0.4};

class SheetPainter {
public:
    explicit SheetPainter(QPainter& painter)
        : painter_(painter), pixelsPerMm_(painter.device()->logicalDpiX() / 25.4),
          width_(painter.device()->width())
    {
    }

    void paint(const InstallationSheet& sheet)
    {
        painter_.setRenderHint(QPainter::Antialiasing);
        double y = title(sheet.title);
        y = fields(sheet.fields, y + mm(9));
        y = table(sheet.headings, sheet.rows, y + mm(10));
        const double foot = footer(sheet.madeBy);
        notes(sheet.notes, y + mm(10), foot - mm(8));
    }

private:
    double mm(double millimetres) const { return millimetres * pixelsPerMm_; }

    static QFont font(double points, bool bold = false)
    {
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSizeF(points);
        chosen.setBold(bold);
        return chosen;
    }

    void line(const QPointF& from, const QPointF& to, const QColor& colour, double widthMm)
    {
        painter_.setPen(QPen(colour, mm(widthMm)));
        painter_.drawLine(from, to);
    }

    // Text in a cell, cut short with an ellipsis where it would run over the cell.
    void text(const QRectF& cell, const QString& shown, const QFont& chosen, const QColor& colour, Qt::Alignment align)
    {
        painter_.setFont(chosen);
        painter_.setPen(colour);
        const QRectF inside = cell.adjusted(mm(kCellPaddingMm), 0, -mm(kCellPaddingMm), 0);
        const QString fitting = QFontMetricsF(chosen, painter_.device()).elidedText(shown, Qt::ElideMiddle, inside.width());
        painter_.drawText(inside, int(align | Qt::AlignVCenter | Qt::TextSingleLine), fitting);
    }

    // The heading and the rule under it; returns where the rule lies.
    double title(const QString& heading)
    {
        const QRectF band(0, 0, width_, mm(14));
        painter_.setFont(font(22, true));
        painter_.setPen(kAccent);
        painter_.drawText(band, Qt::AlignLeft | Qt::AlignBottom, heading);
        const double rule = band.bottom() + mm(3);
        line({0, rule}, {width_, rule}, kAccent, 0.8);
        return rule;
    }

    // Label and value in rows of a framed block; returns the block's bottom.
    double fields(const std::vector<SheetField>& shown, double top)
    {
        const double labelWidth = mm(kLabelColumnMm);
        const QRectF block(0, top, width_, mm(kFieldRowMm) * double(shown.size()));
        painter_.fillRect(QRectF(block.topLeft(), QSizeF(labelWidth, block.height())), kLabelFill);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const double rowTop = top + mm(kFieldRowMm) * double(i);
            if (i > 0)
                line({0, rowTop}, {width_, rowTop}, kRule, 0.2);
            text(QRectF(0, rowTop, labelWidth, mm(kFieldRowMm)), shown[i].label, font(9.5), kQuiet, Qt::AlignLeft);
            text(QRectF(labelWidth, rowTop, width_ - labelWidth, mm(kFieldRowMm)), shown[i].value, font(12), kInk,
                 Qt::AlignLeft);
        }
        line(block.topLeft() + QPointF(labelWidth, 0), block.bottomLeft() + QPointF(labelWidth, 0), kRule, 0.2);
        frame(block);
        return block.bottom();
    }

    // The buttons' table; returns its bottom.
    double table(const SheetRow& headings, const std::vector<SheetRow>& rows, double top)
    {
        const double columns[] = {0, width_ * kColumnShares[0], width_ * (kColumnShares[0] + kColumnShares[1]), width_};
        const auto cells = [&](const SheetRow& row, double rowTop, const QFont& chosen, const QColor& colour) {
            const QString shown[] = {row.button, row.terminal, row.apartment};
            for (int column = 0; column < 3; ++column) {
                const QRectF cell(columns[column], rowTop, columns[column + 1] - columns[column], mm(kTableRowMm));
                text(cell, shown[column], chosen, colour, Qt::AlignHCenter);
            }
        };

        const QRectF head(0, top, width_, mm(kTableRowMm));
        painter_.fillRect(head, kAccent);
        cells(headings, top, font(10.5, true), Qt::white);
        double rowTop = head.bottom();
        for (std::size_t i = 0; i < rows.size(); ++i, rowTop += mm(kTableRowMm)) {
            if (i % 2 == 1)
                painter_.fillRect(QRectF(0, rowTop, width_, mm(kTableRowMm)), kStripe);
            if (i > 0)
                line({0, rowTop}, {width_, rowTop}, kRule, 0.2);
            cells(rows[i], rowTop, font(13), kInk);
        }
        for (int column = 1; column < 3; ++column)
            line({columns[column], head.bottom()}, {columns[column], rowTop}, kRule, 0.2);
        frame(QRectF(head.topLeft(), QPointF(width_, rowTop)));
        return rowTop;
    }

    // A framed box with ruled lines for what the installer writes by hand, between the table
    // and the foot, no taller than a few lines need.
    void notes(const QString& heading, double top, double bottom)
    {
        const double box = std::min(bottom - top, mm(kNotesMostMm));
        if (box < mm(kNotesLeastMm))
            return;
        const QRectF area(0, top, width_, box);
        text(QRectF(0, top, width_, mm(kFieldRowMm)), heading, font(9.5), kQuiet, Qt::AlignLeft);
        for (double ruled = top + mm(kFieldRowMm) + mm(kNoteLineMm); ruled < area.bottom() - mm(kNoteLineMm) / 2; ruled += mm(kNoteLineMm))
            line({mm(kCellPaddingMm), ruled}, {width_ - mm(kCellPaddingMm), ruled}, kRule, 0.15);
        frame(area);
    }

    // The program that made the sheet, under a rule at the page's foot; returns the rule.
    double footer(const QString& madeBy)
    {
        const double bottom = painter_.device()->height();
        const double rule = bottom - mm(7);
        line({0, rule}, {width_, rule}, kRule, 0.2);
        text(QRectF(-mm(kCellPaddingMm), bottom - mm(6), width_ + 2 * mm(kCellPaddingMm), mm(6)), madeBy, font(8),
             kQuiet, Qt::AlignRight);
        return rule;
    }

    void frame(const QRectF& around)
    {
        painter_.setPen(QPen(kInk, mm(0.35)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(around);
    }

    QPainter& painter_;
    const double pixelsPerMm_;
    const double width_;
};

bool paintOn(QPagedPaintDevice& device, const InstallationSheet& sheet)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageOrientation(QPageLayout::Portrait);
    device.setPageMargins(kPageMarginsMm, QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    SheetPainter(painter).paint(sheet);
    return painter.end();
}

} // namespace

QByteArray installationSheetPdf(const InstallationSheet& sheet)
{
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(sheet.title);
        pdf.setCreator(QStringLiteral("Mod Velinor"));
        if (!paintOn(pdf, sheet))
            return {};
    } // the writer ends the file as it goes
    return content;
}

bool printInstallationSheet(QPrinter& printer, const InstallationSheet& sheet)
{
    printer.setDocName(sheet.title);
    return paintOn(printer, sheet) && printer.printerState() != QPrinter::Error;
}

} // namespace velinor
