#pragma once

#include "settings/ModuleKinds.h"

#include <QObject>

#include <array>
#include <cstdint>

namespace velinor {

// The call numbers of all four editor panels: for every button 0 (off) or 1 to 255, the
// same number as the item index of the button's box. The boxes show this model and write
// the user's choices back into it.
class CallNumberModel : public QObject {
    Q_OBJECT

public:
    explicit CallNumberModel(QObject* parent = nullptr) : QObject(parent) {}

    // panel is 2, 6, 9 or 10 and button 1 to panel.
    std::uint8_t callNumber(int panel, int button) const;
    void setCallNumber(int panel, int button, int value);

    // The numbers every panel starts with: button i calls i, except on the 9-button panel,
    // whose buttons call 7 to 15.
    void restoreDefaults();

signals:
    void callNumberChanged(int panel, int button, int value);

private:
    std::array<std::array<std::uint8_t, kMostButtons>, kPanels.size()> numbers_{};
};

} // namespace velinor
