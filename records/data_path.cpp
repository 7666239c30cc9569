/*
 * Rebuilds a relative path under a base folder one component at a time, taking each existing
 * entry's own spelling when it matches ignoring case; after the first component with no match, the
 * rest is joined as written.
 */
#include "records/data_path.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace falblok {
namespace {

// The name of the entry of `folder` that matches `name` ignoring case; empty when none
// does.
QString MatchingEntry(const QDir& folder, const QString& name)
{
    if (QFileInfo::exists(folder.filePath(name)))
        return name;
    // The folder is listed, hidden and system entries included, only when the exact spelling is
    // missing; name order makes the chosen match stable.
    const QStringList entries =
        folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

}  // namespace

QString ResolveDataPath(const QString& baseFolder, const QString& relativePath)
{
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    QString resolved = baseFolder;
    bool existing = true;
    for (const QString& component : relativePath.split(separators, Qt::SkipEmptyParts)) {
        const QDir folder(resolved);
        QString name = component;
        if (existing) {
            const QString match = MatchingEntry(folder, component);
            existing = !match.isEmpty();
            if (existing)
                name = match;
        }
        resolved = folder.filePath(name);
    }
    return resolved;
}

}  // namespace falblok
