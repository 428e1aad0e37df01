#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A sysfs tree and a folder of device nodes laid out as the kernel lays them for USB serial
// ports, for the Linux cable driver: class/tty/ttyUSBn links into
// devices/.../<usb device>/<interface>/ttyUSBn/tty/ttyUSBn, and dev/ttyUSBn links to the node
// that stands in for the port. Set KESTO_TTY_SYSFS and KESTO_TTY_DEV with pointDriverHere().
class FakeSysfs {
public:
    FakeSysfs()
    {
        if (!root_.isValid() || !QDir(root_.path()).mkpath(QStringLiteral("sys/class/tty"))
            || !QDir(root_.path()).mkpath(QStringLiteral("dev")))
            qFatal("cannot lay the fake sysfs tree");
    }

    QString sysfs() const { return root_.filePath(QStringLiteral("sys")); }
    QString dev() const { return root_.filePath(QStringLiteral("dev")); }

    void pointDriverHere() const
    {
        qputenv("KESTO_TTY_SYSFS", sysfs().toLocal8Bit());
        qputenv("KESTO_TTY_DEV", dev().toLocal8Bit());
    }

    // A USB serial port `name` (ttyUSB0, ...) of a USB device with this vendor and product
    // string; its device node links to `node`, or is missing when `node` is empty.
    void addPort(const QString& name, const QString& vendor, const QString& product, const QString& node)
    {
        const QString usbDevice = QStringLiteral("sys/devices/pci0000:00/0000:00:14.0/usb1/1-%1").arg(++ports_);
        const QString interface = usbDevice + QStringLiteral("/1-%1:1.0").arg(ports_);
        const QString tty = interface + QLatin1Char('/') + name + QStringLiteral("/tty/") + name;
        QDir root(root_.path());
        if (!root.mkpath(tty))
            qFatal("cannot lay a port in the fake sysfs tree");
        writeAttribute(usbDevice + QStringLiteral("/idVendor"), vendor);
        writeAttribute(usbDevice + QStringLiteral("/idProduct"), QStringLiteral("6001"));
        writeAttribute(usbDevice + QStringLiteral("/product"), product);
        writeAttribute(interface + QStringLiteral("/bInterfaceNumber"), QStringLiteral("00"));
        writeAttribute(tty + QStringLiteral("/dev"), QStringLiteral("188:%1").arg(ports_));
        // Relative, as the kernel's own links are.
        link(QStringLiteral("../../devices") + tty.mid(QStringLiteral("sys/devices").size()),
             QStringLiteral("sys/class/tty/") + name);
        if (!node.isEmpty())
            link(node, QStringLiteral("dev/") + name);
    }

    // The port gone, as the kernel takes it away when its cable is pulled: neither its class
    // entry nor its device node is left.
    void removePort(const QString& name)
    {
        QDir root(root_.path());
        if (!root.remove(QStringLiteral("sys/class/tty/") + name) || !root.remove(QStringLiteral("dev/") + name))
            qFatal("cannot take a port out of the fake sysfs tree");
    }

private:
    void writeAttribute(const QString& path, const QString& value)
    {
        QFile file(root_.filePath(path));
        if (!file.open(QIODevice::WriteOnly) || file.write(value.toUtf8() + '\n') < 0)
            qFatal("cannot write a sysfs attribute");
    }

    void link(const QString& target, const QString& path)
    {
        if (!QFile::link(target, root_.filePath(path)))
            qFatal("cannot link in the fake sysfs tree");
    }

    QTemporaryDir root_;
    int ports_ = 0;
};
