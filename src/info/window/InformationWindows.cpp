/*
 * Creates the windows without keeping their pointers: the owner, as their Qt parent, deletes them,
 * and they are found again by object name.
 */
#include "info/window/InformationWindows.h"

#include "info/window/FormAbout.h"
#include "info/window/FormHelp.h"
#include "info/window/FormPanelEdycji.h"
#include "info/window/FormUsb.h"

namespace velinor {

void createInformationWindows(QWidget* owner, const TextTable& Teksty, const MakerAddresses& addresses)
{
    new TForm_Panel_Edycji(owner, Teksty, addresses.Adres_Aktualizacji);
    new TAbout(owner, Teksty, addresses);
    new TForm_Help(owner, Teksty, addresses.Adres_WWW_Logowania);
    new TO_USB(owner, Teksty);
}

} // namespace velinor
