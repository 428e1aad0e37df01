// The main window's controls, laid out on a fixed client area as the installers know it.
#include "main/window/FormMain.h"

#include "files/DescriptionProblemText.h"
#include "files/window/DescriptionValidator.h"
#include "lang/window/WrappedTip.h"
#include "link/window/StatusLamp.h"
#include "main/window/ActionBinding.h"
#include "main/window/ImageList.h"
#include "main/window/Pictures.h"
#include "settings/CallNumbers.h"
#include "settings/window/ClickFilter.h"
#include "settings/window/ModuleEditorPage.h"
#include "settings/window/SpinButton.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace velinor {

namespace {

// The fixed positions below are worked out against this size: the editor page ends at 156 + 504 =
// 660 and the bottom line runs from 665 to 678. Only the toolbar, the bottom line's height and the
// Cancel button follow a change here by themselves.
constexpr QSize kClientSize{1009, 678};
constexpr QColor kWindowColour{212, 208, 200};
constexpr int kDescriptionLength = 50;
constexpr int kSplashDelayMs = 1000;
constexpr int kPollIntervalMs = 100;

// The object name is the key by which control<T>() finds a widget or action later, so renaming one
// here breaks its lookups elsewhere. The pointer comes back with its own type, which lets a
// creation stand inside another call.
template <typename T>
T* named(T* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// The text stays empty here. The owner only deletes the action; to appear anywhere it must still
// be added to a menu, toolbar or button.
QAction* action(const char* name, QObject* owner, const QIcon& icon = {})
{
    return named(new QAction(icon, QString(), owner), name);
}

QPushButton* pushButton(const char* name, QWidget* parent)
{
    auto* button = named(new QPushButton(parent), name);
    button->setMinimumHeight(30);
    return button;
}

} // namespace

// The order matters. The menu step fills the action members that the toolbar and the file buttons
// then use, and connectEditorPage looks up by name both the panels of the editor page and the spin
// button made in createTopRow, so it runs after the two.
void TForm_Main::createControls()
{
    setObjectName(QStringLiteral("Form_Main"));
    // CustomizeWindowHint drops the default title bar buttons, so just those listed here remain.
    // Maximize is left out, since the client area would not grow with the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(picturePath(QStringLiteral("app_icon"))));

    auto* client = named(new QWidget(this), "client");
    client->setFixedSize(kClientSize);
    client->setAutoFillBackground(true);
    // The palette is copied, changed and set back, because a widget hands out its palette
    // read-only.
    QPalette colour = client->palette();
    colour.setColor(QPalette::Window, kWindowColour);
    client->setPalette(colour);
    // The client area keeps its size and positions; on a screen too small for it the window
    // shows part of it and scrolls.
    auto* scroller = named(new QScrollArea(this), "ClientScroller");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus); // the keys belong to the controls; a focused one is scrolled to
    // The scroll area takes the client over as its child. Its resizing of the widget is off by
    // default and is left so, which keeps the client at its fixed size.
    scroller->setWidget(client);
    setCentralWidget(scroller);

    const auto* images = new ImageList(this);
    createMenuAndActions(*images);
    createTopRow(client);

    PageControl = createModuleEditorPage(client, images->icon(ImageList::kEditorPage));
    // The boxes of the top row end at 38 + 112 = 150, six pixels above the page; the page ends at
    // 660, and the Cancel button of the bottom line starts at 661.
    PageControl->setGeometry(4, 156, 1001, 504);
    connectEditorPage();

    createBottomLine(client);
    createTimers();
}

