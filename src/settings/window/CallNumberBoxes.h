#pragma once

class QWidget;

namespace velinor {

class CallNumberModel;

// Makes the editor page's button boxes show the model, and the user's choices in them go
// into the model. The boxes are found by their names, "ComboBox" + panel + button.
void bindCallNumberBoxes(CallNumberModel& model, QWidget* page);

} // namespace velinor
