/*
 * Ties each button's box to its number in the model in both directions, relying on an item's index
 * being equal to the call number.
 */
#include "settings/window/CallNumberBoxes.h"

#include "settings/CallNumberModel.h"

#include <QComboBox>

namespace velinor {

void bindCallNumberBoxes(CallNumberModel& model, QWidget* page)
{
    for (int panel : kPanels) {
        for (int button = 1; button <= panel; ++button) {
            const QString name = QStringLiteral("ComboBox%1%2").arg(panel).arg(button);
            auto* box = page->findChild<QComboBox*>(name);
            Q_ASSERT_X(box, "bindCallNumberBoxes", qPrintable(name));
            // Set before the connections exist, so the first display writes nothing back to the
            // model.
            box->setCurrentIndex(model.callNumber(panel, button));
            QObject::connect(box, &QComboBox::currentIndexChanged, &model,
                             [&model, panel, button](int index) { model.setCallNumber(panel, button, index); });
            // A user's choice comes back here through the model's signal, but the box already has
            // that index and emits nothing more, so the exchange ends. Every box hears every
            // change and picks out its own.
            QObject::connect(&model, &CallNumberModel::callNumberChanged, box,
                             [box, panel, button](int changedPanel, int changedButton, int value) {
                                 if (changedPanel == panel && changedButton == button)
                                     box->setCurrentIndex(value);
                             });
        }
    }
}

} // namespace velinor
