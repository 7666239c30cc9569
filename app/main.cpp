// falblok: the trainer's window. Reads and writes its data relative to the working
// folder (Data/ with the skins, Data/Save/ and the top-100 file).
#include <QApplication>
#include <QDir>

#include "app/first_paint_report.h"
#include "ui/main_window.h"
#include "ui/settings_storage.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));  // gauges take their colour from the palette
    falblok::ZEZUriViv window(QDir::currentPath(), falblok::OpenUserSettings());
    falblok::ReportFirstPaintIfAsked(application);
    window.show();
    return QApplication::exec();
}
