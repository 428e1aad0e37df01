/*
 * Creates the four information dialogs without keeping a pointer to any of them, so their lifetime
 * rests on the owner passed to each.
 */
#include "info/InformationWindows.h"

#include "info/FormAbout.h"
#include "info/FormHelp.h"
#include "info/FormPanelEdycji.h"
#include "info/FormUsb.h"

namespace velinor {

void createInformationWindows(QWidget* owner, const TextTable& Teksty, const MakerAddresses& addresses)
{
    new TForm_Panel_Edycji(owner, Teksty, addresses.Adres_Aktualizacji);
    new TAbout(owner, Teksty, addresses);
    new TForm_Help(owner, Teksty, addresses.Adres_WWW_Logowania);
    new TO_USB(owner, Teksty);
}

} // namespace velinor
