// Restoring the settings from a store holding any texts: every stored entry of the
// window (its placement and the SettingsSaveList) gets a value line of the input in an
// INI file, which a QSettings reads; RestoreSettings puts the values into a registry of
// plain variables registered as the window registers its controls, with the same
// limits. Afterwards every limited value, the sizes of the wells above all, lies within
// its limits.
//
// Input: the lines of the input, in order, are the values of X, Y, H, W and then of
// the entries of SettingsSaveList; entries past the last line are missing. A line
// may hold a carriage return, which starts a line of its own in the INI file. When the
// lines stand alone, one that is a plain decimal must come back as that number, brought
// into its limits.
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QWidget>

#include <map>
#include <cstdlib>
#include <optional>

#include "engine/cell_grid.h"
#include "fuzz/fuzz_support.h"
#include "ports/control_limits.h"
#include "ui/settings_storage.h"

namespace {

using namespace falblok;

struct NamedEdit {
    QStringView name;
    NumEdit edit;
};

// The numeric edits the window stores.
constexpr NamedEdit StoredEdits[] = {
    {u"E_AddRub.IntVal", NumEdit::E_AddRub},     {u"E_BlkSize.IntVal", NumEdit::E_BlkSize},
    {u"E_GHgt.IntVal", NumEdit::E_GHgt},         {u"E_GSeed.IntVal", NumEdit::E_GSeed},
    {u"E_GWdt.IntVal", NumEdit::E_GWdt},         {u"E_Interval.IntVal", NumEdit::E_Interval},
    {u"E_Snd1.IntVal", NumEdit::E_Snd1},         {u"E_Snd2.IntVal", NumEdit::E_Snd2},
    {u"E_Spd1.IntVal", NumEdit::E_Spd1},         {u"E_Spd2.IntVal", NumEdit::E_Spd2},
};

// The limits the window gives each integer property.
IntLimits LimitsOf(QStringView name)
{
    for (const NamedEdit& stored : StoredEdits)
        if (name == stored.name)
            return SettingLimits(stored.edit);
    if (name.endsWith(u".Tag"))
        return {0, 65535};
    if (name.startsWith(u"Panel"))
        return {0, 4000};
    if (name.startsWith(u"RG_KeyBrd"))
        return {0, 1};
    return {};
}

// The window's stored properties as plain variables, each starting inside its limits.
struct PlainSettings {
    std::map<QString, int32_t> integers;
    std::map<QString, bool> booleans;
    std::map<QString, uint32_t> colours;
    std::map<QString, QString> texts;
    SettingsRegistry registry;

    PlainSettings()
    {
        for (QStringView entry : SettingsSaveList) {
            const QString name = entry.toString();
            if (name.startsWith(u"RG_SpdPer"))
                continue;  // the window has no such control, so nobody registers it
            if (name.endsWith(u".Checked")) {
                bool& value = booleans[name];
                registry.AddBoolean(name, [&value] { return value; }, [&value](bool v) { value = v; });
            } else if (name.endsWith(u".ColorValue")) {
                uint32_t& value = colours[name];
                registry.AddColour(name, [&value] { return value; }, [&value](uint32_t v) { value = v; });
            } else if (name.endsWith(u".Text") || name.endsWith(u".Caption")) {
                QString& value = texts[name];
                registry.AddText(name, [&value] { return value; }, [&value](const QString& v) { value = v; });
            } else {
                const IntLimits limits = LimitsOf(name);
                int32_t& value = integers[name] = limits.Clamp(16);
                registry.AddInteger(name, [&value] { return value; }, [&value](int32_t v) { value = v; }, limits);
            }
        }
    }
};

// The stored names in the order the input's lines give their values.
QList<QByteArray> StoredNames()
{
    QList<QByteArray> names{"X", "Y", "H", "W"};
    for (QStringView entry : SettingsSaveList)
        names.append(entry.toLatin1());
    return names;
}

QByteArray IniText(const QList<QByteArray>& names, const QList<QByteArray>& values)
{
    QByteArray text = "[Options]\n";
    for (qsizetype i = 0; i < names.size() && i < values.size(); ++i)
        text += names[i] + '=' + values[i] + '\n';
    return text;
}

// Whether every value line is one INI line read as it stands: no quote or backslash
// carries a value on to the next line, no carriage return starts a line of its own.
bool LinesStandAlone(const QByteArray& input)
{
    return !input.contains('"') && !input.contains('\\') && !input.contains('\r') && !input.contains('\0');
}

// A value line that is a decimal int32 as it stands.
std::optional<int32_t> PlainDecimal(const QByteArray& line)
{
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]{1,9}$"));
    if (!decimal.match(QString::fromLatin1(line)).hasMatch())
        return std::nullopt;
    return line.toInt();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QWidget window;
    static qint64 run = 0;
    // QSettings keeps what it read of a file and reads it again only when its size or
    // time stamp changed: every input gets a time stamp of its own.
    const QString path = fuzz::ScratchFolder().filePath(QStringLiteral("settings.ini"));
    const QList<QByteArray> names = StoredNames();
    const QByteArray input = fuzz::Bytes(data, size);
    const QList<QByteArray> values = input.split('\n');
    {
        QFile file(path);
        const QByteArray text = IniText(names, values);
        fuzz::Require(file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush()
                          && file.setFileTime(QDateTime::fromSecsSinceEpoch(++run), QFileDevice::FileModificationTime),
                      "the INI file is written");
    }
    window.move(0, 0);
    window.resize(640, 480);
    PlainSettings settings;
    {
        QSettings store(path, QSettings::IniFormat);
        RestoreSettings(store, window, settings.registry);
    }

    for (const auto& [name, value] : settings.integers) {
        const IntLimits limits = LimitsOf(name);
        fuzz::Require(value >= limits.min && value <= limits.max, "a restored integer lies within its limits");
        const qsizetype line = names.indexOf(name.toLatin1());
        const std::optional<int32_t> stored =
            LinesStandAlone(input) && line < values.size() ? PlainDecimal(values[line]) : std::nullopt;
        fuzz::Require(!stored || value == limits.Clamp(*stored), "a stored decimal is restored, within its limits");
    }
    fuzz::Require(std::abs(window.x()) <= QWIDGETSIZE_MAX && std::abs(window.y()) <= QWIDGETSIZE_MAX,
                  "a restored position lies within the largest widget, so the window's edges stay integers");
    // Whatever the limits table says, the wells must fit their grids.
    const int32_t width = settings.integers.at(QStringLiteral("E_GWdt.IntVal"));
    const int32_t height = settings.integers.at(QStringLiteral("E_GHgt.IntVal"));
    const int32_t block = settings.integers.at(QStringLiteral("E_BlkSize.IntVal"));
    fuzz::Require(width >= 6 && width <= GridLast && height >= 6 && height <= GridLast,
                  "a restored well fits the 67 x 67 grids");
    fuzz::Require(block >= 6 && block <= 66, "a restored block size lies within 6..66");
    return 0;
}
