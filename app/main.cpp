// falblok: the trainer's window. Reads its skins and writes its files where
// LocateDataFolders says: the working folder's Data/ when there is one, else the
// installed skins and the per-user data folder.
#include <QApplication>

#include "app/data_locations.h"
#include "app/first_paint_report.h"
#include "ui/main_window.h"
#include "ui/settings_storage.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The per-user data folder is named after the program, whatever its file is called.
    QApplication::setApplicationName(QStringLiteral("falblok"));
    QApplication::setStyle(QStringLiteral("Fusion"));  // gauges take their colour from the palette
    falblok::MainWindow window(falblok::LocateDataFolders(), falblok::OpenUserSettings());
    falblok::ReportFirstPaintIfAsked(application);
    window.show();
    return QApplication::exec();
}
