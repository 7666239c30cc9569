#pragma once

#include <QByteArray>
#include <QString>

namespace falblok::test {

// Makes a history of 50 games at `path`, then scrambles every page but the first two
// (the header and schema, and the recordings' root): the file still opens as a history,
// and storing a game finds the games' pages damaged. Its bytes.
QByteArray DamagedHistory(const QString& path);

}  // namespace falblok::test
