#pragma once

#include <QComboBox>
#include <QHash>
#include <QSize>

#include <memory>

namespace velinor {

// The sizes that call-number boxes with the same list ask for, per font. Qt measures every item
// of a box's list, twice, for each box; all 27 boxes show the same 256 numbers, so they measure
// them once between them.
struct CallNumberBoxSizes {
    struct Measured {
        QSize hint;
        QSize minimumHint;
    };
    QHash<QString, Measured> byFont; // QFont::key()
};

// A button's box: the list of call numbers it shares with the others, and their measured size.
class CallNumberBox : public QComboBox {
    Q_OBJECT

public:
    CallNumberBox(QAbstractItemModel* numbers, std::shared_ptr<CallNumberBoxSizes> sizes, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    CallNumberBoxSizes::Measured& measured() const;

    std::shared_ptr<CallNumberBoxSizes> sizes_;
};

} // namespace velinor