// Creates the actions first and then hangs them in the menus. Several menus and items start with
// an empty text; giveKeys later reads whatever captions they have by then and marks a letter in
// each one shown.
void TForm_Main::createMenuAndActions(const ImageList& images)
{
    // A plain object that owns the file, module and sheet actions and goes with the window. Adding
    // an action to a menu does not change its owner.
    auto* ActionList = named(new QObject(this), "ActionList");
    Action_Plik_Nowe_ustawienia = action("Action_Plik_Nowe_ustawienia", ActionList,
                                         images.icon(ImageList::kNewSettings));
    Action_Plik_Otworz_ustawienia = action("Action_Plik_Otworz_ustawienia", ActionList,
                                           images.icon(ImageList::kOpenSettings));
    Action_Plik_Zapisz_ustawienia = action("Action_Plik_Zapisz_ustawienia", ActionList,
                                           images.icon(ImageList::kSaveSettings));
    Action_Plik_Zapisz_jako_ustawienia = action("Action_Plik_Zapisz_jako_ustawienia", ActionList);
    Action_Plik_Zamknij = action("Action_Plik_Zamknij", ActionList);
    Action_Opcje_Admin = action("Action_Opcje_Admin", ActionList);
    QAction* writeModule = action("Action_Vantor_zapisz_ustawienia", ActionList);
    connect(writeModule, &QAction::triggered, this, &TForm_Main::Action_Vantor_zapisz_ustawieniaExecute);
    connect(Action_Plik_Nowe_ustawienia, &QAction::triggered, this, &TForm_Main::Action_Plik_Nowe_ustawieniaExecute);
    connect(Action_Plik_Otworz_ustawienia, &QAction::triggered, this, &TForm_Main::Action_Plik_Otworz_ustawieniaExecute);
    connect(Action_Plik_Zapisz_ustawienia, &QAction::triggered, this, &TForm_Main::Action_Plik_Zapisz_ustawieniaExecute);
    connect(Action_Plik_Zapisz_jako_ustawienia, &QAction::triggered, this,
            &TForm_Main::Action_Plik_Zapisz_jako_ustawieniaExecute);
    connect(Action_Plik_Zamknij, &QAction::triggered, this, &TForm_Main::Action_Plik_ZamknijExecute);
    QAction* printSheet = action("PrintSheetAction", ActionList);
    QAction* sheetPdf = action("SheetPdfAction", ActionList);
    connect(printSheet, &QAction::triggered, this, &TForm_Main::PrintSheetActionExecute);
    connect(sheetPdf, &QAction::triggered, this, &TForm_Main::SheetPdfActionExecute);
    setShortcuts();

    auto* MainMenu = named(new QMenuBar(this), "MainMenu");
    setMenuBar(MainMenu);

    Plik = named(MainMenu->addMenu(QString()), "Plik");
    Plik->addAction(Action_Plik_Nowe_ustawienia);
    Plik->addAction(Action_Plik_Otworz_ustawienia);
    Plik->addAction(Action_Plik_Zapisz_ustawienia);
    Plik->addAction(Action_Plik_Zapisz_jako_ustawienia);
    // The submenu is an item of the File menu like the others, but its caption is its title, which
    // is why keyMenu treats items with a submenu apart.
    RecentFilesMenu = named(new QMenu(Plik), "RecentFilesMenu");
    Plik->addMenu(RecentFilesMenu);
    Plik->addSeparator();
    Plik->addAction(printSheet);
    Plik->addAction(sheetPdf);
    Plik->addSeparator();
    Plik->addAction(Action_Plik_Zamknij);

    // The module commands beyond the window's buttons: series programming, and the factory
    // reset, which the window never shows.
    Opcje1 = named(MainMenu->addMenu(QString()), "Opcje1");
    QAction* seriesWrite = action("SeriesWriteAction", Opcje1);
    Opcje1->addAction(seriesWrite);
    connect(seriesWrite, &QAction::triggered, this, &TForm_Main::SeriesWriteActionExecute);
    QAction* factoryReset = action("Reset_centrali", Opcje1);
    // keyMenu passes over hidden items, so this one uses up no letter of the menu.
    factoryReset->setVisible(false);
    Opcje1->addAction(factoryReset);
    connect(factoryReset, &QAction::triggered, this, &TForm_Main::Button_Resetuj_CentraleClick);

    Jezyk = named(MainMenu->addMenu(QString()), "Jezyk");
    // The order on screen: English first, the others by their English names. Each language must
    // stand here once, as chooseLanguage looks up an item for every number below kLanguageCount.
    static constexpr int kMenuOrder[] = {kEnglish, kCzech, kGerman, kPolish, kRussian, kSlovak};
    using Handler = void (TForm_Main::*)();
    // Indexed by language number, not by place in the menu: the item named Jezyk2 runs entry 2,
    // Jezyk2Click, though it stands third.
    static constexpr Handler kHandlers[kLanguageCount] = {
        &TForm_Main::Jezyk0Click, &TForm_Main::Jezyk1Click, &TForm_Main::Jezyk2Click,
        &TForm_Main::Jezyk3Click, &TForm_Main::Jezyk4Click, &TForm_Main::Jezyk5Click,
    };
    for (int language : kMenuOrder) {
        auto* item = new QAction(Jezyk);
        item->setObjectName(QStringLiteral("Jezyk%1").arg(language));
        // No action group keeps the ticks exclusive; chooseLanguage sets them all by hand. A click
        // on the language already ticked would clear its tick, and chooseLanguage puts it back.
        item->setCheckable(true);
        // The triggered signal comes from the user's choice and not from setChecked, so ticking
        // items in code does not start another language change.
        connect(item, &QAction::triggered, this, kHandlers[language]);
        Jezyk->addAction(item);
    }
    // Odczytaj_Nr_Jezyka_z_INI counts on this tick: it ticks the language it has read and clears
    // English only if that is another one.
    languageItem(kEnglish)->setChecked(true);

    QMenu* Info1 = named(MainMenu->addMenu(QStringLiteral("Info")), "Info1");
    QAction* manual = action("ManualAction", Info1);
    manual->setShortcut(QKeySequence(Qt::Key_F1));
    connect(manual, &QAction::triggered, this, &TForm_Main::ManualActionExecute);
    Info1->addAction(manual);
    static constexpr std::pair<const char*, Handler> kInfoItems[] = {
        {"OUSB1", &TForm_Main::OUSB1Click},
        {"Dodatkowe1", &TForm_Main::Dodatkowe1Click},
        {"About1", &TForm_Main::About1Click},
        {"Sprwersj2", &TForm_Main::Sprwersj2Click},
    };
    for (const auto& [name, handler] : kInfoItems) {
        QAction* item = action(name, Info1);
        connect(item, &QAction::triggered, this, handler);
        Info1->addAction(item);
    }
    // The cable check, beside the USB cable's instructions; a click on the lamp opens it too.
    QAction* cableCheck = action("CableCheckAction", Info1);
    // The item is found by name, so the loop above must have run. The menu then reads manual,
    // OUSB1, cable check, Dodatkowe1, About1, Sprwersj2.
    Info1->insertAction(control<QAction>(QStringLiteral("Dodatkowe1")), cableCheck);
    connect(cableCheck, &QAction::triggered, this, &TForm_Main::CableCheckActionExecute);
    // The door panel's keypad reference opens only through its handler, and Shift+F1; F1 is
    // the program's own manual.
    control<QAction>(QStringLiteral("Dodatkowe1"))->setVisible(false);
    QAction* help = action("Action_Pomoc", this);
    help->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
    // A shortcut works only while its action belongs to a widget. This action is in no menu, so
    // the window itself carries it.
    addAction(help);
    connect(help, &QAction::triggered, this, &TForm_Main::Dodatkowe1Click);
}

