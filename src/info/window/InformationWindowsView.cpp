// The Info menu: the about, help, USB-cable and version-check windows.
#include "info/window/InformationWindowsView.h"

#include "info/VersionCheck.h"
#include "info/window/FormAbout.h"
#include "info/window/FormHelp.h"
#include "info/window/FormPanelEdycji.h"
#include "info/window/FormUsb.h"
#include "info/window/InformationWindows.h"
#include "info/window/ManualWindow.h"
#include "main/window/MainFrame.h"

#include <QGroupBox>

namespace velinor {

namespace {

void centreOn(QWidget* window, const QWidget* owner)
{
    window->move(owner->frameGeometry().center() - window->frameGeometry().center() + window->pos());
}

} // namespace

InformationWindowsView::InformationWindowsView(MainFrame& frame) : QObject(frame.frameWindow()), frame_(frame) {}

// The four windows are made together when the Info menu first opens one: start-up shows the
// main window sooner without them.
template <typename T>
T* InformationWindowsView::informationWindow(const QString& name)
{
    if (!frame_.frameWindow()->findChild<TAbout*>(QStringLiteral("About"), Qt::FindDirectChildrenOnly))
        createInformationWindows(frame_.frameWindow(), frame_.texts(), makerAddresses());
    return frame_.control<T>(name);
}

// The manual is made at its first use, and shows the language now on at every opening.
void InformationWindowsView::ManualActionExecute()
{
    auto* manual =
        frame_.frameWindow()->findChild<ManualWindow*>(QStringLiteral("ManualWindow"), Qt::FindDirectChildrenOnly);
    if (!manual) {
        manual = new ManualWindow(frame_.frameWindow(), frame_.texts());
        centreOn(manual, frame_.frameWindow());
    }
    manual->showLanguage();
    manual->show();
    manual->raise();
    manual->activateWindow();
}

void InformationWindowsView::OUSB1Click()
{
    auto* O_USB = informationWindow<TO_USB>(QStringLiteral("O_USB"));
    // Open already: to the front as it is, its texts unchanged.
    if (O_USB->isVisible()) {
        O_USB->raise();
        O_USB->activateWindow();
        return;
    }
    centreOn(O_USB, frame_.frameWindow());
    O_USB->show();
}

void InformationWindowsView::Dodatkowe1Click()
{
    auto* Form_Help = informationWindow<TForm_Help>(QStringLiteral("Form_Help"));
    centreOn(Form_Help, frame_.frameWindow());
    Form_Help->exec();
}

void InformationWindowsView::About1Click()
{
    const TextTable& Teksty = frame_.texts();
    auto* About = informationWindow<TAbout>(QStringLiteral("About"));
    centreOn(About, frame_.frameWindow());
    // Russian, Czech and Slovak have no banner: the one of the last showing stays.
    if (Teksty.Nr_Jezyka == kPolish || Teksty.Nr_Jezyka == kEnglish || Teksty.Nr_Jezyka == kGerman) {
        About->Image1->setVisible(Teksty.Nr_Jezyka == kPolish);
        About->Image2->setVisible(Teksty.Nr_Jezyka == kEnglish);
        About->Image3->setVisible(Teksty.Nr_Jezyka == kGerman);
    }
    About->exec();
}

void InformationWindowsView::Sprwersj2Click()
{
    Ustaw_Formatke_Panelow_Edycji(10);
    auto* Form_Panel_Edycji = informationWindow<TForm_Panel_Edycji>(QStringLiteral("Form_Panel_Edycji"));
    Form_Panel_Edycji->setWindowTitle(versionCaption(programFileVersion()));
    Form_Panel_Edycji->exec();
}

void InformationWindowsView::Ustaw_Formatke_Panelow_Edycji(int Nr_Panelu)
{
    auto* Form_Panel_Edycji = informationWindow<TForm_Panel_Edycji>(QStringLiteral("Form_Panel_Edycji"));
    Form_Panel_Edycji->Tag = Nr_Panelu;
    // Looked for in that window alone: the main window has a GroupBox1 of its own.
    auto* box = Form_Panel_Edycji->findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(Nr_Panelu));
    Q_ASSERT_X(box, "Ustaw_Formatke_Panelow_Edycji", qPrintable(QString::number(Nr_Panelu)));
    Form_Panel_Edycji->setFixedSize(box->width() + 16, box->height() + 12);
    box->move(8, 4);
    centreOn(Form_Panel_Edycji, frame_.frameWindow());
}

} // namespace velinor
