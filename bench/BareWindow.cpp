// The reference that the program's start-up is measured against: a bare Qt window of the main
// window's client size with thirty combo boxes of the editor's 256 call numbers, and nothing else.

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QMainWindow>
#include <QStringList>

namespace {

constexpr QSize kClientSize{1009, 678};
constexpr int kBoxes = 30;
constexpr int kColumns = 5;

QStringList callNumbers()
{
    QStringList items{QStringLiteral("Wył.")};
    for (int number = 1; number <= 255; ++number)
        items.append(QString::number(number));
    return items;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("Form_Main")); // the name the start watch looks for
    auto* client = new QWidget(&window);
    client->setFixedSize(kClientSize);
    auto* grid = new QGridLayout(client);
    const QStringList items = callNumbers();
    for (int box = 0; box < kBoxes; ++box) {
        auto* numbers = new QComboBox(client);
        numbers->addItems(items);
        grid->addWidget(numbers, box / kColumns, box % kColumns);
    }
    window.setCentralWidget(client);
    window.show();
    return application.exec();
}