// Three columns with gaps of 8 pixels: the file buttons from 6 to 392, the description and
// numbering from 400 to 688, the device buttons from 696 to 1003. The boxes all end at 150, so a
// change of one width or height moves its neighbours too.
void TForm_Main::createTopRow(QWidget* client)
{
    // A child of the client area rather than a docked toolbar of the window, so it keeps its place
    // there and scrolls with the rest.
    ToolBar = named(new QToolBar(client), "ToolBar");
    ToolBar->setGeometry(0, 0, kClientSize.width(), 32);
    ToolBar->setIconSize(QSize(22, 22));
    ToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    int toolButton = 0;
    for (QAction* bound : {Action_Plik_Nowe_ustawienia, Action_Plik_Otworz_ustawienia, Action_Plik_Zapisz_ustawienia}) {
        ToolBar->addAction(bound);
        // The toolbar makes the button while adding the action, so it can be named only
        // afterwards; the names run from ToolButton1 to ToolButton3.
        ToolBar->widgetForAction(bound)->setObjectName(QStringLiteral("ToolButton%1").arg(++toolButton));
    }

    GroupBox_Operacje_Na_Plikach = named(new QGroupBox(client), "GroupBox_Operacje_Na_Plikach");
    GroupBox_Operacje_Na_Plikach->setGeometry(6, 38, 386, 112);
    auto* fileButtons = new QGridLayout(GroupBox_Operacje_Na_Plikach);
    const std::pair<const char*, QAction*> fileActions[] = {
        {"Button_Nowe_Ustawienia", Action_Plik_Nowe_ustawienia},
        {"Button_Otworz_Ustawienia", Action_Plik_Otworz_ustawienia},
        {"Button_Zapisz_Ustawienia", Action_Plik_Zapisz_ustawienia},
        {"Button_Zapisz_Jako_Ustawienia", Action_Plik_Zapisz_jako_ustawienia},
    };
    for (int i = 0; i < 4; ++i) {
        QPushButton* button = pushButton(fileActions[i].first, GroupBox_Operacje_Na_Plikach);
        bindButtonToAction(button, fileActions[i].second);
        // Fills the grid row by row: 0 and 1 go to the top row, 2 and 3 to the bottom one, so
        // button 2 lands at row 1, column 0.
        fileButtons->addWidget(button, i / 2, i % 2);
    }

    auto* descriptionLabel = named(new QLabel(client), "Label_krotki_opis");
    descriptionLabel->setGeometry(400, 40, 288, 18);
    auto* description = named(new QLineEdit(client), "Edit_Krotki_opis");
    description->setMaxLength(kDescriptionLength);
    // A character the settings file cannot hold is refused, and the box says why where it is typed.
    description->setValidator(new DescriptionValidator(
        [this, description](const DescriptionProblem& problem) {
            // The tip hangs from the lower left corner of the box. The language number is read at
            // the moment of refusal, so the text follows a language changed since the window was
            // built.
            QToolTip::showText(description->mapToGlobal(QPoint(0, description->height())),
                               wrappedTip({descriptionProblemText(problem, Teksty.Nr_Jezyka)}), description);
        },
        description));
    description->setGeometry(400, 60, 288, 26);
    descriptionLabel->setBuddy(description);

    // The cable's RTS line; nothing shows these buttons.
    auto* rtsOn = named(new QPushButton(QStringLiteral("Włącz RTS"), client), "Button_wlaczRTS");
    auto* rtsOff = named(new QPushButton(QStringLiteral("Wyłącz RTS"), client), "Button_wylaczRTS");
    rtsOn->hide();
    rtsOff->hide();
    connect(rtsOn, &QPushButton::clicked, this, &TForm_Main::Button_wlaczRTSClick);
    connect(rtsOff, &QPushButton::clicked, this, &TForm_Main::Button_wylaczRTSClick);

    auto* sorting = named(new QGroupBox(client), "GroupBox1");
    sorting->setGeometry(400, 92, 288, 58);
    auto* sortingRow = new QHBoxLayout(sorting);
    // Narrow margins and gaps leave the hint room for two lines in every language: the Polish
    // one took three, and its last line fell below the box.
    sortingRow->setContentsMargins(6, 0, 6, 0);
    sortingRow->setSpacing(4);
    sortingRow->addWidget(named(new QLabel(sorting), "Label_numery_od"));
    auto* startNumber = named(new QComboBox(sorting), "D1_ComboBox_Wejscie_dodatkowe");
    startNumber->addItems(startNumberItems());
    startNumber->setMaxVisibleItems(10);
    startNumber->setMinimumWidth(64);
    sortingRow->addWidget(startNumber);
    // Takes its name through the constructor instead of named(); connectEditorPage finds it by
    // that name and connects its two arrows.
    auto* spin = new SpinButton(QStringLiteral("SpinButton1"), sorting);
    spin->setFixedSize(20, 28);
    sortingRow->addWidget(spin);
    auto* note = named(new QLabel(sorting), "Label_w_zaznaczonym");
    note->setWordWrap(true);
    // The only item of the row with a stretch, so the note gets the width that the others leave
    // and wraps within it.
    sortingRow->addWidget(note, 1);

    GroupBox_Zapisz_Odczyt_Vantor = named(new QGroupBox(client), "GroupBox_Zapisz_Odczyt_Vantor");
    GroupBox_Zapisz_Odczyt_Vantor->setGeometry(696, 38, 307, 112);
    auto* deviceButtons = new QVBoxLayout(GroupBox_Zapisz_Odczyt_Vantor);
    Button_Odczytaj_Dane_Podstawowe = pushButton("Button_Odczytaj_Dane_Podstawowe", GroupBox_Zapisz_Odczyt_Vantor);
    Button_Zapisz_Dane_Podstawowe = pushButton("Button_Zapisz_Dane_Podstawowe", GroupBox_Zapisz_Odczyt_Vantor);
    deviceButtons->addWidget(Button_Odczytaj_Dane_Podstawowe);
    deviceButtons->addWidget(Button_Zapisz_Dane_Podstawowe);
    connect(Button_Odczytaj_Dane_Podstawowe, &QPushButton::clicked, this, &TForm_Main::Button_Odczytaj_Dane_PodstawoweClick);
    // The same slot as the action Action_Vantor_zapisz_ustawienia, so both ways of writing to the
    // module run the same code.
    connect(Button_Zapisz_Dane_Podstawowe, &QPushButton::clicked, this, &TForm_Main::Action_Vantor_zapisz_ustawieniaExecute);
}

