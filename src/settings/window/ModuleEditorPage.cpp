#include "settings/window/ModuleEditorPage.h"

#include "settings/CallNumbers.h"
#include "settings/window/CallNumberBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velinor {

namespace {

struct PanelShape {
    const char* groupBox;
    const char* radioButton;
    int module;      // the module number in the box names
    int buttons;
    int labelPrefix; // the row labels are "Label" + labelPrefix + button
    bool terminals;  // the 10-button panel also names each button's terminal
    QRect geometry;  // on the page
};

// Left to right: the 10-button panel, the 9-button panel, and a column with the
// 2-button panel above the 6-button panel.
const PanelShape kPanels[] = {
    {"GroupBox_deka", "RadioButtonDeka", 10, 10, 10, true, {6, 58, 372, 412}},
    {"GroupBox_nona", "RadioButtonNona", 9, 9, 9, false, {384, 58, 292, 412}},
    {"GroupBox_duo", "RadioButtonDuo", 2, 2, 12, false, {682, 58, 305, 116}},
    {"GroupBox_hexa", "RadioButtonHexa", 6, 6, 6, false, {682, 180, 305, 290}},
};

const PanelShape& shapeOf(int panel)
{
    for (const PanelShape& shape : kPanels) {
        if (shape.module == panel)
            return shape;
    }
    qFatal("no editor panel for module %d", panel);
}

QString rowLabelName(const PanelShape& shape, int button)
{
    return QStringLiteral("Label%1%2").arg(shape.labelPrefix).arg(button);
}

QString boxName(const PanelShape& shape, int button)
{
    return QStringLiteral("ComboBox%1%2").arg(shape.module).arg(button);
}

QString terminalLabelName(int button)
{
    return QStringLiteral("Label1%1").arg(10 + button);
}

QLabel* namedLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// The call-number list and the sizes measured from it, shared by all the boxes.
struct SharedNumbers {
    QAbstractItemModel* items;
    std::shared_ptr<CallNumberBoxSizes> sizes;
};

CallNumberBox* callNumberBox(const QString& name, const SharedNumbers& numbers, QWidget* parent)
{
    auto* box = new CallNumberBox(numbers.items, numbers.sizes, parent);
    box->setObjectName(name);
    box->setProperty("callNumberBox", true);
    box->setMinimumWidth(58);
    return box;
}

QGroupBox* createPanel(const PanelShape& shape, const SharedNumbers& numbers, QWidget* page)
{
    auto* panel = new QGroupBox(page);
    panel->setObjectName(QString::fromLatin1(shape.groupBox));
    panel->setProperty("modulePanel", true);
    panel->setGeometry(shape.geometry);

    // The title is bold, the rows are not. They sit on a plain widget whose normal font is set
    // before they exist, so the panel's bold font never reaches them: a font change makes a box
    // build its drop-down list of 256 rows at once.
    auto* rows = new QWidget(panel);
    QFont normal = rows->font();
    normal.setWeight(QFont::Normal);
    rows->setFont(normal);
    auto* frame = new QVBoxLayout(panel);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(rows);

    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(8, 14, 8, 10);
    grid->setHorizontalSpacing(6);
    grid->setColumnStretch(0, 1);
    // The top row is the highest button, the bottom row button 1.
    for (int button = shape.buttons; button >= 1; --button) {
        const int row = shape.buttons - button;
        grid->addWidget(namedLabel(rowLabelName(shape, button), rows), row, 0);
        grid->addWidget(callNumberBox(boxName(shape, button), numbers, rows), row, 1);
        if (shape.terminals)
            grid->addWidget(namedLabel(terminalLabelName(button), rows), row, 2);
    }
    return panel;
}

QRadioButton* moduleRadioButton(const char* name, const char* caption, QPoint position, QWidget* parent)
{
    auto* radio = new QRadioButton(QString::fromLatin1(caption), parent);
    radio->setObjectName(QString::fromLatin1(name));
    radio->move(position);
    radio->adjustSize();
    return radio;
}

QGroupBox* createModuleChoice(QWidget* page)
{
    auto* choice = new QGroupBox(page);
    choice->setObjectName(QStringLiteral("GroupBox_wybor_modulu"));
    choice->setGeometry(6, 2, 981, 52);
    // Each radio button stands above its panel's column.
    QRadioButton* deka = moduleRadioButton(shapeOf(10).radioButton, "Deka, Deka-S", {16, 22}, choice);
    moduleRadioButton(shapeOf(9).radioButton, "Nona", {394, 22}, choice);
    moduleRadioButton(shapeOf(2).radioButton, "Duo", {692, 15}, choice);
    moduleRadioButton(shapeOf(6).radioButton, "Hexa", {692, 31}, choice);
    deka->setChecked(true);
    return choice;
}

} // namespace

QTabWidget* createModuleEditorPage(QWidget* parent, const QIcon& pageIcon)
{
    auto* pageControl = new QTabWidget(parent);
    pageControl->setObjectName(QStringLiteral("PageControl"));

    auto* page = new QWidget(pageControl);
    page->setObjectName(QStringLiteral("TabSheet_Nona"));
    // The page goes into the tab before it is filled: moving a filled page restyles each of its
    // boxes, which then builds its drop-down list of 256 rows at once.
    pageControl->addTab(page, pageIcon, QString());
    createModuleChoice(page);
    // One list of the 256 call numbers for all the boxes: each box keeps only its own choice,
    // builds no item of its own, and takes the size measured by the first.
    const SharedNumbers numbers{new QStringListModel(callNumberItems(), pageControl),
                                std::make_shared<CallNumberBoxSizes>()};
    for (const PanelShape& shape : kPanels)
        createPanel(shape, numbers, page);
    return pageControl;
}

PanelNames panelNames(int panel)
{
    const PanelShape& shape = shapeOf(panel);
    return {QString::fromLatin1(shape.groupBox), QString::fromLatin1(shape.radioButton)};
}

QList<QWidget*> panelControls(const QWidget* page, int panel)
{
    const PanelShape& shape = shapeOf(panel);
    QStringList names;
    for (int button = 1; button <= shape.buttons; ++button) {
        names << boxName(shape, button) << rowLabelName(shape, button);
        if (shape.terminals)
            names << terminalLabelName(button);
    }
    QList<QWidget*> controls;
    for (const QString& name : names) {
        QWidget* control = page->findChild<QWidget*>(name);
        Q_ASSERT_X(control, "panelControls", qPrintable(name));
        controls.append(control);
    }
    return controls;
}

} // namespace velinor
