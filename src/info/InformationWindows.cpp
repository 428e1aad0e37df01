#include "info/InformationWindows.h"

#include "lang/ProgramTitle.h"

namespace velinor {

TForm_Panel_Edycji::TForm_Panel_Edycji(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Form_Panel_Edycji"));
    FormCreate();
}

void TForm_Panel_Edycji::FormCreate()
{
    setWindowTitle(Tytul_programu);
}

TAbout::TAbout(QWidget* owner) : QDialog(owner, Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("About us"));
}

TForm_Help::TForm_Help(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Form_Help"));
    setWindowTitle(QStringLiteral("Domira-P"));
}

TO_USB::TO_USB(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("O_USB"));
    setWindowTitle(QStringLiteral("O_USB"));
}

} // namespace velinor