void TForm_Main::createBottomLine(QWidget* client)
{
    // The last 13 pixels of the client area: one line of the program's 8-point font.
    constexpr int top = 665;
    constexpr int height = kClientSize.height() - top;
    auto* status = named(new QLabel(QStringLiteral("info"), client), "Label_statusbar1");
    status->setGeometry(4, top, 316, height);
    auto* lamp = new StatusLamp(client);
    lamp->setGeometry(322, top, 28, 12);
    connect(lamp, &StatusLamp::clicked, this, &TForm_Main::CableCheckActionExecute);
    auto* module = named(new QLabel(client), "Label2_statusbar1");
    module->setGeometry(360, top, 645, height);
    auto* cancel = named(new QPushButton(client), "CancelCommandButton");
    // Spans 919 to 1005, ending level with the module label and covering its right end. It is
    // created after the label and so lies above it; the four extra pixels upwards make it 17 high.
    cancel->setGeometry(kClientSize.width() - 90, top - 4, 86, height + 4);
    cancel->hide();
}

// Sets the timers up without starting them. Neither is single-shot, so once started each goes on
// ticking until it is stopped: the splash timer every second, the USB timer ten times a second.
void TForm_Main::createTimers()
{
    Timer_Splash = named(new QTimer(this), "Timer_Splash");
    Timer_Splash->setInterval(kSplashDelayMs);
    connect(Timer_Splash, &QTimer::timeout, this, &TForm_Main::Timer_SplashTimer);

    Timer_USB = named(new QTimer(this), "Timer_USB");
    Timer_USB->setInterval(kPollIntervalMs);
    connect(Timer_USB, &QTimer::timeout, this, &TForm_Main::Timer_USBTimer);
}

