// QelCnv: one converter in a resizable window. Without a display, or with
// --headless or --screenshots DIR, it works each panel on sample inputs the
// way a host does, prints what the panels show and saves a PNG of each.
#include "SampleRun.h"

#include <QelCnv/Qel_Converter.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QVBoxLayout>

namespace {

bool hasDisplay() { return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"); }

// The window: the converter fills it and follows its size.
class HostWindow final : public QWidget {
public:
    HostWindow()
    {
        setWindowTitle(QStringLiteral("QelCnv"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_converter);
        // Five by three inches: room for the grid panel's table.
        resize(5 * logicalDpiX(), 3 * logicalDpiY());
    }

    QelCnv::Qel_Converter &converter() { return *m_converter; }

private:
    QelCnv::Qel_Converter *m_converter = new QelCnv::Qel_Converter(this);
};

} // namespace

int main(int argc, char *argv[])
{
    const bool noDisplay = !hasDisplay();
    if (noDisplay && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QelCnv"));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Chemical composition converter"));
    options.addHelpOption();
    const QCommandLineOption headless(QStringLiteral("headless"),
                                      QStringLiteral("Work the three panels on sample inputs and exit."));
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("Folder for the panels' PNGs (implies --headless)."),
                                         QStringLiteral("DIR"), QStringLiteral("screenshots"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("The window's size in pixels, as 900x500."),
                                  QStringLiteral("WIDTHxHEIGHT"));
    options.addOption(headless);
    options.addOption(screenshots);
    options.addOption(size);
    options.process(app);

    HostWindow window;
    if (options.isSet(size)) {
        const QStringList sides = options.value(size).split(QLatin1Char('x'));
        if (sides.size() != 2 || sides[0].toInt() <= 0 || sides[1].toInt() <= 0)
            options.showHelp(2);
        window.resize(sides[0].toInt(), sides[1].toInt());
    }
    if (noDisplay || options.isSet(headless) || options.isSet(screenshots))
        return runSamples(window.converter(), window, QDir(options.value(screenshots)));
    window.show();
    return QApplication::exec();
}
