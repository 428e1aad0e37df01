#pragma once

#include <QIcon>
#include <QObject>

namespace velinor {

// The main window's pictures for its actions and its editor page, by index.
class ImageList : public QObject {
    Q_OBJECT

public:
    enum Index {
        kNewSettings = 0,
        kOpenSettings = 1,
        kSaveSettings = 2,
        kEditorPage = 11,
    };

    explicit ImageList(QObject* parent);

    QIcon icon(Index index) const;
};

} // namespace velinor