// Needs the editor page and the top row in place, since it finds their controls by name.
void TForm_Main::connectEditorPage()
{
    using Handler = void (TForm_Main::*)();
    const std::pair<int, Handler> panelClicks[] = {
        {10, &TForm_Main::GroupBox_dekaDblClick},
        {9, &TForm_Main::GroupBox_nonaDblClick},
        {6, &TForm_Main::GroupBox_hexaDblClick},
        {2, &TForm_Main::GroupBox_duoDblClick},
    };
    // The radio buttons of the panels share one slot, while a click on a panel's box goes to that
    // panel's own handler. Those handlers run on the filter's clicked signal, whatever their names
    // say.
    for (const auto& [panel, handler] : panelClicks) {
        const PanelNames names = panelNames(panel);
        connect(control<QRadioButton>(names.radioButton), &QRadioButton::clicked, this, &TForm_Main::RadioGroup1Click);
        connect(new ClickFilter(control<QGroupBox>(names.groupBox)), &ClickFilter::clicked, this, handler);
    }
    auto* spin = control<SpinButton>(QStringLiteral("SpinButton1"));
    connect(spin, &SpinButton::upClicked, this, &TForm_Main::SpinButton1UpClick);
    connect(spin, &SpinButton::downClicked, this, &TForm_Main::SpinButton1DownClick);
}

// Looks the item up by name on each call, so it works only after the language menu is built and
// only for a number listed in kMenuOrder; another number fails the assertion in control().
QAction* TForm_Main::languageItem(int language)
{
    return control<QAction>(QStringLiteral("Jezyk%1").arg(language));
}

} // namespace velinor
