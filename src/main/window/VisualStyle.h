#pragma once

class QApplication;

namespace velinor {

// Gives the program its look: a classic, light style sheet carried in the resources.
// Returns false, after saying why on standard error, when the style or a font it carries
// cannot be loaded; the program then runs with the platform's own look.
bool applyVisualStyle(QApplication& application);

} // namespace velinor
